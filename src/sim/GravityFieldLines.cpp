#include "sim/GravityFieldLines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A step is at most this share of the distance to the nearest attracting
// planet, where the field changes on that scale.
constexpr double StepShareOfNearest = 0.2;
// A longer step that would turn the field by more than this is halved; the
// next step may be this much longer again.
constexpr double MostTurnDegrees = 4.0;
constexpr double StepGrowth = 1.5;
constexpr int MostHalvings = 12;
constexpr int MostSteps = 600;
// The sphere of starts lies this far out for the planets' spread about the
// centre, and well outside the largest planet.
constexpr double StartSpread = 2.5;
constexpr double StartLargestRadius = 6.0;
// A line this far beyond the start sphere has left for good.
constexpr double EscapeRadius = 1.5;
// Even a planet of no size is reached, this share of the start radius from
// its centre.
constexpr double LeastArrivalShare = 1e-3;

struct CFieldSample {
    CVector3 Field;
    double NearestCentre = std::numeric_limits<double>::infinity(); // of the attracting planets
    std::optional<std::size_t> Inside; // the attracting planet the point has entered
};

constexpr double Infinity = std::numeric_limits<double>::infinity();

class CFieldTracer
{
public:
    CFieldTracer(const CPairBodies& bodies, const CPotentialLaw& law, const std::vector<double>& endRadii)
        : Bodies(bodies), Law(law)
    {
        Pull.resize(bodies.Count);
        ArrivalRadius.resize(bodies.Count);
        for (std::size_t j = 0; j < bodies.Count; ++j) {
            Pull[j] = law.G * bodies.Mass[j];
            // Where a point touches the planet (and feels no pull from it).
            const double noPull =
                law.DistanceScale > 0.0 ? law.RadiusSumScale * bodies.TouchRadius[j] / law.DistanceScale : 0.0;
            ArrivalRadius[j] = std::max(j < endRadii.size() ? endRadii[j] : 0.0, noPull);
        }
    }

    // One pass over the planets without jumps; the planet entered is looked
    // for only when one is.
    CFieldSample Sample(const CVector3& p) const
    {
        CFieldSample sample;
        double fx = 0.0, fy = 0.0, fz = 0.0;
        double nearest = Infinity;
        double deepestInside = 0.0; // below zero once inside an attracting planet
        const bool inverseSquare = Law.Exponent == 2.0;
        for (std::size_t j = 0; j < Bodies.Count; ++j) {
            const double dx = Bodies.X[j] - p.x;
            const double dy = Bodies.Y[j] - p.y;
            const double dz = Bodies.Z[j] - p.z;
            const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
            const bool attracting = Pull[j] > 0.0;
            nearest = std::min(nearest, attracting ? r : Infinity);
            deepestInside = std::min(deepestInside, attracting ? r - ArrivalRadius[j] : 0.0);
            const double power = inverseSquare ? r * r : std::pow(r, Law.Exponent);
            const double pull = Pull[j] / (power * r);
            // The engine's touch test with a planet of no radius.
            const bool none = IsNearZero(r) || Law.DistanceScale * r < Law.RadiusSumScale * Bodies.TouchRadius[j];
            const double weight = none ? 0.0 : pull;
            fx += weight * dx;
            fy += weight * dy;
            fz += weight * dz;
        }
        sample.Field = CVector3(fx, fy, fz);
        sample.NearestCentre = nearest;
        if (deepestInside < 0.0)
            sample.Inside = PlanetEntered(p);
        return sample;
    }

    bool Attracts() const
    {
        return std::any_of(Pull.begin(), Pull.end(), [](double pull) { return pull > 0.0; });
    }

    // The pull-weighted centre of the attracting planets, and the radius of
    // the sphere of starts about it (1 for a lone planet of no size). Planets
    // smaller than a share of that radius are reached at that share.
    void ChooseStartSphere(CVector3& centre, double& radius)
    {
        double total = 0.0;
        CVector3 weighted;
        for (std::size_t j = 0; j < Bodies.Count; ++j)
            if (Pull[j] > 0.0) {
                total += Pull[j];
                weighted += Pull[j] * Position(j);
            }
        centre = (1.0 / total) * weighted;
        double spread = 0.0;
        double reach = 0.0;
        double largest = 0.0;
        for (std::size_t j = 0; j < Bodies.Count; ++j) {
            const double distance = (Position(j) - centre).Length();
            spread = std::max(spread, distance);
            reach = std::max(reach, distance + ArrivalRadius[j]);
            if (Pull[j] > 0.0)
                largest = std::max(largest, ArrivalRadius[j]);
        }
        radius = std::max({StartSpread * spread, 1.2 * reach, StartLargestRadius * largest});
        if (radius == 0.0)
            radius = 1.0;
        for (double& arrival : ArrivalRadius)
            arrival = std::max(arrival, LeastArrivalShare * radius);
    }

