#pragma once

#include "data/Counter.h"
#include "data/DayRecord.h"
#include "platform/core/EnumArray.h"

#include <QObject>
#include <QPointF>

class DateRow;
class Label;
class PictureBox;
class PictureButton;
class QWidget;
class SpinBar;
class Surface;
struct NotebookState;
struct YearSummary;

// The day's six counters: captions, value labels, the spinners that hold the values
// and take the keys, the buttons that open the number pad, and the pad itself.
// Enter runs from the date spin through the six spinners; the row holding the focus
// is underlined, and the focus follows the mouse over the labels.
class DayEntry : public QObject
{
    Q_OBJECT

public:
    DayEntry(QWidget *page, NotebookState &state, DateRow &dateRow);

    // The day as stored: each label shows its field's text, each spinner its number.
    void showCounts(const DayRecord::LineCountTexts &texts, const DayRecord::LineCounts &values);
    // What the labels show, in line order, as a commit stores it.
    DayRecord::LineCountTexts countTexts() const;
    // Labels and spinners to 0 after a declined save; the pad closes.
    void showZeros();
    // A month's totals in the labels, its hours and minutes together as "h:mm".
    void showMonthTotals(const YearSummary &summary);

    void togglePad(Counter counter);
    void hidePad();
    void clearRowMarks();
    void markRow(EntryRow row, Counter counter);
    bool isDateRowMarked() const;
    // Hidden in the summary state, when the labels show a month's totals.
    void setEntryControlsVisible(bool visible);
    Counter padTarget() const { return m_padTarget; }

    EnumArray<EntryRow, Label *, EntryRowCount> rowCaptions{};
    EnumArray<Counter, Label *, CounterCount> countLabels{};
    EnumArray<Counter, SpinBar *, CounterCount> countSpins{};
    EnumArray<Counter, PictureButton *, CounterCount> padButtons{};
    PictureBox *padPanel = nullptr;

private:
    void onCountChanged(Counter counter);
    void markRowOf(SpinBar *spin);
    void closeDropDownsOver(SpinBar *spin);
    void focusRowUnderMouse(Label *label);
    void drawPad(Surface &surface, double columnWidth);
    void onPadPressed(QPointF at);

    NotebookState &m_state;
    DateRow &m_dateRow;
    Counter m_padTarget = Counter::Books;
    // While a day is put on screen, the spinners' changes are not the user's.
    bool m_showingDay = false;
};
