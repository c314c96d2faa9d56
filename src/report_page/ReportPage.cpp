/*
 * Runs the monthly report window. It reads the report file beside the data file, sums the data
 * file's month through serviceReportFor, and shows that month's entry in check boxes and text
 * boxes that write back through ReportStore::update as the user ticks or moves on. A second mode,
 * switched by F5 or the navigation label, hides the month controls and hands the page to a
 * YearCardPanel for one service year. In month mode, stepping, switching to the year, copying,
 * going back and closing each call keepTyped first, which stays on the month while a field is
 * refused. m_drawing and m_leaving stop redraws and closing from saving the fields again.
 */
#include "report_page/ReportPage.h"

#include "report_page/ReportForm.h"
#include "report_page/YearCardPanel.h"

#include "data/DataFile.h"
#include "data/DataLines.h"
#include "data/YearCard.h"
#include "data/NotebookState.h"
#include "page_parts/NavigationBar.h"
#include "page_parts/ViewPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/Cp932.h"
#include "platform/core/Services.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/FramedButton.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/ReportCopy.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSet>
#include <QShortcut>

using namespace ReportForm;

namespace {

// Twips x of the caption column and of the field column that most month rows share.
constexpr double Left = 480;
constexpr double FieldLeft = 2880;

constexpr NavLabelLayout NavLayouts[] = {
    {NavEntry::Back, "navLabel_back", "<<戻る", 255, 120, 1935},
    {NavEntry::YearCard, "navLabel_yearCard", "<年度の記録>", 4620, 120, 1935},
};
const QString MonthCaption = QStringLiteral("<月の報告>");
const QString YearCaption = QStringLiteral("<年度の記録>");
const QString MonthKeys = QStringLiteral("PageUp/PageDown: 前の月/次の月　F5: 年度の記録　F1: 戻る");
const QString YearKeys = QStringLiteral("PageUp/PageDown: 前の年度/次の年度　F5: 月の報告　F1: 戻る");

// Pins a date to the first of its month, so addMonths steps whole months: from the 31st a step
// could land on a shorter month's last day, but from the 1st it cannot.
QDate monthOf(const QDate &day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

// A fixed-size tool window with only a title bar and close button; closing it by that button goes
// through closeEvent.
ReportPage::ReportPage(NotebookState &state, Services &services, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_services(services)
    , m_prompts(services.dialogs, this)
{
    FormSetup::setUp(this, QStringLiteral("reportPage"), QStringLiteral("月の奉仕報告"), 6825, 5820, Colors::Navy);

    navigationBar = new NavigationBar(this, NavLayouts);
    navigationBar->describeKey(NavEntry::Back, QStringLiteral("F1"));
    navigationBar->describeKey(NavEntry::YearCard, QStringLiteral("F5"));
    navigationBar->navLabels[NavEntry::YearCard]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Both navigation entries run the same methods as F1 and F5 in the KeyPreview below.
    connect(navigationBar, &NavigationBar::clicked, this, [this](NavEntry entry) {
        if (entry == NavEntry::Back)
            goBack();
        else if (entry == NavEntry::YearCard)
            toggleYear();
    });

    previousLabel = makeText(this, QStringLiteral("previousMonthLabel"), QString(), {Left, 480, 1455, 300}, 9.75,
                             Colors::NavNormal);
    titleLabel = makeText(this, QStringLiteral("titleLabel"), QString(), {1980, 450, 2865, 330}, 12);
    titleLabel->setFontBold(true);
    titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    nextLabel = makeText(this, QStringLiteral("nextMonthLabel"), QString(), {4890, 480, 1455, 300}, 9.75,
                         Colors::NavNormal);
    nextLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The step captions act as buttons: announced as such and given a hand cursor, they step one
    // month or one service year depending on the mode.
    for (Label *link : {previousLabel, nextLabel}) {
        Accessibility::announceAsButton(link);
        link->setCursor(Qt::PointingHandCursor);
    }
    previousLabel->setAccessibleDescription(QStringLiteral("PageUp"));
    nextLabel->setAccessibleDescription(QStringLiteral("PageDown"));
    connect(previousLabel, &Label::click, this, [this] { step(-1); });
    connect(nextLabel, &Label::click, this, [this] { step(1); });
    // Every direct child made so far (navigation bar, title and step links) stays in both modes.
    // Children made from here to the copy button become month controls in the loop below, while
    // keysLine and statusLine, made after that loop, are shared too.
    const QList<QWidget *> shared = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);

    makeText(this, QStringLiteral("sharedCaption"), QStringLiteral("宣教に参加した"), {Left, 1020, 2280, 300});
    sharedCheck = makeCheck(this, QStringLiteral("sharedCheck"), QStringLiteral("はい"),
                            QStringLiteral("宣教に参加した"), {FieldLeft, 990, 1200, 330});

    Label *studiesCaption =
        makeText(this, QStringLiteral("studiesCaption"), QStringLiteral("聖書研究"), {Left, 1440, 2280, 300});
    studiesEdit = makeEdit(this, QStringLiteral("studiesEdit"), studiesCaption, {FieldLeft, 1410, 735, 330},
                           QStringLiteral("この月に司会した研究の数 (0から99)"));

    makeText(this, QStringLiteral("auxiliaryCaption"), QStringLiteral("補助開拓"), {Left, 1860, 2280, 300});
    auxiliaryCheck = makeCheck(this, QStringLiteral("auxiliaryCheck"), QStringLiteral("この月は補助開拓者"),
                               QStringLiteral("補助開拓"), {FieldLeft, 1830, 2160, 330});
    Label *goalCaption = makeText(this, QStringLiteral("auxiliaryGoalCaption"), QStringLiteral("目標時間"),
                                  {5100, 1860, 900, 300});
    auxiliaryGoalEdit = makeEdit(this, QStringLiteral("auxiliaryGoalEdit"), goalCaption, {5985, 1830, 600, 330},
                                 QStringLiteral("補助開拓の月の目標時間 (1から744)"));

    makeText(this, QStringLiteral("hoursCaption"), QStringLiteral("報告する時間"), {Left, 2280, 2280, 300});
    hoursValue = makeText(this, QStringLiteral("hoursValue"), QString(), {FieldLeft, 2280, 3700, 300}, 9.75,
                          Colors::White);
    hoursDetail = makeText(this, QStringLiteral("hoursDetail"), QString(), {Left, 2610, 6100, 270}, 9,
                           Colors::NavNormal);

    Label *creditCaption = makeText(this, QStringLiteral("creditCaption"), QStringLiteral("認められた時間"),
                                    {Left, 3000, 2280, 300});
    creditHoursEdit = makeEdit(this, QStringLiteral("creditHoursEdit"), creditCaption, {FieldLeft, 2970, 600, 330},
                               QStringLiteral("認められた活動の時間 (0から744)"));
    // Both credit edits share one caption, so each gets its own accessible name. The caption is
    // pointed back to the hours edit, because makeEdit made the minutes edit its buddy last.
    creditHoursEdit->setAccessibleName(QStringLiteral("認められた時間 時間"));
    makeText(this, QStringLiteral("creditHoursUnit"), QStringLiteral("時間"), {3540, 3000, 540, 300});
    creditMinutesEdit = makeEdit(this, QStringLiteral("creditMinutesEdit"), creditCaption, {4080, 2970, 480, 330},
                                 QStringLiteral("分 (0から59)"));
    creditMinutesEdit->setAccessibleName(QStringLiteral("認められた時間 分"));
    creditCaption->setBuddy(creditHoursEdit);
    makeText(this, QStringLiteral("creditMinutesUnit"), QStringLiteral("分"), {4620, 3000, 360, 300});
    creditDetail = makeText(this, QStringLiteral("creditDetail"), QString(), {Left, 3330, 6100, 270}, 9,
                            Colors::NavNormal);

    Label *commentCaption =
        makeText(this, QStringLiteral("commentCaption"), QStringLiteral("備考"), {Left, 3720, 900, 300});
    commentEdit = makeEdit(this, QStringLiteral("commentEdit"), commentCaption, {1380, 3690, 5205, 330},
                           QStringLiteral("報告に添える一行 (200文字まで)"));
    // The box itself stops typing past MonthEntry::CommentLimit; takeTypedFields still checks the
    // encoding.
    commentEdit->setMaxLength(MonthEntry::CommentLimit);

    makeText(this, QStringLiteral("sentCaption"), QStringLiteral("報告の送付"), {Left, 4140, 2280, 300});
    sentCheck = makeCheck(this, QStringLiteral("sentCheck"), QStringLiteral("送った"),
                          QStringLiteral("報告を送った"), {FieldLeft, 4110, 1200, 330});
    sentDate = makeText(this, QStringLiteral("sentDate"), QString(), {4140, 4140, 2400, 300}, 9.75, Colors::White);

    Shape *copyFrame = nullptr;
    copyButton = makeFramedButton(this, QStringLiteral("copyButton"), QStringLiteral("コピー"),
                                  {Left, 4590, 1455, 345}, {Left, 4665, 1455, 300}, copyFrame);
    copyButton->setAccessibleDescription(QStringLiteral("Ctrl+C"));
    copyButton->setToolTip(QStringLiteral("報告の文を貼り付けられるようにコピーします (Ctrl+C)"));
    connect(copyButton, &Label::click, this, &ReportPage::copyReport);
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!shared.contains(control))
            m_monthControls.append(control);

    keysLine = makeText(this, QStringLiteral("keysLine"), MonthKeys, {Left, 5130, 6100, 300}, 9, Colors::NavNormal);
    statusLine = makeText(this, QStringLiteral("statusLine"), QString(), {Left, 5430, 6100, 300}, 9,
                          Colors::White);

    for (QCheckBox *check : {sharedCheck, auxiliaryCheck, sentCheck})
        connect(check, &QCheckBox::toggled, this, [this, check] { onTick(check); });
    for (TextBox *edit : {studiesEdit, auxiliaryGoalEdit, creditHoursEdit, creditMinutesEdit, commentEdit}) {
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            // Kept when the user moves on within the page; a window coming over it, or
            // the page going, keeps it at the next month, copy or close instead.
            const QWidget *focus = QApplication::focusWidget();
            // m_drawing covers a field losing focus while draw disables it. The window check skips
            // saving when the focus has gone to another window, such as a prompt this page raised.
            if (!m_drawing && !m_leaving && focus && focus->window() == this)
                keepTyped();
        });
        // The filter lets Ctrl+C in a field with nothing selected reach the page's Copy shortcut.
        edit->installEventFilter(this);
    }
    // Tab order runs down the form, with the goal edit right after its auxiliary tick.
    setTabOrder(sharedCheck, studiesEdit);
    setTabOrder(studiesEdit, auxiliaryCheck);
    setTabOrder(auxiliaryCheck, auxiliaryGoalEdit);
    setTabOrder(auxiliaryGoalEdit, creditHoursEdit);
    setTabOrder(creditHoursEdit, creditMinutesEdit);
    setTabOrder(creditMinutesEdit, commentEdit);
    setTabOrder(commentEdit, sentCheck);

    // F1 and F5 are taken before the focused control sees them; any other key returns false and
    // goes on as usual.
    new KeyPreview(this, [this](Qt::Key key) {
        if (key == Qt::Key_F1)
            goBack();
        else if (key == Qt::Key_F5)
            toggleYear();
        else
            return false;
        return true;
    });
    // Ctrl+C copies the month report or the year card depending on the mode; Ctrl+P and Ctrl+E act
    // only in year mode.
    auto *copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &ReportPage::copyReport);
    auto *pdf = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(pdf, &QShortcut::activated, this, [this] {
        if (m_yearMode)
            yearPanel->exportCards();
    });
    auto *spreadsheet = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    connect(spreadsheet, &QShortcut::activated, this, [this] {
        if (m_yearMode)
            yearPanel->exportSpreadsheet();
    });
}