    std::optional<CGravityFieldLine> Trace(const CVector3& start, const CVector3& centre, double startRadius) const
    {
        CGravityFieldLine line;
        line.Centre = centre;
        line.StartRadius = startRadius;
        CFieldSample here = Sample(start);
        if (here.Inside)
            return std::nullopt; // never from inside a planet
        line.Points.push_back(start);
        CVector3 p = start;
        const double cosMostTurn = std::cos(DegreesToRadians(MostTurnDegrees));
        // A step that had to be halved stays short until the field turns less.
        double h = startRadius;
        for (int step = 0; step < MostSteps; ++step) {
            const double strength = here.Field.Length();
            if (!(strength > 0.0) || !std::isfinite(strength))
                return std::nullopt; // where the pulls cancel, no line goes on
            const CVector3 direction = (1.0 / strength) * here.Field;
            h = std::min({StepGrowth * h, StepShareOfNearest * here.NearestCentre, startRadius});
            CVector3 next;
            CFieldSample there;
            for (int halving = 0;; ++halving) {
                next = p + h * direction;
                there = Sample(next);
                const double turn = Dot(here.Field, there.Field);
                const double lengths = strength * there.Field.Length();
                if (there.Inside || halving == MostHalvings || turn >= cosMostTurn * lengths)
                    break;
                h *= 0.5;
            }
            line.Points.push_back(next);
            if (there.Inside) {
                line.Planet = *there.Inside;
                return line;
            }
            if ((next - centre).Length() > EscapeRadius * startRadius)
                return std::nullopt;
            p = next;
            here = there;
        }
        return std::nullopt;
    }

private:
    CVector3 Position(std::size_t j) const { return CVector3(Bodies.X[j], Bodies.Y[j], Bodies.Z[j]); }

    // The first attracting planet, in their order, that the point is inside.
    std::size_t PlanetEntered(const CVector3& p) const
    {
        std::size_t entered = 0;
        while (entered + 1 < Bodies.Count &&
               !(Pull[entered] > 0.0 && (Position(entered) - p).Length() < ArrivalRadius[entered]))
            ++entered;
        return entered;
    }

    const CPairBodies& Bodies;
    const CPotentialLaw& Law;
    std::vector<double> Pull;          // G x mass
    std::vector<double> ArrivalRadius; // where a line has arrived in the planet
};

// Points spread evenly over the unit sphere: a spiral from pole to pole that
// turns by the golden angle from one point to the next.
CVector3 SpherePoint(int index, int count)
{
    const double goldenAngle = SinglePrecisionPi * (3.0 - std::sqrt(5.0));
    const double z = 1.0 - 2.0 * (index + 0.5) / count;
    const double ring = std::sqrt(std::max(0.0, 1.0 - z * z));
    const double angle = goldenAngle * index;
    return CVector3(ring * std::cos(angle), ring * std::sin(angle), z);
}

} // namespace

CVector3 GravityAt(const CPairBodies& bodies, const CPotentialLaw& law, const CVector3& p)
{
    return CFieldTracer(bodies, law, {}).Sample(p).Field;
}

std::vector<CGravityFieldLine> TraceGravityFieldLines(const CPairBodies& bodies, const CPotentialLaw& law,
                                                      const std::vector<double>& endRadii, int lineCount)
{
    std::vector<CGravityFieldLine> lines;
    CFieldTracer tracer(bodies, law, endRadii);
    if (!tracer.Attracts())
        return lines;
    CVector3 centre;
    double radius = 0.0;
    tracer.ChooseStartSphere(centre, radius);
    if (!std::isfinite(radius) || !(radius > 0.0) || !std::isfinite(centre.Length()))
        return lines;
    for (int i = 0; i < lineCount; ++i)
        if (std::optional<CGravityFieldLine> line = tracer.Trace(centre + radius * SpherePoint(i, lineCount), centre, radius))
            lines.push_back(std::move(*line));
    return lines;
}
