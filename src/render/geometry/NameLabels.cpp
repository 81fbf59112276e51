/*
 * Turns the drawn planets into name labels on the screen. NameLabelAnchors projects each drawn
 * sphere to a screen centre and an apparent pixel radius, measures its name, and sorts the anchors
 * by priority. PlaceNameLabels then takes the anchors in that order and gives each the first of
 * eight places that lies inside the view and clear of the boxes placed before it. CPlacedBoxes
 * keeps those boxes bucketed by grid cell, so each check only compares against nearby names.
 * Latin1Text turns a name into the one-byte text the bitmap fonts draw.
 */
#include "render/geometry/NameLabels.h"

#include "render/geometry/Picking.h"
#include "render/geometry/PlanetGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

struct CBox {
    double Left, Top, Right, Bottom;

    // Comparisons are strict, so boxes exactly `gap` apart do not overlap: with Right 10,
    // other.Left 14 and gap 4, 14 < 14 fails and the boxes count as clear.
    bool Overlaps(const CBox& other, double gap) const
    {
        return Left < other.Right + gap && other.Left < Right + gap && Top < other.Bottom + gap &&
               other.Top < Bottom + gap;
    }
};

// The names placed so far, bucketed by the cells of a coarse grid they
// touch, so that a scene of a thousand planets is placed in a frame's time.
class CPlacedBoxes
{
public:
    explicit CPlacedBoxes(double gap) : Gap(gap) {}

    bool IsFree(const CBox& box) const
    {
        bool free = true;
        // A placed box that spans several cells is tested once per shared cell; this only repeats
        // the test, because the result just turns false.
        ForEachCell(box, [&](long long cell) {
            const auto found = Cells.find(cell);
            if (found == Cells.end())
                return;
            for (std::size_t placed : found->second)
                if (Boxes[placed].Overlaps(box, Gap))
                    free = false;
        });
        return free;
    }

    void Add(const CBox& box)
    {
        // The index is taken before the push_back, so it is the position the new box gets in
        // Boxes.
        ForEachCell(box, [&](long long cell) { Cells[cell].push_back(Boxes.size()); });
        Boxes.push_back(box);
    }

private:
    // In pixels; a box is filed under every cell it touches.
    static constexpr double CellSize = 64.0;
    double Gap;
    std::vector<CBox> Boxes;
    std::unordered_map<long long, std::vector<std::size_t>> Cells;

    template <class F>
    void ForEachCell(const CBox& box, F visit) const
    {
        // Both Add and IsFree widen the box by Gap before finding its cells, so two boxes within
        // Gap of each other always share a cell. Keys that collide only add boxes to the test,
        // since each one is still checked with Overlaps.
        const auto first = [&](double v) { return static_cast<long long>(std::floor((v - Gap) / CellSize)); };
        const auto last = [&](double v) { return static_cast<long long>(std::floor((v + Gap) / CellSize)); };
        for (long long row = first(box.Top); row <= last(box.Bottom); ++row)
            for (long long column = first(box.Left); column <= last(box.Right); ++column)
                visit(row * 1000003LL + column);
    }
};

} // namespace

std::vector<CPlacedLabel> PlaceNameLabels(const std::vector<CLabelAnchor>& anchors, int width, int height,
                                          double gap)
{
    // 1/sqrt(2), which puts the corner places at 45 degrees on the circle of the planet's radius.
    constexpr double Diagonal = 0.7071067811865476;
    CPlacedBoxes placed(gap);
    std::vector<CPlacedLabel> labels;
    for (const CLabelAnchor& a : anchors) {
        // With Radius 10 and gap 4, the side places sit 14 pixels from the centre and the corner
        // places about 11.07 pixels out on each axis.
        const double reach = a.Radius + gap;
        const double corner = a.Radius * Diagonal + gap;
        // The places come in this order: right, left, above, below, then upper right, lower right,
        // upper left, lower left. With y pointing down, "above" has the smaller top.
        const std::array<std::array<double, 2>, 8> places{{
            {a.X + reach, a.Y - 0.5 * a.Height},
            {a.X - reach - a.Width, a.Y - 0.5 * a.Height},
            {a.X - 0.5 * a.Width, a.Y - reach - a.Height},
            {a.X - 0.5 * a.Width, a.Y + reach},
            {a.X + corner, a.Y - corner - a.Height},
            {a.X + corner, a.Y + corner},
            {a.X - corner - a.Width, a.Y - corner - a.Height},
            {a.X - corner - a.Width, a.Y + corner},
        }};
        for (const auto& [left, top] : places) {
            const CBox box{left, top, left + a.Width, top + a.Height};
            // A place that sticks out of the view even slightly is refused, although its planet's
            // centre is inside.
            if (box.Left < 0.0 || box.Top < 0.0 || box.Right > width || box.Bottom > height || !placed.IsFree(box))
                continue;
            placed.Add(box);
            labels.push_back({a.Index, left, top});
            // The first free place wins. An anchor whose eight places are all refused gives no
            // label, so the result can be shorter than `anchors`.
            break;
        }
    }
    return labels;
}

