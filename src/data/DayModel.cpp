/*
 * Holds what the notebook shows: the mode, the date, each counter's text and value, and whether
 * there are unsaved changes. Every setter emits its signal only on a real change. Showing a day,
 * zeros or month totals clears the unsaved flag, while setCount, as the user's own change, sets
 * it.
 */
#include "data/DayModel.h"

DayModel::DayModel(QObject *parent)
    : QObject(parent)
{
    // Each counter starts out showing the text "0".
    m_texts.fill(QStringLiteral("0"));
}

void DayModel::setUnsaved(bool unsaved)
{
    if (m_unsaved == unsaved)
        return;
    m_unsaved = unsaved;
    emit unsavedChanged(unsaved);
}

void DayModel::markSaved()
{
    setUnsaved(false);
}

void DayModel::markChanged()
{
    setUnsaved(true);
}

DayRecord::LineCountTexts DayModel::lineCountTexts() const
{
    return toLineOrder<QString>(m_texts);
}

void DayModel::setCountShown(Counter counter, const QString &text, int value)
{
    // A counter emits countChanged only when its text or its value differs.
    if (m_texts[counter] == text && m_values[counter] == value)
        return;
    m_texts[counter] = text;
    m_values[counter] = value;
    emit countChanged(counter, value);
}

void DayModel::showDay(const QDate &date, const DayRecord::LineCountTexts &texts,
                       const DayRecord::LineCounts &values)
{
    setUnsaved(false);
    const bool modeChanges = m_mode != Mode::Entry;
    const bool dateChanges = m_date != date;
    m_mode = Mode::Entry;
    m_date = date;
    // The mode is emitted before the date, so a listener to dateChanged already sees the new mode.
    if (modeChanges)
        emit modeChanged(m_mode);
    if (dateChanges || modeChanges)
        emit dateChanged(m_date);
    for (Counter counter : AllCounters)
        setCountShown(counter, texts[lineIndexOf(counter)], values[lineIndexOf(counter)]);
}

void DayModel::setCount(Counter counter, int value)
{
    // A text read from the file such as "05", for value 5, differs from "5": picking 5 then marks
    // the day unsaved.
    const QString text = QString::number(value);
    // The count picked again as it stands would only have the file written as it is.
    if (m_texts[counter] == text && m_values[counter] == value)
        return;
    setUnsaved(true);
    setCountShown(counter, text, value);
}

void DayModel::showZeros()
{
    setUnsaved(false);
    for (Counter counter : AllCounters)
        setCountShown(counter, QStringLiteral("0"), 0);
}

void DayModel::showMonthTotals(const QDate &date, const CountTexts &totals)
{
    setUnsaved(false);
    m_mode = Mode::MonthSummary;
    m_date = date;
    // Unlike showDay, this emits mode and date every time, even when they are unchanged.
    emit modeChanged(m_mode);
    emit dateChanged(m_date);
    for (Counter counter : AllCounters)
        setCountShown(counter, totals[counter], 0);
}
