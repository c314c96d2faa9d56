#pragma once

#include "platform/ui/Label.h"

class QDate;
class ReportFile;

// One quiet line on the record page while last month's report is still to be sent:
// no message box, no focus taken, read by a screen reader under its own text.
class ReportReminderLine : public Label
{
    Q_OBJECT

public:
    // Placed in the free band between the navigation bar and the date row; hidden
    // until refreshed.
    explicit ReportReminderLine(QWidget *page);

    // Shown with the due report's line, hidden once that month is marked sent.
    void refresh(const QDate &today, const ReportFile &reports);
};
