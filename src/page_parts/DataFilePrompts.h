#pragma once

#include "data/DataFile.h"
#include "data/DayRecord.h"
#include "data/NewDataFileName.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

class QWidget;
struct LeftOutLines;
struct NotebookState;
struct Services;

// A window's side of what becomes of the data file and the settings file: it asks
// the choosers and questions around the data procedures and tells their outcomes,
// each in the notebook's words.
class DataFilePrompts
{
public:
    DataFilePrompts(NotebookState &state, Services &services, QWidget *owner);

    // A data file to open, chosen; a name the settings could not store as it is, or
    // a pipe or device, is told and refused. Empty when cancelled or refused.
    QString chooseFileToOpen();
    // False, and the user told, when the settings file could not store the path.
    bool canTake(const QString &path);
    void tellUnreadable(const QString &path, const FileResult &failure);
    // A data file named on the command line: false, and the user told, when the
    // settings could not store its name, or it is not there or is no file to read.
    bool canOpenGiven(const QString &path);
    // A shortcut dropped on the program, which it cannot follow: the run ends.
    void tellShortcutRefused();
    // The records' code page is missing from the system: the run cannot start.
    void tellEncodingMissing();

    // A name typed for a new data file that cannot make one.
    void tellNameRefused(NewDataFileName::Refusal refusal);
    enum class Creation {
        Made,
        Taken,  // told; a file is there already, which is never replaced
        Failed, // told
    };
    // A new data file, empty, for the settings to name once it exists.
    Creation createDataFile(const QString &path);

    // The application settings stored; a failure is told once per run, since the data
    // file in use would otherwise be forgotten at the next start without a word.
    bool storeAppSettings();
    // The same where the user has just asked for the start page to be stored: a
    // failure is told every time, with all that it leaves unstored.
    bool storeStartPage();
    // The goals as typed, beside the data file, even one with no goals file yet;
    // false, and the user told, with no data file or when they could not be written.
    bool storeGoals();

    enum class Saving {
        Saved,
        Declined, // no name was given and the user chose to go on
        Failed,   // told; the day is still to be saved
    };
    // Commits the day; with no data file, or one that has gone, the user names one.
    // A save the user declines keeps the day among the days held in memory.
    Saving commitDay(const QDate &date, const DayRecord::LineCountTexts &counts);
    // The same commit, with its dated copy, asking and telling nothing: for when no
    // one is there to answer. A copy that failed is put in `copyFailure`.
    DataFile::CommitResult commitQuietly(const QDate &date, const DayRecord::LineCountTexts &counts,
                                         FileResult *copyFailure = nullptr);
    // The days held and this day under a name the user chooses, which then is the data
    // file; a cancelled chooser asks nothing more.
    Saving saveDayAs(const QDate &date, const DayRecord::LineCountTexts &counts);
    // Asked once as the run ends with days held in memory only; false when they could
    // not be written, and the window must stay.
    bool offerToSaveHeldDays();
    // The day could not be saved as the window closes: true when the user closes it
    // all the same.
    bool askToCloseUnsaved();

    // A day's line that cannot be read: true when the user will choose another file,
    // false to go back to the one used before.
    bool askAfterUnreadableDay();
    // What the last run's end could not save is back: the file it belongs to, whether
    // the days held only in memory came back too, and the day put on the page.
    void tellLeftDaysBroughtBack(const QString &path, bool heldDays, const std::optional<QDate> &day);

    // The data file's bytes for a month's or a year's sums, with the index that stands
    // for them; empty, and the user told, when there is none or it cannot be read.
    DataFile::SumsRead readForSums();
    // Lines left out of the sums, so that no total passes for whole: the first by its
    // number and text, the rest by their count. `rowsInRed` when the view marks the
    // left-out days, for the user to find those the message cannot name.
    void tellLinesLeftOut(const LeftOutLines &lines, bool rowsInRed = false);

private:
    void tellNameTaken();
    void tellNotCreated(const QString &path, const FileResult &failure);
    // A name to save under, the extension added and a replacement confirmed; empty
    // when the chooser was cancelled.
    QString chooseNameToSave();
    Saving saveUnderChosenName(const QDate &date, const DayRecord::LineCountTexts &counts, bool askToGoOn);
    void tellDayNotSaved(const QString &reason, const QString &path, const FileResult &failure);
    // A file about to be replaced by a save under its name: its bytes, when its dated
    // copy of the day is still to be made.
    std::optional<QByteArray> bytesBeforeReplacing(const QString &path) const;
    // The dated copy of bytes the file held before its first change of the day,
    // made once the change is written; why it failed, if it did.
    FileResult keepDatedCopy(const QString &path, const std::optional<QByteArray> &before);
    // Told once a run, and the change goes on.
    void tellDatedCopyFailed(const FileResult &failure);

    NotebookState &m_state;
    Services &m_services;
    QWidget *m_owner;
};
