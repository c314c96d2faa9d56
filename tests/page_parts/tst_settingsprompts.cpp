// What the settings page asks and tells about its goals and registration lists.
#include "TestEnvironment.h"

#include "page_parts/SettingsPrompts.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Ask = std::function<bool(SettingsPrompts &)>;
// Registers the callable type so QTest can hold it in a data column and fetch it.
Q_DECLARE_METATYPE(Ask)

namespace {
// Closing sentence shared by the registration failures that report the list as unchanged.
const QString Unchanged = u"リストは変更されていません・・・"_s;
const QString Path = u"C:\\zel\\zelkora.dat"_s;

// Wraps a notice, which answers nothing, into an Ask that returns true, so notices and questions
// share one column.
Ask telling(std::function<void(SettingsPrompts &)> tell)
{
    return [tell](SettingsPrompts &prompts) {
        tell(prompts);
        return true;
    };
}
} // namespace

class SettingsPromptsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each message word for word, with its caption, its buttons and what its answer means.
    void messagesAndAnswers_data()
    {
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("okCancel");

        QTest::newRow("large goal") << Ask([](SettingsPrompts &p) { return p.confirmGoal(u"9000"_s); })
                                    << u"目標時間 9000時間で本当によろしいですか？"_s << u"ご確認"_s << true;
        // 32767 appears as the upper bound in the too-large message.
        QTest::newRow("goal too large") << telling([](SettingsPrompts &p) {
            p.tellGoalRefused(GoalCheck::Refusal::TooLarge);
        }) << u"目標時間が大きすぎます。32767時間以下でご入力ください・・・"_s
                                        << u"ご確認"_s << false;
        QTest::newRow("goal not a number") << telling([](SettingsPrompts &p) {
            p.tellGoalRefused(GoalCheck::Refusal::NotANumber);
        }) << u"半角カタカナかアルファベットが入っています。数字でご入力ください・・・"_s
                                           << u"ご確認"_s << false;
        // The cap passed, 744, is the upper bound the message states.
        QTest::newRow("credit cap refused") << telling([](SettingsPrompts &p) { p.tellCreditCapRefused(744); })
                                            << u"認定時間の上限は0から744までの時間数でご入力ください。\r\n"
                                               "上限なしのときは空欄にしてください・・・"_s
                                            << u"ご確認"_s << false;
        QTest::newRow("role not stored") << telling([](SettingsPrompts &p) {
            p.tellRoleNotStored(FileResult::failed(FailureReason::NoRoom), Path);
        }) << u"役割と認定時間の上限を報告ファイルに保存できませんでした。\r\n"_s + Path
                  + u"\r\n設定はまだ保存されていません・・・\r\n理由: ディスクの空き容量が足りません。"_s
                                         << u"ご報告"_s << false;
        QTest::newRow("deletion") << Ask([](SettingsPrompts &p) { return p.confirmDeletion(u"12"_s); })
                                  << u"[12]を削除します。よろしいですか？"_s << u"ご確認"_s << true;
        QTest::newRow("unreadable list") << telling([](SettingsPrompts &p) {
            // A read failure names the file and adds the reason line from its result.
            p.tellRegistrationFailure({RegistrationChange::ReadFailed, FileResult::failed(FailureReason::Gone)}, Path);
        }) << u"登録ファイルを読み取れません。\r\n"_s + Path + u"\r\n"_s + Unchanged
                  + u"\r\n理由: ファイルかフォルダーが見つかりません。"_s
                                         << u"ご報告"_s << false;
        QTest::newRow("unwritable list") << telling([](SettingsPrompts &p) {
            // An empty result adds no reason line, so the message ends with the unchanged
            // sentence.
            p.tellRegistrationFailure({RegistrationChange::WriteFailed, {}}, Path);
        }) << u"登録ファイルに書き込めません。\r\n"_s + Path + u"\r\n"_s + Unchanged << u"ご報告"_s << false;
        QTest::newRow("text not storable") << telling([](SettingsPrompts &p) {
            // Text that cannot be stored names no file.
            p.tellRegistrationFailure({RegistrationChange::TextNotStorable, {}}, Path);
        }) << u"登録できない文字が入っています。\r\n"_s + Unchanged << u"ご報告"_s << false;
    }

    // Each row runs once with Ok and once with Cancel, each in a fresh environment.
    void messagesAndAnswers()
    {
        QFETCH(Ask, ask);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, okCancel);
        for (const Dialogs::Answer answer : {Dialogs::Answer::Ok, Dialogs::Answer::Cancel}) {
            TestEnvironment env;
            SettingsPrompts prompts(env.dialogs, nullptr);
            // A single answer for the single message.
            env.dialogs.answers = {answer};
            // A notice has no answer to heed; a question is heeded only on OK.
            QCOMPARE(ask(prompts), !okCancel || answer == Dialogs::Answer::Ok);
            QCOMPARE(env.dialogs.messages.size(), 1);
            const auto &message = env.dialogs.messages.first();
            QCOMPARE(message.text, text);
            QCOMPARE(message.title, title);
            // Questions offer OK and Cancel; notices only OK.
            QCOMPARE(message.buttons, okCancel ? Dialogs::Buttons::OkCancel : Dialogs::Buttons::Ok);
        }
    }

    void aDoneChangeIsNotTold()
    {
        TestEnvironment env;
        // A default-built change, with nothing failed, shows no message.
        SettingsPrompts(env.dialogs, nullptr).tellRegistrationFailure({}, Path);
        QVERIFY(env.dialogs.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SettingsPromptsTest)
#include "tst_settingsprompts.moc"
