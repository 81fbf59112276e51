#include "pages/OrbivistaPage.h"

#include "pages/ControlsOwner.h"

#include <QAbstractSlider>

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
    Owner->SceneChanged(what, CurrentDrag());
}

int COrbivistaPage::CurrentDrag()
{
    // Numbers are unique across pages, so two drags never pass for one.
    static int lastDragNumber = 0;
    QAbstractSlider* held = nullptr;
    for (QAbstractSlider* slider : findChildren<QAbstractSlider*>())
        if (slider->isSliderDown())
            held = slider;
    if (!held) {
        DragSlider = nullptr;
        return 0;
    }
    if (held != DragSlider) {
        DragSlider = held;
        DragNumber = ++lastDragNumber;
        // A release ends the drag even when no change follows it, so that
        // the next drag of the same slider is a step of its own.
        connect(held, &QAbstractSlider::sliderReleased, this, &COrbivistaPage::EndDrag, Qt::UniqueConnection);
    }
    return DragNumber;
}

void COrbivistaPage::EndDrag()
{
    DragSlider = nullptr;
}
