#pragma once

#include "platform/core/FileResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct NotebookState;

// The page a run opens with; a stored value may lie outside these.
enum class StartPage { Cover = 0, RecordPage = 1, Contents = 2, ReturnVisits = 3 };

// The start page a stored value names, or none (the cover then shows).
std::optional<StartPage> startPageFrom(qint16 stored);

// "zel設定.ini" beside the executable: the data file last in use and the start page.
namespace AppSettings {

inline const QString AppSettingsFileName = QStringLiteral("zel設定.ini");
inline const QString DataFilePathKey = QStringLiteral("s201=");
inline const QString StartPageKey = QStringLiteral("i116=");

// Whether the path can be stored on its line so that it reads back as the very same
// path: no line end, and CP932 bytes that decode to this text.
bool canStorePath(const QString &path);

// The four lines as stored; empty when the path cannot be stored.
std::optional<QByteArray> format(const QString &dataFilePath, qint16 startupPage);

// Later lines win; a start page that is not a 16-bit whole number reads as 0.
void parse(const QStringList &lines, QString &dataFilePath, qint16 &startupPage);

} // namespace AppSettings

QString appSettingsPath(const QString &appFolder);

// Both fail when the file could not be read or written; the values in memory then
// stay as they were.
bool loadAppSettings(NotebookState &state, const QString &appFolder);
FileResult saveAppSettings(const NotebookState &state, const QString &appFolder);
// The start page alone, as stored: the data file in use stays as memory holds it.
void loadStoredStartPage(NotebookState &state, const QString &appFolder);

