/*
 * Moves the record page between days and data files through the DayModel, the DataFilePrompts and
 * the shared NotebookState. Before any change of date or file, leaveDay commits an unsaved day
 * through the prompts. Only a Failed save stops the change; Declined shows zero counts instead.
 * showDayOf reads the day's line from the data file, asking for a file first when none is set, and
 * falls back to zero counts. An unreadable line leads to a choice between another file and going
 * back to the previous one. Once a save leaves nothing unsaved, the recovery file of left days is
 * removed.
 */
#include "record_page/DayController.h"

#include "data/DataFile.h"
#include "data/DatedCopy.h"
#include "data/DayModel.h"
#include "data/DayRecord.h"
#include "data/NotebookState.h"
#include "data/RecoveryFile.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

#include <QWidget>

#include <utility>

namespace {
DayRecord::LineCountTexts zeroTexts()
{
    DayRecord::LineCountTexts texts;
    // Every count text is "0"; this is used for a day the file has no line for.
    texts.fill(QStringLiteral("0"));
    return texts;
}
} // namespace

DayController::DayController(NotebookState &state, Services &services, QWidget *page)
    : QObject(page)
    , m_state(state)
    , m_services(services)
    , m_page(page)
    , m_prompts(state, services, page)
    , m_day(new DayModel(this))
{
    setObjectName(QStringLiteral("dayController"));
}

bool DayController::selectDate(const QDate &date)
{
    // A failed commit keeps the current date, and the caller gets false.
    if (!commitChangedDay())
        return false;
    showDayOf(date);
    return true;
}

bool DayController::commitChangedDay()
{
    return leaveDay() != DataFilePrompts::Saving::Failed;
}

DataFilePrompts::Saving DayController::leaveDay()
{
    // A day with no unsaved change counts as Saved, and nothing is asked.
    return m_day->isUnsaved() ? commitDay() : DataFilePrompts::Saving::Saved;
}

DataFilePrompts::Saving DayController::commitDay()
{
    const DataFilePrompts::Saving saving = m_prompts.commitDay(m_day->date(), m_day->lineCountTexts());
    switch (saving) {
    case DataFilePrompts::Saving::Saved:
        m_day->markSaved();
        forgetLeftDaysIfSaved();
        emit dataFileShown(m_state.dataFilePath);
        break;
    case DataFilePrompts::Saving::Declined:
        // The user chose to go on without saving: the counts show what the file has.
        m_day->showZeros();
        emit countsZeroed();
        break;
    case DataFilePrompts::Saving::Failed:
        break;
    }
    return saving;
}

void DayController::forgetLeftDaysIfSaved()
{
    // The recovery file goes only when left days were written, this day is saved, and the data
    // file holds no unsaved days.
    if (m_state.leftDaysWritten && !m_day->isUnsaved() && !DataFile::holdsUnsavedDays(m_state)) {
        RecoveryFile::remove(m_services.appFolder);
        m_state.leftDaysWritten = false;
    }
}

void DayController::takeChosenFile()
{
    QString name = m_prompts.chooseFileToOpen();
    if (name.isEmpty()) {
        // A cancelled chooser falls back once to the previous file and clears it, so a second
        // cancel finds nothing. With neither file, the held file bytes are dropped and no path is
        // set.
        name = std::exchange(m_state.previousDataFilePath, QString());
        if (name.isEmpty()) {
            m_state.dataFileBytes.clear();
            return;
        }
    }
    m_state.dataFilePath = name;
    // The chosen path is stored in the app settings straight away.
    m_prompts.storeAppSettings();
}

void DayController::showDayOf(const QDate &date, bool askForFile)
{
    if (askForFile && m_state.dataFilePath.isEmpty())
        takeChosenFile();
    if (!m_state.dataFilePath.isEmpty()) {
        const DataFile::DayRead read = DataFile::readDay(m_state, date);
        // After a failed read, the user is told, and the day is shown with zero counts unless a
        // line came back.
        if (!read.read)
            m_prompts.tellUnreadable(m_state.dataFilePath, read.failure);
        else if (m_readPath != m_state.dataFilePath) {
            // A dated copy opened as a data file is the user's from now on.
            m_readPath = m_state.dataFilePath;
            // Released once per path, because m_readPath remembers the last file read
            // successfully.
            DatedCopy::release(m_readPath, m_services.appFolder);
        }
        if (read.line) {
            showDayLine(date, *read.line);
            return;
        }
    }
    // A missing file, a failed read or no line for the date all end here with zero counts.
    m_day->showDay(date, zeroTexts(), DayRecord::LineCounts{});
    emit dataFileShown(m_state.dataFilePath);
}

