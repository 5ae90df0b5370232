#pragma once

/// The whole program: a command, or the window. Returns the exit status.
int runFormHost(int& argc, char* argv[]);
