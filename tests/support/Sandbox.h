#pragma once

/// From now on every test starts in an empty current directory of its own, and with a home and settings
/// folder of its own. All are removed when the test ends.
void RunEachTestInSandbox();