void DayController::showDayLine(const QDate &date, const QString &line)
{
    const DayRecord::ReadResult record = DayRecord::read(line);
    if (record.ok()) {
        // The key found the line; its own date fields, which may say another day or
        // nothing readable, decide nothing.
        m_day->showDay(date, record.fields.countTexts, record.fields.counts);
        emit dataFileShown(m_state.dataFilePath);
        return;
    }
    // The user chooses between picking another file and going back to the previous one, which
    // reloads the page from it.
    if (m_prompts.askAfterUnreadableDay()) {
        // The day is shown from the file chosen now: counts of the day before, left
        // on screen, would be committed under this date.
        m_state.dataFilePath.clear();
        // askForFile is true and the path is now empty, so showDayOf opens the chooser.
        showDayOf(date, true);
    } else {
        // previousDataFilePath is emptied, so a later failure has no file to go back to.
        m_state.dataFilePath = std::exchange(m_state.previousDataFilePath, QString());
        emit pageReloadNeeded();
    }
}

void DayController::openOtherFile()
{
    if (!commitChangedDay())
        return;
    const QString chosen = m_prompts.chooseFileToOpen();
    if (chosen.isEmpty()) {
        // A cancelled chooser keeps the file in use and forgets the one before.
        m_state.previousDataFilePath.clear();
    } else {
        // The file in use becomes the previous one, so a later unreadable day can go back to it.
        m_state.previousDataFilePath = m_state.dataFilePath;
        m_state.dataFilePath = chosen;
    }
    m_prompts.storeAppSettings();
    emit pageReloadNeeded();
}

void DayController::saveUnderNewName()
{
    const QString inUse = m_state.dataFilePath;
    // Any result other than Saved, declined or failed, takes this branch.
    if (m_prompts.saveDayAs(m_day->date(), m_day->lineCountTexts()) != DataFilePrompts::Saving::Saved) {
        // Nothing was written: the day stays on screen, to be saved to the file in use.
        m_day->markChanged();
        return;
    }
    // The file in use before the save becomes the previous one.
    m_state.previousDataFilePath = inUse;
    forgetLeftDaysIfSaved();
    emit pageReloadNeeded();
}

void DayController::bringBackLeftDays()
{
    const auto left = RecoveryFile::read(m_services.appFolder);
    if (!left)
        return;
    const bool fileThere = TextFile::exists(left->dataFilePath);
    // Held days are restored only when the data file they name is gone; if the file exists, it is
    // simply reopened.
    const bool heldAgain = !fileThere && !left->heldDays.isEmpty();
    if (fileThere)
        m_state.dataFilePath = left->dataFilePath;
    else if (heldAgain)
        DataFile::holdDays(m_state, left->heldDays);
    std::optional<QDate> day;
    DayRecord::ReadResult record;
    if (left->dayLine) {
        record = DayRecord::read(*left->dayLine);
        // The line's last eight characters are read as yyyyMMdd; the day comes back only if both
        // the line and that date read.
        const QDate date = QDate::fromString(left->dayLine->right(8), QStringLiteral("yyyyMMdd"));
        if (record.ok() && date.isValid())
            day = date;
    }
    m_prompts.tellLeftDaysBroughtBack(left->dataFilePath, heldAgain, day);
    if (day) {
        // showDayOf loads the file's version of the day first. The left counts then replace it and
        // are marked changed, so leaving the day offers to save them.
        showDayOf(*day);
        m_day->showDay(*day, record.fields.countTexts, record.fields.counts);
        m_day->markChanged();
    }
    // The recovery file is removed even when no day came back.
    RecoveryFile::remove(m_services.appFolder);
}
