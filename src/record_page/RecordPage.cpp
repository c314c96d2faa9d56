#include "record_page/RecordPage.h"

#include "data/AppSettings.h"
#include "data/CommandLine.h"
#include "data/DataFile.h"
#include "data/DayModel.h"
#include "data/NotebookState.h"
#include "data/Siblings.h"
#include "page_parts/NavigationBar.h"
#include "platform/core/Clock.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/ReportCopy.h"
#include "data/ReportFile.h"
#include "record_page/DateRow.h"
#include "record_page/DayController.h"
#include "record_page/DayCover.h"
#include "record_page/DayEntry.h"
#include "record_page/FileMenu.h"
#include "record_page/RecordPageKeys.h"
#include "record_page/ReportReminderLine.h"
#include "page_parts/YearExport.h"
#include "record_page/SettingsPanel.h"
#include "record_page/SummaryState.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
constexpr NavLabelLayout NavLayouts[] = {
    {NavEntry::FileMenu, "navLabel_fileMenu", "<ﾌｧｲﾙ>", 240, 120, 975},
    {NavEntry::Overview, "navLabel_overview", "<一覧>", 1200, 120, 975},
    {NavEntry::Summary, "navLabel_summary", "<集計>", 2160, 120, 975},
    {NavEntry::Graph, "navLabel_graph", "<グラフ>", 3120, 120, 975},
    {NavEntry::Settings, "navLabel_settings", "<設定>", 4200, 120, 975},
    {NavEntry::Report, "navLabel_report", "<報告>", 5070, 120, 780},
    {NavEntry::Quit, "navLabel_quit", "<終了>", 5880, 120, 975},
    {NavEntry::Contents, "navLabel_contents", "<<目次", 360, 4200, 1575},
    {NavEntry::ReturnVisits, "navLabel_returnVisits", "再訪問記録>>", 5160, 4200, 1695},
};

} // namespace

