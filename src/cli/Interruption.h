#pragma once

// Ctrl+C (SIGINT) and SIGTERM, caught so that long work can stop between two
// of its steps and remove what it has half written, instead of dying with
// temporary files left behind.
void CatchInterruptions();

// The signal that asked the program to stop, or 0 while none has.
int InterruptingSignal();

// The exit status of work stopped by that signal: 128 + its number, as a
// shell reports a program the signal ended (130 for Ctrl+C).
int InterruptedExitStatus();
