#pragma once

class COrbivistaView;

// Renders the given number of frames into the view's framebuffer as fast as
// possible, one animation tick before each, and prints the milliseconds per
// frame. Returns the exit code.
int RunFrameBenchmark(COrbivistaView& view, int frames);