RecordPage::RecordPage(NotebookState &state, Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_services(services)
    , m_days(new DayController(state, services, this))
    , m_prompts(m_days->prompts())
{
    FormSetup::setUp(this, QStringLiteral("recordPage"), QStringLiteral("奉仕の記録のページ"), 6855,
                     4605, Colors::Navy);
    m_day = &m_days->day();
    connect(m_days, &DayController::pageReloadNeeded, this, &RecordPage::load);
    connect(m_days, &DayController::dataFileShown, this, &RecordPage::setPageTitle);

    backgroundImage = new ImageControl(this);
    backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    backgroundImage->setStretch(true);
    backgroundImage->setPicture(QStringLiteral(":/record_background.png"));
    backgroundImage->setTwipsGeometry(0, 0, 6945, 4620);
    connect(backgroundImage, &ImageControl::mouseMove, this, &RecordPage::onBackgroundHovered);

    m_reminder = new ReportReminderLine(this);
    // Every day shown names its file: the report file is read again only for another.
    connect(m_days, &DayController::dataFileShown, this, [this](const QString &path) {
        if (!m_reminderRead || path != m_reminderFile)
            refreshReminder();
    });

    navigationBar = new NavigationBar(this, NavLayouts);
    connect(navigationBar, &NavigationBar::hovered, this, &RecordPage::onNavHovered);
    connect(navigationBar, &NavigationBar::clicked, this, &RecordPage::onNavClicked);
    // In the summary state the contents entry leads back to the day.
    connect(m_day, &DayModel::modeChanged, navigationBar, [this](DayModel::Mode mode) {
        navigationBar->showSummaryCaption(mode == DayModel::Mode::MonthSummary);
    });
    fileMenu = new FileMenu(this);
    // A menu opened by key leaves no entry lit that the mouse never lit. Tied to the
    // entry, which goes before the menu when the page is taken down with it open.
    NavLabel *fileEntry = navigationBar->navLabels[NavEntry::FileMenu];
    connect(fileMenu, &FileMenu::keyMenuClosed, fileEntry, [fileEntry] { fileEntry->setHighlighted(false); });
    connect(fileMenu, &FileMenu::chosen, this, [this](FileCommand command) {
        fileMenu->hide();
        if (inSummary())
            leaveSummary();
        switch (command) {
        case FileCommand::Open: m_days->openOtherFile(); break;
        case FileCommand::SaveAs: m_days->saveUnderNewName(); break;
        case FileCommand::New: openNewFileDialog(); break;
        case FileCommand::ExportSpreadsheet:
            // The day on screen first, so that the year written holds it.
            if (commitChangedDay())
                YearExport(m_state, m_services, this).exportSpreadsheet(m_day->date());
            break;
        case FileCommand::ExportCard:
            if (commitChangedDay())
                YearExport(m_state, m_services, this).exportCard(m_day->date());
            break;
        }
    });

    dateRow = new DateRow(this, *m_day, m_services.clock,
                          [this](const QDate &date) { return selectDate(date); });
    dayEntry = new DayEntry(this, *m_day, *dateRow);
    connect(m_days, &DayController::countsZeroed, dayEntry, &DayEntry::hidePad);

    m_keys = new RecordPageKeys({.window = this,
                                 .day = m_day,
                                 .navigationBar = navigationBar,
                                 .dateRow = dateRow,
                                 .dayEntry = dayEntry,
                                 .fileMenu = fileMenu,
                                 .openSettings = [this] { return settingsOpen() ? settingsPanel : nullptr; },
                                 .inSummary = [this] { return inSummary(); },
                                 .returnVisitsPresent = [this] { return m_returnVisitsPresent; }});
    connect(m_keys, &RecordPageKeys::commandChosen, this, &RecordPage::onNavClicked);
    connect(m_keys, &RecordPageKeys::aboutBoxRequested, this, &RecordPage::aboutBoxRequested);
    m_summary = new SummaryState(this, *m_day, m_prompts);
    m_cover = new DayCover(this, *m_day, *dateRow, *dayEntry, *navigationBar);
    // Over any part of the page showing a month's totals: its labels leave the menu to it.
    ReportCopy::offer(this, this, [this] { m_summary->copyReport(backgroundImage); },
                      [this] { return inSummary() && !settingsOpen(); });
}

void RecordPage::showPage()
{
    load();
    if (m_endingRun)
        return;
    FormSetup::centreOnScreen(this);
    show();
    activateWindow();
}

void RecordPage::load()
{
    const QString folder = m_services.appFolder;
    m_returnVisitsPresent = isSiblingPresent(m_services, ReturnVisitProgram);
    m_contentsPresent = isSiblingPresent(m_services, ContentsProgram);
    navigationBar->setEntryVisible(NavEntry::ReturnVisits, m_returnVisitsPresent);
    navigationBar->setEntryVisible(NavEntry::Contents, m_contentsPresent);

    // The start page as stored: a sibling that could not start changed it for this
    // run only. The data file in use stays as memory holds it, which is truer than a
    // settings file that may not have been writable since, or names a file just refused.
    loadStoredStartPage(m_state, folder);
    if (!TextFile::exists(m_state.dataFilePath)) {
        m_state.daysHeldOnlyInMemory = m_state.daysHeldOnlyInMemory || !m_state.dataFilePath.isEmpty();
        m_state.dataFilePath.clear();
    }

    QDate date = m_services.clock.today();
    const bool firstOfRun = !m_state.commandLineTaken;
    if (std::exchange(m_state.restoreDatePending, false)) {
        if (m_state.restoreDate.isValid())
            date = m_state.restoreDate;
    } else if (!takeCommandLine()) {
        return;
    }

    dateRow->hideCalendar();
    dayEntry->hidePad();
    if (settingsPanel)
        settingsPanel->hide();
    // A load reads it afresh: a new month may have begun.
    m_reminderRead = false;
    m_days->showDayOf(DateRow::withinRange(date));
    if (!m_reminderRead)
        refreshReminder();
    if (firstOfRun)
        m_days->bringBackLeftDays();
}

bool RecordPage::takeCommandLine()
{
    if (std::exchange(m_state.commandLineTaken, true))
        return true;
    const CommandLinePath given = dataFileFromCommandLine(m_services.commandLine);
    switch (given.kind) {
    case CommandLinePath::Kind::None:
        return true;
    case CommandLinePath::Kind::Shortcut:
        m_prompts.tellShortcutRefused();
        m_endingRun = true;
        emit runEndRequested();
        return false;
    case CommandLinePath::Kind::Path:
        break;
    }
    // A name that points nowhere would otherwise leave the page without a file and
    // make the next commit ask for a new one; the file last used serves better. A
    // pipe or a device is there, but is no file to read.
    if (m_prompts.canOpenGiven(given.path))
        m_state.dataFilePath = given.path;
    return true;
}

void RecordPage::activate()
{
    if (!inSummary())
        dateRow->focusDate();
    setPageTitle(m_state.dataFilePath);
}

void RecordPage::setPageTitle(const QString &title)
{
    // An empty title would be replaced by the program's name; a blank one stays blank.
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

void RecordPage::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!std::exchange(m_painted, true))
        emit firstPainted();
}

bool RecordPage::event(QEvent *event)
{
    // Activation comes with every return from a message box or another program;
    // the page's own activation is its first, when it is shown.
    if (event->type() == QEvent::WindowActivate && !std::exchange(m_activated, true))
        activate();
    return QWidget::event(event);
}

