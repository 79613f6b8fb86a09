#pragma once
// Each test of the process runs with settings of its own, as it would alone in its process (which
// is how ctest runs it), so the binary passes run whole, shuffled or repeated: whatever a test
// writes into its settings, no later test finds.

// After GoogleTest is initialised: for each test, XDG_CONFIG_HOME and ConfigFolder() point at a
// fresh folder, and the program's settings store (Settings()) is a file store there.
void GiveEachTestItsOwnConfigFolder();
