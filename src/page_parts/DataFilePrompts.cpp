/*
 * Puts the data file's and settings' file work behind the dialogs that report on it, all shown
 * over the widget given at construction. Each method either asks a question through the shared
 * dialogs, or runs a data-file operation and turns its FileResult or outcome into a message and a
 * result for the caller. A day save goes through commitDay and commitQuietly. When there is no
 * file, or the file is gone, it falls back to saveUnderChosenName, which uses chooseNameToSave and
 * canTake. The bytes for a dated copy are taken before a write and kept only after it succeeds.
 * Settings and copy failures are told once per NotebookState through its flags.
 */
#include "page_parts/DataFilePrompts.h"

#include "data/AppSettings.h"
#include "data/DataFile.h"
#include "data/DatedCopy.h"
#include "data/LeftOutLines.h"
#include "data/NotebookState.h"
#include "data/PersonalSettings.h"
#include "page_parts/FailureText.h"
#include "platform/core/Clock.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

#include <QDir>
#include <QWidget>

#include <utility>

namespace {

// Dialog titles: Report for failures and refusals, Confirm for questions, Notice for plain
// information.
const QString Report = QStringLiteral("ご報告");
const QString Confirm = QStringLiteral("ご確認");
const QString Notice = QStringLiteral("お知らせ");

// The open and save choosers share this request, each with one filter and the file required to
// exist; only the save chooser asks before overwriting.
Dialogs::FileRequest requestFor(const QString &title, const QString &appFolder, Dialogs::FileRequest::Filter filter,
                                bool overwritePrompt)
{
    Dialogs::FileRequest request;
    request.title = title;
    request.startFolder = appFolder; // never the folder of the last data file
    request.filters = {std::move(filter)};
    request.mustExist = true;
    request.overwritePrompt = overwritePrompt;
    return request;
}

} // namespace

DataFilePrompts::DataFilePrompts(NotebookState &state, Services &services, QWidget *owner)
    : m_state(state)
    , m_services(services)
    , m_owner(owner)
{
}

QString DataFilePrompts::chooseFileToOpen()
{
    const QString name = Dialogs::cutAtNul(m_services.dialogs.chooseOpenFile(
        m_owner, requestFor(QStringLiteral("ファイルを開く"), m_services.appFolder,
                            {QStringLiteral("zelkoraファイル(*.zel,*.jwc,*.csv)"), QStringLiteral("*.zel;*.jwc;*.csv")},
                            false)));
    // An empty name ends the open quietly; canTake shows its own refusal, so nothing more is said
    // here.
    if (name.isEmpty() || !canTake(name))
        return QString();
    // A pipe or a device would be named at every later start and read at every
    // selection; it is refused as a file that cannot be read.
    if (const FileResult regular = TextFile::checkRegularFile(name); !regular) {
        tellUnreadable(name, regular);
        return QString();
    }
    return name;
}

// Returns true without a word when the data file can store the path; otherwise it shows the path
// with the refusal and returns false, leaving the caller to ask again or give up.
bool DataFilePrompts::canTake(const QString &path)
{
    if (DataFile::canStorePath(path))
        return true;
    m_services.dialogs.message(m_owner,
                               QStringLiteral("ファイル名に使えない文字が含まれています。別の名前を指定してください・・・\r\n")
                                   + path,
                               Report, Dialogs::Buttons::Ok);
    return false;
}

void DataFilePrompts::tellUnreadable(const QString &path, const FileResult &failure)
{
    m_services.dialogs.message(
        m_owner, FailureText::withReason(QStringLiteral("データーファイルを読み込めません。\r\n") + path, failure),
        Report, Dialogs::Buttons::Ok);
}

// For a path that did not come from the chooser: a missing file gets its own not-found notice, and
// any other check failure gets the general unreadable message.
bool DataFilePrompts::canOpenGiven(const QString &path)
{
    if (!canTake(path))
        return false;
    if (const FileResult regular = TextFile::checkRegularFile(path); !regular) {
        if (regular.reason == FailureReason::Gone)
            m_services.dialogs.message(m_owner, QStringLiteral("指定されたファイルが見つかりません。\r\n") + path, Notice,
                                       Dialogs::Buttons::Ok);
        else
            tellUnreadable(path, regular);
        return false;
    }
    return true;
}

void DataFilePrompts::tellShortcutRefused()
{
    m_services.dialogs.message(m_owner,
                               QStringLiteral("ショートカットのドラッグ起動には対応しておりません。終了します・・・"),
                               Notice, Dialogs::Buttons::Ok);
}

