#include "data/DataFile.h"

#include "data/AppSettings.h"
#include "data/DataFilePage.h"
#include "data/DayLineSearch.h"
#include "data/FileDialogs.h"
#include "data/LeftOutLines.h"
#include "data/NotebookState.h"
#include "data/PersonalSettings.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"
#include "platform/core/FileLock.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

#include <algorithm>
#include <optional>
#include <utility>


namespace DataFile {

bool nameCanBeStored(Services &services, QObject *owner, const QString &name)
{
    if (AppSettings::canStorePath(name))
        return true;
    services.dialogs.message(owner,
                             QStringLiteral("ファイル名に使えない文字が含まれています。別の名前を指定してください・・・\r\n")
                                 + name,
                             QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    return false;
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

// A name typed without an extension gets one after the chooser's own overwrite
// question: a file under the name actually written is never replaced unasked.
bool replaceConfirmed(Services &services, DataFilePage &page, const QString &path)
{
    return services.dialogs.message(page.dialogOwner(),
                                    path + QStringLiteral("\r\n同名のファイルがあります。置き換えてもよろしいですか？"),
                                    QStringLiteral("ご確認"), Dialogs::Buttons::OkCancel)
           == Dialogs::Answer::Ok;
}

} // namespace

LoadOutcome loadDataFile(NotebookState &state, Services &services, DataFilePage &page)
{
    if (state.dataFilePath.isEmpty()) {
        QString name = chooseFileToOpen(services.dialogs, page.dialogOwner(), services.appFolder,
                                      DataFile::OpenFilter);
        if (!name.isEmpty() && !DataFile::nameCanBeStored(services, page.dialogOwner(), name))
            name.clear();
        // A pipe or a device would be named at every later start and read at every
        // selection; it is refused as a file that cannot be read.
        if (!name.isEmpty() && !TextFile::exists(name)) {
            services.dialogs.message(page.dialogOwner(),
                                     QStringLiteral("データーファイルを読み込めません。\r\n") + name,
                                     QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
            name.clear();
        }
        if (name.isEmpty()) {
            if (state.previousDataFilePath.isEmpty()) {
                state.dataFileBytes.clear();
                return LoadOutcome::NoFile;
            }
            name = state.previousDataFilePath;
            state.previousDataFilePath.clear();
        }
        state.dataFilePath = name;
        saveAppSettings(state, services, page.dialogOwner());
    }

    const QByteArray key = keyBytes(state.currentDayRecord);
    // Room for the day's line, which a commit appends before writing. A file that
    // cannot be read keeps the lines last read, for a commit to save elsewhere.
    if (!TextFile::readInto(state.dataFilePath, state.dataFileReadBuffer, 256))
        return LoadOutcome::ReadFailed;
    std::swap(state.dataFileBytes, state.dataFileReadBuffer);
    state.dataFileGone = false;
    if (const auto dayLine = state.dayLineIndex.lastDayLine(state.dataFileBytes, key))
        state.currentDayRecord = Cp932::decode(*dayLine);

    // Goals that cannot be stored beside the file stay at the defaults in memory;
    // the settings page reports a failed save.
    loadPersonalSettings(state);
    return LoadOutcome::Loaded;
}

SaveOutcome saveDataFile(NotebookState &state, Services &services, DataFilePage &page,
                         const DayLineSearch::CommitEdit &edit)
{
    QString chosen;
    while (state.dataFilePath.isEmpty() && chosen.isEmpty()) {
        const QString name = chooseFileToSave(services.dialogs, page.dialogOwner(),
                                            services.appFolder, DataFile::SaveFilter);
        if (!name.isEmpty()) {
            if (!DataFile::nameCanBeStored(services, page.dialogOwner(), name))
                continue;
            chosen = DataFile::withDataExtension(name);
            // The chooser asked about the name as typed; the name written may be another.
            if (chosen != name && TextFile::exists(chosen) && !replaceConfirmed(services, page, chosen)) {
                chosen.clear();
                continue;
            }
            break;
        }
        const bool goOn = state.saveAsInProgress
                          || services.dialogs.message(page.dialogOwner(),
                                                      QStringLiteral("それでは保存しないで先に進みます・・・"),
                                                      QStringLiteral("ご確認・・・"),
                                                      Dialogs::Buttons::OkCancel)
                                 == Dialogs::Answer::Ok;
        if (goOn) {
            // A cancelled save-as leaves the day as it is, for the file still in use.
            if (!state.saveAsInProgress)
                page.showUnsavedCountsAsZero();
            return SaveOutcome::Declined;
        }
    }

    const QString path = chosen.isEmpty() ? state.dataFilePath : chosen;
    // Written from pieces of the known bytes, which are then edited in place: the
    // file is not copied.
    if (!TextFile::writeBytes(path, edit.parts(state.dataFileBytes)))
        return SaveOutcome::WriteFailed;
    edit.apply(state.dataFileBytes);
    state.dataFileGone = false;
    // A name is taken only once its file is written: a name that could not be
    // written would leave every later commit unable to read its file.
    if (!chosen.isEmpty()) {
        state.dataFilePath = chosen;
        saveAppSettings(state, services, page.dialogOwner());
        page.setPageTitle(state.dataFilePath);
    }
    return SaveOutcome::Saved;
}

bool holdsUnsavedDays(const NotebookState &state)
{
    const QByteArray &bytes = state.dataFileBytes;
    return state.dataFileGone && state.dataFilePath.isEmpty()
           && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c != '\r' && c != '\n'; });
}

namespace {

// A window that is about to close shows no day and no title of its own.
class ClosingPage : public DataFilePage
{
public:
    explicit ClosingPage(QObject *owner)
        : m_owner(owner)
    {
    }
    QObject *dialogOwner() override { return m_owner; }
    void setPageTitle(const QString &) override {}
    void showUnsavedCountsAsZero() override {}

private:
    QObject *m_owner;
};

} // namespace

bool offerToSaveHeldDays(NotebookState &state, Services &services, QObject *owner)
{
    const auto answer = services.dialogs.message(
        owner, QStringLiteral("データーファイルに保存されていない記録があります。\r\n保存先を指定しますか？"),
        QStringLiteral("ご確認"), Dialogs::Buttons::OkCancel);
    if (answer != Dialogs::Answer::Ok)
        return true;
    DayLineSearch::CommitEdit keepAll;
    if (!state.dataFileBytes.endsWith('\n') && !state.dataFileBytes.endsWith('\r'))
        keepAll.appended = "\r\n";
    ClosingPage page(owner);
    // A cancelled chooser is a No: nothing more is asked.
    const bool saveAs = std::exchange(state.saveAsInProgress, true);
    const SaveOutcome outcome = saveDataFile(state, services, page, keepAll);
    state.saveAsInProgress = saveAs;
    if (outcome != SaveOutcome::WriteFailed)
        return true;
    services.dialogs.message(owner, QStringLiteral("データーファイルに書き込めないため、記録を保存できませんでした。"),
                             QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
    return false;
}

namespace {

// Beside the data file, so that every notebook committing to it finds the same one.
QString lockPathOf(const QString &dataFilePath)
{
    return dataFilePath + QStringLiteral(".lock");
}

void tellDayNotSaved(Services &services, DataFilePage &page, const QString &reason, const QString &path)
{
    services.dialogs.message(page.dialogOwner(),
                             reason + QStringLiteral("、この日の記録を保存できませんでした。\r\n")
                                 + (path.isEmpty() ? QString() : path + QStringLiteral("\r\n"))
                                 + QStringLiteral("入力した内容は画面に残っています。"),
                             QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
}

} // namespace

CommitOutcome commitDayRecord(NotebookState &state, Services &services, DataFilePage &page,
                              const QString &dateLabel, const DayRecord::LineCountTexts &counts)
{
    const QString label = dateLabel.trimmed();
    state.currentDayRecord = label.mid(0, 4) + u',' + label.mid(5, 2) + u',' + label.mid(8, 2);

    // Held from reading the file to writing it: another notebook's commit in between
    // would be written over. A lock left by a notebook that was killed is taken over.
    FileLock lock;
    if (!state.saveAsInProgress) {
        if (!state.dataFilePath.isEmpty() && !TextFile::exists(state.dataFilePath)) {
            // Removed while the page was open: the lines it held when last read go,
            // with this day, where the user says.
            services.dialogs.message(page.dialogOwner(),
                                     QStringLiteral("データーファイルが見つかりません。\r\n")
                                         + state.dataFilePath
                                         + QStringLiteral("\r\n保存先を指定してください・・・"),
                                     QStringLiteral("ご確認"), Dialogs::Buttons::Ok);
            state.dataFilePath.clear();
            state.dataFileGone = true;
        } else if (!state.dataFilePath.isEmpty()) {
            const FileLock::Outcome locked = lock.lock(lockPathOf(state.dataFilePath), services.dataFileLockWait);
            if (locked != FileLock::Outcome::Locked) {
                state.dayChanged = true;
                tellDayNotSaved(services, page,
                                locked == FileLock::Outcome::Busy ? QStringLiteral("データーファイルを他で使用中のため")
                                                                  : QStringLiteral("データーファイルに書き込めないため"),
                                state.dataFilePath);
                return CommitOutcome::WriteFailed;
            }
            if (loadDataFile(state, services, page) != LoadOutcome::Loaded) {
                lock.unlock();
                state.dayChanged = true;
                tellDayNotSaved(services, page, QStringLiteral("データーファイルを読み込めないため"),
                                state.dataFilePath);
                return CommitOutcome::ReadFailed;
            }
        } else {
            services.dialogs.message(page.dialogOwner(),
                                     QStringLiteral("まず、ファイル名と保存先を指定してください・・・"),
                                     QStringLiteral("ご確認"), Dialogs::Buttons::Ok);
        }
    }

    const QString line = DayRecord::build(label, counts);
    state.currentDayRecord = line;
    // Every line of this day goes: the file gets the day once, last.
    const QByteArray key = keyBytes(label);
    SaveOutcome outcome = SaveOutcome::WriteFailed;
    if (DayRecord::isEmptyDay(counts)) {
        state.dayChanged = false;
        outcome = saveDataFile(state, services, page,
                               DayLineSearch::commitEdit(state.dataFileBytes, key, std::nullopt));
    } else if (const auto encoded = Cp932::encode(line)) {
        state.dayChanged = false;
        outcome = saveDataFile(state, services, page,
                               DayLineSearch::commitEdit(state.dataFileBytes, key, QByteArrayView(*encoded)));
    }
    lock.unlock();

    switch (outcome) {
    case SaveOutcome::Saved:
        return CommitOutcome::Saved;
    case SaveOutcome::Declined:
        return CommitOutcome::Declined;
    case SaveOutcome::WriteFailed:
        break;
    }
    state.dayChanged = true;
    tellDayNotSaved(services, page, QStringLiteral("データーファイルに書き込めないため"), state.dataFilePath);
    return CommitOutcome::WriteFailed;
}

QByteArray readDataFileForSums(const NotebookState &state, Services &services, QObject *owner)
{
    if (state.dataFilePath.isEmpty()) {
        services.dialogs.message(owner, QStringLiteral("データーファイルがありませんので、集計できる記録はありません・・・"),
                                 QStringLiteral("お知らせ"), Dialogs::Buttons::Ok);
        return {};
    }
    const auto bytes = TextFile::readAll(state.dataFilePath);
    if (!bytes) {
        services.dialogs.message(owner,
                                 QStringLiteral("データーファイルを読み込めません。\r\n") + state.dataFilePath
                                     + QStringLiteral("\r\n集計できる記録はありません・・・"),
                                 QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
        return {};
    }
    return *bytes;
}

void tellLinesLeftOut(Services &services, QObject *owner, const LeftOutLines &lines, bool rowsInRed)
{
    if (!lines.first)
        return;
    const BadLine &first = *lines.first;
    QString text = first.why == BadLine::Why::Unreadable
                       ? QStringLiteral("%1行目のデーターを読み取れません。\r\n").arg(first.number)
                       : QStringLiteral("%1行目を加えると合計が大きすぎます。\r\n").arg(first.number);
    text += first.text;
    if (lines.count == 1) {
        text += QStringLiteral("\r\nこの行を除いて集計しています・・・");
    } else {
        text += QStringLiteral("\r\nほかに%1行、集計できない行があります。").arg(lines.count - 1);
        if (rowsInRed)
            text += QStringLiteral("\r\n赤い行は合計に含まれていません。");
        text += QStringLiteral("\r\nこれらの行を除いて集計しています・・・");
    }
    services.dialogs.message(owner, text, QStringLiteral("ご報告"), Dialogs::Buttons::Ok);
}
