#pragma once

#include <QObject>
#include <QString>

class DataFilePrompts;
class DayModel;
class QWidget;

// The record page's summary state: the selected date's month summed, its totals in
// the day's place on the model, and the report of what they show, ready to copy.
// The page's panels follow the model's mode; the page's next load ends the state.
class SummaryState : public QObject
{
    Q_OBJECT

public:
    SummaryState(QWidget *page, DayModel &day, DataFilePrompts &prompts);

    bool isShown() const;
    // The month's totals of the selected date in place of the day.
    void showTotals();
    // The month's report onto the clipboard, with a word at `panel`; nothing off the
    // summary state.
    void copyReport(QWidget *panel) const;

private:
    QWidget *m_page;
    DayModel &m_day;
    DataFilePrompts &m_prompts;
    QString m_report;
};
