/*
 * Tests the view controls page over its own view settings and planet list. Each combo box lists
 * fixed entries first and then one entry per planet. A pick writes the options and planet indexes
 * of both boxes into the view settings, and the owner records a RedrawView. On open, stored planet
 * indexes that name no planet fall back to the first planet, and options without an entry show no
 * selection. Tests fill the planets and settings before calling Open, and Refresh rebuilds the
 * planet entries from the current list.
 */
#include "ControlByCaption.h"
#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/ViewSettings.h"
#include "pages/ViewControlsPage.h"
#include "sim/Planet.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class ViewPageTest : public ::testing::Test
{
protected:
    CViewSettings View;
    CPlanetArray Planets;
    CRecordingOwner Owner;
    // Members are built in declaration order, so the page is constructed after the settings,
    // planets and owner it refers to.
    CViewControlsPage Page{View, Planets};

    // Looked up while the fixture is built, right after Page, so the boxes must already exist once
    // the page's constructor returns.
    QComboBox& LookAt = ByCaption<QComboBox>(Page, "Look At Point");
    QComboBox& LookFrom = ByCaption<QComboBox>(Page, "Look From Point");

    void SetUp() override { Page.Owner = &Owner; }

    void AddPlanets(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            CPlanet planet;
            planet.Name = name;
            Planets.Add(planet);
        }
    }

    void Open()
    {
        OpenPage(Page, Owner);
    }
};

// Item texts in order, so a whole box can be compared in one EXPECT_EQ.
std::vector<std::string> Entries(const QComboBox& box)
{
    std::vector<std::string> entries;
    for (int i = 0; i < box.count(); ++i)
        entries.push_back(box.itemText(i).toStdString());
    return entries;
}

TEST_F(ViewPageTest, DefaultsShowTheOriginAndTheMouseControlledEye)
{
    AddPlanets({"Sun"});
    Open();
    // Look At has three fixed entries before the planets and Look From has one, so planet entries
    // start at 3 and at 1.
    EXPECT_EQ(Entries(LookAt), (std::vector<std::string>{"Origin (0,0,0)", "Mouse controlled", "Direction of motion", "Planet: Sun"}));
    EXPECT_EQ(Entries(LookFrom), (std::vector<std::string>{"Mouse controlled", "Planet: Sun"}));
    EXPECT_EQ(LookAt.currentText(), "Origin (0,0,0)");
    EXPECT_EQ(LookFrom.currentText(), "Mouse controlled");
    // Opening the page alone makes no owner call.
    EXPECT_TRUE(Owner.Calls.empty());

    bool helpShown = false;
    for (const QLabel* label : Page.findChildren<QLabel*>())
        helpShown |= label->text() == "Additional View Controls:\n\n    Left mouse button rotates the view\n    Right mouse button zooms the view";
    EXPECT_TRUE(helpShown);
}

TEST_F(ViewPageTest, RepeatedNamesAreToldApartByTheirPlace)
{
    AddPlanets({"Sun", "Moon", "Moon"});
    Open();
    ASSERT_EQ(LookAt.count(), 6);
    // Both Moons show the same text, so only the place tells them apart: Look At entry 5 is planet
    // 5 - 3 = 2.
    EXPECT_EQ(LookAt.itemText(4), LookAt.itemText(5));
    ChooseEntry(LookAt, 5);
    EXPECT_EQ(View.LookAtOption, LookAtPlanetOption);
    EXPECT_EQ(View.LookAtPlanet, 2);
    // Look From entry 3 is planet 3 - 1 = 2.
    ChooseEntry(LookFrom, 3);
    EXPECT_EQ(View.LookFromOption, LookFromPlanetOption);
    EXPECT_EQ(View.LookFromPlanet, 2);
    EXPECT_EQ(Owner.Calls.back(), "RedrawView");
}

struct PickCase
{
    int LookAtEntry;
    int LookFromEntry;
    // A LookFromEntry of -1 means only the Look At box is picked.
    std::int32_t LookAtOption, LookAtPlanet, LookFromOption, LookFromPlanet;
};

class ViewPickTest : public ViewPageTest, public ::testing::WithParamInterface<PickCase>
{
};

TEST_P(ViewPickTest, BothBoxesAreWrittenOnEveryPick)
{
    const PickCase& c = GetParam();
    AddPlanets({"Sun", "Earth"});
    // Planet indexes that only a planet entry may overwrite.
    View.LookAtPlanet = 1;
    View.LookFromPlanet = 1;
    // Looking from the origin, which the Look From box does not offer.
    View.LookFromOption = 0;
    Open();
    // Option 0 has no Look From entry, so the box shows no selection.
    EXPECT_EQ(LookFrom.currentIndex(), -1);

    ChooseEntry(LookAt, c.LookAtEntry);
    if (c.LookFromEntry >= 0)
        ChooseEntry(LookFrom, c.LookFromEntry);
    EXPECT_EQ(View.LookAtOption, c.LookAtOption);
    EXPECT_EQ(View.LookAtPlanet, c.LookAtPlanet);
    EXPECT_EQ(View.LookFromOption, c.LookFromOption);
    EXPECT_EQ(View.LookFromPlanet, c.LookFromPlanet);
    EXPECT_EQ(Owner.Calls.back(), "RedrawView");
}

