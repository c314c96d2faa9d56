/*
 * Reads and writes the settings file in the application folder, which holds the data file last
 * used and the start page as CP932 text: two bracketed headings, each followed by one key line,
 * with CR LF line ends. format refuses a path that would not read back the same. parse reads the
 * lines in order, so a later key line overrides an earlier one. loadAppSettings first writes the
 * file from memory when it is missing and then reads it into the state; loadStoredStartPage reads
 * only the start page.
 */
#include "data/AppSettings.h"

#include "data/NotebookState.h"
#include "platform/core/AppFolder.h"
#include "platform/core/Cp932.h"
#include "platform/core/NumericText.h"
#include "platform/core/TextFile.h"


std::optional<StartPage> startPageFrom(qint16 stored)
{
    // The value is range-checked before the cast: 3 gives ReturnVisits, while 4 or -1 give none.
    if (stored < qint16(StartPage::Cover) || stored > qint16(StartPage::ReturnVisits))
        return std::nullopt;
    return StartPage(stored);
}

namespace AppSettings {

bool canStorePath(const QString &path)
{
    // A line end would cut the stored line short: the next start would open no file.
    return !path.contains(u'\r') && !path.contains(u'\n') && Cp932::encodeExactly(path);
}

std::optional<QByteArray> format(const QString &dataFilePath, qint16 startupPage)
{
    if (!canStorePath(dataFilePath))
        return std::nullopt;
    // Each heading is followed by its key line: the path exactly as it is, then the start page
    // written as a number.
    const QString text = QStringLiteral("[前回使用データーのパス]\r\n")
                         + DataFilePathKey + dataFilePath + QStringLiteral("\r\n")
                         + QStringLiteral("[初期起動画面]\r\n")
                         + StartPageKey + NumericText::numberForm(startupPage)
                         + QStringLiteral("\r\n");
    return Cp932::encode(text);
}

void parse(const QStringList &lines, QString &dataFilePath, qint16 &startupPage)
{
    for (const QString &line : lines) {
        // Heading lines are skipped and lines with neither key are ignored; each value runs to the
        // end of its line.
        if (line.startsWith(u'['))
            continue;
        if (line.startsWith(DataFilePathKey))
            dataFilePath = line.mid(DataFilePathKey.size());
        else if (line.startsWith(StartPageKey))
            startupPage = NumericText::readInt16(QStringView(line).mid(StartPageKey.size())).value_or(0);
    }
}

} // namespace AppSettings

QString appSettingsPath(const QString &appFolder)
{
    return AppFolder::join(appFolder, AppSettings::AppSettingsFileName);
}

bool loadAppSettings(NotebookState &state, const QString &appFolder)
{
    const QString path = appSettingsPath(appFolder);
    // A missing file is first written from the values in memory; if that write fails, the load
    // fails and nothing is read.
    if (!TextFile::exists(path) && !saveAppSettings(state, appFolder))
        return false;
    const auto lines = TextFile::readTextLines(path);
    if (!lines)
        return false;
    // A key missing from the file leaves its field unchanged.
    AppSettings::parse(*lines, state.dataFilePath, state.startupPage);
    return true;
}

FileResult saveAppSettings(const NotebookState &state, const QString &appFolder)
{
    const auto bytes = AppSettings::format(state.dataFilePath, state.startupPage);
    if (!bytes)
        return FileResult::failed(FailureReason::BadName);
    return TextFile::writeBytes(appSettingsPath(appFolder), *bytes);
}

void loadStoredStartPage(NotebookState &state, const QString &appFolder)
{
    // The parsed path goes into this local and is thrown away; a file that cannot be read changes
    // nothing.
    QString storedPath;
    if (const auto lines = TextFile::readTextLines(appSettingsPath(appFolder)))
        AppSettings::parse(*lines, storedPath, state.startupPage);
}
