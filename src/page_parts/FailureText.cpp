/*
 * Turns a FileResult into the line that says why a file could not be read or written, and sets
 * that line under a message. A result with no failure gives an empty line, so withReason can take
 * any result and leaves the message as it is when nothing failed.
 */
#include "page_parts/FailureText.h"

namespace FailureText {

QString reasonLine(const FileResult &result)
{
    QString why;
    // Each reason maps to one fixed sentence, and the prefix is added once after the switch, so
    // None has to return before it to give an empty line.
    switch (result.reason) {
    case FailureReason::None:
        return QString();
    case FailureReason::NoRoom:
        why = QStringLiteral("ディスクの空き容量が足りません。");
        break;
    case FailureReason::ReadOnly:
        why = QStringLiteral("ドライブが書き込み禁止になっています。");
        break;
    case FailureReason::ReadOnlyFile:
        why = QStringLiteral("ファイルが読み取り専用になっています。");
        break;
    case FailureReason::NoPermission:
        why = QStringLiteral("このファイルかフォルダーを使う権限がありません。");
        break;
    case FailureReason::TooLarge:
        why = QStringLiteral("ファイルが大きすぎます。");
        break;
    case FailureReason::NotRegular:
        why = QStringLiteral("通常のファイルではありません（フォルダーや装置など）。");
        break;
    case FailureReason::Gone:
        why = QStringLiteral("ファイルかフォルダーが見つかりません。");
        break;
    case FailureReason::Busy:
        why = QStringLiteral("ほかのプログラムが使用中です。");
        break;
    case FailureReason::BadName:
        why = QStringLiteral("このドライブでは使えないファイル名です。");
        break;
    case FailureReason::Exists:
        why = QStringLiteral("同名のファイルがあります。");
        break;
    case FailureReason::Other:
        // Other uses the system's own text, and a generic unknown-error sentence when the system
        // gave none.
        why = result.systemText.isEmpty() ? QStringLiteral("原因不明のエラーです。") : result.systemText;
        break;
    }
    return QStringLiteral("理由: ") + why;
}

QString withReason(const QString &message, const FileResult &result)
{
    const QString line = reasonLine(result);
    // Example: a NoRoom result gives the message, then CR LF, then the prefix with the low-disk
    // sentence; a None result gives the message alone.
    return line.isEmpty() ? message : message + QStringLiteral("\r\n") + line;
}

} // namespace FailureText