// In the case {3, -1}, Look At entry 3 picks planet 0, and Look From, though untouched, is written
// as mouse controlled. In the case {0, 1}, Look From entry 1 sets its planet to 0 while
// LookAtPlanet keeps 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, ViewPickTest,
    ::testing::Values(PickCase{1, -1, LookAtMouseControlled, 1, LookFromMouseControlled, 1},
                      PickCase{2, -1, LookAtDirectionOfMotion, 1, LookFromMouseControlled, 1},
                      PickCase{3, -1, LookAtPlanetOption, 0, LookFromMouseControlled, 1},
                      PickCase{4, 0, LookAtPlanetOption, 1, LookFromMouseControlled, 1},
                      PickCase{0, 1, LookAtOrigin, 1, LookFromPlanetOption, 0},
                      PickCase{2, 2, LookAtDirectionOfMotion, 1, LookFromPlanetOption, 1}));

// StoredPlanet is written to both planet indexes, and CorrectedPlanet is what both must hold after
// opening.
struct CorrectionCase
{
    const char* Name;
    int PlanetCount;
    std::int32_t StoredPlanet;
    std::int32_t CorrectedPlanet;
    // Entries shown, or -1 for none.
    int LookAtEntry, LookFromEntry;
};

class ViewCorrectionTest : public ViewPageTest, public ::testing::WithParamInterface<CorrectionCase>
{
};

TEST_P(ViewCorrectionTest, PlanetIndexesThatNameNoPlanetFallBackToTheFirst)
{
    const CorrectionCase& c = GetParam();
    for (int i = 0; i < c.PlanetCount; ++i)
        AddPlanets({"planet"});
    View.LookAtOption = LookAtPlanetOption;
    View.LookFromOption = LookFromPlanetOption;
    View.LookAtPlanet = c.StoredPlanet;
    View.LookFromPlanet = c.StoredPlanet;
    Open();
    EXPECT_EQ(View.LookAtPlanet, c.CorrectedPlanet);
    EXPECT_EQ(View.LookFromPlanet, c.CorrectedPlanet);
    EXPECT_EQ(LookAt.currentIndex(), c.LookAtEntry);
    EXPECT_EQ(LookFrom.currentIndex(), c.LookFromEntry);
    EXPECT_EQ(View.LookAtOption, LookAtPlanetOption);
    // The correction changes the record but makes no owner call.
    EXPECT_TRUE(Owner.Calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, ViewCorrectionTest,
    ::testing::Values(CorrectionCase{"Valid", 3, 2, 2, 5, 3}, CorrectionCase{"None", 3, -1, 0, 3, 1},
                      CorrectionCase{"PastTheLast", 3, 3, 0, 3, 1}, CorrectionCase{"OtherNegative", 3, -4, 0, 3, 1},
                      CorrectionCase{"NoPlanets", 0, -1, 0, -1, -1}),
    [](const ::testing::TestParamInfo<CorrectionCase>& info) { return std::string(info.param.Name); });

TEST_F(ViewPageTest, OptionsWithoutAnEntryShowNoSelection)
{
    View.LookAtOption = 7;
    View.LookFromOption = 0;
    Open();
    EXPECT_EQ(LookAt.currentIndex(), -1);
    EXPECT_EQ(LookFrom.currentIndex(), -1);
    // Unlike a bad planet index, an option without an entry is kept as stored.
    EXPECT_EQ(View.LookAtOption, 7);
}

TEST_F(ViewPageTest, RefreshFollowsThePlanets)
{
    AddPlanets({"Sun", "Earth", "Mars"});
    View.LookAtOption = LookAtPlanetOption;
    View.LookAtPlanet = 2;
    Open();
    EXPECT_EQ(LookAt.currentText(), "Planet: Mars");

    // Two planets merged into one.
    Planets.RemoveAt(1, 2);
    CPlanet merged;
    merged.Name = "Collided Planet";
    Planets.Add(merged);
    Page.Refresh();
    // 3 fixed entries plus 2 planets; the stored index 2 now names no planet, so it falls back to
    // 0, Sun.
    EXPECT_EQ(LookAt.count(), 5);
    EXPECT_EQ(LookAt.currentText(), "Planet: Sun");
    EXPECT_EQ(LookFrom.itemText(2), "Planet: Collided Planet");
    EXPECT_EQ(View.LookAtPlanet, 0);
}

} // namespace
