#pragma once

#include "page_parts/DataFilePrompts.h"

#include <QDate>
#include <QObject>

class DayModel;
class QWidget;
struct NotebookState;
struct Services;

// Keeps the record page's day in step with the data file: reads the day selected,
// commits the day changed, and runs the file commands, with the user's say where
// the file asks for it.
class DayController : public QObject
{
    Q_OBJECT

public:
    DayController(NotebookState &state, Services &services, QWidget *page);

    DayModel &day() const { return *m_day; }
    DataFilePrompts &prompts() { return m_prompts; }

    // Another day: the changed day is saved first; false when it could not be, and
    // the page then stays on it.
    bool selectDate(const QDate &date);
    // Commits only a changed day; false when that failed and the caller must stay.
    bool commitChangedDay();
    // The same, saying whether the user declined to name a file for it (the day is
    // then held in memory) or nothing needed saving (Saved).
    DataFilePrompts::Saving leaveDay();
    // The date's day read from the data file, or zeros when it has none; with no data
    // file, the open chooser is shown first when `askForFile`.
    void showDayOf(const QDate &date, bool askForFile = false);

    // Another data file, chosen; the page then opens afresh on it.
    void openOtherFile();
    // The days held and this day under a new name, which then is the data file.
    void saveUnderNewName();

    // What the last run could not save as its session ended, put back: the days it
    // held in memory only, held again, and its day on screen, shown on its date to be
    // saved as any changed day is. The user is told; the recovery file goes.
    void bringBackLeftDays();

signals:
    // The page must load afresh, on today, with the data file now in use.
    void pageReloadNeeded();
    // The data file in use, for the window's title.
    void dataFileShown(const QString &path);
    // A declined save put zeros on screen: the number pad closes.
    void countsZeroed();

private:
    DataFilePrompts::Saving commitDay();
    // Once all is saved, what the session's end left for the next start is stale.
    void forgetLeftDaysIfSaved();
    // The day as the file holds it; a line that cannot be read is told, and the user
    // chooses another file or goes back to the one used before.
    void showDayLine(const QDate &date, const QString &line);
    // The file the user chooses, or the one used before when the chooser is cancelled.
    void takeChosenFile();

    NotebookState &m_state;
    Services &m_services;
    QWidget *m_page;
    DataFilePrompts m_prompts;
    DayModel *m_day;
    // The data file last read, whose dated copies it may be.
    QString m_readPath;
};
