/*
 * Builds the four test problems of the integrators' table as points that start in their
 * centre-of-mass frame. Orbital elements become a position and velocity in StateFromElements, Body
 * wraps each state in a planet of zero radius, and ToCentreOfMassFrame removes the drift of the
 * whole system. SpanOrbits, or the problem itself, then sets the output step and a duration of
 * whole output steps.
 */
#include "IntegratorScenes.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

double Radians(double degrees)
{
    return degrees * Pi / 180.0;
}

struct CState
{
    CVector3 Position;
    CVector3 Velocity;
};

// Position and velocity on a Kepler orbit around a centre of gravitational
// parameter mu, from its elements (angles in radians).
CState StateFromElements(double mu, double a, double e, double inclination, double node, double perihelion,
                         double meanAnomaly)
{
    double anomaly = meanAnomaly;
    // Newton's method on Kepler's equation E - e sin E = M, started at M, with a fixed 50
    // iterations. At M = π the residual is already zero for any e, so E stays π: the apocentre
    // used by the two-body problems.
    for (int i = 0; i < 50; ++i)
        anomaly -= (anomaly - e * std::sin(anomaly) - meanAnomaly) / (1.0 - e * std::cos(anomaly));
    // dE/dt, which is the mean motion sqrt(mu / a^3) divided by 1 - e cos E. It turns the
    // derivatives of x and y with respect to E into velocities.
    const double rate = std::sqrt(mu / (a * a * a)) / (1.0 - e * std::cos(anomaly));
    const double root = std::sqrt(1.0 - e * e);
    // In the orbit's plane with the pericentre on +x. For a = 1, e = 0.99 at E = π: x = -1.99, y =
    // 0, vx = 0, and vy = -sqrt(1 - 0.9801) / 1.99 times sqrt(mu).
    const double x = a * (std::cos(anomaly) - e);
    const double y = a * root * std::sin(anomaly);
    const double vx = -a * std::sin(anomaly) * rate;
    const double vy = a * root * std::cos(anomaly) * rate;

    const double cw = std::cos(perihelion), sw = std::sin(perihelion);
    const double cn = std::cos(node), sn = std::sin(node);
    const double ci = std::cos(inclination), si = std::sin(inclination);
    // Turns the plane by the argument of perihelion about z, by the inclination about x, then by
    // the node about z. It is linear, so positions and velocities go through the same matrix.
    auto rotate = [&](double px, double py) {
        return CVector3((cw * cn - sw * sn * ci) * px + (-sw * cn - cw * sn * ci) * py,
                        (cw * sn + sw * cn * ci) * px + (-sw * sn + cw * cn * ci) * py,
                        (sw * si) * px + (cw * si) * py);
    };
    return CState{rotate(x, y), rotate(vx, vy)};
}

CPlanet Body(const char* name, double mass, const CVector3& position, const CVector3& velocity)
{
    CPlanet planet;
    planet.Name = name;
    planet.Mass = mass;
    planet.Radius = 0.0; // points: nothing ever touches
    planet.SetPosition(position);
    planet.Velocity = velocity;
    return planet;
}

// Moves the bodies into the frame of their centre of mass, at rest.
void ToCentreOfMassFrame(CPlanetArray& planets)
{
    double mass = 0.0;
    CVector3 weightedPosition, momentum;
    for (const CPlanet& planet : planets) {
        mass += planet.Mass;
        weightedPosition += planet.Mass * planet.GetPosition();
        momentum += planet.Mass * planet.Velocity;
    }
    // Subtracts the centre of mass and its velocity, so the system's total momentum is zero and it
    // stays near the origin.
    for (CPlanet& planet : planets) {
        planet.SetPosition(planet.GetPosition() - (1.0 / mass) * weightedPosition);
        planet.Velocity = planet.Velocity - (1.0 / mass) * momentum;
    }
}

// The bodies in their centre-of-mass frame, over whole orbits of semi-major
// axis a around mu, in output steps of a hundredth of an orbit.
void SpanOrbits(CIntegratorProblem& problem, double mu, double a, double orbits)
{
    ToCentreOfMassFrame(problem.Planets);
    // Kepler's third law. For a = 1, mu = 1.001 the period is about 6.280, so OutputStep is about
    // 0.0628 and Duration is orbits times the period.
    const double period = 2.0 * Pi * std::sqrt(a * a * a / mu);
    problem.OutputStep = period / 100.0;
    problem.Duration = 100.0 * orbits * problem.OutputStep;
}

} // namespace

