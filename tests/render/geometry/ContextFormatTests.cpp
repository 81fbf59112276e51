/*
 * Tests the warnings given for the GL context. A software renderer gets the acceleration warning,
 * and fewer than 24 depth bits get a depth warning naming the count received. Both come in that
 * order. The name test decides what counts as software.
 */
#include "render/geometry/ContextFormat.h"

#include <gtest/gtest.h>

namespace {

const std::string DepthWarning16 =
    "WARNING! During GL initialization, we asked for 24 depth buffer bits, but got 16. This could make the "
    "rendering look poor.";

TEST(ContextFormat, WarningsForWhatTheContextLacks)
{
    struct Case {
        int DepthBits;
        bool Software;
        std::vector<std::string> Expected;
    };
    // 24 bits or more give no depth warning. When both warnings apply, the acceleration one comes
    // first.
    const Case cases[] = {
        {24, false, {}},
        {32, false, {}},
        {16, false, {DepthWarning16}},
        {24, true, {AccelerationWarning}},
        {16, true, {AccelerationWarning, DepthWarning16}},
        {0, false, {"WARNING! During GL initialization, we asked for 24 depth buffer bits, but got 0. This could make "
                    "the rendering look poor."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.DepthBits) + (c.Software ? " software" : " hardware"));
        EXPECT_EQ(c.Expected, ContextFormatWarnings(c.DepthBits, c.Software));
    }
}

TEST(ContextFormat, SoftwareRenderersAreRecognisedByName)
{
    EXPECT_TRUE(IsSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(IsSoftwareRenderer("softpipe"));
    EXPECT_TRUE(IsSoftwareRenderer("Mesa swrast"));
    EXPECT_FALSE(IsSoftwareRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    // An empty renderer name is not taken as software.
    EXPECT_FALSE(IsSoftwareRenderer(""));
}

} // namespace
