/*
 * Checks that value texts and scene files use a decimal point even when the C library's locale
 * prints a comma. Before the suite runs, a known comma locale is looked for among the installed
 * ones. If none is found, one is compiled with localedef into a temporary folder and LOCPATH is
 * pointed at it. Each test switches to that locale and confirms that printf really prints a comma,
 * and the locale is set back to "C" afterwards. Without a usable locale every test is skipped.
 */
#include "DocTestSupport.h"

#include "doc/ValueText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Runs each test under a locale whose decimal separator is a comma. When the
// system has none installed, one is compiled into a temporary folder.
class CommaDecimalLocale : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The candidates are tried in order, and the first that setlocale accepts is used.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (Usable(name)) {
                LocaleName = name;
                return;
            }
        }
        GeneratedDir = std::make_unique<CTempDir>();
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + GeneratedDir->File("de_DE.UTF-8") + "' >/dev/null 2>&1";
        // If localedef fails, LocaleName stays empty and SetUp skips every test.
        if (std::system(command.c_str()) != 0)
            return;
        // LOCPATH has to be set before setlocale is called for the generated locale to be found.
        setenv("LOCPATH", GeneratedDir->Path().c_str(), 1);
        if (Usable("de_DE.UTF-8"))
            LocaleName = "de_DE.UTF-8";
    }

    static void TearDownTestSuite()
    {
        // LOCPATH is removed before the folder it names is deleted.
        unsetenv("LOCPATH");
        GeneratedDir.reset();
    }

    void SetUp() override
    {
        if (LocaleName.empty())
            GTEST_SKIP() << "no comma-decimal locale available";
        ASSERT_NE(std::setlocale(LC_ALL, LocaleName.c_str()), nullptr);
        char printed[16];
        std::snprintf(printed, sizeof printed, "%g", 2.5);
        // Without this check a locale that still prints a point would let the tests pass without
        // testing anything.
        ASSERT_STREQ(printed, "2,5") << "the locale does not use a decimal comma";
    }

    // Resetting to "C" keeps the comma locale from affecting tests that run later.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    static bool Usable(const char* name)
    {
        // Usable always returns the process to "C", so probing several names leaves no locale in
        // place.
        const bool usable = std::setlocale(LC_ALL, name) != nullptr;
        std::setlocale(LC_ALL, "C");
        return usable;
    }

    // Static, so the locale is found or generated once per suite and shared by every test in it.
    static inline std::string LocaleName;
    static inline std::unique_ptr<CTempDir> GeneratedDir;
};

TEST_F(CommaDecimalLocale, ValueTextsUseADecimalPoint)
{
    EXPECT_EQ(FormatDouble(2.5), "2.5");
    // The exponent is written with at least three digits, as in "e-011".
    EXPECT_EQ(FormatDouble(6.67e-11), "6.67e-011");
    EXPECT_EQ(FormatVector(CVector3(1.5, -0.25, 3)), "1.5,-0.25,3");
    // 3725.5 seconds is 1 hour, 2 minutes and 5.5 seconds.
    EXPECT_EQ(FormatElapsedTime(3725.5), "0 years, 0 days, 1:2:5.5");

    double value = 0.0;
    ASSERT_TRUE(ParseDouble("2.5", value));
    EXPECT_EQ(value, 2.5);
    CVector3 vector;
    ASSERT_TRUE(ParseVector("1.5,2.5,3.5", vector));
    EXPECT_EQ(vector, CVector3(1.5, 2.5, 3.5));
}

TEST_F(CommaDecimalLocale, SceneFileIsWrittenAndReadWithDecimalPoints)
{
    COrbivistaDoc doc;
    doc.OnNewDocument();
    // An untouched new document must produce exactly the default scene bytes under the comma
    // locale as well.
    EXPECT_EQ(WriteSceneText(doc), DefaultSceneBytes());

    doc.SimulationSettings.Timestep = 0.125;
    doc.FunSettings.FieldOfView = 45.5f;
    CPlanet planet;
    planet.SetPosition(CVector3(1.5, -2.25, 3e-7));
    doc.Planets.Add(planet);
    const std::string text = WriteSceneText(doc);
    EXPECT_NE(text.find("\tTimestep\t0.125\r\n"), std::string::npos);
    // Commas appear here only as vector separators, never as decimal marks.
    EXPECT_NE(text.find("\tPosition\t1.5,-2.25,3e-007\r\n"), std::string::npos);

    COrbivistaDoc read;
    ASSERT_TRUE(ReadSceneText(read, text));
    EXPECT_EQ(read.SimulationSettings.Timestep, 0.125);
    EXPECT_EQ(read.FunSettings.FieldOfView, 45.5f);
    ASSERT_EQ(read.Planets.GetSize(), 1u);
    EXPECT_EQ(read.Planets[0].GetPosition(), CVector3(1.5, -2.25, 3e-7));
}

} // namespace
