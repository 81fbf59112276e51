// The force method keys of "Simulation Settings": written only when not the
// default, after CollisionsUseTrueRadii, and read leniently (a missing,
// unreadable or out-of-range value reads as the default).

#include "DocTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a freshly initialised document, so both keys begin at their defaults:
// Exact, and 0.5 for the angle.
class ForceMethodKeys : public ::testing::Test
{
protected:
    void SetUp() override { Doc.OnNewDocument(); }
    COrbivistaDoc Doc;
};

// Each key is written only when it differs from its default. An angle of 0.7 with the Exact method
// is written straight after CollisionsUseTrueRadii with no ForceMethod line. Tree with the default
// angle writes ForceMethod alone, which then ends the section. A non-default angle under Tree
// follows the ForceMethod line directly.
TEST_F(ForceMethodKeys, WrittenOnlyWhenChangedAfterTheCollisionKeys)
{
    Doc.SimulationSettings.TreeOpeningAngle = 0.7;
    std::string text = WriteSceneText(Doc);
    EXPECT_EQ(text.find("ForceMethod"), std::string::npos);
    EXPECT_NE(text.find("\tCollisionsUseTrueRadii\t0\r\n\tTreeOpeningAngle\t"), std::string::npos);

    Doc.SimulationSettings.ForceMethod = EForceMethod::Tree;
    Doc.SimulationSettings.TreeOpeningAngle = 0.5;
    text = WriteSceneText(Doc);
    EXPECT_NE(text.find("\tCollisionsUseTrueRadii\t0\r\n\tForceMethod\t1\r\n\r\nDrawing Settings"), std::string::npos);
    EXPECT_EQ(text.find("TreeOpeningAngle"), std::string::npos);

    Doc.SimulationSettings.TreeOpeningAngle = 0.25;
    text = WriteSceneText(Doc);
    const std::size_t method = text.find("\tForceMethod\t1\r\n");
    ASSERT_NE(method, std::string::npos);
    EXPECT_EQ(text.find("\tTreeOpeningAngle\t"), method + std::string("\tForceMethod\t1\r\n").size());
}

// The read keeps both values, and writing the re-read document reproduces the text exactly.
TEST_F(ForceMethodKeys, ReadBackAsWritten)
{
    Doc.SimulationSettings.ForceMethod = EForceMethod::Tree;
    Doc.SimulationSettings.TreeOpeningAngle = 0.3;
    const std::string text = WriteSceneText(Doc);
    COrbivistaDoc other;
    ASSERT_TRUE(ReadSceneText(other, text));
    EXPECT_EQ(other.SimulationSettings.ForceMethod, EForceMethod::Tree);
    EXPECT_EQ(other.SimulationSettings.TreeOpeningAngle, 0.3);
    EXPECT_EQ(WriteSceneText(other), text);
}

// The method reads as Tree for "1" and "1.0"; "2", "-1", text or "0.5" give Exact. Angles above 0
// up to 1 are kept, as with 1, 0.05 and 1e-3. Zero, negative values, 1.5, NaN, infinity and an
// empty value each give 0.5. Each key falls back on its own, so a bad angle never discards a good
// method.
TEST_F(ForceMethodKeys, UnusableValuesReadAsTheDefaults)
{
    struct CCase
    {
        const char* Method;
        const char* Angle;
        EForceMethod ExpectedMethod;
        double ExpectedAngle;
    };
    const CCase cases[] = {
        {"1", "1", EForceMethod::Tree, 1.0},
        {"0", "0.05", EForceMethod::Exact, 0.05},
        {"2", "0", EForceMethod::Exact, 0.5},
        {"-1", "-0.3", EForceMethod::Exact, 0.5},
        {"tree", "wide", EForceMethod::Exact, 0.5},
        {"1", "1.5", EForceMethod::Tree, 0.5},
        {"1", "nan", EForceMethod::Tree, 0.5},
        {"1", "inf", EForceMethod::Tree, 0.5},
        {"1.0", "1e-3", EForceMethod::Tree, 1e-3},
        {"0.5", "", EForceMethod::Exact, 0.5},
    };
    // One document is reused for every case, and each case writes both keys, so every expectation
    // comes from that case's own text.
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + " / " + c.Angle);
        ASSERT_TRUE(ReadSceneText(Doc, std::string("Simulation Settings\r\n\tForceMethod\t") + c.Method +
                                           "\r\n\tTreeOpeningAngle\t" + c.Angle + "\r\n"));
        EXPECT_EQ(Doc.SimulationSettings.ForceMethod, c.ExpectedMethod);
        EXPECT_EQ(Doc.SimulationSettings.TreeOpeningAngle, c.ExpectedAngle);
    }
    // A section that names neither key still leaves both at their defaults.
    ASSERT_TRUE(ReadSceneText(Doc, "Simulation Settings\r\n\tG\t2\r\n"));
    EXPECT_EQ(Doc.SimulationSettings.ForceMethod, EForceMethod::Exact);
    EXPECT_EQ(Doc.SimulationSettings.TreeOpeningAngle, 0.5);
}

} // namespace
