/*
 * Tests how planet name labels are placed on a 400 x 300 view. PlaceNameLabels gives each anchor
 * the first free place beside its planet, keeps a gap between labels and drops those that have no
 * room left. NameLabelAnchors builds the anchors from the planets that project into the view, the
 * selected one first and then by size. Latin1Text maps UTF-8 names onto the font's Latin-1 bytes.
 */
#include "GeometryTestSupport.h"
#include "render/geometry/NameLabels.h"

#include <cmath>
#include <string>

namespace {

constexpr int Width = 400;
constexpr int Height = 300;
constexpr double Gap = 2.0;

// Uses open intervals, so labels that only touch do not count as overlapping; callers pass the
// label size plus Gap, so the gap is checked as well.
bool Overlap(const CPlacedLabel& a, const CPlacedLabel& b, double w, double h)
{
    return a.Left < b.Left + w && b.Left < a.Left + w && a.Top < b.Top + h && b.Top < a.Top + h;
}

TEST(NameLabels, EachNameTakesTheFirstFreePlaceBesideItsPlanet)
{
    struct Case {
        std::string Name;
        std::vector<CLabelAnchor> Anchors;
        std::vector<CPlacedLabel> Expected;
    };
    // Anchors give index, x, y, planet radius, label width and height. In the first case the
    // label's left is 100 + 10 + 2 = 112 and its top is 100 - 12 / 2 = 94. At x 370 that label
    // would end past 400, so it goes to the left: 370 - 10 - 2 - 40 = 318.
    const Case cases[] = {
        {"right of the planet, centred on it", {{0, 100, 100, 10, 40, 12}}, {{0, 112, 94}}},
        {"at the right edge: left of it", {{0, 370, 100, 10, 40, 12}}, {{0, 318, 94}}},
        {"in the top right corner: below, as the others leave the view",
         {{0, 380, 5, 3, 40, 12}},
         {{0, 360, 10}}},
        {"a neighbour's name right of it: the second goes left",
         {{0, 100, 100, 5, 40, 12}, {1, 60, 100, 5, 40, 12}},
         {{0, 107, 94}, {1, 13, 94}}},
        {"that, with the view's edge on the left: below",
         {{0, 30, 100, 5, 40, 12}, {1, 30, 104, 5, 40, 12}},
         {{0, 37, 94}, {1, 10, 111}}},
        {"no free place: left out",
         {{0, 200, 150, 0, 40, 12}, {1, 200, 150, 0, 40, 12}, {2, 200, 150, 0, 40, 12}},
         {{0, 202, 144}, {1, 158, 144}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<CPlacedLabel> placed = PlaceNameLabels(c.Anchors, Width, Height, Gap);
        ASSERT_EQ(c.Expected.size(), placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(c.Expected[i].Index, placed[i].Index);
            EXPECT_DOUBLE_EQ(c.Expected[i].Left, placed[i].Left);
            EXPECT_DOUBLE_EQ(c.Expected[i].Top, placed[i].Top);
        }
    }
}

TEST(NameLabels, NamesOfADenseDiskNeverOverlapAndStayInTheView)
{
    std::vector<CLabelAnchor> anchors;
    // A spiral of 600 anchors packed around the view's centre, far more than can fit, so the test
    // sees labels both placed and dropped.
    for (std::size_t i = 0; i < 600; ++i) {
        const double angle = 0.37 * static_cast<double>(i);
        const double r = 10.0 + 0.22 * static_cast<double>(i);
        anchors.push_back({i, 200 + r * std::cos(angle), 150 + r * std::sin(angle), 1.5, 30, 10});
    }
    const std::vector<CPlacedLabel> placed = PlaceNameLabels(anchors, Width, Height, Gap);
    EXPECT_GT(placed.size(), 30u);
    EXPECT_LT(placed.size(), anchors.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_GE(placed[i].Left, 0.0);
        EXPECT_GE(placed[i].Top, 0.0);
        EXPECT_LE(placed[i].Left + 30, Width);
        EXPECT_LE(placed[i].Top + 10, Height);
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_FALSE(Overlap(placed[i], placed[j], 30 + Gap, 10 + Gap)) << i << " and " << j;
    }
}

TEST(NameLabels, AnchorsAreTheShownPlanetsSelectedFirstThenTheLarger)
{
    // Looking from -y at the origin, 400 x 300 pixels.
    const CViewProjection view = *CViewProjection::Make({{0.0, -10.0, 0.0}, {}}, 60.0f, Width, Height);
    CPlanetArray planets;
    planets.Add(PlanetAt({0.0, 0.0, 0.0}, 1.0, 0.1));
    planets.Add(PlanetAt({1.0, 0.0, 0.0}, 1.0, 0.5));
    planets.Add(PlanetAt({-1.0, 0.0, 0.0}, 1.0, 0.2));
    planets.Add(PlanetAt({50.0, 0.0, 0.0}, 1.0, 0.2)); // off the view
    planets.Add(PlanetAt({0.0, -20.0, 0.0}, 1.0, 0.2)); // behind the eye
    planets[1].Name = "Large";
    CDrawingSettings drawing;
    drawing.SelectedPlanet = 2;
    const std::vector<CLabelAnchor> anchors = NameLabelAnchors(
        planets, drawing, CViewSettings(), view, [](const std::string& name) { return 7.0 * name.size(); }, 12.0);
    // The planets off the view and behind the eye give no anchor; the selected planet comes first,
    // then planet 1, whose radius is larger than planet 0's.
    ASSERT_EQ(3u, anchors.size());
    EXPECT_EQ(2u, anchors[0].Index);
    EXPECT_EQ(1u, anchors[1].Index);
    EXPECT_EQ(0u, anchors[2].Index);
    // 35 is 7 pixels per character times the five letters of "Large", and the height is the 12.0
    // passed in.
    EXPECT_DOUBLE_EQ(35.0, anchors[1].Width);
    EXPECT_DOUBLE_EQ(12.0, anchors[1].Height);
    const CScreenPoint large = *view.Project({1.0, 0.0, 0.0});
    EXPECT_DOUBLE_EQ(large.X, anchors[1].X);
    // The outline of the sphere, seen from the eye sqrt(101) away.
    EXPECT_NEAR(0.5 / std::sqrt(101.0 - 0.25) * view.PixelsPerUnit(1.0), anchors[1].Radius, 1e-9);
}

TEST(NameLabels, NamesInTheFontsLatin1)
{
    EXPECT_EQ("Earth", Latin1Text("Earth"));
    // A two-byte sequence in the Latin-1 range becomes its one byte; a character beyond Latin-1, a
    // cut-off sequence and a lone continuation byte each become one '?'.
    EXPECT_EQ("Europa \xE9t\xE9", Latin1Text("Europa \xC3\xA9t\xC3\xA9"));
    EXPECT_EQ("? Aldebaran ?", Latin1Text("\xCE\xB1 Aldebaran \xF0\x9F\x8C\x8D"));
    EXPECT_EQ("broken ?", Latin1Text("broken \xC3"));
    EXPECT_EQ("?x", Latin1Text("\xA9x"));
}

} // namespace
