/*
 * Runs the overview window, which draws in one panel either a month's day list or a service-year
 * hours graph, as graphMode in the shared NotebookState chooses. load picks the drawing. The
 * period links, Page Up and Page Down step it by a month or a service year, and a click, Enter or
 * the arrows pick a day. Leaving for another page writes the wanted date into the shared state,
 * emits a request and closes; m_handingOver makes closeEvent skip the offer to save held days.
 */
#include "overview/OverviewPage.h"

#include "data/DataFile.h"
#include "data/MonthList.h"
#include "data/MonthReport.h"
#include "data/NotebookState.h"
#include "data/ReportFile.h"
#include "data/Siblings.h"
#include "data/YearSummary.h"
#include "overview/DayListDrawing.h"
#include "overview/HoursGraphDrawing.h"
#include "overview/OverviewHover.h"
#include "page_parts/ViewPanel.h"
#include "overview/PeriodLink.h"
#include "overview/PeriodLinkAccessible.h"
#include "overview/YearSummaryDrawing.h"
#include "platform/core/Clock.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Label.h"

#include "page_parts/NavigationBar.h"
#include "platform/ui/ReportCopy.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {
// Room below the list's last row: a 31-day month puts its totals at 7640.
constexpr double ViewHeight = 7915;
// 7915 - 7615 = 300 twips, added to the lower commands' top and to the window's height.
constexpr double ExtraHeight = ViewHeight - 7615;

// The commands' places in twips. Contents and ReturnVisits sit below the view and move down by
// ExtraHeight.
constexpr NavLabelLayout NavLayouts[] = {
    {NavEntry::Back, "navLabel_back", "<<戻る", 255, 120, 1935},
    {NavEntry::Report, "navLabel_report", "<報告>", 5040, 120, 780},
    {NavEntry::Quit, "navLabel_quit", "<終了>", 5880, 120, 975},
    {NavEntry::Contents, "navLabel_contents", "<<目次>>", 360, 8040 + ExtraHeight, 1095},
    {NavEntry::ReturnVisits, "navLabel_returnVisits", "再訪問記録>>", 5070, 8040 + ExtraHeight, 1695},
};

// Period links are made as PeriodLink so the accessibility factory below can find them by type.
// Each is 255 twips tall at the top of the panel.
Label *makePeriodLabel(QWidget *panel, const QString &name, double size, bool bold, double left, double width)
{
    auto *label = new PeriodLink(panel);
    label->setObjectName(name);
    label->setTransparent(true);
    label->setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), size);
    label->setFontBold(bold);
    label->setForeColor(Colors::Blue);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTwipsGeometry(left, 0, width, 255);
    return label;
}

// The links as buttons, the title as text.
QAccessibleInterface *overviewAccessible(const QString &, QObject *object)
{
    // The title reports as text and the previous and next links as buttons. For any other object
    // this returns nullptr, leaving it to Qt's other factories.
    if (auto *link = qobject_cast<PeriodLink *>(object))
        return new PeriodLinkAccessible(link, link->objectName() != QLatin1String("periodLabel_title"));
    return nullptr;
}

} // namespace

