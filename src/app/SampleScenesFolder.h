#pragma once

#include <QString>

// Where the bundled sample scenes are: <executable's folder>/../share/
// orbivista/scenes in an installed program, else the scenes/ folder of the
// source tree it was built from, else the current folder.
QString SampleScenesFolder();

// The same lookup for a given executable folder and source-tree folder.
QString SampleScenesFolder(const QString& executableFolder, const QString& sourceScenesFolder);
