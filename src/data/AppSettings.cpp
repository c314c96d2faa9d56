#include "data/AppSettings.h"

#include "data/Module1.h"
#include "platform/core/AppFolder.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"
#include "platform/core/NumericText.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

#include <utility>

namespace AppSettings {

QString settingsFilePath(const QString &appFolder)
{
    return AppFolder::join(appFolder, QStringLiteral("zel設定.ini"));
}

std::optional<QByteArray> format(const QString &dataFilePath, qint16 startupPage)
{
    const QString text = QStringLiteral("[前回使用データーのパス]\r\n")
                         + QStringLiteral("s201=") + dataFilePath + QStringLiteral("\r\n")
                         + QStringLiteral("[初期起動画面]\r\n")
                         + QStringLiteral("i116=") + NumericText::numberForm(startupPage)
                         + QStringLiteral("\r\n");
    return Cp932::encode(text);
}

void parse(const QStringList &lines, QString &dataFilePath, qint16 &startupPage)
{
    for (const QString &line : lines) {
        if (line.startsWith(u'['))
            continue;
        if (line.startsWith(QLatin1String("s201=")))
            dataFilePath = line.mid(5);
        else if (line.startsWith(QLatin1String("i116=")))
            startupPage = NumericText::readInt16(QStringView(line).mid(5)).value_or(0);
    }
}

} // namespace AppSettings

bool LoadAppSettings(Module1 &state, const QString &appFolder)
{
    const QString path = AppSettings::settingsFilePath(appFolder);
    if (!TextFile::exists(path) && !SaveAppSettings(state, appFolder))
        return false;
    const auto lines = TextFile::readTextLines(path);
    if (!lines)
        return false;
    AppSettings::parse(*lines, state.DataFilePath, state.StartupPage);
    return true;
}

bool SaveAppSettings(const Module1 &state, const QString &appFolder)
{
    const auto bytes = AppSettings::format(state.DataFilePath, state.StartupPage);
    return bytes && TextFile::writeBytes(AppSettings::settingsFilePath(appFolder), *bytes);
}

bool SaveAppSettings(Module1 &state, Services &services, QObject *owner)
{
    if (SaveAppSettings(state, services.appFolder))
        return true;
    if (!std::exchange(state.AppSettingsFailureTold, true)) {
        services.dialogs.message(owner,
                                 QStringLiteral("設定ファイルに書き込めません。\r\n")
                                     + AppSettings::settingsFilePath(services.appFolder)
                                     + QStringLiteral("\r\n次回の起動時には、今のデーターファイルが開かれません・・・"),
                                 QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    }
    return false;
}
