/*
 * Builds the record page's counter area from two layout tables: a caption per entry row, then per
 * counter a value label, a hidden spinner that holds the value, and a button that opens the one
 * number pad shared by all counters. The model is the source of each count. Its countChanged
 * updates label and spinner, and the user's spinner steps, pad clicks and keyed pad choices all go
 * back through DayModel::setCount. Focus moves along an Enter chain from the date spin through the
 * counters, with a frame and underlines marking the row that has the keys. A mode change to the
 * month summary closes the pad, hides spinners and buttons, and widens the labels for totals.
 */
#include "record_page/DayEntry.h"

#include "data/DayModel.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"
#include "record_page/DateRow.h"
#include "record_page/NumberPad.h"
#include "record_page/PadKeys.h"

#include <QGuiApplication>
#include <QWidget>

namespace {
// Each caption is placed by the constructor at left 1920 and height 255, so only its top and width
// vary here.
struct CaptionLayout
{
    EntryRow row;
    const char *name;
    const char *text;
    double top, width;
};
// From Books down the rows stand 480 apart (1440, 1920, … 3360); the Time row's caption serves
// both hours and minutes.
constexpr CaptionLayout CaptionLayouts[] = {
    {EntryRow::Date, "rowCaption_date", "日付", 720, 615},
    {EntryRow::Books, "rowCaption_books", "書籍", 1440, 615},
    {EntryRow::Brochures, "rowCaption_brochures", "冊子", 1920, 615},
    {EntryRow::Time, "rowCaption_time", "時間", 2400, 615},
    {EntryRow::Magazines, "rowCaption_magazines", "雑誌", 2880, 615},
    {EntryRow::ReturnVisits, "rowCaption_returnVisits", "再訪問", 3360, 975},
};

// Where each counter's parts sit, in twips.
struct CounterLayout
{
    const char *name; // the enumerator, as object names end
    const char *caption; // what a screen reader calls it
    double labelLeft, labelTop, labelWidth;
    double buttonLeft, buttonTop, buttonWidth;
    double spinLeft, spinTop, spinWidth;
    // Where togglePad moves the shared pad's top-left corner when it opens for this counter.
    double padLeft, padTop;
};
// In Counter order.
constexpr CounterLayout CounterLayouts[] = {
    {"books", "書籍", 3240, 1440, 375, 3960, 1440, 285, 3960, 1440, 30, 2640, 1680},
    {"brochures", "冊子", 3225, 1920, 375, 3960, 1920, 285, 3960, 1920, 30, 2640, 2160},
    {"hours", "時間", 3240, 2385, 330, 3600, 2400, 645, 3600, 2400, 30, 2640, 2640},
    {"minutes", "分", 4440, 2400, 375, 4800, 2400, 645, 4785, 2400, 30, 3800, 2640},
    {"magazines", "雑誌", 3240, 2880, 375, 3960, 2880, 285, 3945, 2880, 30, 2640, 3120},
    {"returnVisits", "再訪問", 3240, 3360, 375, 3960, 3360, 285, 3930, 3360, 0, 2640, 3600},
};

// Replaces every counter label's own width while the month summary shows.
constexpr double SummaryLabelWidth = 1650;

// Indexes by the enumerator's value, so CounterLayouts must list the counters in the same order as
// Counter.
const CounterLayout &layoutOf(Counter counter)
{
    return CounterLayouts[static_cast<std::size_t>(counter)];
}

// Mouse tracking lets move events reach the label with no button held; the constructor relies on
// its mouseMove to let the focus follow the mouse.
Label *makeEntryLabel(QWidget *page, const QString &name, const QString &font)
{
    auto *label = new Label(page);
    label->setObjectName(name);
    label->setTransparent(true);
    label->setFontFace(font, 12);
    label->setFontBold(true);
    label->setForeColor(Colors::Yellow);
    label->setMouseTracking(true);
    return label;
}

// Hours and minutes share the Time row, so their buttons carry the unit as text and togglePad
// underlines their own labels as well as the caption.
bool hasTimeCaption(Counter counter)
{
    return counter == Counter::Hours || counter == Counter::Minutes;
}
} // namespace