void RecordPage::closeEvent(QCloseEvent *event)
{
    if (m_endingRun) {
        event->accept();
        return;
    }
    const DataFilePrompts::Saving saving = m_days->leaveDay();
    if (saving == DataFilePrompts::Saving::Failed && !m_prompts.askToCloseUnsaved()) {
        event->ignore();
        return;
    }
    // The days held only in memory end with the run unless saved now; another window
    // of the notebook keeps them. Asked once: not again of a user who has just said
    // to go on without saving.
    const bool declined = saving == DataFilePrompts::Saving::Declined || std::exchange(m_quitDeclined, false);
    if (!m_handingOver && !declined && DataFile::holdsUnsavedDays(m_state) && !m_prompts.offerToSaveHeldDays()) {
        event->ignore();
        return;
    }
    m_prompts.storeAppSettings();
    event->accept();
}

void RecordPage::onNavHovered(NavEntry entry)
{
    navigationBar->highlight(entry);
    if (entry == NavEntry::FileMenu)
        fileMenu->open();
    else
        fileMenu->hide();
}

void RecordPage::keyPressEvent(QKeyEvent *event)
{
    if (!m_keys->keyPressed(*event))
        QWidget::keyPressEvent(event);
}

void RecordPage::onBackgroundHovered()
{
    navigationBar->unhighlightHovered();
    fileMenu->hide();
}

void RecordPage::openSettings()
{
    commitChangedDay();
    // Built when first asked for: most runs never open it, and its edit boxes and
    // lists were a third of the start-up.
    if (!settingsPanel) {
        settingsPanel = new SettingsPanel(this, m_state, m_services);
        connect(settingsPanel, &SettingsPanel::aboutBoxRequested, this, &RecordPage::aboutBoxRequested);
        m_cover->follow(settingsPanel);
    }
    settingsPanel->open(m_contentsPresent, m_returnVisitsPresent);
    settingsPanel->pullFocusIn();
}

void RecordPage::openNewFileDialog()
{
    if (!commitChangedDay())
        return;
    m_state.restoreDate = m_day->date();
    m_handingOver = true;
    emit newFileDialogRequested();
    close();
}

bool RecordPage::selectDate(const QDate &date)
{
    return m_days->selectDate(date);
}

bool RecordPage::commitChangedDay()
{
    return m_days->commitChangedDay();
}

void RecordPage::leaveSummary()
{
    load();
}

bool RecordPage::inSummary() const
{
    return m_summary->isShown();
}

bool RecordPage::settingsOpen() const
{
    return settingsPanel && settingsPanel->isVisible();
}

void RecordPage::onNavClicked(NavEntry entry)
{
    navigationBar->setHovered(entry);
    switch (entry) {
    case NavEntry::Contents:
        if (inSummary())
            leaveSummary();
        else
            startSibling(ContentsProgram);
        break;
    case NavEntry::Overview:
        if (inSummary()) {
            leaveSummary();
            dateRow->focusDate();
        }
        goToOverview(false);
        break;
    case NavEntry::Summary:
        if (inSummary()) {
            leaveSummary();
            dateRow->focusDate();
        } else if (commitChangedDay()) {
            m_state.graphMode = false;
            m_summary->showTotals();
        }
        break;
    case NavEntry::Graph:
        if (inSummary())
            leaveSummary();
        goToOverview(true);
        break;
    case NavEntry::Settings:
        openSettings();
        break;
    case NavEntry::Quit: {
        const DataFilePrompts::Saving saving = m_days->leaveDay();
        if (saving == DataFilePrompts::Saving::Failed)
            return;
        m_quitDeclined = saving == DataFilePrompts::Saving::Declined;
        m_prompts.storeAppSettings();
        close();
        break;
    }
    case NavEntry::ReturnVisits:
        startSibling(ReturnVisitProgram);
        break;
    case NavEntry::FileMenu:
        // A click comes after the hover that opened the menu; only a screen reader's
        // press finds it closed.
        if (fileMenu->isHidden())
            m_keys->openFileMenu();
        break;
    case NavEntry::Report:
        if (inSummary())
            leaveSummary();
        goToReport();
        break;
    case NavEntry::Back:
    case NavEntry::YearCard:
        break;
    }
}

void RecordPage::refreshReminder()
{
    m_reminderRead = true;
    m_reminderFile = m_state.dataFilePath;
    // Without a data file there is nowhere to mark a report sent.
    if (m_state.dataFilePath.isEmpty())
        m_reminder->hide();
    else
        m_reminder->refresh(m_services.clock.today(), ReportStore::read(m_state.dataFilePath).file);
}

void RecordPage::goToReport()
{
    if (!commitChangedDay())
        return;
    m_state.reportMonth = m_day->date();
    m_handingOver = true;
    emit reportPageRequested();
    close();
}

void RecordPage::startSibling(const QString &program)
{
    if (::startSibling(m_services, program, Shell::WindowStyle::MaximizedFocus))
        close();
    else
        m_state.startupPage = 0;
}

void RecordPage::goToOverview(bool graph)
{
    if (!commitChangedDay())
        return;
    m_state.graphMode = graph;
    // The day itself: the list opens with its row marked.
    m_state.overviewMonth = m_day->date();
    m_handingOver = true;
    emit overviewRequested();
    close();
}

