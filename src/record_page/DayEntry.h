#pragma once

#include "data/Counter.h"
#include "data/DayRecord.h"
#include "platform/core/EnumArray.h"

#include <QObject>
#include <QPointF>
#include <optional>

class DateRow;
class DayModel;
class FocusFrame;
class Label;
class PadKeys;
class PictureBox;
class PictureButton;
class QWidget;
class SpinBar;
class Surface;

// The day's six counters: captions, value labels, the spinners that hold the values
// and take the keys, the buttons that open the number pad, and the pad itself. They
// show the day model and send the user's changes to it. Enter runs from the date
// spin through the six spinners; the row holding the focus is underlined, and the
// focus follows the mouse over the labels.
class DayEntry : public QObject
{
    Q_OBJECT

public:
    DayEntry(QWidget *page, DayModel &day, DateRow &dateRow);

    void togglePad(Counter counter);
    // Opens the counter's pad with the keyboard in it: the arrows move a frame over
    // the numbers, Enter chooses the number framed, Esc closes.
    void openPadByKey(Counter counter);
    void hidePad();
    // Space on a counter's spinner: its pad opened by key. False when `focus` is on none.
    bool openPadFor(const QWidget *focus);
    // The open pad holds the keyboard.
    bool holdsFocusInDropDown(const QWidget *focus) const;
    void clearRowMarks();
    void markRow(EntryRow row, Counter counter);
    bool isDateRowMarked() const;
    // The spinners, pad buttons and pad take no key or click while off.
    void setControlsEnabled(bool enabled);
    Counter padTarget() const { return m_padTarget; }

    EnumArray<EntryRow, Label *, EntryRowCount> rowCaptions{};
    EnumArray<Counter, Label *, CounterCount> countLabels{};
    EnumArray<Counter, SpinBar *, CounterCount> countSpins{};
    EnumArray<Counter, PictureButton *, CounterCount> padButtons{};
    PictureBox *padPanel = nullptr;
    // Shows which row the keys work on: the spinners lie hidden under the buttons.
    FocusFrame *focusFrame = nullptr;

private:
    void nameTotal(Counter counter);
    void showCount(Counter counter, int value);
    void onSpinMoved(Counter counter);
    // Hidden in the summary state, when the labels show a month's totals.
    void setEntryControlsVisible(bool visible);
    void markRowOf(SpinBar *spin);
    void closeDropDownsOver(SpinBar *spin);
    void focusRowUnderMouse(Label *label);
    void drawPad(Surface &surface, double columnWidth);
    void onPadPressed(QPointF at);

    DayModel &m_day;
    DateRow &m_dateRow;
    Counter m_padTarget = Counter::Books;
    // The row the keys work on, which its captions show underlined.
    std::optional<EntryRow> m_markedRow;
    PadKeys *m_padKeys = nullptr;
};