DayEntry::DayEntry(QWidget *page, DayModel &day, DateRow &dateRow)
    : QObject(page)
    , m_day(day)
    , m_dateRow(dateRow)
{
    setObjectName(QStringLiteral("dayEntry"));
    // One caption per entry in CaptionLayouts, kept in rowCaptions by row.
    for (const CaptionLayout &layout : CaptionLayouts) {
        Label *caption = makeEntryLabel(page, QLatin1String(layout.name), QStringLiteral("ＭＳ Ｐ明朝"));
        caption->setCaption(QString::fromUtf8(layout.text));
        caption->setTwipsGeometry(1920, layout.top, layout.width, 255);
        rowCaptions[layout.row] = caption;
    }

    for (Counter counter : AllCounters) {
        const CounterLayout &c = layoutOf(counter);
        const QString suffix = QLatin1String(c.name);
        Label *value = makeEntryLabel(page, QStringLiteral("countLabel_") + suffix, QStringLiteral("ＭＳ Ｐゴシック"));
        value->setCaption(QStringLiteral("0"));
        value->setTwipsGeometry(c.labelLeft, c.labelTop, c.labelWidth, 255);
        countLabels[counter] = value;

        // The spinner hides under its pad button: it holds the value and takes the keys.
        auto *spin = new SpinBar(page);
        spin->setObjectName(QStringLiteral("countSpin_") + suffix);
        // The limit for each counter comes from upperLimitOf, and every spinner starts at 0 like
        // its label's "0".
        spin->setRange(upperLimitOf(counter), 0);
        spin->setValue(0);
        spin->setTwipsGeometry(c.spinLeft, c.spinTop, c.spinWidth, 30);
        const QString caption = QString::fromUtf8(c.caption);
        spin->setAccessibleName(caption);
        spin->setAccessibleDescription(QStringLiteral("スペースで入力画面表示"));
        // Links the spinner to its label; the focus frame later surrounds spin->valueLabel(), not
        // the hidden spinner.
        spin->setValueLabel(value);
        countSpins[counter] = spin;

        auto *button = new PictureButton(page);
        button->setObjectName(QStringLiteral("padButton_") + suffix);
        // Time buttons show their unit on yellow; the others show the pad picture on pale yellow.
        if (hasTimeCaption(counter)) {
            button->setText(counter == Counter::Hours ? QStringLiteral("時間") : QStringLiteral("分"));
            button->setBackColor(Colors::Yellow);
        } else {
            button->setPicture(QStringLiteral(":/pad_button.png"));
            button->setBackColor(Colors::PaleYellow);
        }
        button->setToolTip(QStringLiteral("入力画面表示"));
        button->setAccessibleName(caption + QStringLiteral("の入力画面"));
        button->setAccessibleDescription(caption + QStringLiteral("の入力画面表示"));
        // The buttons stay out of the Tab chain: the keyboard reaches a counter through its
        // spinner, where Space opens the pad via openPadFor.
        button->setTabStop(false);
        button->setTwipsGeometry(c.buttonLeft, c.buttonTop, c.buttonWidth, 255);
        padButtons[counter] = button;

        // Each lambda captures its own counter by value, so one slot serves all six spinners and
        // buttons.
        connect(spin, &SpinBar::change, this, [this, counter] { onSpinMoved(counter); });
        connect(button, &QPushButton::clicked, this, [this, counter] { togglePad(counter); });
    }

    // One pad for all six counters; m_padTarget says whose numbers it shows and which count a
    // choice sets.
    padPanel = new PictureBox(page);
    padPanel->setObjectName(QStringLiteral("padPanel"));
    // Starts at three rows high; drawPad sets the target's own height and hidePad sets three rows
    // again.
    padPanel->setTwipsGeometry(2640, 1680, 2835, NumberPad::ThreeRowsHeight);
    padPanel->setBackColor(Colors::PaleYellow);
    padPanel->setForeColor(QGuiApplication::palette().color(QPalette::Text));
    padPanel->setFontName(QStringLiteral("ＭＳ ゴシック"));
    // Small enough that the tenth column, " 29" included, stays inside the pad.
    padPanel->setFontSize(8);
    padPanel->hide();
    connect(padPanel, &PictureBox::mouseDown, this, &DayEntry::onPadPressed);
    m_padKeys = new PadKeys(padPanel);
    // The pad is hidden before the count is set; the model's countChanged then updates the label
    // and spinner through showCount.
    connect(m_padKeys, &PadKeys::chosen, this, [this](int number) {
        hidePad();
        m_day.setCount(m_padTarget, number);
    });
    connect(m_padKeys, &PadKeys::cancelled, this, &DayEntry::hidePad);
    // The keys go back to the counter the pad belongs to, not on along the chain.
    connect(m_padKeys, &PadKeys::hiddenWithFocus, this, [this] { countSpins[m_padTarget]->setFocus(); });

    // The Enter chain: the date spin, then the counters in page order, round again.
    QList<SpinBar *> chain{m_dateRow.dateSpin};
    for (Counter counter : AllCounters)
        chain.append(countSpins[counter]);
    // With the date spin and six counters the chain holds 7, so index 6 (return visits) wraps to 0
    // and Enter there goes back to the date spin.
    for (qsizetype i = 0; i < chain.size(); ++i) {
        SpinBar *spin = chain[i];
        SpinBar *next = chain[(i + 1) % chain.size()];
        connect(spin, &SpinBar::returnPressed, next, [next] { next->setFocus(); });
        // Whatever spinner takes the focus first gets any calendar or pad that lies over it
        // closed, then its row underlined.
        connect(spin, &SpinBar::gotFocus, this, [this, spin] {
            closeDropDownsOver(spin);
            markRowOf(spin);
        });
        // Tab order is set only between neighbours, so unlike Enter it does not wrap round.
        if (i > 0)
            QWidget::setTabOrder(chain[i - 1], spin);
    }

    focusFrame = new FocusFrame(page, Colors::Yellow);
    for (qsizetype i = 0; i < chain.size(); ++i) {
        SpinBar *spin = chain[i];
        connect(spin, &SpinBar::gotFocus, focusFrame, [this, spin] { focusFrame->surround(spin->valueLabel()); });
        connect(spin, &SpinBar::lostFocus, focusFrame, &QWidget::hide);
    }

    QList<Label *> followed{m_dateRow.dateLabel};
    followed.append(QList<Label *>(rowCaptions.begin(), rowCaptions.end()));
    followed.append(QList<Label *>(countLabels.begin(), countLabels.end()));
    for (Label *label : followed)
        connect(label, &Label::mouseMove, this, [this, label] { focusRowUnderMouse(label); });

    // Raised last, the pad lies above the calendar and every counter control it may cover.
    m_dateRow.raiseCalendar();
    padPanel->raise();

    connect(&m_day, &DayModel::countChanged, this, &DayEntry::showCount);
    // The accessible names depend on the mode, so every counter is renamed on each mode change,
    // not just on a count change.
    connect(&m_day, &DayModel::modeChanged, this, [this](DayModel::Mode mode) {
        if (mode == DayModel::Mode::MonthSummary)
            hidePad(); // a month's totals take no count from a pad
        setEntryControlsVisible(mode == DayModel::Mode::Entry);
        for (Counter counter : AllCounters)
            nameTotal(counter);
    });
    connect(&m_dateRow, &DateRow::padMustClose, this, [this] {
        if (padPanel->isVisible())
            hidePad();
    });
    // Counter::Books is only a filler here: markRow ignores the counter for the Date row.
    connect(&m_dateRow, &DateRow::calendarToggling, this, [this] {
        clearRowMarks();
        markRow(EntryRow::Date, Counter::Books);
    });
}

