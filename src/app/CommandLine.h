#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The headless render: frames of a scene written as numbered PNG files,
// without a window.
struct CRenderRequest {
    QString SceneFile;
    int Frames = 0;
    int Every = 1; // animation ticks between two frames
    QSize Size{1280, 720};
    QString OutputFolder;
    bool Overwrite = false; // frames already in the folder may be replaced
    bool Quiet = false;     // no progress line, even on a terminal
};

// Beyond this many pixels a side a frame is no picture anyone asked for (and
// its framebuffer would take gigabytes).
inline constexpr int MaxRenderSide = 8192;

// What the program was started with: an optional scene file, the number of
// frames to render and time instead of running interactively, and whether the
// Diagnostics panel opens at once; or a headless render.
struct CCommandLineInfo {
    QString FileName;
    int BenchmarkFrames = 0; // 0: run interactively
    bool ShowDiagnostics = false;
    std::optional<CRenderRequest> Render;
};

// What to start; or, when Info is empty, the program ends at once with
// ExitStatus after printing Message: help and version (status 0) on standard
// output, a bad command line (status 2) on standard error.
struct CParsedCommandLine {
    std::optional<CCommandLineInfo> Info;
    int ExitStatus = 0;
    QString Message;
};

// The arguments after the program name. A bad command line is an unknown
// option, a second file name, a missing or malformed value, a render option
// without --render, or a render without what it needs.
CParsedCommandLine ParseCommandLine(const QStringList& arguments);