std::vector<CLabelAnchor> NameLabelAnchors(const CPlanetArray& planets, const CDrawingSettings& drawing,
                                           const CViewSettings& view, const CViewProjection& projection,
                                           const std::function<double(const std::string&)>& textWidth,
                                           double textHeight)
{
    std::vector<CLabelAnchor> anchors;
    // DrawnSpheres has already left out the eye's planet and any planet whose centre is not
    // finite.
    for (const CDrawnSphere& sphere : DrawnSpheres(planets, drawing, view)) {
        const std::optional<CScreenPoint> centre = projection.Project(sphere.Centre);
        // Only planets whose centre projects inside the view get an anchor.
        if (!centre || centre->X < 0.0 || centre->Y < 0.0 || centre->X > projection.Width() ||
            centre->Y > projection.Height())
            continue;
        // The outline of a sphere seen from near by reaches out farther than
        // its radius at its centre's depth.
        const double distance = (sphere.Centre - projection.Eye()).Length();
        // This is the half-width of the sphere's tangent cone at the centre's depth. With radius
        // 1, distance 2 and depth 2 it is 2/sqrt(3), about 1.15, not 1. With the eye inside the
        // sphere there is no tangent cone, so the value is infinite.
        const double apparent = distance > sphere.Radius
                                    ? sphere.Radius * centre->Depth / std::sqrt(distance * distance - sphere.Radius * sphere.Radius)
                                    : std::numeric_limits<double>::infinity();
        // The cap keeps an infinite or huge radius finite, so the place arithmetic in
        // PlaceNameLabels stays finite.
        const double radius = std::min(apparent * projection.PixelsPerUnit(centre->Depth),
                                       static_cast<double>(projection.Width() + projection.Height()));
        anchors.push_back({sphere.Index, centre->X, centre->Y, radius, textWidth(planets[sphere.Index].Name),
                           textHeight});
    }
    const auto selected = [&](const CLabelAnchor& a) { return IsSelectedPlanet(drawing, a.Index); };
    // A stable sort, so anchors that are equally selected and equally large keep the list order.
    std::stable_sort(anchors.begin(), anchors.end(), [&](const CLabelAnchor& a, const CLabelAnchor& b) {
        if (selected(a) != selected(b))
            return selected(a);
        return a.Radius > b.Radius;
    });
    return anchors;
}

// Each UTF-8 sequence becomes one byte. For example C3 A9 has length 2 and starts with code 0xC3 &
// 0x1F = 3; the continuation gives (3 << 6) | 0x29 = 0xE9.
std::string Latin1Text(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            text += static_cast<char>(lead);
            ++i;
            continue;
        }
        // The length of the sequence, from its lead byte; the rest continue it.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        unsigned code = lead & (0x7Fu >> length);
        std::size_t read = 1;
        // Reading stops at the end of the text or at the first byte that does not continue the
        // sequence. A cut-short sequence gives '?', and i moves past only the bytes read, so the
        // interrupting byte is read again as a new lead.
        while (read < length && i + read < utf8.size() && (static_cast<unsigned char>(utf8[i + read]) & 0xC0) == 0x80)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + read++]) & 0x3F);
        const bool whole = length > 1 && read == length;
        // Codes below 0xA0 become '?', which covers the C1 controls and overlong encodings of
        // ASCII such as C1 81. Longer sequences beyond Latin-1 become '?' as well.
        text += whole && code >= 0xA0 && code <= 0xFF ? static_cast<char>(code) : '?';
        i += read;
    }
    return text;
}
