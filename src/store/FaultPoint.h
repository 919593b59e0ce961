#pragma once

// A test's way to stop the program dead at one step of its file work (a
// backup, a restore), to prove that the books survive it. HAVERLET_KILL_AT=N
// kills the process (SIGKILL, as a power cut or `kill -9` would) at the Nth
// fault point it passes, naming `step` on standard error first; without it
// every fault point does nothing.
void FaultPoint(const char* step);
