#pragma once

#include <QString>

namespace Fonts {

// Maps the window fonts' Japanese names to the faces this machine has. Call once,
// before any window is built.
void installSubstitutions();

// The installed face that stands for `family`: itself where the machine has it,
// else its first installed substitute. Asking Qt for a face it lacks costs a
// fontconfig search for fallbacks per style, a good part of start-up.
QString installedFace(const QString &family);

} // namespace Fonts
