#pragma once

// Tells setup and its uninstaller, which must not replace or remove a running
// zel.exe, that a notebook runs: on Windows a named mutex the system lets go of
// when the process ends, however it ends. Elsewhere nothing.
namespace RunningMark {

// Setup looks for this name (scripts/windows/setup.nsi).
inline constexpr wchar_t Name[] = L"zel-notebook-running";

void set();

} // namespace RunningMark
