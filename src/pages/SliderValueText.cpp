#include "pages/SliderValueText.h"

#include <algorithm>
#include <cmath>

QString FactorText(double factor)
{
    return QString("x%1").arg(factor, 0, 'f', 2);
}

QString BlendText(double blend)
{
    const long percent = std::lround(blend * 100.0);
    // The ends are exact (the blend slider maps them to 0 and 1); between
    // them a share that rounds to an end still is a mix.
    if (blend <= 0.0)
        return "true";
    if (blend >= 1.0)
        return "uniform";
    return QString("%1% uniform").arg(std::clamp(percent, 1L, 99L));
}

QString PercentText(double fraction)
{
    return QString("%1%").arg(std::lround(fraction * 100.0));
}

QString DegreesText(double degrees)
{
    return QString("%1°").arg(std::lround(degrees));
}

QString UnitsText(double units)
{
    return QString(units == 1.0 ? "%1 unit" : "%1 units").arg(units, 0, 'g', 3);
}
