#pragma once

#include "pages/ValueSlider.h"

#include <QSlider>
#include <QString>

#include <initializer_list>

class QGridLayout;

// What the slider pages (Drawing, Scaling, Environment, Fun) share: their
// sliders apply on the user's movements only, never when the page itself
// shows a record's value.

// A horizontal slider without tick marks that shows the setting's value
// (valueAt: the value of a position, format: its text). It has no caption of
// its own, so the name is what screen readers announce.
CValueSlider* MakePageSlider(const QString& accessibleName, int minimum, int maximum, CValueSlider::ValueAt valueAt,
                             CValueSlider::Format format);

// A record value as a position: truncated toward zero, NaN as 0 and values
// beyond the integer range as its ends, where a plain conversion would be
// undefined. The slider itself then keeps the position within its range.
int TruncatedPosition(double value);

// Caption, slider, an optional caption at the slider's right end (the
// "True" ... "Uniform" blends) and the slider's value.
void AddSliderRow(QGridLayout* grid, int row, const QString& caption, CValueSlider* slider,
                  const QString& rightCaption = QString());

// Any movement of any of the sliders runs apply, which writes them all.
template <class Page>
void ApplyOnMovement(std::initializer_list<QSlider*> sliders, Page* page, void (Page::*apply)())
{
    for (QSlider* slider : sliders)
        QObject::connect(slider, &QSlider::valueChanged, page, apply);
}
