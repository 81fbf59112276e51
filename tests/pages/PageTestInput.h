#pragma once

#include "PatientWait.h"
#include "RecordingOwner.h"
#include "pages/OrbivistaPage.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

// What a user does to a page, for the page tests: type, choose, click. Input
// goes through events, so disabled controls ignore it as they would a user.

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A control of the page by its object name; a missing one fails the test.
template <class T>
T& Control(QWidget& page, const char* name)
{
    T* control = page.findChild<T*>(name);
    if (!control)
        throw std::runtime_error(std::string("no control named ") + name);
    return *control;
}

// Shows the page and selects its tab for the first time, as a user opening
// it; the owner's record of commands starts empty afterwards.
inline void OpenPage(COrbivistaPage& page, CRecordingOwner& owner)
{
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, PatientWaitMs));
    page.Activate();
    owner.Calls.clear();
}

// Selects everything in the edit and types the text over it.
inline void TypeInto(QLineEdit& edit, const QString& text)
{
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Delete);
    else
        QTest::keyClicks(&edit, text);
}

// Replaces the edit's text as a paste does (the paste command inserts the
// clipboard's text over the selection). The shared X clipboard itself is not
// used: test processes running side by side on one display overwrite it.
inline void PasteInto(QLineEdit& edit, const QString& text)
{
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    edit.insert(text);
}

// Moves a closed drop-down list entry by entry with the arrow keys until the
// entry is chosen; every entry passed on the way is chosen in turn.
inline void ChooseEntry(QComboBox& list, int index)
{
    for (int guard = list.count(); list.currentIndex() != index && guard >= 0; --guard)
        QTest::keyClick(&list, list.currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

inline void ClickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
}

// A dialog the page opens is modal: act on it once it is open.
template <class Dialog>
void WhenDialogOpens(const std::function<void(Dialog&)>& action)
{
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