void DataFilePrompts::tellEncodingMissing()
{
    m_services.dialogs.message(m_owner,
                               QStringLiteral("この環境では記録の文字コード (CP932) を扱えないため、起動できません。"),
                               Notice, Dialogs::Buttons::Ok);
}

// Both refusals share the same closing words; BadCharacters gets the bad-character wording, and
// any other refusal gets the cannot-create wording.
void DataFilePrompts::tellNameRefused(NewDataFileName::Refusal refusal)
{
    m_services.dialogs.message(m_owner,
                               (refusal == NewDataFileName::Refusal::BadCharacters
                                    ? QStringLiteral("ファイル名に使えない文字が入っています")
                                    : QStringLiteral("この名前ではファイルを作成できません"))
                                   + QStringLiteral("ので異なる名前をご入力ください・・・"),
                               Report, Dialogs::Buttons::Ok);
}

void DataFilePrompts::tellNameTaken()
{
    m_services.dialogs.message(m_owner, QStringLiteral("同名ファイルがありますので異なる名前をご入力ください・・・"),
                               Report, Dialogs::Buttons::Ok);
}

void DataFilePrompts::tellNotCreated(const QString &path, const FileResult &failure)
{
    m_services.dialogs.message(
        m_owner, FailureText::withReason(QStringLiteral("データーファイルを作成できませんでした。\r\n") + path, failure),
        Report, Dialogs::Buttons::Ok);
}

// Exists is checked before the general failure test, so a taken name gets its own message and
// Taken, letting the caller ask for another name; any other failure is told and returns Failed.
DataFilePrompts::Creation DataFilePrompts::createDataFile(const QString &path)
{
    const FileResult made = DataFile::createEmptyFile(path);
    if (made.reason == FailureReason::Exists) {
        tellNameTaken();
        return Creation::Taken;
    }
    if (!made) {
        tellNotCreated(path, made);
        return Creation::Failed;
    }
    return Creation::Made;
}

namespace {

void tellAppSettingsFailure(Services &services, QWidget *owner, const QString &consequence, const FileResult &failure)
{
    services.dialogs.message(owner,
                             FailureText::withReason(QStringLiteral("設定ファイルに書き込めません。\r\n")
                                                         + appSettingsPath(services.appFolder)
                                                         + QStringLiteral("\r\n") + consequence,
                                                     failure),
                             Report, Dialogs::Buttons::Ok);
}

} // namespace

// std::exchange sets the told flag and returns its old value, so only the first failure in a
// NotebookState is shown; later failures return false silently.
bool DataFilePrompts::storeAppSettings()
{
    const FileResult saved = saveAppSettings(m_state, m_services.appFolder);
    if (saved)
        return true;
    if (!std::exchange(m_state.appSettingsFailureTold, true))
        tellAppSettingsFailure(m_services, m_owner,
                               QStringLiteral("次回の起動時には、今のデーターファイルが開かれません・・・"), saved);
    return false;
}

// Unlike storeAppSettings, this always tells of a failure. It still sets the flag, so
// storeAppSettings stays silent afterwards. The message says the data file will not open next time
// only when a data file path is set.
bool DataFilePrompts::storeStartPage()
{
    const FileResult saved = saveAppSettings(m_state, m_services.appFolder);
    if (saved)
        return true;
    m_state.appSettingsFailureTold = true;
    tellAppSettingsFailure(m_services, m_owner,
                           m_state.dataFilePath.isEmpty()
                               ? QStringLiteral("起動初期画面を保存できませんでした・・・")
                               : QStringLiteral("起動初期画面を保存できませんでした。\r\n"
                                                "次回の起動時には、今のデーターファイルも開かれません・・・"),
                           saved);
    return false;
}

bool DataFilePrompts::storeGoals()
{
    // With no data file path, nothing is written and the message asks for data to be created
    // first.
    if (m_state.dataFilePath.isEmpty()) {
        m_services.dialogs.message(
            m_owner, QStringLiteral("データ―ファイルがありませんので保存できません\r\nまずデータ―作成してください・・・"),
            Notice, Dialogs::Buttons::Ok);
        return false;
    }
    if (const FileResult written = writePersonalSettings(m_state); !written) {
        m_services.dialogs.message(m_owner,
                                   FailureText::withReason(QStringLiteral("目標時間を保存できませんでした。\r\n")
                                                               + m_state.personalSettingsPath,
                                                           written),
                                   Report, Dialogs::Buttons::Ok);
        return false;
    }
    return true;
}

