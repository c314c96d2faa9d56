/*
 * Shows the report page's notices through the Dialogs service, each owned by the window given at
 * construction. Refused input uses the confirm title; file failures and unknown lines use the
 * report title. Failure notices put the path on a line of its own and end with FailureText's
 * reason line when there is one.
 */
#include "page_parts/ReportPrompts.h"

#include "page_parts/FailureText.h"
#include "platform/core/Cp932.h"
#include "platform/core/Dialogs.h"

#include <QWidget>

namespace {
const QString Report = QStringLiteral("ご報告");
const QString Confirm = QStringLiteral("ご確認");
// Lines named in a message, the rest counted.
constexpr qsizetype MostNamed = 5;
} // namespace

ReportPrompts::ReportPrompts(Dialogs &dialogs, QWidget *owner)
    : m_dialogs(dialogs)
    , m_owner(owner)
{
}

void ReportPrompts::tellNumberRefused(const QString &field, int least, int most)
{
    // The field name and the two bounds fill the three placeholders in order.
    m_dialogs.message(m_owner, QStringLiteral("%1は%2から%3までの半角数字でご入力ください・・・").arg(field).arg(least).arg(most),
                      Confirm, Dialogs::Buttons::Ok);
}

void ReportPrompts::tellCommentRefused()
{
    m_dialogs.message(m_owner,
                      QStringLiteral("備考に保存できない文字が入っています。\r\n"
                                     "絵文字や一部の記号は使えません。書き直してください・・・"),
                      Confirm, Dialogs::Buttons::Ok);
}

void ReportPrompts::tellUnreadable(const QString &path, const FileResult &failure)
{
    m_dialogs.message(m_owner,
                      FailureText::withReason(QStringLiteral("報告ファイルを読み込めません。\r\n") + path
                                                  + QStringLiteral("\r\n報告の記入は保存されません・・・"),
                                              failure),
                      Report, Dialogs::Buttons::Ok);
}

void ReportPrompts::tellNotSaved(const QString &path, const FileResult &failure)
{
    m_dialogs.message(m_owner,
                      FailureText::withReason(QStringLiteral("報告ファイルに書き込めないため、この月の報告を保存できませんでした。\r\n")
                                                  + path + QStringLiteral("\r\n入力した内容は画面に残っています。"),
                                              failure),
                      Report, Dialogs::Buttons::Ok);
}

void ReportPrompts::tellForeignLines(const QString &path, const QList<QByteArray> &lines)
{
    QString text = QStringLiteral("報告ファイルに読めない行があります。そのまま残します。\r\n") + path;
    // Each quoted line is decoded from code page 932 bytes and put on a line of its own.
    for (qsizetype i = 0; i < lines.size() && i < MostNamed; ++i)
        text += QStringLiteral("\r\n") + Cp932::decode(lines[i]);
    // Example: seven lines quote the first five and add a count of 2.
    if (lines.size() > MostNamed)
        text += QStringLiteral("\r\nほか%1行").arg(lines.size() - MostNamed);
    m_dialogs.message(m_owner, text, Report, Dialogs::Buttons::Ok);
}
