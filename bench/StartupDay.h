#pragma once
// The counts of every day in the start-up benchmark's data file, as the record page
// shows them: the benchmark writes them, the page's floor shows them.
namespace StartupDay {

inline constexpr const char *Hours = "1";
inline constexpr const char *Minutes = "30";
inline constexpr const char *Books = "0";
inline constexpr const char *Brochures = "1";
inline constexpr const char *Magazines = "2";
inline constexpr const char *ReturnVisits = "0";

} // namespace StartupDay
