// The line a message gains for each reason the system gives.
#include "page_parts/FailureText.h"
#include "platform/core/FileResult.h"

#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

using namespace Qt::StringLiterals;

class FailureTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Each error code with the reason line it must give; the codes differ per platform, the lines
    // do not.
    void eachSystemErrorHasItsLine_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("line");
        // Reason lines shared by several codes, since different errors map to the same line.
        const QString room = u"理由: ディスクの空き容量が足りません。"_s;
        const QString rights = u"理由: このファイルかフォルダーを使う権限がありません。"_s;
        const QString gone = u"理由: ファイルかフォルダーが見つかりません。"_s;
        const QString busy = u"理由: ほかのプログラムが使用中です。"_s;
        const QString name = u"理由: このドライブでは使えないファイル名です。"_s;
#ifdef Q_OS_WIN
        QTest::newRow("disk full") << int(ERROR_DISK_FULL) << room;
        // Given as a number, with its name beside it.
        QTest::newRow("quota") << 1295 << room; // ERROR_DISK_QUOTA_EXCEEDED
        QTest::newRow("write-protected") << int(ERROR_WRITE_PROTECT) << u"理由: ドライブが書き込み禁止になっています。"_s;
        QTest::newRow("access denied") << int(ERROR_ACCESS_DENIED) << rights;
        QTest::newRow("too large") << int(ERROR_FILE_TOO_LARGE) << u"理由: ファイルが大きすぎます。"_s;
        QTest::newRow("file not found") << int(ERROR_FILE_NOT_FOUND) << gone;
        QTest::newRow("path not found") << int(ERROR_PATH_NOT_FOUND) << gone;
        QTest::newRow("sharing violation") << int(ERROR_SHARING_VIOLATION) << busy;
        QTest::newRow("invalid name") << int(ERROR_INVALID_NAME) << name;
        QTest::newRow("exists") << int(ERROR_FILE_EXISTS) << u"理由: 同名のファイルがあります。"_s;
#else
        // errno values; anything without its own line, such as EIO here, falls back to the
        // system's text from strerror.
        QTest::newRow("no space") << ENOSPC << room;
        QTest::newRow("quota") << EDQUOT << room;
        QTest::newRow("read-only file system") << EROFS << u"理由: ドライブが書き込み禁止になっています。"_s;
        QTest::newRow("access") << EACCES << rights;
        QTest::newRow("not permitted") << EPERM << rights;
        QTest::newRow("too large") << EFBIG << u"理由: ファイルが大きすぎます。"_s;
        QTest::newRow("a folder") << EISDIR << u"理由: 通常のファイルではありません（フォルダーや装置など）。"_s;
        QTest::newRow("no entry") << ENOENT << gone;
        QTest::newRow("not a folder on the path") << ENOTDIR << gone;
        QTest::newRow("busy") << EBUSY << busy;
        QTest::newRow("name too long") << ENAMETOOLONG << name;
        QTest::newRow("a character the file system refuses") << EINVAL << name;
        QTest::newRow("exists") << EEXIST << u"理由: 同名のファイルがあります。"_s;
        // Anything else in the system's own words.
        QTest::newRow("input/output") << EIO << u"理由: "_s + QString::fromLocal8Bit(std::strerror(EIO));
#endif
    }
    // Turns each code into a result and checks the reason line both alone and appended to a
    // message.
    void eachSystemErrorHasItsLine()
    {
        QFETCH(int, error);
        QFETCH(QString, line);
        const FileResult result = FileResult::fromSystemError(error);
        QVERIFY(!result.ok());
        QCOMPARE(FailureText::reasonLine(result), line);
        // withReason puts the reason after CR LF on its own line.
        QCOMPARE(FailureText::withReason(u"書き込めません。"_s, result), u"書き込めません。\r\n"_s + line);
    }

    void readOnlyFileAndSuccessHaveTheirsToo()
    {
        QCOMPARE(FailureText::reasonLine(FileResult::failed(FailureReason::ReadOnlyFile)),
                 u"理由: ファイルが読み取り専用になっています。"_s);
        // A default FileResult is a success, and withReason then leaves the text without any
        // reason line.
        QCOMPARE(FailureText::withReason(u"保存しました。"_s, FileResult()), u"保存しました。"_s);
        // Other gives the unknown-cause line.
        QCOMPARE(FailureText::reasonLine(FileResult::failed(FailureReason::Other)), u"理由: 原因不明のエラーです。"_s);
    }
};

QTEST_GUILESS_MAIN(FailureTextTest)
#include "tst_failuretext.moc"