// Setting the spinner may call onSpinMoved back; its equality check keeps that from writing the
// same count to the model again.
void DayEntry::showCount(Counter counter, int value)
{
    countLabels[counter]->setCaption(m_day.countText(counter));
    countSpins[counter]->setValue(value);
    nameTotal(counter);
}

void DayEntry::nameTotal(Counter counter)
{
    // A month's total is read with its caption ("書籍 3"); a day's count is read
    // through its spinner, which has the caption.
    const QString total = m_day.countText(counter);
    // An empty total, or any day in entry mode, clears the label's name so the spinner's caption
    // is read instead.
    const bool summary = m_day.mode() == DayModel::Mode::MonthSummary && !total.isEmpty();
    countLabels[counter]->setAccessibleName(summary ? countSpins[counter]->accessibleName() + u' ' + total
                                                    : QString());
}

void DayEntry::onSpinMoved(Counter counter)
{
    // The spinner following the model moves too; only the user's own step differs.
    const int value = countSpins[counter]->value();
    if (value != m_day.count(counter))
        m_day.setCount(counter, value);
}

void DayEntry::clearRowMarks()
{
    m_markedRow.reset();
    for (Label *label : rowCaptions)
        label->setFontUnderline(false);
    for (Label *label : countLabels)
        label->setFontUnderline(false);
}

