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

// The arguments after the program name. False, with error set, for an
// unknown option, a second file name, a missing or malformed value, or a
// render option without --render.
bool ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info, QString& error);

inline constexpr const char* CommandLineUsage =
    "usage: orbivista [--benchmark-frames N] [--diagnostics] [scene.ovs]\n"
    "       orbivista --render SCENE --frames N [--every K] [--size WxH] --output DIR";
