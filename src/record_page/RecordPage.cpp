#include "record_page/RecordPage.h"

#include "data/AppSettings.h"
#include "data/DataFile.h"
#include "data/DayRecord.h"
#include "data/NotebookState.h"
#include "data/MonthReport.h"
#include "data/YearSummary.h"
#include "data/Siblings.h"
#include "platform/core/Clock.h"
#include "platform/core/Colors.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/ReportCopy.h"
#include "platform/ui/SpinBar.h"
#include "platform/ui/TextBox.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "record_page/FileMenu.h"
#include "record_page/NavigationBar.h"
#include "record_page/SettingsPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr NavLabelLayout NavLayouts[] = {
    {NavEntry::FileMenu, "navLabel_fileMenu", "<ﾌｧｲﾙ>", 240, 120, 975},
    {NavEntry::Overview, "navLabel_overview", "<一覧>", 1200, 120, 975},
    {NavEntry::Summary, "navLabel_summary", "<集計>", 2160, 120, 975},
    {NavEntry::Graph, "navLabel_graph", "<グラフ>", 3120, 120, 975},
    {NavEntry::Settings, "navLabel_settings", "<設定>", 4200, 120, 975},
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
{
    FormSetup::setUp(this, QStringLiteral("recordPage"), QStringLiteral("奉仕の記録のページ"), 6855,
                     4605, Colors::Navy);

    backgroundImage = new ImageControl(this);
    backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    backgroundImage->setStretch(true);
    backgroundImage->setPicture(QStringLiteral(":/record_background.png"));
    backgroundImage->setTwipsGeometry(0, 0, 6945, 4620);
    connect(backgroundImage, &ImageControl::mouseMove, this, &RecordPage::onBackgroundHovered);

    navigationBar = new NavigationBar(this, NavLayouts);
    connect(navigationBar, &NavigationBar::hovered, this, &RecordPage::onNavHovered);
    connect(navigationBar, &NavigationBar::clicked, this, &RecordPage::onNavClicked);
    fileMenu = new FileMenu(*this, m_state, m_services);

    dateRow = new DateRow(this, m_state, m_services.clock, [this] { return commitChangedDay(); });
    dayEntry = new DayEntry(this, m_state, *dateRow);
    connect(dateRow, &DateRow::dateChanged, this, &RecordPage::onDateChanged);
    connect(dateRow, &DateRow::padMustClose, dayEntry, [this] {
        if (dayEntry->padPanel->isVisible())
            dayEntry->hidePad();
    });
    connect(dateRow, &DateRow::calendarToggling, dayEntry, [this] {
        dayEntry->clearRowMarks();
        dayEntry->markRow(EntryRow::Date, Counter::Books);
    });

    new KeyPreview(this, [this](int key) { return keyReleased(key); });
    ReportCopy::offer(this, backgroundImage, [this] { copyMonthReport(); });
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
    m_state.dateChangeEnabled = false;
    const QString folder = m_services.appFolder;
    navigationBar->navLabels[NavEntry::ReturnVisits]->setVisible(isSiblingPresent(folder, ReturnVisitProgram));
    navigationBar->navLabels[NavEntry::Contents]->setVisible(isSiblingPresent(folder, ContentsProgram));

    // The start page as stored: a sibling that could not start changed it for this
    // run only. The data file in use stays as memory holds it, which is truer than a
    // settings file that may not have been writable since, or names a file just refused.
    QString storedPath;
    if (const auto lines = TextFile::readTextLines(appSettingsPath(folder)))
        AppSettings::parse(*lines, storedPath, m_state.startupPage);
    if (!TextFile::exists(m_state.dataFilePath)) {
        m_state.dataFileGone = m_state.dataFileGone || !m_state.dataFilePath.isEmpty();
        m_state.dataFilePath.clear();
    }

    if (m_state.restoreDatePending) {
        dateRow->dateLabel->setCaption(m_state.restoreDate);
        m_state.restoreDatePending = false;
    } else {
        if (!takeCommandLine())
            return;
        dateRow->setCalendarDate(m_services.clock.today());
        dateRow->setSelectedDate(m_services.clock.today());
    }

    dateRow->hideCalendar();
    dayEntry->hidePad();
    if (settingsPanel)
        settingsPanel->hide();
    m_state.dayChanged = false;
    m_state.dateChangeEnabled = false;

    loadSelectedDay();
    showDayRecord();
    m_state.dateChangeEnabled = true;
}

