#include "pages/OrbivistaPage.h"

#include "pages/ControlsOwner.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>

COrbivistaPage::COrbivistaPage(QWidget* parent) : QWidget(parent)
{
}

void COrbivistaPage::Refresh()
{
    if (Initialized)
        LoadControls();
}

void COrbivistaPage::Activate()
{
    if (!Initialized) {
        InitializePage();
        Initialized = true;
    }
    Refresh();
}

void COrbivistaPage::ReportChange(const char* what)
{
    Owner->SceneChanged(what, CurrentGesture());
}

QWidget* COrbivistaPage::GestureSource() const
{
    for (QAbstractSlider* slider : findChildren<QAbstractSlider*>())
        if (slider->isSliderDown())
            return slider;
    auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return typing && isAncestorOf(typing) ? typing : nullptr;
}

const CNumberReader& COrbivistaPage::Numbers() const
{
    return Owner->NumberReader();
}

int COrbivistaPage::CurrentGesture()
{
    // Numbers are unique across pages, so two gestures never pass for one.
    static int lastGestureNumber = 0;
    QWidget* source = GestureSource();
    if (!source) {
        Gesture = nullptr;
        return 0;
    }
    if (source != Gesture) {
        Gesture = source;
        GestureNumber = ++lastGestureNumber;
        // Releasing the slider or leaving the field ends the gesture even
        // when no change follows, so the next one is a step of its own.
        if (auto* slider = qobject_cast<QAbstractSlider*>(source))
            connect(slider, &QAbstractSlider::sliderReleased, this, &COrbivistaPage::EndGesture, Qt::UniqueConnection);
        else if (auto* edit = qobject_cast<QLineEdit*>(source))
            connect(edit, &QLineEdit::editingFinished, this, &COrbivistaPage::EndGesture, Qt::UniqueConnection);
    }
    return GestureNumber;
}

void COrbivistaPage::EndGesture()
{
    Gesture = nullptr;
}
