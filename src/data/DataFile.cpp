#include "data/DataFile.h"

#include "data/AppSettings.h"
#include "data/CommitEdit.h"
#include "data/LineScan.h"
#include "data/NotebookState.h"
#include "data/PersonalSettings.h"
#include "platform/core/Cp932.h"
#include "platform/core/FileLock.h"
#include "platform/core/TextFile.h"

#include <QFileInfo>

#include <algorithm>

namespace DataFile {

FileResult createEmptyFile(const QString &path)
{
    // One made under the name meanwhile is never replaced; a folder of the name is
    // told as taken on every system, not as a refusal.
    if (QFileInfo::exists(path))
        return FileResult::failed(FailureReason::Exists);
    return TextFile::createNew(path, "\r\n");
}

bool canStorePath(const QString &path)
{
    return AppSettings::canStorePath(path);
}

QString withDataExtension(const QString &name)
{
    static const char *const known[] = {".zel", ".jwc", ".csv", ".txt"};
    for (const char *extension : known)
        if (name.endsWith(QLatin1String(extension), Qt::CaseSensitive))
            return name;
    return name + QStringLiteral(".zel");
}

namespace {

QByteArray keyOf(const QDate &date)
{
    return DayRecord::dayKey(date).toLatin1();
}

// What a commit makes of the bytes held: every line of the day goes, and the day's
// line, unless its counts are all "0", comes last. Empty when the line has no CP932 form.
std::optional<CommitEdit> editFor(const NotebookState &state, const QDate &date,
                                                 const DayRecord::LineCountTexts &counts)
{
    const QByteArray key = keyOf(date);
    std::optional<QByteArray> line;
    if (!DayRecord::isEmptyDay(counts)) {
        line = Cp932::encode(DayRecord::build(date, counts));
        if (!line)
            return std::nullopt;
    }
    const std::optional<QByteArrayView> dayLine = line ? std::optional<QByteArrayView>(*line) : std::nullopt;
    // The same day committed again over the bytes the last commit wrote.
    if (auto known = state.lastCommit.edit(state.dataFileBytes, key, dayLine))
        return known;
    return CommitEdit::of(state.dataFileBytes, key, dayLine);
}

// The bytes held, edited in place: the file is not copied. The index follows the
// edit, so that a day looked up next needs no new one.
void apply(NotebookState &state, const CommitEdit &edit, QByteArrayView key)
{
    // Either would keep the old bytes alive and have the edit copy them all.
    state.dayLineIndex.followCommit(state.dataFileBytes, edit, key);
    state.lastCommit.clear();
    edit.apply(state.dataFileBytes);
    state.dayLineIndex.committed(state.dataFileBytes);
}

// Written from pieces of the bytes held, which are then edited in place.
FileResult write(NotebookState &state, const QString &path, const CommitEdit &edit, QByteArrayView key)
{
    const FileResult written = TextFile::writeBytes(path, edit.parts(state.dataFileBytes));
    if (!written)
        return written;
    apply(state, edit, key);
    state.daysHeldOnlyInMemory = false;
    return {};
}

// A day whose line has no CP932 form: its counts are numbers and the date digits,
// so only a broken build could make one.
FileResult unwritableLine()
{
    return FileResult::failed(FailureReason::Other, QStringLiteral("CP932"));
}

// A name is taken only once its file is written: a name that could not be written
// would leave every later commit unable to read its file.
FileResult writeTo(NotebookState &state, const QString &path, const std::optional<CommitEdit> &edit,
                   QByteArrayView key = {})
{
    if (!edit)
        return unwritableLine();
    if (const FileResult written = write(state, path, *edit, key); !written)
        return written;
    state.dataFilePath = path;
    return {};
}

enum class Reading {
    Copy,
    // What is known of the bytes last read (the index, or the last commit) is to
    // serve: the file is compared with them as it is read, and copied only when it
    // differs. Cheaper than a copy on long files, dearer on short ones.
    Compare,
};

// Room for the day's line, which a commit appends before writing. A file that
// cannot be read keeps the lines last read, for a commit to save elsewhere.
FileResult readBytes(NotebookState &state, Reading reading = Reading::Copy)
{
    TextFile::Reread outcome = TextFile::Reread::Failed;
    FileResult failure;
    if (reading == Reading::Compare)
        outcome = TextFile::rereadInto(state.dataFilePath, state.dataFileBytes, state.dataFileReadBuffer, 256,
                                       &failure);
    else if ((failure = TextFile::readInto(state.dataFilePath, state.dataFileReadBuffer, 256)))
        outcome = TextFile::Reread::Read;
    switch (outcome) {
    case TextFile::Reread::Same:
        break;
    case TextFile::Reread::Read:
        // Known of the old bytes only, which it would keep for the next read to copy.
        state.lastCommit.clear();
        if (reading == Reading::Compare)
            state.dayLineIndex.outdated(state.dataFileBytes);
        std::swap(state.dataFileBytes, state.dataFileReadBuffer);
        break;
    case TextFile::Reread::Failed:
        return failure;
    }
    state.daysHeldOnlyInMemory = false;
    return {};
}

} // namespace

DayRead readDay(NotebookState &state, const QDate &date)
{
    DayRead result;
    const QByteArray key = keyOf(date);
    // Bytes that the index or the last commit holds, or that were searched once, are
    // compared rather than copied: known again at once, and not left behind for the
    // next read to copy around.
    const bool known = state.dayLineIndex.holds(state.dataFileBytes) || state.dayLineIndex.searched(state.dataFileBytes)
        || state.lastCommit.holds(state.dataFileBytes);
    result.failure = readBytes(state, known ? Reading::Compare : Reading::Copy);
    if (!result.failure)
        return result;
    result.read = true;
    if (const auto dayLine = state.dayLineIndex.lastDayLine(state.dataFileBytes, key))
        result.line = Cp932::decode(*dayLine);
    // Goals that cannot be stored beside the file stay at the defaults in memory;
    // the settings page reports a failed save.
    loadPersonalSettings(state);
    return result;
}

CommitResult commitDay(NotebookState &state, const QDate &date, const DayRecord::LineCountTexts &counts,
                       std::chrono::milliseconds lockWait,
                       const std::function<void(const QByteArray &bytes)> &beforeChange)
{
    if (state.dataFilePath.isEmpty())
        return {CommitOutcome::NoFile, {}};
    if (!TextFile::exists(state.dataFilePath)) {
        // Removed while the page was open: the lines it held when last read go, with
        // this day, where the user says.
        state.dataFilePath.clear();
        state.daysHeldOnlyInMemory = true;
        return {CommitOutcome::FileGone, FileResult::failed(FailureReason::Gone)};
    }
    // Held from reading the file to writing it: another notebook's commit in between
    // would be written over. A lock left by a notebook that was killed is taken over.
    FileLock lock;
    switch (lock.lock(state.dataFilePath, lockWait)) {
    case FileLock::Outcome::Locked:
        break;
    case FileLock::Outcome::Busy:
        return {CommitOutcome::Busy, FileResult::failed(FailureReason::Busy)};
    case FileLock::Outcome::Failed:
        return {CommitOutcome::WriteFailed, lock.failure()};
    }
    // Only the bytes: the day's line and the goals are the selection's to show.
    const QByteArray key = keyOf(date);
    const bool known = state.lastCommit.knows(state.dataFileBytes, key) || state.dayLineIndex.holds(state.dataFileBytes);
    if (const FileResult read = readBytes(state, known ? Reading::Compare : Reading::Copy); !read)
        return {CommitOutcome::ReadFailed, read};
    if (beforeChange)
        beforeChange(state.dataFileBytes);
    const auto edit = editFor(state, date, counts);
    if (!edit)
        return {CommitOutcome::WriteFailed, unwritableLine()};
    if (const FileResult written = write(state, state.dataFilePath, *edit, key); !written)
        return {CommitOutcome::WriteFailed, written};
    state.lastCommit.remember(state.dataFileBytes, key);
    return {CommitOutcome::Saved, {}};
}

FileResult saveDayTo(NotebookState &state, const QString &path, const QDate &date,
                     const DayRecord::LineCountTexts &counts)
{
    return writeTo(state, path, editFor(state, date, counts), keyOf(date));
}

bool holdDay(NotebookState &state, const QDate &date, const DayRecord::LineCountTexts &counts)
{
    const auto edit = editFor(state, date, counts);
    if (!edit)
        return false;
    apply(state, *edit, keyOf(date));
    state.daysHeldOnlyInMemory = true;
    return true;
}

void holdDays(NotebookState &state, const QByteArray &lines)
{
    state.dataFilePath.clear();
    state.dayLineIndex.clear();
    state.lastCommit.clear();
    state.dataFileBytes = lines;
    state.daysHeldOnlyInMemory = true;
}

bool holdsUnsavedDays(const NotebookState &state)
{
    const QByteArray &bytes = state.dataFileBytes;
    // A file gone while nothing was changed is found only here, as the run ends.
    const bool onlyInMemory = state.dataFilePath.isEmpty() ? state.daysHeldOnlyInMemory
                                                           : !TextFile::exists(state.dataFilePath);
    return onlyInMemory && std::any_of(bytes.begin(), bytes.end(), [](char c) { return !LineScan::isLineEnd(c); });
}

FileResult saveHeldDaysTo(NotebookState &state, const QString &path)
{
    CommitEdit keepAll;
    if (state.dataFileBytes.isEmpty() || !LineScan::isLineEnd(state.dataFileBytes.back()))
        keepAll.appended = "\r\n";
    return writeTo(state, path, keepAll);
}

SumsRead readForSums(NotebookState &state)
{
    if (state.dataFilePath.isEmpty())
        return {SumsRead::Outcome::NoFile, {}, {}, nullptr};
    const FileResult read = readBytes(state, state.dayLineIndex.holds(state.dataFileBytes) ? Reading::Compare
                                                                                            : Reading::Copy);
    if (!read)
        return {SumsRead::Outcome::Failed, read, {}, nullptr};
    // A short file is summed in one pass sooner than it is indexed.
    if (state.dataFileBytes.size() > DayLineIndex::NearEnd)
        state.dayLineIndex.standFor(state.dataFileBytes);
    return {SumsRead::Outcome::Read, {}, state.dataFileBytes, &state.dayLineIndex};
}

} // namespace DataFile