bool ReportPage::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C in a field copies its selection, and the report where nothing is selected.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // Ignoring the override and eating the event keeps the field from claiming Ctrl+C, so the
        // page's Copy shortcut fires; with a selection, the field copies it as usual.
        if (edit && key->matches(QKeySequence::Copy) && !edit->hasSelectedText()) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReportPage::showPage()
{
    // Opens at the month showMonth last kept in the state, or else at this month by the service
    // clock.
    m_month = monthOf(m_state.reportMonth.isValid() ? m_state.reportMonth : m_services.clock.today());
    FormSetup::centreOnScreen(this);
    show();
    activateWindow();
    load();
    // The focus is set after load, so it lands on a field that draw has already enabled or
    // disabled.
    sharedCheck->setFocus(Qt::OtherFocusReason);
}

void ReportPage::load()
{
    // Reset first: with no data file path, or a report file that is not read, the page shows an
    // empty file and nothing can be edited, as the status line then says.
    m_editable = false;
    m_reports = ReportFile();
    if (!m_state.dataFilePath.isEmpty()) {
        const ReportStore::Read read = ReportStore::read(m_state.dataFilePath);
        const QString path = ReportFile::pathFor(m_state.dataFilePath);
        if (!read.failure) {
            m_prompts.tellUnreadable(path, read.failure);
        } else {
            m_reports = read.file;
            m_editable = true;
            // Static, so each report file's foreign lines are told once for as long as the program
            // runs, not at every reload.
            static QSet<QString> told;
            if (const QList<QByteArray> foreign = m_reports.foreignLines(); !foreign.isEmpty() && !told.contains(path)) {
                told.insert(path);
                m_prompts.tellForeignLines(path, foreign);
            }
        }
    }
    draw();
}

