/*
 * Passes the command line to runFormHost, whose result becomes the exit code.
 */
#include "host/cli/CommandLine.h"

int main(int argc, char* argv[])
{
    return runFormHost(argc, argv);
}