OverviewPage::OverviewPage(NotebookState &state, Services &services, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_services(services)
    , m_prompts(state, services, this)
{
    // The window is 6825 twips wide and 8340 + 300 = 8640 twips tall.
    FormSetup::setUp(this, QStringLiteral("overviewPage"), QStringLiteral("一覧"), 6825, 8340 + ExtraHeight,
                     Colors::Navy);
    // Tracking lets mouse moves over the window reach mouseMoveEvent without a button held, and
    // that handler clears hover emphasis.
    setMouseTracking(true);
    // A function-local static runs its initializer once per process, so opening the page again
    // doesn't install the factory a second time.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(overviewAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    viewPanel = new ViewPanel(this);
    viewPanel->setObjectName(QStringLiteral("viewPanel"));
    viewPanel->setBorder(false);
    viewPanel->setTwipsGeometry(165, 360, 6500, ViewHeight);
    viewPanel->setBackColor(Colors::ViewBackground);
    viewPanel->setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), 9);
    // A click on the view opens a day only in list mode; the graph has no day rows.
    connect(viewPanel, &PictureBox::mouseUp, this, [this](QPointF at) {
        if (!m_state.graphMode)
            onDayRowClicked(at.y());
    });

    periodLabels[PeriodLabel::Title] = makePeriodLabel(viewPanel, QStringLiteral("periodLabel_title"), 11.25,
                                                       true, 1560, 3375);
    periodLabels[PeriodLabel::Previous] = makePeriodLabel(viewPanel, QStringLiteral("periodLabel_previous"),
                                                          9.75, false, 0, 1575);
    periodLabels[PeriodLabel::Next] = makePeriodLabel(viewPanel, QStringLiteral("periodLabel_next"), 9.75,
                                                      false, 4920, 1575);
    for (PeriodLabel label : {PeriodLabel::Title, PeriodLabel::Previous, PeriodLabel::Next})
        connect(periodLabels[label], &Label::mouseUp, this, [this, label] { onPeriodLabelClicked(label); });

    // Two decorations, which load shows only in graph mode.
    const char *const pictures[] = {":/graph_book.png", ":/graph_clock.png"};
    const QRectF places[] = {{3720, 6000, 1260, 1155}, {5040, 6240, 1260, 990}};
    for (std::size_t i = 0; i < decorImages.size(); ++i) {
        auto *image = new ImageControl(viewPanel);
        image->setObjectName(QStringLiteral("decorImage_%1").arg(i));
        image->setStretch(true);
        image->setPicture(QLatin1String(pictures[i]));
        image->setTwipsGeometry(places[i].x(), places[i].y(), places[i].width(), places[i].height());
        decorImages[i] = image;
    }

    navigationBar = new NavigationBar(this, NavLayouts);
    connect(navigationBar, &NavigationBar::clicked, this, &OverviewPage::onNavClicked);
    // Each command tells its key, as on the record page.
    for (const auto &[entry, key] : {std::pair{NavEntry::Back, "F1"}, std::pair{NavEntry::Quit, "F2"},
                                     std::pair{NavEntry::Contents, "F3"}, std::pair{NavEntry::ReturnVisits, "F4"},
                                     std::pair{NavEntry::Report, "F5"}})
        navigationBar->describeKey(entry, QString::fromLatin1(key));
    // The hover helper takes periodLabels by reference, so the labels must be made before this
    // line.
    m_hover = new OverviewHover(this, *navigationBar, periodLabels, viewPanel, m_state);
    // Function keys and Enter act on their release, through keyReleased.
    new KeyPreview(this, [this](Qt::Key key) { return keyReleased(key); });
    ReportCopy::offer(this, viewPanel, [this] { copyMonthReport(); });
}

// Copies only in list mode, and only when drawList left report text.
void OverviewPage::copyMonthReport()
{
    if (!m_state.graphMode && !m_monthReport.isEmpty())
        ReportCopy::copy(viewPanel, m_monthReport);
}

void OverviewPage::showPage()
{
    // Shown before the view is drawn, so that a message about the file stands over
    // the page; the view's panel is drawn hidden, as ever.
    FormSetup::centreOnScreen(this);
    show();
    activateWindow();
    // Set only while load runs, so just the first drawing after the page opens marks the opening
    // day; months reached later by links find it invalid.
    m_openingDay = m_state.overviewMonth;
    load();
    m_openingDay = QDate();
}

