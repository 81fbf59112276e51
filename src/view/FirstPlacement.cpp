#include "view/FirstPlacement.h"

#include <algorithm>

namespace {

// Between the window and the edge of the view it keeps clear of.
constexpr int Margin = 8;

int Clamped(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

CScreenPosition FirstControlsPosition(const CScreenRect& screen, const CScreenRect& view, int width, int height)
{
    CScreenPosition position{view.Right() - width - Margin, view.Top + Margin};
    if (screen.Right() - view.Right() >= width)
        position.X = view.Right();
    else if (view.Left - screen.Left >= width)
        position.X = view.Left - width;
    // A window larger than the screen shows its top left corner, where its title is.
    position.X = Clamped(position.X, screen.Left, std::max(screen.Left, screen.Right() - width));
    position.Y = Clamped(position.Y, screen.Top, std::max(screen.Top, screen.Bottom() - height));
    return position;
}
