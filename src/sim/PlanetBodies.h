#pragma once

#include "sim/PairSums.h"
#include "sim/Planet.h"
#include "sim/PotentialKernel.h"
#include "sim/SimulationSettings.h"
#include "sim/TouchScale.h"

// The planets as the kernels read them, with the radii the engine's touch
// test compares, and the scene's law with that test: what the potential of
// the diagnostics and the pictures of the field are computed from.
void GatherPlanetBodies(const CPlanetArray& planets, const CTouchScale& touch, bool trueRadii,
                        CPairBodyArrays& bodies);
CPotentialLaw ScenePotentialLaw(const CSimulationSettings& settings, const CTouchScale& touch);