QString DataFilePrompts::chooseNameToSave()
{
    // Loops until a storable name is chosen and any other file under the extended name may be
    // replaced; an empty name from the chooser ends it with an empty result.
    for (;;) {
        const QString name = Dialogs::cutAtNul(m_services.dialogs.chooseSaveFile(
            m_owner, requestFor(QStringLiteral("ファイルを保存する"), m_services.appFolder,
                                {QStringLiteral("zelkoraファイル(*.zel)"), QStringLiteral("*.zel")}, true)));
        if (name.isEmpty())
            return QString();
        // A refused name asks again rather than giving up.
        if (!canTake(name))
            continue;
        const QString chosen = DataFile::withDataExtension(name);
        // The chooser asked about the name as typed; the name written may be another,
        // and a file under it is never replaced unasked.
        if (chosen != name && TextFile::exists(chosen)
            && m_services.dialogs.message(m_owner,
                                          chosen + QStringLiteral("\r\n同名のファイルがあります。置き換えてもよろしいですか？"),
                                          Confirm, Dialogs::Buttons::OkCancel)
                   != Dialogs::Answer::Ok)
            continue;
        return chosen;
    }
}

// The path line is left out when the path is empty, as after a failed save under a chosen name.
void DataFilePrompts::tellDayNotSaved(const QString &reason, const QString &path, const FileResult &failure)
{
    m_services.dialogs.message(m_owner,
                               FailureText::withReason(reason + QStringLiteral("、この日の記録を保存できませんでした。\r\n")
                                                           + (path.isEmpty() ? QString() : path + QStringLiteral("\r\n"))
                                                           + QStringLiteral("入力した内容は画面に残っています。"),
                                                       failure),
                               Report, Dialogs::Buttons::Ok);
}

std::optional<QByteArray> DataFilePrompts::bytesBeforeReplacing(const QString &path) const
{
    // A file not there reads as none: there is nothing to keep.
    if (!DatedCopy::isDue(path, m_services.appFolder, m_services.clock.today()))
        return std::nullopt;
    // Read before the save replaces them; keepDatedCopy writes these bytes only once the save has
    // succeeded.
    return TextFile::readAll(path);
}

// No bytes means no copy was due, which counts as success; only a Failed outcome passes its
// failure on, and every other outcome returns an empty result.
FileResult DataFilePrompts::keepDatedCopy(const QString &path, const std::optional<QByteArray> &before)
{
    if (!before)
        return {};
    const DatedCopy::Result kept = DatedCopy::keep(path, *before, m_services.appFolder, m_services.clock.today());
    return kept.outcome == DatedCopy::Outcome::Failed ? kept.failure : FileResult();
}

void DataFilePrompts::tellDatedCopyFailed(const FileResult &failure)
{
    // Success and an already-told failure both return quietly, so this message appears at most
    // once per NotebookState.
    if (failure.ok() || m_state.datedCopyFailureTold)
        return;
    m_state.datedCopyFailureTold = true;
    m_services.dialogs.message(m_owner,
                               FailureText::withReason(QStringLiteral("データーファイルの控えを作れませんでした。\r\n")
                                                           + QDir::toNativeSeparators(
                                                               DatedCopy::folderIn(m_services.appFolder))
                                                           + QStringLiteral("\r\n記録の保存はこのまま続けます。"),
                                                       failure),
                               Report, Dialogs::Buttons::Ok);
}

// Repeats the chooser until a save is made, the save fails, or the user agrees to go on without
// saving. With askToGoOn false, a cancelled chooser declines at once and holds nothing.
DataFilePrompts::Saving DataFilePrompts::saveUnderChosenName(const QDate &date,
                                                             const DayRecord::LineCountTexts &counts,
                                                             bool askToGoOn)
{
    for (;;) {
        const QString name = chooseNameToSave();
        if (!name.isEmpty()) {
            // Taken before saveDayTo overwrites the file, so the copy shows the file as it was
            // before.
            const auto replaced = bytesBeforeReplacing(name);
            if (const FileResult saved = DataFile::saveDayTo(m_state, name, date, counts); !saved) {
                tellDayNotSaved(QStringLiteral("データーファイルに書き込めないため"), QString(), saved);
                return Saving::Failed;
            }
            tellDatedCopyFailed(keepDatedCopy(name, replaced));
            // A settings failure is told by storeAppSettings and does not change the Saved result.
            storeAppSettings();
            return Saving::Saved;
        }
        // OK on the go-on question declines; Cancel goes back round to the chooser.
        if (!askToGoOn
            || m_services.dialogs.message(m_owner, QStringLiteral("それでは保存しないで先に進みます・・・"),
                                          QStringLiteral("ご確認・・・"), Dialogs::Buttons::OkCancel)
                   == Dialogs::Answer::Ok) {
            // Nothing written: the day stays among the days held in memory, which the
            // next save writes, and quitting offers to save.
            if (askToGoOn)
                DataFile::holdDay(m_state, date, counts);
            return Saving::Declined;
        }
    }
}

