#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "render/geometry/ViewProjection.h"
#include "sim/Planet.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where the names of "Show Names" go: beside each planet on the screen, never
// over another name where that can be avoided. Pixels, y down from the top
// left corner of the view.

// A planet to name: its centre and radius on the screen and the size of its
// name's text.
struct CLabelAnchor {
    std::size_t Index;
    double X;
    double Y;
    double Radius;
    double Width;
    double Height;
};

struct CPlacedLabel {
    std::size_t Index;
    double Left;
    double Top;
};

// Each name in turn takes the first free place of: right of its planet, left,
// above, below, then the four corners; a place is free when it lies inside
// the view and clear (by `gap`) of the names placed before. A name with no
// free place is left out. Anchors come in order of priority.
std::vector<CPlacedLabel> PlaceNameLabels(const std::vector<CLabelAnchor>& anchors, int width, int height,
                                          double gap);

// The name as the bitmap fonts hold it: Latin-1, one byte a character; a
// character beyond Latin-1, or a byte that is no UTF-8, becomes '?'.
std::string Latin1Text(std::string_view utf8);

// The planets the frame shows, with a centre inside the view, in order of
// priority: the selected planet, then the larger on the screen first, then
// in list order. `textWidth` measures a name in pixels; names are textHeight
// pixels high.
std::vector<CLabelAnchor> NameLabelAnchors(const CPlanetArray& planets, const CDrawingSettings& drawing,
                                           const CViewSettings& view, const CViewProjection& projection,
                                           const std::function<double(const std::string&)>& textWidth,
                                           double textHeight);