void DayEntry::markRow(EntryRow row, Counter counter)
{
    m_markedRow = row;
    rowCaptions[row]->setFontUnderline(true);
    // The Date row has no counter label, so `counter` is unused for it.
    if (row != EntryRow::Date)
        countLabels[counter]->setFontUnderline(true);
}

bool DayEntry::isDateRowMarked() const
{
    return m_markedRow == EntryRow::Date;
}

void DayEntry::markRowOf(SpinBar *spin)
{
    clearRowMarks();
    // The date spin gets only the Date row's marks, as in the calendarToggling handler.
    if (spin == m_dateRow.dateSpin) {
        markRow(EntryRow::Date, Counter::Books);
        return;
    }
    for (Counter counter : AllCounters) {
        if (countSpins[counter] != spin)
            continue;
        // The summary state leaves the last row unmarked.
        if (counter == Counter::ReturnVisits && m_day.mode() == DayModel::Mode::MonthSummary)
            return;
        markRow(rowOf(counter), counter);
    }
}

// The pad stays open when `spin` is its own target, since the pad then belongs to the focused
// counter.
void DayEntry::closeDropDownsOver(SpinBar *spin)
{
    // A key reaches the spinner that has the focus: it must not lie under the calendar
    // or another counter's pad, where its count would change unseen.
    const auto covers = [spin](QWidget *panel) {
        // Both geometries are in the page's coordinates, as all these widgets share the page as
        // parent.
        return panel->isVisible() && panel->geometry().intersects(spin->geometry());
    };
    if (spin != m_dateRow.dateSpin && covers(m_dateRow.calendarPanel))
        m_dateRow.hideCalendar();
    if (spin != countSpins[m_padTarget] && covers(padPanel))
        hidePad();
}

void DayEntry::focusRowUnderMouse(Label *label)
{
    if (m_day.mode() == DayModel::Mode::MonthSummary)
        return;
    // Maps each hovered label to the spinner that should take the focus.
    struct Follow
    {
        Label *under;
        SpinBar *spin;
        Label *unlessUnderlined; // null: always moves
    };
    const Follow table[] = {
        {m_dateRow.dateLabel, m_dateRow.dateSpin, rowCaptions[EntryRow::Date]},
        {rowCaptions[EntryRow::Date], m_dateRow.dateSpin, nullptr},
        {rowCaptions[EntryRow::Books], countSpins[Counter::Books], countLabels[Counter::Books]},
        {countLabels[Counter::Books], countSpins[Counter::Books], rowCaptions[EntryRow::Books]},
        {rowCaptions[EntryRow::Brochures], countSpins[Counter::Brochures], countLabels[Counter::Brochures]},
        {countLabels[Counter::Brochures], countSpins[Counter::Brochures], rowCaptions[EntryRow::Brochures]},
        {rowCaptions[EntryRow::Time], countSpins[Counter::Hours], nullptr},
        {countLabels[Counter::Hours], countSpins[Counter::Hours], countLabels[Counter::Hours]},
        {countLabels[Counter::Minutes], countSpins[Counter::Minutes], countLabels[Counter::Minutes]},
        {rowCaptions[EntryRow::Magazines], countSpins[Counter::Magazines], countLabels[Counter::Magazines]},
        {countLabels[Counter::Magazines], countSpins[Counter::Magazines], rowCaptions[EntryRow::Magazines]},
        {rowCaptions[EntryRow::ReturnVisits], countSpins[Counter::ReturnVisits], countLabels[Counter::ReturnVisits]},
        {countLabels[Counter::ReturnVisits], countSpins[Counter::ReturnVisits], rowCaptions[EntryRow::ReturnVisits]},
    };
    for (const Follow &row : table) {
        if (row.under != label)
            continue;
        // An underline here means the row is already marked; e.g. over the Books caption while the
        // Books label is underlined, the focus is left where it is.
        if (row.unlessUnderlined && row.unlessUnderlined->fontUnderline())
            return;
        if (!row.spin->hasFocus())
            row.spin->setFocus();
        return;
    }
}

