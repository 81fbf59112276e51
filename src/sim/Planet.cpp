/*
 * Implements the planet record's position and volume helpers and the index-checked planet list. A
 * planet's current position is the last entry of its position history, so setting it replaces that
 * entry and only seeds the history when it is empty. MaxAbsMass is stored and is recomputed only
 * when UpdateMaxAbsMass is called after masses change.
 */
#include "sim/Planet.h"

#include <cmath>
#include <stdexcept>

namespace {
constexpr std::size_t HistoryGrowthStep = 10000;
constexpr double FourThirdsPiSingle = 4.188790321350098;
} // namespace

CMaterial DefaultPlanetColor()
{
    return CMaterial({0.0f, 1.0f, 0.0f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f});
}

CPlanet::CPlanet()
{
    PositionHistory.SetGrowBy(HistoryGrowthStep);
}

void CPlanet::SetPosition(const CVector3& position)
{
    if (PositionHistory.IsEmpty())
        PositionHistory.Add(position);
    else
        PositionHistory.Last() = position;
}

double CPlanet::GetVolume() const
{
    return Radius * Radius * Radius * FourThirdsPiSingle;
}

const CPlanet& CPlanetArray::operator[](std::size_t index) const
{
    if (index >= Items.size())
        throw std::invalid_argument("CPlanetArray index out of range");
    return Items[index];
}

CPlanet& CPlanetArray::operator[](std::size_t index)
{
    if (index >= Items.size())
        throw std::invalid_argument("CPlanetArray index out of range");
    return Items[index];
}

void CPlanetArray::RemoveAt(std::size_t index, std::size_t count)
{
    // The check is split so that Items.size() - index never underflows; for example, size 3, index
    // 3 and count 0 passes and erases nothing.
    if (index > Items.size() || count > Items.size() - index)
        throw std::invalid_argument("CPlanetArray removal out of range");
    Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(index),
                Items.begin() + static_cast<std::ptrdiff_t>(index + count));
}

void CPlanetArray::UpdateMaxAbsMass()
{
    // Starting from 0 means an empty array, or one of massless planets, gives 0, and negative
    // masses count by their magnitude.
    MaxAbsMass = 0.0;
    for (const CPlanet& planet : Items) {
        const double absMass = std::fabs(planet.Mass);
        if (absMass > MaxAbsMass)
            MaxAbsMass = absMass;
    }
}
