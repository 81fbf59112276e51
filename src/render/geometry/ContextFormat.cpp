/*
 * Builds the log lines for a new GL context: the acceleration warning for a software renderer
 * first, then a depth warning when fewer than 24 depth bits were granted.
 */
#include "render/geometry/ContextFormat.h"

namespace {

constexpr int RequestedDepthBits = 24;

} // namespace

std::vector<std::string> ContextFormatWarnings(int depthBits, bool softwareRenderer)
{
    std::vector<std::string> warnings;
    if (softwareRenderer)
        warnings.emplace_back(AccelerationWarning);
    if (depthBits < RequestedDepthBits)
        warnings.push_back("WARNING! During GL initialization, we asked for 24 depth buffer bits, but got " +
                           std::to_string(depthBits) + ". This could make the rendering look poor.");
    return warnings;
}

bool IsSoftwareRenderer(std::string_view rendererName)
{
    // This is a substring search, so a renderer name that merely contains one of these words still
    // matches.
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast"})
        if (rendererName.find(software) != std::string_view::npos)
            return true;
    return false;
}
