#pragma once

// The start-up probe: creates the application object and either the editor's windows or a plain
// QMainWindow with a menu bar, runs the loop until the main window's first paint, prints the
// microseconds that took on standard output and returns the exit code. Each run is meant to be
// a fresh process, so that no run finds Qt's caches warm from an earlier one.
int runStartupProbe(bool editor, int argc, char** argv);
