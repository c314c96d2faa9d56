/*
 * Shows the settings page's questions and notices through the Dialogs service, owned by the window
 * given at construction. The two questions return true only when the user answers OK; every other
 * method only tells, with an OK button alone. Refused typed values use the confirm title. Failures
 * with the side file or the registration file use the report title and carry FailureText's reason
 * line.
 */
#include "page_parts/SettingsPrompts.h"

#include "page_parts/FailureText.h"
#include "platform/core/Dialogs.h"

#include <QWidget>

namespace {
const QString Report = QStringLiteral("ご報告");
const QString Confirm = QStringLiteral("ご確認");
} // namespace

SettingsPrompts::SettingsPrompts(Dialogs &dialogs, QWidget *owner)
    : m_dialogs(dialogs)
    , m_owner(owner)
{
}

bool SettingsPrompts::confirmGoal(const QString &hours)
{
    // Any answer but Ok, Cancel included, returns false.
    return m_dialogs.message(m_owner, QStringLiteral("目標時間 ") + hours + QStringLiteral("時間で本当によろしいですか？"),
                             Confirm, Dialogs::Buttons::OkCancel)
           == Dialogs::Answer::Ok;
}

void SettingsPrompts::tellGoalRefused(GoalCheck::Refusal refusal)
{
    // TooLarge gets the message with the upper limit; every other refusal gets the one about
    // half-width katakana or letters.
    m_dialogs.message(m_owner,
                      refusal == GoalCheck::Refusal::TooLarge
                          ? QStringLiteral("目標時間が大きすぎます。32767時間以下でご入力ください・・・")
                          : QStringLiteral("半角カタカナかアルファベットが入っています。数字でご入力ください・・・"),
                      Confirm, Dialogs::Buttons::Ok);
}

void SettingsPrompts::tellCreditCapRefused(int largest)
{
    // The upper bound comes from the caller, and the message also says that an empty field means
    // no cap.
    m_dialogs.message(m_owner,
                      QStringLiteral("認定時間の上限は0から%1までの時間数でご入力ください。\r\n"
                                     "上限なしのときは空欄にしてください・・・")
                          .arg(largest),
                      Confirm, Dialogs::Buttons::Ok);
}

void SettingsPrompts::tellPersonNameRefused()
{
    m_dialogs.message(m_owner,
                      QStringLiteral("氏名に保存できない文字（絵文字など）があります。\r\n"
                                     "ほかの文字でご入力ください・・・"),
                      Confirm, Dialogs::Buttons::Ok);
}

void SettingsPrompts::tellRoleNotStored(const FileResult &failure, const QString &path)
{
    m_dialogs.message(m_owner,
                      FailureText::withReason(QStringLiteral("役割と認定時間の上限を報告ファイルに保存できませんでした。\r\n") + path
                                                  + QStringLiteral("\r\n設定はまだ保存されていません・・・"),
                                              failure),
                      Report, Dialogs::Buttons::Ok);
}

bool SettingsPrompts::confirmDeletion(const QString &entry)
{
    // The entry is shown between square brackets.
    return m_dialogs.message(m_owner, u'[' + entry + QStringLiteral("]を削除します。よろしいですか？"), Confirm,
                             Dialogs::Buttons::OkCancel)
           == Dialogs::Answer::Ok;
}

void SettingsPrompts::tellRegistrationFailure(const RegistrationOutcome &change, const QString &path)
{
    const QString unchanged = QStringLiteral("リストは変更されていません・・・");
    QString text;
    // Done returns before any dialog. The read and write failures name the file's path; the
    // unstorable-text case does not.
    switch (change.change) {
    case RegistrationChange::Done:
        return;
    case RegistrationChange::ReadFailed:
        text = QStringLiteral("登録ファイルを読み取れません。\r\n") + path + QStringLiteral("\r\n") + unchanged;
        break;
    case RegistrationChange::WriteFailed:
        text = QStringLiteral("登録ファイルに書き込めません。\r\n") + path + QStringLiteral("\r\n") + unchanged;
        break;
    case RegistrationChange::TextNotStorable:
        text = QStringLiteral("登録できない文字が入っています。\r\n") + unchanged;
        break;
    }
    // The reason line comes from the outcome's own failure, so a case with no failure shows the
    // bare text.
    m_dialogs.message(m_owner, FailureText::withReason(text, change.failure), Report, Dialogs::Buttons::Ok);
}
