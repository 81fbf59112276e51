#include "pages/PageSliders.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

QSlider* MakePageSlider(const QString& accessibleName, int minimum, int maximum)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setRange(minimum, maximum);
    slider->setAccessibleName(accessibleName);
    return slider;
}

int TruncatedPosition(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lowest, highest));
}

void SetSliderPosition(QSlider* slider, int position)
{
    const QSignalBlocker quiet(slider);
    slider->setValue(position);
}

void AddSliderRow(QGridLayout* grid, int row, const QString& caption, QSlider* slider, const QString& rightCaption)
{
    auto* label = new QLabel(caption);
    label->setBuddy(slider);
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    if (!rightCaption.isEmpty())
        grid->addWidget(new QLabel(rightCaption), row, 2);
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
    return QObject::eventFilter(watched, event);
}