// Hides the ReturnVisits and Contents commands when their programs are absent, and startSibling
// then ignores them.
void OverviewPage::load()
{
    navigationBar->setEntryVisible(NavEntry::ReturnVisits, isSiblingPresent(m_services, ReturnVisitProgram));
    navigationBar->setEntryVisible(NavEntry::Contents, isSiblingPresent(m_services, ContentsProgram));
    for (ImageControl *image : decorImages)
        image->setVisible(m_state.graphMode);
    // A month's report from the month's list; a graph shows a year.
    navigationBar->setEntryVisible(NavEntry::Report, !m_state.graphMode);
    if (m_state.graphMode)
        drawGraph();
    else
        drawList();
}

// Called on each window activation through event. With no data file, the title is a single space.
void OverviewPage::activate()
{
    setWindowTitle(m_state.dataFilePath.isEmpty() ? QStringLiteral(" ") : m_state.dataFilePath);
}

// Also reached by the Quit command and after a sibling program starts. There, a false answer from
// offerToSaveHeldDays keeps the window open.
void OverviewPage::closeEvent(QCloseEvent *event)
{
    // The run ends here: days held in memory only would end with it.
    if (!m_handingOver && DataFile::holdsUnsavedDays(m_state) && !m_prompts.offerToSaveHeldDays()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool OverviewPage::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QWidget::event(event);
}

// Answers true when the key was handled here.
bool OverviewPage::keyReleased(Qt::Key key)
{
    switch (key) {
    case Qt::Key_F1: onNavClicked(NavEntry::Back); return true;
    case Qt::Key_F2: onNavClicked(NavEntry::Quit); return true;
    case Qt::Key_F3: onNavClicked(NavEntry::Contents); return true;
    case Qt::Key_F4: onNavClicked(NavEntry::ReturnVisits); return true;
    case Qt::Key_F5: onNavClicked(NavEntry::Report); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // On the release, as the function keys: the record page opened gets no stray key.
        if (m_state.graphMode || viewPanel->markedRow() < 0)
            return false;
        // markedRow is zero-based, so row 0 opens day 1.
        openDay(viewPanel->markedRow() + 1);
        return true;
    default: return false;
    }
}

// Only Control and the keypad flag may be held, so the keypad's Page keys still step. Control
// turns a step in the list into a year.
bool OverviewPage::keyPressed(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers others = modifiers & ~(Qt::ControlModifier | Qt::KeypadModifier);
    if (others)
        return false;
    const bool byYear = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // Page Up steps back and Page Down forward. On the list, Control with Page Down on one
        // month shows the same month a year on.
        const int step = key == Qt::Key_PageUp ? -1 : 1;
        // The graph's links already step by a service year.
        if (m_state.graphMode || !byYear)
            onPeriodLabelClicked(step < 0 ? PeriodLabel::Previous : PeriodLabel::Next);
        else
            showListMonth(QDate(m_listedYear, m_listedMonth, 1).addMonths(12 * step));
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // The arrows move the mark only over a shown list and without Control.
        if (m_state.graphMode || byYear || viewPanel->isHidden())
            return false;
        // With no row marked this is 0, so Down then marks day 1 and Up marks the month's last
        // day. From day 5, Down marks day 6; on the last day, markDay's clamp keeps the mark
        // there.
        const int marked = viewPanel->markedRow() + 1;
        if (key == Qt::Key_Down)
            markDay(marked < 1 ? 1 : marked + 1);
        else
            markDay(marked < 1 ? m_listedMonthLength : marked - 1);
        return true;
    }
    default:
        return false;
    }
}

