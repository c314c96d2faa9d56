#pragma once

#include "data/NavEntry.h"
#include "page_parts/DataFilePrompts.h"

#include <QDate>
#include <QWidget>

class DateRow;
class DayController;
class DayCover;
class DayEntry;
class DayModel;
class FileMenu;
class SettingsPanel;
class ImageControl;
class NavigationBar;
class RecordPageKeys;
class ReportReminderLine;
class SummaryState;
struct NotebookState;
struct Services;

// The main window: one selected day with its six counters, the date row with its
// calendar and the navigation bar. It asks the application for other windows.
class RecordPage : public QWidget
{
    Q_OBJECT

public:
    RecordPage(NotebookState &state, Services &services, QWidget *parent = nullptr);

    // Runs the page's load, then shows it centred, unless the load ended the run.
    void showPage();

    // Opens the page on today, or on the date another window left; takes the
    // command line at the first load of a run.
    void load();
    void activate();

    void onNavHovered(NavEntry entry);
    void onNavClicked(NavEntry entry);
    void onBackgroundHovered();
    // Back from a month's totals to the day's entry, reloading the page on today.
    void leaveSummary();

    // Another day: the changed day is saved first; false when it could not be, and
    // the page then stays on it.
    bool selectDate(const QDate &date);
    // Commits only a changed day; false when that failed and the caller must stay.
    bool commitChangedDay();
    // The page shows a month's totals instead of a day.
    bool inSummary() const;
    // The settings page lies over the day.
    bool settingsOpen() const;
    void setPageTitle(const QString &title);

    // The return-visit program lies beside the notebook, as the page last found it.
    bool returnVisitsPresent() const { return m_returnVisitsPresent; }

    // Remembers the date and hands over to the new-file dialog.
    void openNewFileDialog();

    // The day the page shows, or a month's totals.
    DayModel *day() const { return m_day; }

    ImageControl *backgroundImage = nullptr;
    NavigationBar *navigationBar = nullptr;
    DateRow *dateRow = nullptr;
    DayEntry *dayEntry = nullptr;
    FileMenu *fileMenu = nullptr;
    // None until the settings are first opened.
    SettingsPanel *settingsPanel = nullptr;

signals:
    // The page has closed for the overview, which shows the view and month in the state.
    void overviewRequested();
    // The page has closed for the month's report of the selected day.
    void reportPageRequested();
    // The page has closed for the new-file dialog; restoreDate holds its date.
    void newFileDialogRequested();
    // The page hides for the about box, which shows it again as it was.
    void aboutBoxRequested();
    // The run must end at once, nothing saved.
    void runEndRequested();
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The command line, taken once per run; false when the run must end at once.
    bool takeCommandLine();
    void goToOverview(bool graph);
    void goToReport();
    // Last month's report, while it is still to be sent.
    void refreshReminder();
    void openSettings();
    void startSibling(const QString &program);

    NotebookState &m_state;
    Services &m_services;
    DayController *m_days;
    DataFilePrompts &m_prompts;
    DayModel *m_day = nullptr;
    RecordPageKeys *m_keys = nullptr;
    ReportReminderLine *m_reminder = nullptr;
    // The data file whose report file the reminder last read.
    QString m_reminderFile;
    bool m_reminderRead = false;
    SummaryState *m_summary = nullptr;
    DayCover *m_cover = nullptr;
    bool m_endingRun = false;
    // 終了 found the user going on without saving: closing asks nothing more.
    bool m_quitDeclined = false;
    // Closing for another window of the notebook, which goes on with the state.
    bool m_handingOver = false;
    bool m_painted = false;
    bool m_contentsPresent = false;
    bool m_returnVisitsPresent = false;
    bool m_activated = false;
};