bool RecordPage::takeCommandLine()
{
    if (m_state.commandLineTaken || m_services.commandLine.trimmed().isEmpty())
        return true;
    m_state.commandLineTaken = true;
    QString path = m_services.commandLine.trimmed();
    if (path.size() >= 2 && path.startsWith(u'"') && path.endsWith(u'"'))
        path = path.mid(1, path.size() - 2);

    if (path.endsWith(QLatin1String("LNK")) || path.endsWith(QLatin1String("lnk"))) {
        m_services.dialogs.message(this,
                                   QStringLiteral("ショートカットのドラッグ起動には対応しておりません。終了します・・・"),
                                   QStringLiteral("お知らせ"), Dialogs::Buttons::Ok);
        m_state.dayChanged = false;
        m_endingRun = true;
        emit runEndRequested();
        return false;
    }
    // Stored as typed, a relative name would point elsewhere at the next start from
    // another folder.
    path = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (!DataFile::nameCanBeStored(m_services, this, path))
        return true;
    // A name that points nowhere would otherwise leave the page without a file and
    // make the next commit ask for a new one; the file last used serves better.
    if (!TextFile::exists(path)) {
        m_services.dialogs.message(this,
                                   QStringLiteral("指定されたファイルが見つかりません。\r\n") + path,
                                   QStringLiteral("お知らせ"), Dialogs::Buttons::Ok);
        return true;
    }
    m_state.dataFilePath = path;
    return true;
}

void RecordPage::activate()
{
    if (!inSummary())
        dateRow->dateSpin->setFocus();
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
    if (!commitChangedDay()) {
        const auto answer = m_services.dialogs.message(
            this, QStringLiteral("この日の記録は保存されていません。保存しないで閉じますか？"),
            QStringLiteral("ご確認"), Dialogs::Buttons::OkCancel);
        if (answer != Dialogs::Answer::Ok) {
            event->ignore();
            return;
        }
    }
    // The days held only in memory end with the run unless saved now; another window
    // of the notebook keeps them.
    if (!m_handingOver && holdsUnsavedDays(m_state) && !offerToSaveHeldDays(m_state, m_services, this)) {
        event->ignore();
        return;
    }
    saveAppSettings(m_state, m_services, this);
    event->accept();
}

bool RecordPage::keyReleased(int key)
{
    if (settingsPanel && settingsPanel->isVisible()) {
        switch (key) {
        case Qt::Key_F1: settingsPanel->registerEntries(); return true;
        case Qt::Key_F2: settingsPanel->deleteSelectedEntry(); return true;
        case Qt::Key_F3: settingsPanel->accept(); return true;
        case Qt::Key_F4: settingsPanel->cancel(); return true;
        default: break;
        }
    }
    switch (key) {
    case Qt::Key_F2: onNavClicked(NavEntry::Overview); return true;
    case Qt::Key_F3: onNavClicked(NavEntry::Summary); return true;
    case Qt::Key_F4: onNavClicked(NavEntry::Graph); return true;
    case Qt::Key_F5: onNavClicked(NavEntry::Settings); return true;
    case Qt::Key_F6: onNavClicked(NavEntry::Quit); return true;
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
        // An arrow on a counter has already moved its spinner; one on the settings
        // or a month's totals moved none.
        if (!dayEntry->isDateRowMarked() && !inSummary() && !(settingsPanel && settingsPanel->isVisible()))
            m_state.dayChanged = true;
        return false;
    default:
        return false;
    }
}

void RecordPage::onNavHovered(NavEntry entry)
{
    navigationBar->highlight(entry);
    if (entry == NavEntry::FileMenu)
        fileMenu->open();
    else
        fileMenu->hide();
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
        settingsPanel->installEventFilter(this);
    }
    settingsPanel->open(!navigationBar->navLabels[NavEntry::Contents]->isHidden(),
                        !navigationBar->navLabels[NavEntry::ReturnVisits]->isHidden());
    // The focus may not stay behind the panel, where a key would change the day unseen.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !settingsPanel->isAncestorOf(focus))
        settingsPanel->yearGoalEdit->setFocus();
}

bool RecordPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == settingsPanel && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        coverDay(!settingsPanel->isHidden());
    return QWidget::eventFilter(watched, event);
}

void RecordPage::coverDay(bool covered)
{
    // Disabled, they take neither the focus nor a key while the settings lie over them.
    QList<QWidget *> controls{dateRow->dateSpin, dateRow->calendarButton, dateRow->calendarPanel,
                              dayEntry->padPanel};
    for (Counter counter : AllCounters)
        controls << dayEntry->countSpins[counter] << dayEntry->padButtons[counter];
    if (controls.first()->isEnabled() == !covered)
        return;
    for (QWidget *control : controls)
        control->setEnabled(!covered);
    if (!covered && !inSummary() && !QApplication::focusWidget())
        dateRow->dateSpin->setFocus();
}

void RecordPage::openNewFileDialog()
{
    const QString date = dateRow->dateLabel->caption();
    m_state.restoreDate = date.mid(0, 4) + u',' + date.mid(5, 2) + u',' + date.mid(8, 2);
    m_handingOver = true;
    emit newFileDialogRequested();
    close();
}