CIntegratorProblem OuterSolarSystem()
{
    // Gaussian gravitational constant squared: au^3 / (solar mass day^2).
    constexpr double G = 0.01720209895 * 0.01720209895;
    // Standish's elements at J2000 (shared/data/planet-elements-1800-2050.txt):
    // a [au], e, I, L, longitude of perihelion, longitude of the node [deg];
    // masses as the IAU's Sun-to-planet ratios (2009 system).
    struct CElements {
        const char* Name;
        double SunRatio, A, E, I, L, Varpi, Node;
    };
    const CElements planets[] = {
        {"Jupiter", 1047.348644, 5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909},
        {"Saturn", 3497.9018, 9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448},
        {"Uranus", 22902.98, 19.18916464, 0.04725744, 0.77263783, 313.23810451, 170.95427630, 74.01692503},
        {"Neptune", 19412.26, 30.06992276, 0.00859048, 1.77004347, -55.12002969, 44.96476227, 131.78422574},
    };
    CIntegratorProblem problem;
    problem.Name = "(a) outer solar system, 1000 Jupiter orbits";
    problem.G = G;
    problem.Planets.Add(Body("Sun", 1.0, CVector3(), CVector3()));
    for (const CElements& p : planets) {
        // Jupiter: 1 / 1047.35, about 9.55e-4 solar masses.
        const double mass = 1.0 / p.SunRatio;
        // mu includes the planet's mass because the elements describe the orbit relative to the
        // Sun. The argument of perihelion is Varpi - Node and the mean anomaly is L - Varpi; for
        // Jupiter these are -85.75 and 19.67 degrees.
        const CState state = StateFromElements(G * (1.0 + mass), p.A, p.E, Radians(p.I), Radians(p.Node),
                                               Radians(p.Varpi - p.Node), Radians(p.L - p.Varpi));
        problem.Planets.Add(Body(p.Name, mass, state.Position, state.Velocity));
    }
    ToCentreOfMassFrame(problem.Planets);
    constexpr double JupiterPeriodDays = 4332.59;
    problem.OutputStep = 30.0;
    // Rounds the run to whole 30-day steps: 1000 × 4332.59 / 30 = 144419.67 becomes 144420 steps,
    // or 4332600 days.
    problem.Duration = std::round(1000.0 * JupiterPeriodDays / 30.0) * 30.0;
    return problem;
}

CIntegratorProblem EccentricBinary()
{
    constexpr double Heavy = 1.0, Light = 1e-3, A = 1.0, E = 0.99;
    const double mu = Heavy + Light;
    const CState relative = StateFromElements(mu, A, E, 0.0, 0.0, 0.0, Pi);
    CIntegratorProblem problem;
    problem.Name = "(b) two bodies, e = 0.99, 10 orbits";
    problem.Planets.Add(Body("heavy", Heavy, CVector3(), CVector3()));
    problem.Planets.Add(Body("light", Light, relative.Position, relative.Velocity));
    SpanOrbits(problem, mu, A, 10.0);
    return problem;
}

CIntegratorProblem FigureEight()
{
    // Bodies one and two mirror each other, and the third sits at the origin. Momentum is zero (v3
    // - 2 × 0.5 v3), so no frame shift is needed.
    const CVector3 x1(0.97000436, -0.24308753, 0.0);
    const CVector3 v3(-0.93240737, -0.86473146, 0.0);
    CIntegratorProblem problem;
    problem.Name = "(c) figure-eight, 100 periods";
    problem.Planets.Add(Body("one", 1.0, x1, -0.5 * v3));
    problem.Planets.Add(Body("two", 1.0, -x1, -0.5 * v3));
    problem.Planets.Add(Body("three", 1.0, CVector3(), v3));
    // 6.32591398 / 1265 is about 0.0050007. The duration that follows is exactly 100 periods.
    problem.OutputStep = FigureEightPeriod / 1265.0; // about the sample scene's 0.005
    problem.Duration = 100.0 * 1265.0 * problem.OutputStep;
    return problem;
}

CIntegratorProblem CloseEncounter()
{
    constexpr double Heavy = 1.0, Light = 1e-6, A = 1.0, E = 0.999;
    const double mu = Heavy + Light;
    const CState first = StateFromElements(mu, A, E, 0.0, 0.0, 0.0, Pi);
    // Inclined, turned, and a radian earlier in mean anomaly, so this body reaches its pericentre,
    // a(1 - e) = 0.001 from the heavy body, at a different time and place from the first.
    const CState second = StateFromElements(mu, A, E, Radians(60.0), Radians(30.0), Radians(100.0), Pi - 1.0);
    CIntegratorProblem problem;
    problem.Name = "(d) close encounters at 1/1000 of the orbit";
    problem.Planets.Add(Body("heavy", Heavy, CVector3(), CVector3()));
    problem.Planets.Add(Body("first", Light, first.Position, first.Velocity));
    problem.Planets.Add(Body("second", Light, second.Position, second.Velocity));
    SpanOrbits(problem, mu, A, 1.0);
    return problem;
}