void ReportPage::draw()
{
    // The sums come from the data file as read now when that read succeeds, and otherwise from the
    // bytes the state already holds.
    const DataFile::SumsRead read = DataFile::readForSums(m_state);
    const QByteArrayView bytes = read.outcome == DataFile::SumsRead::Outcome::Read ? QByteArrayView(read.bytes)
                                                                                  : QByteArrayView(m_state.dataFileBytes);
    if (m_yearMode) {
        // Year mode draws the card and returns; the hidden month fields keep what they last
        // showed.
        drawYear(yearCardFor(bytes, m_reports, m_year, m_state.monthGoalHours, read.index));
        return;
    }
    m_report = serviceReportFor(bytes, m_reports, m_month.year(), m_month.month(), m_state.monthGoalHours, read.index);
    const MonthEntry &entry = m_report.entry;

    // While this is true, the setChecked and setEnabled calls below cannot reach onTick or
    // keepTyped and write back what is only being shown.
    m_drawing = true;
    const QDate previous = m_month.addMonths(-1);
    const QDate next = m_month.addMonths(1);
    titleLabel->setCaption(QStringLiteral("%1年%2月の奉仕報告").arg(m_month.year()).arg(m_month.month()));
    previousLabel->setCaption(QStringLiteral("<< %1年%2月").arg(previous.year()).arg(previous.month()));
    nextLabel->setCaption(QStringLiteral("%1年%2月 >>").arg(next.year()).arg(next.month()));
    setWindowTitle(titleLabel->caption());

    sharedCheck->setChecked(m_report.shared);
    sharedCheck->setToolTip(m_report.hasCounts ? QStringLiteral("この月は日の記録があるので、参加しています")
                                               : QStringLiteral("日の記録がない月も、参加したときは付けます"));
    studiesEdit->setText(QString::number(entry.studies));
    auxiliaryCheck->setChecked(entry.auxiliary);
    auxiliaryGoalEdit->setText(QString::number(entry.auxiliaryGoalHours));
    // The goal can be typed only for a month marked auxiliary, and only when the report file can
    // be written.
    auxiliaryGoalEdit->setEnabled(m_editable && entry.auxiliary);
    // Credit is stored in minutes and shown split: 125 minutes gives 2 in the hours box and 5 in
    // the minutes box.
    creditHoursEdit->setText(QString::number(entry.creditMinutes / 60));
    creditMinutesEdit->setText(QString::number(entry.creditMinutes % 60));
    commentEdit->setText(entry.comment);
    sentCheck->setChecked(entry.sent.isValid());
    sentDate->setCaption(entry.sent.isValid() ? entry.sent.toString(QStringLiteral("yyyy年M月d日に送付")) : QString());

    // Only roles that report hours see the carried minutes, the goal and the credit counted
    // against the cap; for the others the month's time is only kept in the record.
    if (m_report.reportsHours) {
        hoursValue->setCaption(QStringLiteral("%1時間 (%2)").arg(m_report.reportedHours).arg(m_report.hoursNote()));
        hoursDetail->setCaption(QStringLiteral("この月 %1、前の月から %2分、次の月へ %3分、目標 %4時間")
                                    .arg(DataLines::clockText(m_report.fieldMinutes))
                                    .arg(m_report.carriedInMinutes)
                                    .arg(m_report.carriedOutMinutes)
                                    .arg(m_report.monthGoalHours));
        const auto cap = m_reports.creditCap();
        creditDetail->setCaption(
            QStringLiteral("報告に加えた %1時間、加えなかった %2 (上限 %3)")
                .arg(m_report.creditCountedHours)
                .arg(DataLines::clockText(m_report.creditNotCountedMinutes))
                .arg(cap ? QStringLiteral("合わせて%1時間").arg(*cap) : QStringLiteral("なし")));
    } else {
        hoursValue->setCaption(QStringLiteral("報告しません (%1)").arg(roleName(m_report.role)));
        hoursDetail->setCaption(QStringLiteral("この月 %1 は記録に残ります").arg(DataLines::clockText(m_report.fieldMinutes)));
        creditDetail->setCaption(entry.creditMinutes ? QStringLiteral("伝道者の月は報告に加えません") : QString());
    }
    // auxiliaryGoalEdit is left out because its enabled state also depends on the auxiliary tick,
    // set above.
    for (QWidget *field : std::initializer_list<QWidget *>{sharedCheck, studiesEdit, auxiliaryCheck, creditHoursEdit,
                                                           creditMinutesEdit, commentEdit, sentCheck})
        field->setEnabled(m_editable);
    // The status line says why nothing can be typed: there is no data file path yet, or the report
    // file could not be read.
    statusLine->setCaption(m_editable ? QString()
                           : m_state.dataFilePath.isEmpty()
                               ? QStringLiteral("データーファイルを保存すると、報告を記入できます")
                               : QStringLiteral("報告ファイルを読み込めないため、記入は保存されません"));
    // Accessible names follow the captions just set, so a screen reader reads the values shown.
    for (Label *label : {hoursValue, hoursDetail, creditDetail, statusLine, sentDate})
        label->setAccessibleName(label->caption());
    m_drawing = false;
}