// copyFailure may be null; it is set only when the commit saved.
DataFile::CommitResult DataFilePrompts::commitQuietly(const QDate &date, const DayRecord::LineCountTexts &counts,
                                                      FileResult *copyFailure)
{
    const QString path = m_state.dataFilePath;
    // The bytes before the day's first change, kept only once the change is written:
    // a disk too short for both holds the change.
    std::optional<QByteArray> before;
    const auto result = DataFile::commitDay(m_state, date, counts, m_services.dataFileLockWait,
                                            [&](const QByteArray &bytes) {
                                                // commitDay passes the file's bytes to this
                                                // callback, which keeps them only when a dated copy
                                                // is due for today.
                                                if (DatedCopy::isDue(path, m_services.appFolder,
                                                                     m_services.clock.today()))
                                                    before = bytes;
                                            });
    // A copy is kept only after Saved, so a commit that wrote nothing leaves no copy behind.
    if (result.outcome == DataFile::CommitOutcome::Saved) {
        const FileResult copied = keepDatedCopy(path, before);
        if (copyFailure)
            *copyFailure = copied;
    }
    return result;
}

// Commits to the current data file and maps each outcome to Saving. NoFile and FileGone first say
// why, then hand over to saveUnderChosenName with askToGoOn set, where a cancel can hold the day
// in memory.
DataFilePrompts::Saving DataFilePrompts::commitDay(const QDate &date, const DayRecord::LineCountTexts &counts)
{
    const QString path = m_state.dataFilePath;
    FileResult copyFailure;
    const DataFile::CommitResult result = commitQuietly(date, counts, &copyFailure);
    // Told before the outcome is handled; on any outcome but Saved, copyFailure stays empty and
    // nothing is shown.
    tellDatedCopyFailed(copyFailure);
    switch (result.outcome) {
    case DataFile::CommitOutcome::Saved:
        return Saving::Saved;
    case DataFile::CommitOutcome::NoFile:
        m_services.dialogs.message(m_owner, QStringLiteral("まず、ファイル名と保存先を指定してください・・・"), Confirm,
                                   Dialogs::Buttons::Ok);
        return saveUnderChosenName(date, counts, true);
    case DataFile::CommitOutcome::FileGone:
        m_services.dialogs.message(m_owner,
                                   QStringLiteral("データーファイルが見つかりません。\r\n") + path
                                       + QStringLiteral("\r\n保存先を指定してください・・・"),
                                   Confirm, Dialogs::Buttons::Ok);
        return saveUnderChosenName(date, counts, true);
    case DataFile::CommitOutcome::Busy:
        // The reason would only say again what the message says.
        tellDayNotSaved(QStringLiteral("データーファイルを他で使用中のため"), path, FileResult());
        return Saving::Failed;
    case DataFile::CommitOutcome::ReadFailed:
        tellDayNotSaved(QStringLiteral("データーファイルを読み込めないため"), path, result.failure);
        return Saving::Failed;
    case DataFile::CommitOutcome::WriteFailed:
        // WriteFailed breaks to the shared write-failure message below, which is also reached by
        // any outcome the switch does not list.
        break;
    }
    tellDayNotSaved(QStringLiteral("データーファイルに書き込めないため"), path, result.failure);
    return Saving::Failed;
}

// A plain save-as: a cancelled chooser declines without holding the day.
DataFilePrompts::Saving DataFilePrompts::saveDayAs(const QDate &date, const DayRecord::LineCountTexts &counts)
{
    return saveUnderChosenName(date, counts, false);
}

// Returns false only when the write fails; declining either question returns true, so the caller
// can go on.
bool DataFilePrompts::offerToSaveHeldDays()
{
    const auto answer = m_services.dialogs.message(
        m_owner, QStringLiteral("データーファイルに保存されていない記録があります。\r\n保存先を指定しますか？"), Confirm,
        Dialogs::Buttons::OkCancel);
    if (answer != Dialogs::Answer::Ok)
        return true;
    // A cancelled chooser is a No: nothing more is asked.
    const QString name = chooseNameToSave();
    if (name.isEmpty())
        return true;
    const auto replaced = bytesBeforeReplacing(name);
    // Writes every day held in memory to the chosen file, then keeps the dated copy and stores
    // settings as a day save does.
    if (const FileResult saved = DataFile::saveHeldDaysTo(m_state, name); !saved) {
        m_services.dialogs.message(
            m_owner,
            FailureText::withReason(QStringLiteral("データーファイルに書き込めないため、記録を保存できませんでした。"),
                                    saved),
            Report, Dialogs::Buttons::Ok);
        return false;
    }
    tellDatedCopyFailed(keepDatedCopy(name, replaced));
    storeAppSettings();
    return true;
}

