#pragma once

#include "data/Counter.h"
#include "data/DayRecord.h"
#include "platform/core/EnumArray.h"

#include <QDate>
#include <QObject>
#include <QString>

// The day the record page edits: the selected date, its six counts and whether they
// changed since the day was shown or saved; in the summary mode, a month's totals in
// their place. The page's panels show it and send the user's changes to it.
class DayModel : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Entry, MonthSummary };
    using CountTexts = EnumArray<Counter, QString, CounterCount>;

    explicit DayModel(QObject *parent = nullptr);

    // In the summary mode, a day of the month summed.
    QDate date() const { return m_date; }
    Mode mode() const { return m_mode; }
    // The number the count's spinner holds; 0 in the summary mode.
    int count(Counter counter) const { return m_values[counter]; }
    // The count as shown and stored: the file's own text until the count is changed;
    // a month's total in the summary mode.
    QString countText(Counter counter) const { return m_texts[counter]; }
    // The texts in the order of a day's line, as a commit stores them.
    DayRecord::LineCountTexts lineCountTexts() const;
    bool isUnsaved() const { return m_unsaved; }

    // A day as read from the file or as stood in for by zeros: nothing of it is unsaved.
    void showDay(const QDate &date, const DayRecord::LineCountTexts &texts, const DayRecord::LineCounts &values);
    // The user changed a count: it reads as its number from now on. The count it
    // already reads is no change.
    void setCount(Counter counter, int value);
    // The day as it stands is in the data file now: nothing of it is unsaved.
    void markSaved();
    // A change the model did not see still asks for a commit: an arrow at a count's
    // end, a save under a new name that failed, a day brought back unsaved.
    void markChanged();
    // After a declined save: every count 0 and nothing unsaved, on the same date.
    void showZeros();
    // The month of `date` summed, its totals in place of the day's counts.
    void showMonthTotals(const QDate &date, const CountTexts &totals);

signals:
    void dateChanged(const QDate &date);
    void countChanged(Counter counter, int value);
    void modeChanged(DayModel::Mode mode);
    void unsavedChanged(bool unsaved);

private:
    void setCountShown(Counter counter, const QString &text, int value);
    void setUnsaved(bool unsaved);

    QDate m_date;
    Mode m_mode = Mode::Entry;
    EnumArray<Counter, int, CounterCount> m_values{};
    CountTexts m_texts;
    bool m_unsaved = false;
};