// Reads the typed fields into locals started from the entry, and writes them into the entry only
// when all pass, so a refusal leaves it unchanged. Fields are checked in form order; the first
// refused one stops the rest and takes the focus.
bool ReportPage::takeTypedFields(MonthEntry &entry)
{
    struct NumberField
    {
        TextBox *edit;
        QString name;
        int least, most;
        int *target;
    };
    int studies = entry.studies, goal = entry.auxiliaryGoalHours;
    int creditHours = entry.creditMinutes / 60, creditMinutes = entry.creditMinutes % 60;
    const NumberField fields[] = {
        {studiesEdit, QStringLiteral("聖書研究"), 0, MonthEntry::StudiesLimit, &studies},
        {auxiliaryGoalEdit, QStringLiteral("補助開拓の目標時間"), 1, 744, &goal},
        {creditHoursEdit, QStringLiteral("認められた時間"), 0, 744, &creditHours},
        {creditMinutesEdit, QStringLiteral("認められた時間の分"), 0, 59, &creditMinutes},
    };
    for (const NumberField &field : fields) {
        const auto value = typedNumber(field.edit, field.name, field.least, field.most, m_prompts);
        if (!value)
            return false;
        *field.target = *value;
    }
    const QString comment = commentEdit->text();
    // The comment must encode exactly in CP932 and be a single line, whatever the box's length
    // limit let in.
    if (!Cp932::encodeExactly(comment) || comment.contains(u'\n') || comment.contains(u'\r')) {
        m_prompts.tellCommentRefused();
        commentEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    entry.studies = studies;
    entry.auxiliaryGoalHours = goal;
    // Hours and minutes are joined back into minutes: 2 and 5 give 125.
    entry.creditMinutes = creditHours * 60 + creditMinutes;
    entry.comment = comment;
    return true;
}

bool ReportPage::save(const MonthEntry &entry)
{
    // There is nothing to write when the file cannot be edited or the entry equals the one shown;
    // returning true lets the caller go on either way.
    if (!m_editable || entry == m_report.entry)
        return true;
    ReportFile written;
    // The update waits for the file lock up to the service's lock wait, sets this one month on the
    // file as then read, and hands back the file as written.
    const FileResult result = ReportStore::update(
        m_state.dataFilePath, m_services.dataFileLockWait, [&](ReportFile &file) { file.setMonth(entry); }, &written);
    if (!result) {
        m_prompts.tellNotSaved(ReportFile::pathFor(m_state.dataFilePath), result);
        return false;
    }
    // The page takes the written file and redraws, so m_report and every caption reflect the save.
    m_reports = written;
    draw();
    return true;
}

// The gate before leaving a month: false means a field was refused and the caller must stay.
bool ReportPage::keepTyped()
{
    if (!m_editable)
        return true;
    MonthEntry entry = m_report.entry;
    if (!takeTypedFields(entry))
        return false;
    return save(entry);
}

void ReportPage::onTick(QCheckBox *check)
{
    if (m_drawing || !m_editable)
        return;
    MonthEntry entry = m_report.entry;
    // Typed fields are taken first so that a tick does not write an entry without them; on a
    // refusal the page is redrawn from the stored entry, undoing the tick.
    if (!takeTypedFields(entry)) {
        draw();
        return;
    }
    if (check == sharedCheck) {
        // A month with counts was shared in, whatever the tick says.
        if (m_report.hasCounts && !check->isChecked()) {
            statusLine->setCaption(QStringLiteral("日の記録がある月は、参加したことになります"));
            statusLine->setAccessibleName(statusLine->caption());
            // Blocked so that re-ticking does not call onTick again.
            QSignalBlocker quiet(check);
            check->setChecked(true);
            return;
        }
        // The tick is stored only for months without counts; a month with counts shows as shared
        // because of its counts.
        entry.sharedTicked = check->isChecked() && !m_report.hasCounts;
    } else if (check == auxiliaryCheck) {
        entry.auxiliary = check->isChecked();
    } else if (check == sentCheck) {
        // Ticking records today, by the service clock, as the day sent; unticking clears it.
        entry.sent = check->isChecked() ? m_services.clock.today() : QDate();
    }
    // A failed save has already told the user; the redraw shows the stored state again.
    if (!save(entry))
        draw();
}

void ReportPage::drawYear(const YearCard &card)
{
    titleLabel->setCaption(QStringLiteral("%1の記録").arg(m_year.caption()));
    previousLabel->setCaption(QStringLiteral("<< ") + m_year.previousCaption());
    nextLabel->setCaption(m_year.nextCaption() + QStringLiteral(" >>"));
    // The title gives the service year ending in endYear as September of the year before through
    // August of endYear.
    setWindowTitle(QStringLiteral("%1の記録（%2年9月〜%3年8月）").arg(m_year.caption()).arg(m_year.endYear - 1).arg(m_year.endYear));
    yearPanel->showCard(card);
    statusLine->setCaption(card.leftOut.isEmpty() ? QString() : yearCardLeftOutNote(card));
    statusLine->setAccessibleName(statusLine->caption());
}

void ReportPage::toggleYear()
{
    // Only leaving the month needs its typed fields kept; the year card has none.
    if (!m_yearMode && !keepTyped())
        return;
    m_yearMode = !m_yearMode;
    // The year of the month shown, and back to the month shown before.
    if (m_yearMode)
        m_year = serviceYearOf(m_month.year(), m_month.month());
    // The new fields shown and focused before the old go, so that the focus does not
    // walk through each field as it is hidden, and a screen reader with it.
    if (m_yearMode) {
        // Made when first asked for: most openings of the page are for the month.
        if (!yearPanel)
            yearPanel = new YearCardPanel(this, m_state, m_services);
        yearPanel->setVisible(true);
        yearPanel->cardView->setFocus(Qt::OtherFocusReason);
    } else {
        for (QWidget *control : std::as_const(m_monthControls))
            control->show();
        sharedCheck->setFocus(Qt::OtherFocusReason);
    }
    // Hides the month controls in year mode; in month mode this repeats the show above.
    for (QWidget *control : std::as_const(m_monthControls))
        control->setVisible(!m_yearMode);
    yearPanel->setVisible(m_yearMode);
    navigationBar->navLabels[NavEntry::YearCard]->setCaption(m_yearMode ? MonthCaption : YearCaption);
    navigationBar->navLabels[NavEntry::YearCard]->setAccessibleName(m_yearMode ? QStringLiteral("月の報告")
                                                                                : QStringLiteral("年度の記録"));
    keysLine->setCaption(m_yearMode ? YearKeys : MonthKeys);
    keysLine->setAccessibleName(keysLine->caption());
    // The step links' descriptions name the unit that PageUp and PageDown now move by.
    const QString step = m_yearMode ? QStringLiteral("年度") : QStringLiteral("月");
    previousLabel->setAccessibleDescription(QStringLiteral("前の%1 (PageUp)").arg(step));
    nextLabel->setAccessibleDescription(QStringLiteral("次の%1 (PageDown)").arg(step));
    // Any message from the mode just left is cleared before the redraw.
    statusLine->setCaption(QString());
    draw();
}

void ReportPage::step(int by)
{
    if (!m_yearMode) {
        // Month mode goes through showMonth, which keeps the typed fields first.
        showMonth(m_month.addMonths(by));
        return;
    }
    // Year mode moves by the service year's end year, kept within 2 to 9999; a step beyond that
    // range does nothing.
    const int endYear = m_year.endYear + by;
    if (endYear < 2 || endYear > 9999)
        return;
    m_year = ServiceYear{endYear};
    draw();
}

bool ReportPage::showMonth(const QDate &month)
{
    // A refused field keeps the page on this month.
    if (!keepTyped())
        return false;
    m_month = monthOf(month);
    // Kept in the state so that the next showPage opens at this month.
    m_state.reportMonth = m_month;
    draw();
    return true;
}

void ReportPage::copyReport()
{
    // The year card has no typed fields, so it is copied as shown.
    if (m_yearMode) {
        ReportCopy::copy(yearPanel->cardView, yearPanel->cardText());
        statusLine->setCaption(QStringLiteral("年度の記録をコピーしました"));
        statusLine->setAccessibleName(statusLine->caption());
        return;
    }
    // Typed fields are saved first, so the copied text, rebuilt by the save's redraw, includes
    // them.
    if (!keepTyped())
        return;
    ReportCopy::copy(copyButton, m_report.text());
    statusLine->setCaption(QStringLiteral("報告をコピーしました"));
    statusLine->setAccessibleName(statusLine->caption());
}

void ReportPage::goBack()
{
    if (!keepTyped())
        return;
    // Set before close, so closeEvent does not keep the fields again and any editingFinished from
    // the closing focus does nothing.
    m_leaving = true;
    close();
}

void ReportPage::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Escape leaves like F1, saving the typed fields first.
    case Qt::Key_PageUp: step(-1); return;
    case Qt::Key_PageDown: step(1); return;
    case Qt::Key_Escape: goBack(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void ReportPage::closeEvent(QCloseEvent *event)
{
    // A close not started by goBack, such as the title bar's button, keeps the typed fields here
    // and leaves the page open when one is refused.
    if (!m_leaving && !keepTyped()) {
        event->ignore();
        return;
    }
    m_leaving = true;
    event->accept();
    // Sent only once the close has been accepted.
    emit closedBack();
}
