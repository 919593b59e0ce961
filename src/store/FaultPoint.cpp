/*
 * HAVERLET_KILL_AT is read once, and one counter spans every fault point; a value of zero, or no
 * value, never kills.
 */
#include "FaultPoint.h"

#include <QtGlobal>
#include <csignal>
#include <cstdio>

void FaultPoint(const char* step)
{
    static const int killAt = qEnvironmentVariableIntValue("HAVERLET_KILL_AT");
    static int passed = 0;
    if (killAt > 0 && ++passed == killAt) {
        std::fprintf(stderr, "killed at %s\n", step); // for the test that asked for it
        std::fflush(stderr);
        std::raise(SIGKILL);
    }
}
