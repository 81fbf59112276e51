#pragma once

#include <QSlider>
#include <QString>

#include <initializer_list>

class QGridLayout;

// What the slider pages (Drawing, Scaling, Environment, Fun) share: their
// sliders apply on the user's movements only, never when the page itself
// shows a record's value.

// A horizontal slider without tick marks. It has no caption of its own, so
// the name is what screen readers announce.
QSlider* MakePageSlider(const QString& accessibleName, int minimum, int maximum);

// A record value as a position: truncated toward zero, NaN as 0 and values
// beyond the integer range as its ends, where a plain conversion would be
// undefined. The slider itself then keeps the position within its range.
int TruncatedPosition(double value);

// Shows a position without it counting as a movement by the user.
void SetSliderPosition(QSlider* slider, int position);

// Caption, slider and an optional caption at the slider's right end (the
// "True" ... "Uniform" blends).
void AddSliderRow(QGridLayout* grid, int row, const QString& caption, QSlider* slider,
                  const QString& rightCaption = QString());

// Any movement of any of the sliders runs apply, which writes them all.
template <class Page>
void ApplyOnMovement(std::initializer_list<QSlider*> sliders, Page* page, void (Page::*apply)())
{
    for (QSlider* slider : sliders)
        QObject::connect(slider, &QSlider::valueChanged, page, apply);
}
