#pragma once

#include <QObject>

class RecordPage;
class QWidget;

// The settings page lying over the day: while it shows, the day's controls and the
// page's commands take neither the focus nor a key, nor a screen reader's press.
class DayCover : public QObject
{
    Q_OBJECT

public:
    explicit DayCover(RecordPage *page);

    // The day is covered while `panel` shows.
    void follow(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cover(bool covered);

    RecordPage *m_page;
};
