#include "data/DataFile.h"

#include "data/AppSettings.h"
#include "data/DataFilePage.h"
#include "data/FileDialogs.h"
#include "data/Module1.h"
#include "data/PersonalSettings.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

#include <QFile>
#include <cstring>

namespace DataFile {

void splitDay(const QByteArray &file, const QByteArray &key, QByteArray &dayLine,
              QByteArray &otherLines)
{
    dayLine.clear();
    otherLines.clear();
    otherLines.reserve(file.size() + 2);
    const char *data = file.constData();
    const qsizetype size = file.size();
    const bool keyUsable = key.size() == 8;

    // Lines already ended by CR LF are copied in runs; only a day's line or a
    // line with another ending breaks a run.
    qsizetype runStart = 0;
    auto flushRun = [&](qsizetype runEnd) {
        if (runEnd > runStart)
            otherLines.append(data + runStart, runEnd - runStart);
    };

    qsizetype pos = 0;
    while (pos < size) {
        const char *newline = static_cast<const char *>(std::memchr(data + pos, '\n', size - pos));
        const qsizetype end = newline ? newline - data : size;
        qsizetype contentEnd = end;
        if (contentEnd > pos && data[contentEnd - 1] == '\r')
            --contentEnd;
        const qsizetype next = newline ? end + 1 : size;
        const bool endsWithCrLf = newline && contentEnd == end - 1;
        const bool isDay = keyUsable && contentEnd - pos >= 8
                           && std::memcmp(data + contentEnd - 8, key.constData(), 8) == 0;
        if (isDay) {
            flushRun(pos);
            dayLine = QByteArray(data + pos, contentEnd - pos);
            runStart = next;
        } else if (!endsWithCrLf) {
            flushRun(pos);
            otherLines.append(data + pos, contentEnd - pos);
            otherLines.append("\r\n", 2);
            runStart = next;
        }
        pos = next;
    }
    flushRun(size);
    if (otherLines.endsWith("\r\n"))
        otherLines.chop(2);
}

QString withDataExtension(const QString &name)
{
    static const char *const known[] = {".zel", ".jwc", ".csv", ".txt"};
    for (const char *extension : known)
        if (name.endsWith(QLatin1String(extension), Qt::CaseSensitive))
            return name;
    return name + QStringLiteral(".zel");
}

} // namespace DataFile

namespace {

QByteArray keyBytes(const QString &dateText)
{
    return DayRecord::dayKey(dateText).toLatin1();
}

} // namespace

LoadOutcome LoadDataFile(Module1 &state, Services &services, DataFilePage &page)
{
    state.OtherDayRecords.clear();
    if (state.DataFilePath.isEmpty()) {
        QString name = ShowOpenDialog(services.dialogs, page.dialogOwner(), services.appFolder,
                                      DataFile::OpenFilter);
        if (name.isEmpty()) {
            if (state.PreviousDataFilePath.isEmpty())
                return LoadOutcome::NoFile;
            name = state.PreviousDataFilePath;
            state.PreviousDataFilePath.clear();
        }
        state.DataFilePath = name;
        SaveAppSettings(state, services.appFolder);
    }

    const QByteArray key = keyBytes(state.CurrentDayRecord);
    QFile file(state.DataFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return LoadOutcome::ReadFailed;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return LoadOutcome::ReadFailed;
    file.close();

    QByteArray dayLine;
    DataFile::splitDay(bytes, key, dayLine, state.OtherDayRecords);
    if (!dayLine.isEmpty())
        state.CurrentDayRecord = Cp932::decode(dayLine);

    // Goals that cannot be stored beside the file stay at the defaults in memory;
    // the settings page reports a failed save.
    LoadPersonalSettings(state);
    return LoadOutcome::Loaded;
}

SaveOutcome SaveDataFile(Module1 &state, Services &services, DataFilePage &page)
{
    while (state.DataFilePath.isEmpty()) {
        const QString name = ShowSaveDialog(services.dialogs, page.dialogOwner(),
                                            services.appFolder, DataFile::SaveFilter);
        if (!name.isEmpty()) {
            state.DataFilePath = DataFile::withDataExtension(name);
            SaveAppSettings(state, services.appFolder);
            page.setPageTitle(state.DataFilePath);
            break;
        }
        const bool goOn = state.SaveAsInProgress
                          || services.dialogs.message(page.dialogOwner(),
                                                      QStringLiteral("それでは保存しないで先に進みます・・・"),
                                                      QStringLiteral("ご確認・・・"),
                                                      Dialogs::Buttons::OkCancel)
                                 == Dialogs::Answer::Ok;
        if (goOn) {
            state.DateChangeEnabled = false;
            page.showUnsavedCountsAsZero();
            return SaveOutcome::Declined;
        }
    }

    QByteArray bytes;
    bytes.reserve(state.OtherDayRecords.size() + 2);
    bytes += state.OtherDayRecords;
    bytes += "\r\n";
    return TextFile::writeBytes(state.DataFilePath, bytes) ? SaveOutcome::Saved
                                                           : SaveOutcome::WriteFailed;
}

CommitOutcome CommitDayRecord(Module1 &state, Services &services, DataFilePage &page,
                              const QString &dateLabel, const DayRecord::CountTexts &counts)
{
    const QString label = dateLabel.trimmed();
    state.CurrentDayRecord = label.mid(0, 4) + u',' + label.mid(5, 2) + u',' + label.mid(8, 2);

    bool freshlyRead = false;
    if (!state.SaveAsInProgress) {
        if (!state.DataFilePath.isEmpty()) {
            if (LoadDataFile(state, services, page) != LoadOutcome::Loaded) {
                services.dialogs.message(page.dialogOwner(),
                                         QStringLiteral("データーファイルを読み込めないため、この日の記録を保存できませんでした。\r\n")
                                             + state.DataFilePath,
                                         QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
                state.DayChanged = true;
                return CommitOutcome::ReadFailed;
            }
            freshlyRead = true;
        } else {
            services.dialogs.message(page.dialogOwner(),
                                     QStringLiteral("まず、ファイル名と保存先を指定してください・・・"),
                                     QStringLiteral("ご確認"), Dialogs::Buttons::Ok);
        }
    }

    const QString line = DayRecord::build(label, counts);
    state.CurrentDayRecord = line;
    if (!freshlyRead) {
        // The buffer may still hold this day from an earlier commit; the file gets it once.
        QByteArray stale;
        const QByteArray others = state.OtherDayRecords + "\r\n";
        DataFile::splitDay(others, keyBytes(label), stale, state.OtherDayRecords);
    }
    if (!DayRecord::isEmptyDay(counts)) {
        state.OtherDayRecords += "\r\n";
        state.OtherDayRecords += Cp932::encode(line).value_or(line.toLatin1());
        if (state.OtherDayRecords.startsWith("\r\n"))
            state.OtherDayRecords.remove(0, 2);
    }
    state.DayChanged = false;

    switch (SaveDataFile(state, services, page)) {
    case SaveOutcome::Saved:
        return CommitOutcome::Saved;
    case SaveOutcome::Declined:
        return CommitOutcome::Declined;
    case SaveOutcome::WriteFailed:
        break;
    }
    state.DayChanged = true;
    services.dialogs.message(page.dialogOwner(),
                             QStringLiteral("データーファイルに書き込めないため、この日の記録を保存できませんでした。\r\n")
                                 + state.DataFilePath
                                 + QStringLiteral("\r\n入力した内容は画面に残っています。"),
                             QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    return CommitOutcome::WriteFailed;
}
