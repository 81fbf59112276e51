#include "pages/PageSliders.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>

CValueSlider* MakePageSlider(const QString& accessibleName, int minimum, int maximum, CValueSlider::ValueAt valueAt,
                             CValueSlider::Format format)
{
    return new CValueSlider(accessibleName, minimum, maximum, std::move(valueAt), std::move(format));
}

int TruncatedPosition(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lowest, highest));
}

void AddSliderRow(QGridLayout* grid, int row, const QString& caption, CValueSlider* slider, const QString& rightCaption)
{
    auto* label = new QLabel(caption);
    label->setBuddy(slider);
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    if (!rightCaption.isEmpty())
        grid->addWidget(new QLabel(rightCaption), row, 2);
    grid->addWidget(slider->ValueLabel(), row, 3);
}
