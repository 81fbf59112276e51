/*
 * Helpers shared by the slider pages. They build a CValueSlider, turn a record's double into a
 * slider position, set a position without emitting signals, and lay out one slider row in a
 * four-column grid. An event filter runs an action whenever the mouse is released over a watched
 * enabled slider.
 */
#include "pages/PageSliders.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

CValueSlider* MakePageSlider(const QString& accessibleName, int minimum, int maximum, CValueSlider::ValueAt valueAt,
                             CValueSlider::Format format)
{
    return new CValueSlider(accessibleName, minimum, maximum, std::move(valueAt), std::move(format));
}

int TruncatedPosition(double value)
{
    // NaN compares false with every bound, so clamp alone would pass it on; it is handled first.
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // For example, 3.9 gives 3, -2.7 gives -2 and 1e12 gives the largest int.
    return static_cast<int>(std::clamp(value, lowest, highest));
}

void SetSliderPosition(QSlider* slider, int position)
{
    // The blocker mutes valueChanged, so showing a record does not run the page's apply handler.
    const QSignalBlocker quiet(slider);
    slider->setValue(position);
}

void AddSliderRow(QGridLayout* grid, int row, const QString& caption, CValueSlider* slider, const QString& rightCaption)
{
    auto* label = new QLabel(caption);
    label->setBuddy(slider);
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    if (!rightCaption.isEmpty())
        grid->addWidget(new QLabel(rightCaption), row, 2);
    // The columns are caption 0, slider 1, optional right caption 2 and value label 3; a row
    // without a right caption leaves column 2 empty.
    grid->addWidget(slider->ValueLabel(), row, 3);
}

CSliderTouchWatcher::CSliderTouchWatcher(QObject* parent, std::function<void()> onTouch)
    : QObject(parent), OnTouch(std::move(onTouch))
{
}

bool CSliderTouchWatcher::eventFilter(QObject* watched, QEvent* event)
{
    const auto* slider = qobject_cast<const QSlider*>(watched);
    if (event->type() == QEvent::MouseButtonRelease && slider && slider->isEnabled())
        OnTouch();
    // The event is passed on, never consumed, so the slider still handles its own release.
    return QObject::eventFilter(watched, event);
}