// True only when the user answers OK to closing without saving.
bool DataFilePrompts::askToCloseUnsaved()
{
    return m_services.dialogs.message(m_owner,
                                      QStringLiteral("この日の記録は保存されていません。保存しないで閉じますか？"),
                                      Confirm, Dialogs::Buttons::OkCancel)
           == Dialogs::Answer::Ok;
}

// True only when the user answers OK to the unreadable-data report.
bool DataFilePrompts::askAfterUnreadableDay()
{
    return m_services.dialogs.message(
               m_owner, QStringLiteral("データーを読み取れません。\r\nデーターが壊れているか、異なる形式のデーターです。"),
               Report, Dialogs::Buttons::OkCancel)
           == Dialogs::Answer::Ok;
}

// Builds one notice from up to three optional parts: the path if one is given, the held-days note
// when heldDays is set, and the restored day's line when a day is given.
void DataFilePrompts::tellLeftDaysBroughtBack(const QString &path, bool heldDays, const std::optional<QDate> &day)
{
    QString told = QStringLiteral("前回の終了時に保存できなかった記録があります。");
    if (!path.isEmpty())
        told += QStringLiteral("\r\n") + path;
    if (heldDays)
        told += QStringLiteral("\r\nデーターファイルが見つからないため、ほかの記録も保存されないまま戻しました。"
                               "\r\n保存先は、この日を離れるときか終了するときに指定できます。");
    if (day)
        told += QStringLiteral("\r\n") + DayRecord::dateLabel(*day)
                + QStringLiteral("の記録を画面に戻しました。別の日に移るか、このページを離れると保存します。");
    m_services.dialogs.message(m_owner, told, Notice, Dialogs::Buttons::Ok);
}

// Messages are shown only for NoFile and Failed, but the result is returned in every case, so the
// caller must check its outcome.
DataFile::SumsRead DataFilePrompts::readForSums()
{
    DataFile::SumsRead sums = DataFile::readForSums(m_state);
    switch (sums.outcome) {
    case DataFile::SumsRead::Outcome::Read:
        return sums;
    case DataFile::SumsRead::Outcome::NoFile:
        m_services.dialogs.message(m_owner,
                                   QStringLiteral("データーファイルがありませんので、集計できる記録はありません・・・"),
                                   Notice, Dialogs::Buttons::Ok);
        break;
    case DataFile::SumsRead::Outcome::Failed:
        m_services.dialogs.message(m_owner,
                                   FailureText::withReason(QStringLiteral("データーファイルを読み込めません。\r\n")
                                                               + m_state.dataFilePath
                                                               + QStringLiteral("\r\n集計できる記録はありません・・・"),
                                                           sums.failure),
                                   Report, Dialogs::Buttons::Ok);
        break;
    }
    return sums;
}

void DataFilePrompts::tellLinesLeftOut(const LeftOutLines &lines, bool rowsInRed)
{
    // Nothing is said when no line is named, even if the count is above zero.
    if (lines.named.isEmpty())
        return;
    QStringList named;
    for (const BadLine &line : lines.named)
        named << (line.why == BadLine::Why::Unreadable ? QStringLiteral("%1行目のデーターを読み取れません。\r\n")
                                                       : QStringLiteral("%1行目を加えると合計が大きすぎます。\r\n"))
                         .arg(line.number)
                     + line.text;
    QString text = named.join(QStringLiteral("\r\n"));
    // A count of 1 gets the singular closing. Otherwise the unnamed remainder is added: a count of
    // 5 with 3 named adds 2 more. The red-row note follows when rowsInRed is set.
    if (lines.count == 1) {
        text += QStringLiteral("\r\nこの行を除いて集計しています・・・");
    } else {
        if (lines.count > lines.named.size())
            text += QStringLiteral("\r\nほかに%1行、集計できない行があります。").arg(lines.count - lines.named.size());
        if (rowsInRed)
            text += QStringLiteral("\r\n赤い行は合計に含まれていません。");
        text += QStringLiteral("\r\nこれらの行を除いて集計しています・・・");
    }
    m_services.dialogs.message(m_owner, text, Report, Dialogs::Buttons::Ok);
}
