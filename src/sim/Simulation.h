#pragma once

#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <cmath>
#include <cstdint>
#include <vector>

class CDrawingSettings;

// Why there is no circular orbit of one planet around another.
enum class EOrbitProblem {
    None,
    SamePosition, // the two planets are at one point
    NoAttraction, // the central planet attracts nothing (G x mass not positive)
    AlongAxis,    // they lie on a line along the orbit's axis
};

// The stepping engine: advances the view's working planets in place under the
// configured force law, with the collision stage of the current mode.
class CSimulation
{
public:
    CSimulationSettings& Settings;
    CDrawingSettings& DrawingSettings; // read only by the touch test
    CPlanetArray& Planets;
    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;

    CSimulation(CSimulationSettings& settings, CDrawingSettings& drawingSettings, CPlanetArray& planets);
    CSimulation(const CSimulation&) = delete;
    CSimulation& operator=(const CSimulation&) = delete;

    void Step(double dt);
    void UpdateAccelerations();
    std::vector<CVector3> ComputeAccelerations() const;
    CVector3 PairAcceleration(const CPlanet& a, const CPlanet& b) const;
    static void AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt);

    double EstimateTimestep() const;
    CVector3 CircularOrbitVelocity(const CPlanet& central, const CPlanet& orbiting, const CVector3& axis) const;
    // Why CircularOrbitVelocity gives the zero vector, or None when it gives an orbit.
    EOrbitProblem CircularOrbitProblem(const CPlanet& central, const CPlanet& orbiting, const CVector3& axis) const;
    bool PlanetsOverlap(const CPlanet& a, const CPlanet& b) const;

    void ResolveElasticCollisions();
    void MergeCollidedPlanets();
    CPlanet MergePlanets(const CPlanet& a, const CPlanet& b) const;

private:
    // What the pair loops read of one planet, gathered once per stage so that
    // positions and drawn radii are not recomputed for every pair.
    struct CPairBody
    {
        CVector3 Position;
        double Mass;
        double TouchRadius;
    };

    // The touch test with its settings read once: whether planets with these
    // touch radii at this (simulation) distance touch.
    struct CTouchTest
    {
        double Scale;
        bool TrueRadii;

        bool operator()(double radiusA, double radiusB, double distance) const
        {
            const double sum = TrueRadii ? Scale * (radiusA + radiusB) : radiusA + radiusB;
            return Scale * distance < sum;
        }
    };

    // A later planet in one planet's row of the pair sum that pulls on it
    // (neither coincident nor touching), with the distance and its power.
    struct CPairPartner
    {
        std::size_t Index;
        double Length;
        double Power;
    };

    // CVector3::Length with the same operations in the same order, but inline:
    // a call per pair would cost the pair loops a good part of their time.
    static double InlineLength(const CVector3& v) { return std::sqrt(Dot(v, v)); }

    // Kept between steps so that stepping does not allocate.
    std::vector<CPairBody> Bodies;
    std::vector<CPairPartner> Partners;
    std::vector<CVector3> Accelerations;

    CTouchTest CurrentTouchTest() const;
    double TouchRadius(double radius) const;
    void GatherBodies(std::vector<CPairBody>& bodies) const;
    void SumPairAccelerations(const std::vector<CPairBody>& bodies, std::vector<CPairPartner>& partners,
                              std::vector<CVector3>& result) const;
    void RefreshAccelerations();
};