void OverviewPage::keyPressEvent(QKeyEvent *event)
{
    if (keyPressed(Qt::Key(event->key()), event->modifiers()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// Clamps the day into 1 to the listed month's length and stores it as a zero-based row.
void OverviewPage::markDay(int day)
{
    viewPanel->setMarkedRow(std::clamp(day, 1, m_listedMonthLength) - 1);
}

void OverviewPage::restoreFocus()
{
    // Hiding the panel to draw took the focus away from it.
    if (!viewPanel->isHidden())
        viewPanel->setFocus(Qt::OtherFocusReason);
}

// Draws the month in overviewMonth from the bytes or index that readForSums gives, then sets the
// captions, the listed month, the report text and the readout.
void OverviewPage::drawList()
{
    viewPanel->hide();
    const QDate month = m_state.overviewMonth;
    const DataFile::SumsRead read = m_prompts.readForSums();
    const auto list = MonthList::fromDataFile(read.bytes, month.year(), month.month(), read.index);
    // With no list, the panel stays hidden and the listed fields keep the month drawn before.
    if (!list)
        return;
    drawListGrid(*viewPanel);
    drawDayList(*viewPanel, *list);
    periodLabels[PeriodLabel::Title]->setCaption(list->titleCaption());
    periodLabels[PeriodLabel::Previous]->setCaption(list->previousCaption());
    periodLabels[PeriodLabel::Next]->setCaption(list->nextCaption());
    m_listedYear = list->year();
    m_listedMonth = list->month();
    m_listedMonthLength = list->listedMonthLength();
    m_monthReport = monthReportText(*list);
    ViewReadout readout = dayListReadout(*list);
    readout.description = QStringLiteral("日ごとの一覧と合計");
    // A marked day stays marked in the next month, on its last day at the most.
    const int marked = viewPanel->markedRow();
    viewPanel->setReadout(readout);
    // A mark on day 31 carried into a 30-day month lands on day 30 through markDay's clamp.
    if (marked >= 0)
        markDay(marked + 1);
    else if (m_openingDay.isValid() && m_openingDay.year() == m_listedYear && m_openingDay.month() == m_listedMonth)
        markDay(m_openingDay.day()); // the day the page was opened from
    periodLabels[PeriodLabel::Previous]->setAccessibleDescription(QStringLiteral("前の月 (Page Up)"));
    periodLabels[PeriodLabel::Next]->setAccessibleDescription(QStringLiteral("次の月 (Page Down)"));
    viewPanel->show();
    restoreFocus();
    // The month is used once; later months are worked out from m_listedYear and m_listedMonth.
    m_state.overviewMonth = QDate();
    m_prompts.tellLinesLeftOut(list->leftOut(), true);
}

// The frame is drawn first so the scale it answers, 42 in place of 0, is stored and used for the
// bars.
void OverviewPage::drawGraph()
{
    viewPanel->hide();
    m_state.graphScale = drawGraphFrame(*viewPanel, m_state.graphScale, m_state.monthGoalHours);
    const int year = m_state.overviewMonth.year();
    const int month = m_state.overviewMonth.month();
    const DataFile::SumsRead read = m_prompts.readForSums();
    // File order makes the year's totals the same whichever month the graph is reached from.
    const YearSummary summary = summarizeYear(read.bytes, year, month, read.index, SumOrder::FileOrder);
    drawMonthBars(*viewPanel, summary, m_state.graphScale, m_state.monthGoalHours);
    drawYearTotals(*viewPanel, summary);
    periodLabels[PeriodLabel::Title]->setCaption(summary.serviceYear.caption());
    periodLabels[PeriodLabel::Previous]->setCaption(summary.serviceYear.previousCaption());
    periodLabels[PeriodLabel::Next]->setCaption(summary.serviceYear.nextCaption());
    // Kept for the links, which step from the shown service year's end year.
    m_shownServiceYear = summary.serviceYear.endYear;
    drawGoalProgress(*viewPanel, m_state.yearGoalHours, summary.yearHoursText);
    // A pioneer's pace counts the hours reported; an unreadable side file, the field time.
    const ReportFile reports = ReportStore::read(m_state.dataFilePath).file;
    const auto pace = goalPaceFor(summary, read.bytes, reports, m_state.yearGoalHours, m_services.clock.today(),
                                  read.index);
    if (pace)
        drawGoalPace(*viewPanel, *pace);
    ViewReadout readout = graphReadout(summary, m_state.yearGoalHours, pace);
    readout.description = QStringLiteral("奉仕時間のグラフと一年間の合計");
    viewPanel->setReadout(readout);
    periodLabels[PeriodLabel::Previous]->setAccessibleDescription(QStringLiteral("前の年度 (Page Up)"));
    periodLabels[PeriodLabel::Next]->setAccessibleDescription(QStringLiteral("次の年度 (Page Down)"));
    viewPanel->show();
    restoreFocus();
    m_prompts.tellLinesLeftOut(summary.leftOut);
}

void OverviewPage::onPeriodLabelClicked(PeriodLabel label)
{
    if (label == PeriodLabel::Title)
        return;
    // In graph mode, for a shown year ending in Y, Previous loads August of Y - 1, in the year
    // before, and Next loads September of Y, the first month of the year after.
    const int step = label == PeriodLabel::Previous ? -1 : 1;
    if (m_state.graphMode) {
        // August of the year before, or September of the year the shown one ends in.
        m_state.overviewMonth = step < 0 ? QDate(m_shownServiceYear - 1, 8, 1) : QDate(m_shownServiceYear, 9, 1);
        viewPanel->clear();
        load();
        return;
    }
    showListMonth(QDate(m_listedYear, m_listedMonth, 1).addMonths(step));
}

// The date is checked before it is stored, so a step out of range leaves the shown month as it is.
void OverviewPage::showListMonth(const QDate &month)
{
    // A month key holds four digits of year: past them the list would stay empty.
    if (!month.isValid() || month.year() < 1 || month.year() > 9999)
        return;
    m_state.overviewMonth = month;
    viewPanel->clear();
    drawList();
}

// dayRowAt gives 0 for the headings and the length + 1 for the totals row; openDay ignores both.
void OverviewPage::onDayRowClicked(double y)
{
    openDay(dayRowAt(y));
}

void OverviewPage::openDay(int day)
{
    if (day < 1 || day > m_listedMonthLength)
        return;
    // The day travels to the record page only through the shared state.
    m_state.restoreDatePending = true;
    m_state.restoreDate = QDate(m_listedYear, m_listedMonth, day);
    // Set before close so closeEvent doesn't offer to save.
    m_handingOver = true;
    emit recordPageRequested();
    close();
}

void OverviewPage::onNavClicked(NavEntry entry)
{
    switch (entry) {
    case NavEntry::Back:
        // Returns to the record page with no date to restore, and makes the list the next
        // overview's mode.
        m_state.restoreDatePending = false;
        m_state.graphMode = false;
        m_handingOver = true;
        emit recordPageRequested();
        close();
        break;
    case NavEntry::Quit:
        close();
        break;
    case NavEntry::Contents:
        startSibling(entry, ContentsProgram);
        break;
    case NavEntry::ReturnVisits:
        startSibling(entry, ReturnVisitProgram);
        break;
    case NavEntry::Report:
        // The report page takes the listed month, so the graph or a zero listed month sends
        // nothing.
        if (m_state.graphMode || m_listedMonth == 0)
            break;
        m_state.reportMonth = QDate(m_listedYear, m_listedMonth, 1);
        m_handingOver = true;
        emit reportPageRequested();
        close();
        break;
    default:
        break;
    }
}

void OverviewPage::startSibling(NavEntry entry, const QString &program)
{
    // A hidden command, whose program is absent, does nothing even from its function key.
    if (navigationBar->isEntryHidden(entry))
        return;
    // After a start the page closes without m_handingOver, so closeEvent may still offer to save.
    // When the start fails, startupPage is set to 0 and the page stays open.
    if (::startSibling(m_services, program, Shell::WindowStyle::MinimizedFocus))
        close();
    else
        m_state.startupPage = 0;
}

// Mouse moves over the window itself clear all hover emphasis.
void OverviewPage::mouseMoveEvent(QMouseEvent *event)
{
    m_hover->onBackgroundHovered();
    QWidget::mouseMoveEvent(event);
}
