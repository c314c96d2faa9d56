#pragma once

class DayModel;
struct NotebookState;
struct Services;

// The session ends with no one there to answer (a log-out, a shutdown, a signal):
// the day on screen is committed as leaving the page commits it, and what cannot
// be written (the day, and days held only in memory) goes to the recovery file,
// which the next start puts back on the page. The settings are stored too.
namespace SessionEnd {

// `day` is the record page's, or none when no record page is open.
void saveAll(NotebookState &state, Services &services, DayModel *day);

} // namespace SessionEnd
