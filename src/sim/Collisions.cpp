#include "sim/Collisions.h"

#include "sim/ElasticBounce.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double ThreeOverFourPi = 0.2387324079945085;

// The order of the elastic pass: i = 1 .., and within it j = 0 .. i - 1.
bool BeforeInElasticOrder(const CTouchingPair& a, const CTouchingPair& b)
{
    return a.High != b.High ? a.High < b.High : a.Low < b.Low;
}

// The order of the merge scan: i = 0 .., and within it j != i; the touch test
// is symmetric, so a pair is first met as (Low, High).
bool BeforeInMergeOrder(const CTouchingPair& a, const CTouchingPair& b)
{
    return a.Low != b.Low ? a.Low < b.Low : a.High < b.High;
}

// Appends the pairs of the planet at this index with every planet before it.
void TouchingPartners(const CPlanetArray& planets, std::size_t index, const CPlanetTouch& touch,
                      std::vector<CTouchingPair>& touching)
{
    const CPlanet& planet = planets[index];
    for (std::size_t other = 0; other < index; ++other)
        if (touch(planets[other], planet))
            touching.push_back(CTouchingPair{other, index});
}

} // namespace

bool CPlanetTouch::operator()(const CPlanet& a, const CPlanet& b) const
{
    const double distance = (b.GetPosition() - a.GetPosition()).Length();
    return Scale.Test(TrueRadii)(Radius(a), Radius(b), distance);
}

// A bounce changes velocities only, and whether two planets touch does not
// depend on them, so the pass meets exactly the pairs that touched before it;
// in its order, each sees the velocities the earlier bounces left.
bool ResolveElasticCollisions(CPlanetArray& planets, std::vector<CTouchingPair>& touching)
{
    bool bounced = false;
    std::sort(touching.begin(), touching.end(), BeforeInElasticOrder);
    for (const CTouchingPair& pair : touching)
        bounced = BounceElastically(planets[pair.Low], planets[pair.High]) || bounced;
    return bounced;
}

// The scan restarts after every merge, and the planets that did not merge
// still touch exactly the ones they touched: only the merged planet, appended
// at the end, is tested afresh. The indices of the others close up around
// the two that went.
bool MergeCollidedPlanets(CPlanetArray& planets, std::vector<CTouchingPair>& touching, const CPlanetTouch& touch,
                          std::vector<CPlanetMerge>* merges)
{
    bool merged = false;
    while (!touching.empty()) {
        const CTouchingPair first = *std::min_element(touching.begin(), touching.end(), BeforeInMergeOrder);
        CPlanet combined = MergePlanets(planets[first.Low], planets[first.High]);
        planets.RemoveAt(first.High);
        planets.RemoveAt(first.Low);
        planets.Add(combined);
        if (merges)
            merges->push_back({first.Low, first.High, std::move(combined)});
        merged = true;

        const auto gone = [&](const CTouchingPair& pair) {
            return pair.Low == first.Low || pair.Low == first.High || pair.High == first.Low ||
                   pair.High == first.High;
        };
        touching.erase(std::remove_if(touching.begin(), touching.end(), gone), touching.end());
        const auto closeUp = [&](std::size_t index) {
            return index - (index > first.Low ? 1 : 0) - (index > first.High ? 1 : 0);
        };
        for (CTouchingPair& pair : touching)
            pair = CTouchingPair{closeUp(pair.Low), closeUp(pair.High)};
        TouchingPartners(planets, planets.GetSize() - 1, touch, touching);
    }
    return merged;
}

CPlanet MergePlanets(const CPlanet& a, const CPlanet& b)
{
    const double volume = a.GetVolume() + b.GetVolume();
    const double totalMass = a.Mass + b.Mass;

    CVector3 position = a.GetPosition();
    CVector3 velocity = a.Velocity;
    if (!IsNearZero(totalMass)) {
        const double f = 1.0 / totalMass;
        position = f * (a.Mass * a.GetPosition() + b.Mass * b.GetPosition());
        velocity = f * (a.Mass * a.Velocity + b.Mass * b.Velocity);
    }

    CPlanet m;
    m.Name = "Collided Planet";
    m.Radius = std::pow(volume * ThreeOverFourPi, 0.3333333333333333);
    m.Mass = totalMass;
    m.PositionHistory.Add(position);
    m.Velocity = velocity;
    m.Locked = a.Locked || b.Locked;
    m.LightSource = a.LightSource || b.LightSource;
    m.Color = a.Color;
    // Masses that sum to exactly zero leave no share to weigh: A's colour, as
    // for A's position and velocity. The weight is clamped before it is
    // narrowed to float, so that a ratio beyond float range (or a NaN mass)
    // cannot overflow the conversion; in range this equals clamping afterwards.
    const double weight = totalMass == 0.0 ? 0.0 : b.Mass / totalMass;
    const float t = weight > 0.0 ? (weight < 1.0 ? static_cast<float>(weight) : 1.0f) : 0.0f;
    m.Color.BlendMaterial(b.Color, t);
    return m;
}
