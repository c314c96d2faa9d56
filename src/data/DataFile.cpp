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

#include <QVarLengthArray>

#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace DataFile {

namespace {

// The general form, for files with other line ends: each line is rebuilt with CR LF.
void splitDayLineByLine(const QByteArray &file, const QByteArray &key, QByteArray &dayLine,
                        QByteArray &otherLines)
{
    const bool keyUsable = key.size() == 8;
    for (const QByteArray &line : TextFile::splitLines(file)) {
        if (keyUsable && line.endsWith(key)) {
            dayLine = line;
        } else {
            otherLines += line;
            otherLines += "\r\n";
        }
    }
    if (otherLines.endsWith("\r\n"))
        otherLines.chop(2);
}

} // namespace

namespace {

struct LineRange
{
    qsizetype start, end; // end: after the line's CR LF, or the end of the file
};

// True when `p` starts the key and the key ends its line.
bool dayKeyAt(const char *data, qsizetype size, qsizetype p, const char *key)
{
    if (std::memcmp(data + p, key, 8) != 0)
        return false;
    const qsizetype after = p + 8;
    return after == size || (data[after] == '\r' && after + 1 < size && data[after + 1] == '\n');
}

// One pass over a file whose lines all end with CR LF (the last may have no end):
// the lines whose last eight bytes are the key. False when some line ends otherwise.
bool findDayLines(const char *data, qsizetype size, const char *key,
                  QVarLengthArray<LineRange, 4> &found)
{
    auto record = [&](qsizetype p) {
        qsizetype start = p;
        while (start > 0 && data[start - 1] != '\n')
            --start;
        found.append({start, p + 8 == size ? size : p + 10});
    };
    if (size > 0 && (data[0] == '\n' || data[size - 1] == '\r'))
        return false;
    if (size >= 8 && dayKeyAt(data, size, 0, key))
        record(0);
    qsizetype i = 1;
#if defined(__SSE2__) || defined(_M_X64)
    // Sixteen positions at a time: an LF without a CR before it, and the key's
    // first and last bytes with a CR after them, rare enough to check one by one.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i first = _mm_set1_epi8(key[0]);
    const __m128i last = _mm_set1_epi8(key[7]);
    auto load = [data](qsizetype at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
    };
    for (; i + 16 + 8 <= size; i += 16) {
        const __m128i here = load(i);
        const __m128i lone = _mm_andnot_si128(_mm_cmpeq_epi8(load(i - 1), cr), _mm_cmpeq_epi8(here, lf));
        const __m128i keyish = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi8(here, first), _mm_cmpeq_epi8(load(i + 7), last)),
            _mm_cmpeq_epi8(load(i + 8), cr));
        if (!_mm_movemask_epi8(_mm_or_si128(lone, keyish)))
            continue;
        if (_mm_movemask_epi8(lone))
            return false;
        for (unsigned mask = unsigned(_mm_movemask_epi8(keyish)); mask; mask &= mask - 1) {
            const qsizetype p = i + std::countr_zero(mask);
            if (dayKeyAt(data, size, p, key))
                record(p);
        }
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == '\n' && data[i - 1] != '\r')
            return false;
        if (i + 8 <= size && dayKeyAt(data, size, i, key))
            record(i);
    }
    return true;
}

} // namespace

