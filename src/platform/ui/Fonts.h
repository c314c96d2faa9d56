#pragma once

namespace Fonts {

// Maps the window fonts' Japanese names to the faces this machine has. Call once,
// before any window is built.
void installSubstitutions();

} // namespace Fonts
