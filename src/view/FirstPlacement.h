#pragma once

// Where the controls window opens on the very first start, when no placement
// is stored yet: beside the 3-D view where the screen has room, so that it
// hides none of the scene; on a screen the view fills, over the view's right
// edge, away from the middle where a scene is shown. Always on the screen.
// Screen coordinates in pixels, y down.

struct CScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

struct CScreenPosition {
    int X = 0;
    int Y = 0;
    bool operator==(const CScreenPosition&) const = default;
};

// The top left corner for a window of width x height (its frame included).
CScreenPosition FirstControlsPosition(const CScreenRect& screen, const CScreenRect& view, int width, int height);
