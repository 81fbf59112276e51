#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "doc/ViewSettings.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <string>

// The five settings records of a scene, as plain values.
struct CSceneRecords
{
    CSimulationSettings SimulationSettings;
    CDrawingSettings DrawingSettings;
    CEnvironmentSettings EnvironmentSettings;
    CViewSettings ViewSettings;
    CFunSettings FunSettings;
};

// What the user edits and a save keeps: the records and the planets of the
// start state.
struct CSceneState : CSceneRecords
{
    CPlanetArray Planets;
};

// The bytes a save writes for the state.
std::string FormatScene(const CSceneState& scene);
// The same without the camera's position, which the mouse moves and which
// is no edit: two states are the same scene when these texts are equal.
std::string ComparableSceneText(const CSceneState& scene);
// The planet sections of a save: equal texts, equal planets as a file keeps them.
std::string FormatPlanets(const CPlanetArray& planets);
