// The six counters: spinners, value labels, row marks and the number pad.
#include "record_page/RecordPageForm.h"

#include "data/Module1.h"
#include "platform/ui/BgrColor.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/SpinBar.h"
#include "record_page/InputPad.h"

namespace {
constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 PaleYellow = 0x00C0FFFF;

// One caption row of the day entry; top and captionWidth are twips, as setTwipsGeometry takes
// them.
struct CounterRow
{
    int caption;       // Label1 index
    const char *text;  // its caption
    double top;
    double captionWidth;
};
// Label1 slot 0, the date caption, is built by buildDateRow; these fill slots 1 to 5.
constexpr CounterRow Rows[] = {
    {1, "書籍", 1440, 615}, {2, "冊子", 1920, 615}, {3, "時間", 2400, 615},
    {4, "雑誌", 2880, 615}, {5, "再訪問", 3360, 975},
};

// Where a counter's value label, pad button and spinner lie, in twips; upper is the spinner's
// highest count.
struct Counter
{
    double labelLeft, labelTop, labelWidth;
    double buttonLeft, buttonTop, buttonWidth;
    double spinLeft, spinTop, spinWidth;
    // Passed as the top of the spinner's range, with 0 as the bottom: 23 gives 0 to 23, and 59
    // gives 0 to 59.
    int upper;
};
// By the index shared by value label, pad button and pad target.
constexpr Counter Counters[] = {
    {3240, 1440, 375, 3960, 1440, 285, 3960, 1440, 30, 29},
    {3225, 1920, 375, 3960, 1920, 285, 3960, 1920, 30, 29},
    {3240, 2385, 330, 3600, 2400, 645, 3600, 2400, 30, 23},
    {4440, 2400, 375, 4800, 2400, 645, 4785, 2400, 30, 59},
    {3240, 2880, 375, 3960, 2880, 285, 3945, 2880, 30, 29},
    {3240, 3360, 375, 3960, 3360, 285, 3930, 3360, 0, 29},
};

// Top-left corner, in twips, where the number pad opens for one counter.
struct PadPlace
{
    double left, top;
};
// The caption label of each counter's row; hours and minutes share one.
constexpr int CaptionOf[] = {1, 2, 3, 3, 4, 5};

// Indexed by counter, like Counters: the pad opens just below its row, and to the right for
// minutes.
constexpr PadPlace PadPlaces[] = {{2640, 1680}, {2640, 2160}, {2640, 2640},
                                  {3800, 2640}, {2640, 3120}, {2640, 3600}};

// Mouse tracking makes the label send mouseMove without a button held, which followMouse needs.
void styleEntryLabel(Label *label, const QString &font)
{
    label->setTransparent(true);
    label->setFontName(font);
    label->setFontSize(12);
    label->setFontBold(true);
    label->setForeColor(Yellow);
    label->setMouseTracking(true);
}

// A large change of 1 makes the page keys step by one, as the arrows do.
SpinBar *makeSpin(QWidget *parent, const QString &name, int top, int bottom)
{
    auto *spin = new SpinBar(parent);
    spin->setObjectName(name);
    spin->setRange(top, bottom);
    spin->setSmallChange(1);
    spin->setLargeChange(1);
    return spin;
}
} // namespace

