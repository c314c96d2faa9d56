#pragma once

#include <QString>
#include <functional>

class QWidget;

// A text to paste elsewhere: Ctrl+C on the window, or the context menu of a panel.
namespace ReportCopy {

inline const QString MenuText = QStringLiteral("この月の報告をコピー");

// The menu shows only while `offered` answers true, when given.
void offer(QWidget *window, QWidget *panel, std::function<void()> copy, std::function<bool()> offered = {});

// Onto the clipboard, with a short word at the panel that it is there.
void copy(QWidget *panel, const QString &text);

} // namespace ReportCopy
