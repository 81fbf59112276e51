#pragma once

// How long a widget test waits for something the event loop brings about (a
// window shown, a tick stepped). A wait that succeeds returns at once, so the
// limit only matters on a machine too loaded to keep up: there it must not
// turn a slow pass into a failure.
inline constexpr int PatientWaitMs = 120000;