void splitDay(QByteArray file, const QByteArray &key, QByteArray &dayLine, QByteArray &otherLines)
{
    dayLine.clear();
    otherLines.clear();
    QVarLengthArray<LineRange, 4> dayLines;
    if (key.size() != 8 || !findDayLines(file.constData(), file.size(), key.constData(), dayLines)) {
        splitDayLineByLine(file, key, dayLine, otherLines);
        return;
    }
    if (!dayLines.isEmpty()) {
        const LineRange last = dayLines.last();
        qsizetype dayEnd = last.end;
        while (dayEnd > last.start && (file.at(dayEnd - 1) == '\n' || file.at(dayEnd - 1) == '\r'))
            --dayEnd;
        dayLine = file.sliced(last.start, dayEnd - last.start);
        for (qsizetype i = dayLines.size() - 1; i >= 0; --i)
            file.remove(dayLines[i].start, dayLines[i].end - dayLines[i].start);
    }
    // The file's own buffer becomes the other lines: no copy when nothing was removed.
    otherLines = std::move(file);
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

// The settings files hold the path in CP932: a name they cannot hold would be
// forgotten at the next start, so it is refused when it is chosen.
bool storableName(Services &services, DataFilePage &page, const QString &name)
{
    if (Cp932::encode(name))
        return true;
    services.dialogs.message(page.dialogOwner(),
                             QStringLiteral("ファイル名に使えない文字が含まれています。別の名前を指定してください・・・\r\n")
                                 + name,
                             QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    return false;
}

} // namespace

LoadOutcome LoadDataFile(Module1 &state, Services &services, DataFilePage &page)
{
    state.OtherDayRecords.clear();
    if (state.DataFilePath.isEmpty()) {
        QString name = ShowOpenDialog(services.dialogs, page.dialogOwner(), services.appFolder,
                                      DataFile::OpenFilter);
        if (!name.isEmpty() && !storableName(services, page, name))
            name.clear();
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
    // Room for the day's line, which a commit appends before writing.
    auto bytes = TextFile::readAll(state.DataFilePath, 256);
    if (!bytes)
        return LoadOutcome::ReadFailed;

    QByteArray dayLine;
    DataFile::splitDay(std::move(*bytes), key, dayLine, state.OtherDayRecords);
    if (!dayLine.isEmpty())
        state.CurrentDayRecord = Cp932::decode(dayLine);

    // Goals that cannot be stored beside the file stay at the defaults in memory;
    // the settings page reports a failed save.
    LoadPersonalSettings(state);
    return LoadOutcome::Loaded;
}

SaveOutcome SaveDataFile(Module1 &state, Services &services, DataFilePage &page)
{
    QString chosen;
    while (state.DataFilePath.isEmpty() && chosen.isEmpty()) {
        const QString name = ShowSaveDialog(services.dialogs, page.dialogOwner(),
                                            services.appFolder, DataFile::SaveFilter);
        if (!name.isEmpty()) {
            if (!storableName(services, page, name))
                continue;
            chosen = DataFile::withDataExtension(name);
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

    const QString path = chosen.isEmpty() ? state.DataFilePath : chosen;
    if (!TextFile::writeBytes(path, {state.OtherDayRecords, "\r\n"}))
        return SaveOutcome::WriteFailed;
    // A name is taken only once its file is written: a name that could not be
    // written would leave every later commit unable to read its file.
    if (!chosen.isEmpty()) {
        state.DataFilePath = chosen;
        SaveAppSettings(state, services.appFolder);
        page.setPageTitle(state.DataFilePath);
    }
    return SaveOutcome::Saved;
}

CommitOutcome CommitDayRecord(Module1 &state, Services &services, DataFilePage &page,
                              const QString &dateLabel, const DayRecord::CountTexts &counts)
{
    const QString label = dateLabel.trimmed();
    state.CurrentDayRecord = label.mid(0, 4) + u',' + label.mid(5, 2) + u',' + label.mid(8, 2);

    bool freshlyRead = false;
    if (!state.SaveAsInProgress) {
        if (!state.DataFilePath.isEmpty() && !TextFile::exists(state.DataFilePath)) {
            // Removed while the page was open: nothing is left to keep, so the day
            // is saved where the user says, as for a page without a data file.
            services.dialogs.message(page.dialogOwner(),
                                     QStringLiteral("データーファイルが見つかりません。\r\n")
                                         + state.DataFilePath
                                         + QStringLiteral("\r\n保存先を指定してください・・・"),
                                     QStringLiteral("ご確認"), Dialogs::Buttons::Ok);
            state.DataFilePath.clear();
            state.OtherDayRecords.clear();
        } else if (!state.DataFilePath.isEmpty()) {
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
        QByteArray others = std::move(state.OtherDayRecords);
        others += "\r\n";
        DataFile::splitDay(std::move(others), keyBytes(label), stale, state.OtherDayRecords);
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
                                 + (state.DataFilePath.isEmpty() ? QString() : state.DataFilePath + QStringLiteral("\r\n"))
                                 + QStringLiteral("入力した内容は画面に残っています。"),
                             QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    return CommitOutcome::WriteFailed;
}
