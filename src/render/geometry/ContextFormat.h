#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* AccelerationWarning =
    "WARNING! The program may not be running in graphics accelerated mode.";

// The lines a new context deserves in the error log, in the order they are
// written: first the acceleration warning, then the depth buffer warning.
std::vector<std::string> ContextFormatWarnings(int depthBits, bool softwareRenderer);

// True for the renderer strings of Mesa's software rasterisers.
bool IsSoftwareRenderer(std::string_view rendererName);
