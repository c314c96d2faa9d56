#include "page_parts/SessionEnd.h"

#include "data/AppSettings.h"
#include "data/DataFile.h"
#include "data/DayModel.h"
#include "data/DayRecord.h"
#include "data/NotebookState.h"
#include "data/RecoveryFile.h"
#include "page_parts/DataFilePrompts.h"
#include "platform/core/Services.h"

#include <cstdio>

namespace SessionEnd {

void saveAll(NotebookState &state, Services &services, DayModel *day)
{
    RecoveryFile::Left left;
    // The file the days belong to, named before a commit finds it gone.
    left.dataFilePath = state.dataFilePath;
    if (day && day->mode() == DayModel::Mode::Entry && day->isUnsaved()) {
        const DataFile::CommitResult committed =
            DataFilePrompts(state, services, nullptr).commitQuietly(day->date(), day->lineCountTexts());
        if (committed.outcome == DataFile::CommitOutcome::Saved)
            day->markSaved();
        else
            left.dayLine = DayRecord::build(day->date(), day->lineCountTexts());
    }
    if (DataFile::holdsUnsavedDays(state))
        left.heldDays = state.dataFileBytes;
    if (left.dayLine || !left.heldDays.isEmpty()) {
        if (!RecoveryFile::write(services.appFolder, left)) {
            // Nothing else is left to try, and no window to tell it in.
            std::fputs("zel: the day on screen could not be saved as the session ended\n", stderr);
        }
        state.leftDaysWritten = true;
    }
    saveAppSettings(state, services.appFolder);
}

} // namespace SessionEnd
