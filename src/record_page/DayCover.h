#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class DateRow;
class DayEntry;
class DayModel;
class NavigationBar;
class QWidget;

// The settings page lying over the day: while it shows, the day's controls and the
// page's commands take neither the focus nor a key, nor a screen reader's press.
// It holds the parts it covers, not the page: the page's window, going down, still
// hides the panel after the page's own part has gone.
class DayCover : public QObject
{
    Q_OBJECT

public:
    DayCover(QWidget *page, DayModel &day, DateRow &dateRow, DayEntry &dayEntry, NavigationBar &bar);

    // The day is covered while `panel` shows.
    void follow(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cover(bool covered);

    DayModel &m_day;
    DateRow &m_dateRow;
    DayEntry &m_dayEntry;
    NavigationBar &m_bar;
    bool m_covered = false;
    QPointer<QWidget> m_panel;
    // The page's parts the settings hid, to be shown again.
    QList<QPointer<QWidget>> m_hidden;
};
