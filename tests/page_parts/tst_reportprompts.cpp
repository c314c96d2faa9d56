// What the report page tells about its file and what is typed into it.
#include "TestEnvironment.h"

#include "page_parts/ReportPrompts.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Tell = std::function<void(ReportPrompts &)>;
// Registers the callable type so QTest can hold it in a data column and fetch it.
Q_DECLARE_METATYPE(Tell)

namespace {
// A path used only as text in the messages; nothing here opens it.
const QString Path = u"C:\\zel\\2024.rep"_s;
} // namespace

class ReportPromptsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each message word for word, with its caption.
    void messages_data()
    {
        QTest::addColumn<Tell>("tell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");

        // The range 0 to 99 passed to tellNumberRefused appears in the message after the item
        // name.
        QTest::newRow("number refused") << Tell([](ReportPrompts &p) { p.tellNumberRefused(u"聖書研究"_s, 0, 99); })
                                        << u"聖書研究は0から99までの半角数字でご入力ください・・・"_s << u"ご確認"_s;
        QTest::newRow("comment refused") << Tell([](ReportPrompts &p) { p.tellCommentRefused(); })
                                         << u"備考に保存できない文字が入っています。\r\n"
                                            "絵文字や一部の記号は使えません。書き直してください・・・"_s
                                         << u"ご確認"_s;
        QTest::newRow("unreadable") << Tell([](ReportPrompts &p) {
            p.tellUnreadable(Path, FileResult::failed(FailureReason::NotRegular));
        }) << u"報告ファイルを読み込めません。\r\n"_s + Path + u"\r\n報告の記入は保存されません・・・\r\n理由: 通常のファイルではありません（フォルダーや装置など）。"_s
                                    << u"ご報告"_s;
        QTest::newRow("not saved") << Tell([](ReportPrompts &p) {
            p.tellNotSaved(Path, FileResult::failed(FailureReason::NoRoom));
        }) << u"報告ファイルに書き込めないため、この月の報告を保存できませんでした。\r\n"_s + Path
                  + u"\r\n入力した内容は画面に残っています。\r\n理由: ディスクの空き容量が足りません。"_s
                                   << u"ご報告"_s;
        const QList<QByteArray> seven{"a", "b", "c", "d", "e", "f", "g"};
        // Seven lines are passed, five are listed one per line, and the rest are counted: 7 - 5
        // gives ほか2行.
        QTest::newRow("foreign lines, five named") << Tell([seven](ReportPrompts &p) { p.tellForeignLines(Path, seven); })
                                                   << u"報告ファイルに読めない行があります。そのまま残します。\r\n"_s + Path
                                                          + u"\r\na\r\nb\r\nc\r\nd\r\ne\r\nほか2行"_s
                                                   << u"ご報告"_s;
    }

    // Runs each row's call in a fresh environment and checks that exactly one message, with an Ok
    // button only, was shown.
    void messages()
    {
        QFETCH(Tell, tell);
        QFETCH(QString, text);
        QFETCH(QString, title);
        TestEnvironment env;
        ReportPrompts prompts(env.dialogs, nullptr);
        // One Ok queued for the single message.
        env.dialogs.answers = {Dialogs::Answer::Ok};
        tell(prompts);
        QCOMPARE(env.dialogs.messages.size(), 1);
        QCOMPARE(env.dialogs.messages.first().text, text);
        QCOMPARE(env.dialogs.messages.first().title, title);
        QCOMPARE(env.dialogs.messages.first().buttons, Dialogs::Buttons::Ok);
    }
};

QTEST_MAIN(ReportPromptsTest)
#include "tst_reportprompts.moc"
