#pragma once

#include "pages/ValueSlider.h"

#include <QObject>
#include <QSlider>
#include <QString>

#include <functional>
#include <initializer_list>

class QGridLayout;

// What the slider pages share: their sliders apply on the user's movements
// and touches, never when the page itself shows a record's value.

// A horizontal slider without tick marks that shows the setting's value
// (valueAt: the value of a position, format: its text). It has no caption of
// its own, so the name is what screen readers announce.
CValueSlider* MakePageSlider(const QString& accessibleName, int minimum, int maximum, CValueSlider::ValueAt valueAt,
                             CValueSlider::Format format);

// A record value as a position: truncated toward zero, NaN as 0 and values
// beyond the integer range as its ends, where a plain conversion would be
// undefined. The slider itself then keeps the position within its range.
int TruncatedPosition(double value);

// Shows a position without it counting as a movement by the user.
void SetSliderPosition(QSlider* slider, int position);

// Caption, slider, an optional caption at the slider's right end (the
// "True" ... "Uniform" blends) and the slider's value.
void AddSliderRow(QGridLayout* grid, int row, const QString& caption, CValueSlider* slider,
                  const QString& rightCaption = QString());

// Runs its action whenever a mouse button goes up on an enabled slider it
// watches. By then the slider holds its final position: it tracks the mouse
// while pressed, and a release moves it no further.
class CSliderTouchWatcher : public QObject
{
public:
    CSliderTouchWatcher(QObject* parent, std::function<void()> onTouch);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> OnTouch;
};

// Any movement of any of the sliders (mouse, keys or wheel) runs apply, which
// writes them all; so does every press and release of the mouse on one of
// them, also one that did not move it: that stores what the slider shows in
// place of a value it cannot show (an ambient level of 0.555 shown at 55
// becomes 0.55).
template <class Page>
void ApplyOnMovementOrTouch(std::initializer_list<QSlider*> sliders, Page* page, void (Page::*apply)())
{
    auto* touch = new CSliderTouchWatcher(page, [page, apply] { (page->*apply)(); });
    for (QSlider* slider : sliders) {
        QObject::connect(slider, &QSlider::valueChanged, page, apply);
        slider->installEventFilter(touch);
    }
}
