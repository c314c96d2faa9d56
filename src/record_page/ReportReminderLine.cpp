#include "record_page/ReportReminderLine.h"

#include "data/ReportReminder.h"
#include "platform/ui/Colors.h"

ReportReminderLine::ReportReminderLine(QWidget *page)
    : Label(page)
{
    setObjectName(QStringLiteral("reportReminderLine"));
    setTransparent(true);
    setFontFace(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    setForeColor(Colors::Yellow);
    // Under the navigation bar's band and above the entries' frame, which starts at 600.
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTwipsGeometry(240, 390, 6375, 210);
    // Another system's wider face is drawn narrower rather than cut off.
    setShrinkToFit(true);
    // A reminder, not a control: the keys go on to the day's entries.
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ReportReminderLine::refresh(const QDate &today, const ReportFile &reports)
{
    const QString line = dueReportLine(today, reports).value_or(QString());
    setCaption(line);
    setAccessibleName(line);
    setVisible(!line.isEmpty());
}