// The pad is redrawn and retargeted before the show-or-hide choice, so a click on any button while
// the pad is open, for this counter or another, closes it.
void DayEntry::togglePad(Counter counter)
{
    m_padTarget = counter;
    drawPad(*padPanel, NumberPad::CellWidth);
    m_padKeys->offer(counter);
    for (Label *label : rowCaptions)
        label->setFontUnderline(false);
    // The non-time counter labels keep their underline; only the captions and the two time labels
    // are cleared.
    countLabels[Counter::Hours]->setFontUnderline(false);
    countLabels[Counter::Minutes]->setFontUnderline(false);

    const CounterLayout &c = layoutOf(counter);
    padPanel->setTwipsLeft(c.padLeft);
    padPanel->setTwipsTop(c.padTop);
    m_markedRow = rowOf(counter);
    rowCaptions[rowOf(counter)]->setFontUnderline(true);
    if (hasTimeCaption(counter))
        countLabels[counter]->setFontUnderline(true);
    countSpins[counter]->setFocus();

    // The calendar and the pad never show together.
    m_dateRow.hideCalendar();
    if (padPanel->isVisible())
        hidePad();
    else
        padPanel->show();
}

void DayEntry::openPadByKey(Counter counter)
{
    // A pad the mouse opened for this counter only takes the keyboard.
    if (padPanel->isHidden() || m_padTarget != counter) {
        if (padPanel->isVisible())
            hidePad();
        togglePad(counter);
    }
    // The frame starts on the counter's current count.
    m_padKeys->frame(counter, m_day.count(counter));
    padPanel->setFocus();
}

bool DayEntry::openPadFor(const QWidget *focus)
{
    for (Counter counter : AllCounters) {
        if (focus == countSpins[counter]) {
            openPadByKey(counter);
            return true;
        }
    }
    return false;
}

bool DayEntry::holdsFocusInDropDown(const QWidget *focus) const
{
    return focus && focus == padPanel;
}

void DayEntry::drawPad(Surface &surface, double columnWidth)
{
    // The height follows the target counter before drawing, as counters may need different numbers
    // of rows.
    padPanel->setTwipsHeight(NumberPad::heightFor(m_padTarget));
    NumberPad::drawNumbers(surface, columnWidth, m_padTarget);
}

void DayEntry::onPadPressed(QPointF at)
{
    // A negative number means the press fell outside every number, and the pad stays open.
    const int n = NumberPad::numberAt(at.x(), at.y(), m_padTarget);
    if (n < 0)
        return;
    m_day.setCount(m_padTarget, n);
    hidePad();
}

void DayEntry::hidePad()
{
    padPanel->hide();
    // The drawing is cleared so the next togglePad starts on a blank pad for whatever counter it
    // targets.
    padPanel->clear();
    padPanel->setTwipsHeight(NumberPad::ThreeRowsHeight);
}

void DayEntry::setEntryControlsVisible(bool visible)
{
    for (Counter counter : AllCounters) {
        padButtons[counter]->setVisible(visible);
        countSpins[counter]->setVisible(visible);
    }
    // In the summary state the labels carry a month's totals, up to "-32768" and the
    // hours label's "h:mm" of the largest; nothing stands to their right then.
    for (Counter counter : AllCounters)
        countLabels[counter]->setTwipsWidth(visible ? layoutOf(counter).labelWidth : SummaryLabelWidth);
}

// Captions and labels stay enabled; only what takes a key or click is switched.
void DayEntry::setControlsEnabled(bool enabled)
{
    for (Counter counter : AllCounters) {
        countSpins[counter]->setEnabled(enabled);
        padButtons[counter]->setEnabled(enabled);
    }
    padPanel->setEnabled(enabled);
}
