#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QObject;
struct Module1;
struct Services;

// "zel設定.ini" beside the executable: the data file last in use and the start page.
namespace AppSettings {

QString settingsFilePath(const QString &appFolder);

// The four lines as stored; empty when the path has no CP932 form.
std::optional<QByteArray> format(const QString &dataFilePath, qint16 startupPage);

// Later lines win; a start page that is not a 16-bit whole number reads as 0.
void parse(const QStringList &lines, QString &dataFilePath, qint16 &startupPage);

} // namespace AppSettings

// Both answer false when the file could not be read or written; the values in
// memory then stay as they were.
bool LoadAppSettings(Module1 &state, const QString &appFolder);
bool SaveAppSettings(const Module1 &state, const QString &appFolder);

// The same save, after something the user did: a failure is told once per run, since
// the data file in use would otherwise be forgotten at the next start without a word.
bool SaveAppSettings(Module1 &state, Services &services, QObject *owner);
