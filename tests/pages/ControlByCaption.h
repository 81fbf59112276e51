#pragma once

#include <QAbstractButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <type_traits>

// A control of a page found as a user finds it: a button by its caption, a
// control without one (slider, edit, list) by the name it gives screen
// readers. A missing control fails the test.
template <class T>
T& ByCaption(QWidget& page, const QString& caption)
{
    for (T* control : page.findChildren<T*>()) {
        if constexpr (std::is_base_of_v<QAbstractButton, T>) {
            if (control->text() == caption)
                return *control;
        } else if (control->accessibleName() == caption) {
            return *control;
        }
    }
    throw std::runtime_error("no control captioned " + caption.toStdString());
}

// Clicks a check box or radio button on its indicator, which (unlike the
// empty part of a widened button) always takes the click.
inline void ClickIndicator(QAbstractButton& button)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(6, button.height() / 2));
}