void RecordPage::showYearSummary()
{
    const QDate date = dateRow->selectedDate();
    m_state.dateChangeEnabled = false;
    dayEntry->hidePad();
    dateRow->hideCalendar();
    dayEntry->setEntryControlsVisible(false);
    dateRow->setEntryControlsVisible(false);
    navigationBar->showSummaryCaption(true);
    const QByteArray bytes = readDataFileForSums(m_state, m_services, this);
    const YearSummary summary = summarizeYear(bytes, date.year(), date.month());
    dayEntry->showMonthTotals(summary);
    // What the labels show, not a sum of its own.
    m_monthReport = monthReportText(summary);
    dateRow->dateLabel->setCaption(date.toString(QStringLiteral("yyyy年MM月")));
    tellLinesLeftOut(m_services, this, summary.leftOut);
}

void RecordPage::copyMonthReport()
{
    if (inSummary() && !m_monthReport.isEmpty())
        ReportCopy::copy(backgroundImage, m_monthReport);
}

void RecordPage::leaveSummary()
{
    dayEntry->setEntryControlsVisible(true);
    dateRow->setEntryControlsVisible(true);
    navigationBar->showSummaryCaption(false);
    load();
}

bool RecordPage::inSummary() const
{
    return dateRow->calendarButton->isHidden();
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
            dateRow->dateSpin->setFocus();
        }
        goToOverview(false);
        break;
    case NavEntry::Summary:
        if (inSummary()) {
            leaveSummary();
            dateRow->dateSpin->setFocus();
        } else if (commitChangedDay()) {
            m_state.graphMode = false;
            showYearSummary();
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
    case NavEntry::Quit:
        if (!commitChangedDay())
            return;
        saveAppSettings(m_state, m_services, this);
        close();
        break;
    case NavEntry::ReturnVisits:
        startSibling(ReturnVisitProgram);
        break;
    case NavEntry::FileMenu:
    case NavEntry::Back:
        break;
    }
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
    const QString date = dateRow->dateLabel->caption().trimmed();
    m_state.overviewMonthKey = date.mid(0, 4) + date.mid(5, 2);
    m_handingOver = true;
    emit overviewRequested();
    close();
}

bool RecordPage::commitChangedDay()
{
    return !m_state.dayChanged || commitDay();
}

void RecordPage::onDateChanged()
{
    if (!m_state.dateChangeEnabled)
        return;
    loadSelectedDay();
    showDayRecord();
}

void RecordPage::loadSelectedDay(bool askForFile)
{
    const QString label = dateRow->dateLabel->caption();
    m_state.currentDayRecord = label;
    if ((askForFile || !m_state.dataFilePath.isEmpty())
        && loadDataFile(m_state, m_services, *this) == LoadOutcome::ReadFailed) {
        m_services.dialogs.message(this,
                                   QStringLiteral("データーファイルを読み込めません。\r\n")
                                       + m_state.dataFilePath,
                                   QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    }
    if (m_state.currentDayRecord.isEmpty() || m_state.currentDayRecord == label)
        m_state.currentDayRecord = DayRecord::zeroRecord(label);
}

bool RecordPage::commitDay()
{
    const CommitOutcome outcome = commitDayRecord(m_state, m_services, *this,
                                                  dateRow->dateLabel->caption(), dayEntry->countTexts());
    return outcome == CommitOutcome::Saved || outcome == CommitOutcome::Declined;
}

void RecordPage::showDayRecord()
{
    const DayRecord::ReadResult record = DayRecord::read(m_state.currentDayRecord);
    if (!record.ok()) {
        const auto answer = m_services.dialogs.message(
            this,
            QStringLiteral("データーを読み取れません。\r\nデーターが壊れているか、異なる形式のデーターです。"),
            QStringLiteral("ご報告"), Dialogs::Buttons::OkCancel);
        if (answer == Dialogs::Answer::Ok) {
            m_state.dataFilePath.clear();
            // The day on the label is shown from the file chosen now: counts of the
            // day before, left on screen, would be committed under this date.
            loadSelectedDay(true);
            showDayRecord();
        } else {
            m_state.dataFilePath = m_state.previousDataFilePath;
            m_state.previousDataFilePath.clear();
            load();
        }
        return;
    }

    m_state.dateChangeEnabled = false;
    dateRow->dateLabel->setCaption(record.fields.dateLabel);
    m_state.dateChangeEnabled = true;
    dayEntry->showCounts(record.fields.countTexts, record.fields.counts);
    setPageTitle(m_state.dataFilePath);
}

void RecordPage::showUnsavedCountsAsZero()
{
    dayEntry->showZeros();
}
