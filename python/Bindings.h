#pragma once

#include "ScriptScene.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>

using SceneClass = pybind11::class_<CScriptScene, std::shared_ptr<CScriptScene>>;

// Each adds its part of the module; the scene class is declared first.
void BindPlanets(pybind11::module_& module);
void BindSceneFiles(SceneClass& scene);
void BindSettings(SceneClass& scene);
void BindPlanetEdits(SceneClass& scene);
void BindState(SceneClass& scene);
void BindRunning(SceneClass& scene);
void BindDiagnostics(SceneClass& scene);
void BindOrbitPlacement(SceneClass& scene);
void BindRender(SceneClass& scene);
