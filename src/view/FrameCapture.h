#pragma once

#include "render/gl/FrameRenderer.h"

#include <QImage>

// Draws one frame of the scene, exactly as the view draws it, into an
// offscreen framebuffer of frame.Width x frame.Height pixels and returns the
// picture (RGB, top row first). A GL context must be current; the
// environment renderer's display lists must belong to it (or to a context
// sharing with it). A null image when the framebuffer cannot be made.
QImage CaptureFrame(CFrameInputs& frame);
