#pragma once

#include <QString>
#include <QStringList>

// What the program was started with: an optional scene file, the number
// of frames to render and time instead of running interactively, and whether
// the Diagnostics panel opens at once.
struct CCommandLineInfo {
    QString FileName;
    int BenchmarkFrames = 0; // 0: run interactively
    bool ShowDiagnostics = false;
};

// The arguments after the program name. False, with error set, for an
// unknown option, a second file name or a frame count that is no positive
// number.
bool ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info, QString& error);

inline constexpr const char* CommandLineUsage = "usage: orbivista [--benchmark-frames N] [--diagnostics] [scene.ovs]";