void RecordPageForm::buildDateRow()
{
    auto *caption = new Label(this);
    caption->setObjectName(QStringLiteral("Label1_0"));
    caption->setCaption(QStringLiteral("日付"));
    styleEntryLabel(caption, QStringLiteral("ＭＳ Ｐ明朝"));
    caption->setTwipsGeometry(1920, 720, 615, 255);
    Label1[0] = caption;

    lblDate = new Label(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    styleEntryLabel(lblDate, QStringLiteral("ＭＳ Ｐゴシック"));
    lblDate->setTwipsGeometry(2760, 720, 1575, 255);
    lblDate->setToolTip(QStringLiteral("記録する日付"));
    connect(lblDate, &Label::change, this, &RecordPageForm::lblDate_Change);

    // The date spinner holds no date: its distance from 0 is the number of days to move, and
    // VScroll1_Change puts it back to 0 each time.
    VScroll1 = makeSpin(this, QStringLiteral("VScroll1"), -1000, 1000);
    VScroll1->setValue(0);
    VScroll1->setTwipsGeometry(4320, 720, 285, 255);
    connect(VScroll1, &SpinBar::change, this, &RecordPageForm::VScroll1_Change);

    Command1 = new PictureButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setPicture(QStringLiteral(":/calendar_button.png"));
    Command1->setBackColor(PaleYellow);
    Command1->setToolTip(QStringLiteral("プチカレンダー表示"));
    Command1->setTabStop(false);
    Command1->setTwipsGeometry(4680, 720, 285, 255);
    connect(Command1, &QPushButton::clicked, this, &RecordPageForm::Command1_Click);

    // The calendar box; Command1_Click draws it and shows it, and Picture1_MouseDown reads the day
    // clicked.
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setTwipsGeometry(2640, 960, 2115, 1455);
    Picture1->setBackColor(PaleYellow);
    Picture1->setFontName(QStringLiteral("ＭＳ ゴシック"));
    Picture1->setFontSize(9);
    Picture1->setBorder(true);
    Picture1->hide();
    connect(Picture1, &PictureBox::mouseDown, this,
            [this](int, int, double x, double y) { Picture1_MouseDown(x, y); });
}

void RecordPageForm::buildCounters()
{
    // Label1 is indexed by the caption number, so the five rows fill the slots after the date
    // caption.
    for (const CounterRow &row : Rows) {
        auto *label = new Label(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(row.caption));
        label->setCaption(QString::fromUtf8(row.text));
        styleEntryLabel(label, QStringLiteral("ＭＳ Ｐ明朝"));
        label->setTwipsGeometry(1920, row.top, row.captionWidth, 255);
        Label1[row.caption] = label;
    }

    const QString spinNames[] = {QStringLiteral("VScroll2"), QStringLiteral("VScroll3"),
                                 QStringLiteral("VScroll4"), QStringLiteral("VScroll5"),
                                 QStringLiteral("VScroll6"), QStringLiteral("VScroll7")};
    SpinBar **spins[] = {&VScroll2, &VScroll3, &VScroll4, &VScroll5, &VScroll6, &VScroll7};
    for (int i = 0; i < 6; ++i) {
        const Counter &c = Counters[i];
        auto *value = new Label(this);
        value->setObjectName(QStringLiteral("Label2_%1").arg(i));
        value->setCaption(QStringLiteral("0"));
        styleEntryLabel(value, QStringLiteral("ＭＳ Ｐゴシック"));
        value->setTwipsGeometry(c.labelLeft, c.labelTop, c.labelWidth, 255);
        Label2[i] = value;

        // The spinner hides under its pad button: it holds the value and takes the keys.
        SpinBar *spin = makeSpin(this, spinNames[i], c.upper, 0);
        spin->setValue(0);
        spin->setTwipsGeometry(c.spinLeft, c.spinTop, c.spinWidth, 30);
        *spins[i] = spin;

        auto *button = new PictureButton(this);
        button->setObjectName(QStringLiteral("Command2_%1").arg(i));
        // Hours and minutes get text buttons so that the two buttons on the one row can be told
        // apart.
        if (i == InputPad::Hours || i == InputPad::Minutes) {
            button->setText(i == InputPad::Hours ? QStringLiteral("時間") : QStringLiteral("分"));
            button->setBackColor(Yellow);
        } else {
            button->setPicture(QStringLiteral(":/pad_button.png"));
            button->setBackColor(PaleYellow);
        }
        button->setToolTip(QStringLiteral("入力画面表示"));
        button->setTabStop(false);
        button->setTwipsGeometry(c.buttonLeft, c.buttonTop, c.buttonWidth, 255);
        Command2[i] = button;
    }

    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The pad starts three rows high; draw_rutin makes it six for minutes and HideInputPad brings
    // it back.
    Picture2->setTwipsGeometry(2640, 1680, 2835, InputPad::ThreeRowsHeight);
    Picture2->setBackColor(PaleYellow);
    Picture2->setForeColor(BgrColor::WindowText);
    Picture2->setFontName(QStringLiteral("ＭＳ ゴシック"));
    Picture2->setFontSize(9);
    Picture2->hide();

    // Tab runs from the date through the six counters in screen order.
    setTabOrder(VScroll1, VScroll2);
    setTabOrder(VScroll2, VScroll3);
    setTabOrder(VScroll3, VScroll4);
    setTabOrder(VScroll4, VScroll5);
    setTabOrder(VScroll5, VScroll6);
    setTabOrder(VScroll6, VScroll7);
    // The calendar and pad were made before later controls and would lie under them; raising
    // Picture2 last puts the pad over the calendar.
    Picture1->raise();
    Picture2->raise();
}

// Maps a counter index 0 to 5 to its spinner; the index is not checked.
SpinBar *RecordPageForm::counterSpin(int index) const
{
    const std::array<SpinBar *, 6> spins{VScroll2, VScroll3, VScroll4, VScroll5, VScroll6, VScroll7};
    return spins[index];
}

void RecordPageForm::connectDayEntry()
{
    const std::array<SpinBar *, 7> chain{VScroll1, VScroll2, VScroll3, VScroll4,
                                         VScroll5, VScroll6, VScroll7};
    // The modulo wraps Enter on the last counter back to the date spinner.
    for (size_t i = 0; i < chain.size(); ++i) {
        SpinBar *spin = chain[i];
        SpinBar *next = chain[(i + 1) % chain.size()];
        // A direct connection is needed because the handler writes keyAscii by reference: setting
        // it to 0 swallows Enter before the spinner acts on it.
        connect(spin, &SpinBar::keyPress, this, [next](int &keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                next->setFocus();
            }
        }, Qt::DirectConnection);
        connect(spin, &SpinBar::gotFocus, this, [this, spin] { counterGotFocus(spin); });
    }
    for (int i = 0; i < 6; ++i) {
        // Each spinner's change goes to counterChanged with its own index, which copies the count
        // to the label.
        connect(counterSpin(i), &SpinBar::change, this, [this, i] { counterChanged(i); });
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    connect(lblDate, &Label::mouseMove, this, [this] { followMouse(lblDate); });
    for (Label *label : Label1)
        connect(label, &Label::mouseMove, this, [this, label] { followMouse(label); });
    for (Label *label : Label2)
        connect(label, &Label::mouseMove, this, [this, label] { followMouse(label); });
    connect(Picture2, &PictureBox::mouseDown, this,
            [this](int, int, double x, double y) { Picture2_MouseDown(x, y); });
}

// While ShowDayRecord or showUnsavedCountsAsZero set m_showingDay, the spinners change without the
// day being marked as changed.
void RecordPageForm::counterChanged(int index)
{
    Label2[index]->setCaption(QString::number(counterSpin(index)->value()));
    // Home, End and the page keys change a count as the arrows do; a change that
    // is not marked would be lost when the day is left.
    if (!m_showingDay)
        m_state.DayChanged = true;
}

// An underline marks the row being edited; the date row is marked through Label1[0].
void RecordPageForm::clearRowMarks()
{
    for (Label *label : Label1)
        label->setFontUnderline(false);
    for (Label *label : Label2)
        label->setFontUnderline(false);
}

void RecordPageForm::counterGotFocus(SpinBar *spin)
{
    clearRowMarks();
    // Focus on the date spinner marks only the date caption.
    if (spin == VScroll1) {
        Label1[0]->setFontUnderline(true);
        return;
    }
    for (int i = 0; i < 6; ++i) {
        if (counterSpin(i) != spin)
            continue;
        // With Command1 hidden the page shows a month's totals, and the return-visits row takes no
        // mark.
        if (i == InputPad::ReturnVisits && Command1->isHidden())
            return;
        // Hours and minutes both underline caption 3, each with its own value label.
        Label1[CaptionOf[i]]->setFontUnderline(true);
        Label2[i]->setFontUnderline(true);
    }
}

void RecordPageForm::followMouse(Label *label)
{
    // In the summary state, hovering moves no focus.
    if (Command1->isHidden())
        return;
    struct Follow
    {
        Label *under;
        SpinBar *spin;
        // When this label is already underlined, the row is marked and hovering leaves the focus
        // where it is.
        Label *unlessUnderlined; // null: always moves
    };
    // The hours caption, Label1[3], always focuses hours; each time label refocuses its own
    // spinner only while it is not underlined.
    const Follow table[] = {
        {lblDate, VScroll1, Label1[0]},    {Label1[0], VScroll1, nullptr},
        {Label1[1], VScroll2, Label2[0]},  {Label2[0], VScroll2, Label1[1]},
        {Label1[2], VScroll3, Label2[1]},  {Label2[1], VScroll3, Label1[2]},
        {Label1[3], VScroll4, nullptr},    {Label2[2], VScroll4, Label2[2]},
        {Label2[3], VScroll5, Label2[3]},  {Label1[4], VScroll6, Label2[4]},
        {Label2[4], VScroll6, Label1[4]},  {Label1[5], VScroll7, Label2[5]},
        {Label2[5], VScroll7, Label1[5]},
    };
    for (const Follow &row : table) {
        if (row.under != label)
            continue;
        if (row.unlessUnderlined && row.unlessUnderlined->fontUnderline())
            return;
        // Focus is given only when missing, since gaining focus runs counterGotFocus, which clears
        // and redraws the marks.
        if (!row.spin->hasFocus())
            row.spin->setFocus();
        return;
    }
}

// Clicking a pad button opens the pad under that counter, or closes it when it is already open.
void RecordPageForm::Command2_Click(int index)
{
    m_padTarget = qint16(index);
    // The pad is drawn for the new target before its visibility is checked; HideInputPad clears it
    // again if this click closes it.
    draw_rutin(*Picture2, 280);
    for (Label *label : Label1)
        label->setFontUnderline(false);
    // Of the value labels, only those for hours and minutes are cleared here, as only those are
    // marked below.
    Label2[2]->setFontUnderline(false);
    Label2[3]->setFontUnderline(false);

    Picture2->setTwipsLeft(PadPlaces[index].left);
    Picture2->setTwipsTop(PadPlaces[index].top);
    Label1[CaptionOf[index]]->setFontUnderline(true);
    // Only hours and minutes underline their values, since the two share one caption.
    if (index == InputPad::Hours || index == InputPad::Minutes)
        Label2[index]->setFontUnderline(true);
    counterSpin(index)->setFocus();

    if (Picture1->isVisible())
        Picture1->hide();
    if (Picture2->isVisible())
        HideInputPad();
    else
        Picture2->show();
}

// The minutes pad needs six rows for 0 to 59; every other target keeps the three-row height.
void RecordPageForm::draw_rutin(Surface &surface, double w)
{
    if (m_padTarget == InputPad::Minutes)
        Picture2->setTwipsHeight(InputPad::SixRowsHeight);
    InputPad::draw(surface, w, m_padTarget);
}

void RecordPageForm::Picture2_MouseDown(double x, double y)
{
    // numberAt gives a negative number for a click that hits no number, and the pad then stays
    // open.
    const int n = InputPad::numberAt(x, y, m_padTarget);
    if (n < 0)
        return;
    // Setting the spinner also fires counterChanged.
    counterSpin(m_padTarget)->setValue(n);
    Label2[m_padTarget]->setCaption(QString::number(n));
    HideInputPad();
    // The day is marked here too, so a pick is kept even if the spinner already held that value.
    m_state.DayChanged = true;
}

// Clearing the drawing and restoring three rows lets the next Command2_Click start from a blank
// three-row pad.
void RecordPageForm::HideInputPad()
{
    Picture2->hide();
    Picture2->clear();
    Picture2->setTwipsHeight(InputPad::ThreeRowsHeight);
}

void RecordPageForm::showUnsavedCountsAsZero()
{
    // The spinners follow, so that the next key counts on from what is shown.
    m_showingDay = true;
    for (int i = 0; i < 6; ++i) {
        Label2[i]->setCaption(QStringLiteral("0"));
        counterSpin(i)->setValue(0);
    }
    m_showingDay = false;
    if (Picture2->isVisible())
        HideInputPad();
}
