/*
 * Checks checkGoalText, which reads what was typed into a year or month goal box. It decides
 * whether the box keeps its text, takes plain digits in its place, is emptied, refuses the text or
 * asks for confirmation. Typed text may carry blanks, a sign, a fraction and full-width forms. The
 * value is rounded half to even, then judged against the goal's usual limit and the signed 16-bit
 * range. The two kinds of refusal, not a number and too large, are tested separately.
 */
#include "data/GoalCheck.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Action = GoalCheck::Action;

class GoalCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void goalText_data()
    {
        QTest::addColumn<Goal>("goal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("shown"); // the box's text once done

        // Replace means the number is accepted but its text changes; Keep means the text was
        // already in plain form.
        QTest::newRow("leading zero dropped") << Goal::Year << u"0840"_s << Action::Replace << u"840"_s;
        QTest::newRow("plain digits kept") << Goal::Year << u"840"_s << Action::Keep << u"840"_s;
        QTest::newRow("fraction rounded") << Goal::Month << u"12.4"_s << Action::Replace << u"12"_s;
        // Half to even: 2.5 goes to 2 and 3.5 to 4, so 0.5 below rounds to 0 and empties the box.
        QTest::newRow("half to even, down") << Goal::Month << u"2.5"_s << Action::Replace << u"2"_s;
        QTest::newRow("half to even, up") << Goal::Month << u"3.5"_s << Action::Replace << u"4"_s;
        QTest::newRow("blanks and a plus sign") << Goal::Month << u" +70 "_s << Action::Replace << u"70"_s;
        QTest::newRow("point without fraction") << Goal::Month << u"70."_s << Action::Replace << u"70"_s;
        // An empty box is kept, not refused.
        QTest::newRow("empty box") << Goal::Year << QString() << Action::Keep << QString();
        // Zero and below empty the box instead of being refused, even below the 16-bit floor, as
        // -40000 shows.
        QTest::newRow("zero") << Goal::Year << u"0"_s << Action::Empty << QString();
        QTest::newRow("negative") << Goal::Year << u"-3"_s << Action::Empty << QString();
        QTest::newRow("rounds to zero") << Goal::Month << u"0.5"_s << Action::Empty << QString();
        QTest::newRow("far below 16 bits") << Goal::Month << u"-40000"_s << Action::Empty << QString();
        QTest::newRow("letters") << Goal::Year << u"abc"_s << Action::Refuse << QString();
        // Half-width katakana is not folded into digits, unlike the full-width forms further down.
        QTest::newRow("half-width katakana") << Goal::Year << u"ｱ"_s << Action::Refuse << QString();
        QTest::newRow("digits then letters") << Goal::Year << u"12abc"_s << Action::Refuse << QString();
        QTest::newRow("blanks only") << Goal::Year << u"  "_s << Action::Refuse << QString();
        QTest::newRow("sign alone") << Goal::Year << u"-"_s << Action::Refuse << QString();
        // Only plain decimal notation counts, so an exponent is refused.
        QTest::newRow("exponent") << Goal::Year << u"1e3"_s << Action::Refuse << QString();
        QTest::newRow("full-width digits, as the input method gives them")
            << Goal::Year << u"８４０"_s << Action::Replace << u"840"_s;
        // The ideographic space, full-width plus and full-width point are read like their ASCII
        // forms, and 70.4 rounds to 70.
        QTest::newRow("full-width blanks, sign and point")
            << Goal::Month << u"\u3000＋７０．４\u3000"_s << Action::Replace << u"70"_s;
        QTest::newRow("full-width minus") << Goal::Month << u"－５"_s << Action::Empty << QString();
        // U+2212 is taken as a minus sign, just as the ASCII and full-width minus are.
        QTest::newRow("minus sign of other input methods") << Goal::Month << u"\u22125"_s << Action::Empty
                                                           << QString();
        QTest::newRow("full-width large year goal asks") << Goal::Year << u"２５００"_s << Action::Confirm
                                                         << u"2500"_s;
        QTest::newRow("full-width letters") << Goal::Year << u"８４ａ"_s << Action::Refuse << QString();
        // The limit for asking depends on the goal: above 2000 for a year and above 200 for a
        // month, so year 201 is kept.
        QTest::newRow("year 2000 is usual") << Goal::Year << u"2000"_s << Action::Keep << u"2000"_s;
        QTest::newRow("year 2001 asks") << Goal::Year << u"2001"_s << Action::Confirm << u"2001"_s;
        QTest::newRow("month 200 is usual") << Goal::Month << u"200"_s << Action::Keep << u"200"_s;
        QTest::newRow("month 201 asks") << Goal::Month << u"201"_s << Action::Confirm << u"201"_s;
        QTest::newRow("year 201 is usual") << Goal::Year << u"201"_s << Action::Keep << u"201"_s;
        // The text shown when asking is already in plain form: 02500.2 shows as 2500.
        QTest::newRow("asked about as plain digits") << Goal::Year << u"02500.2"_s << Action::Confirm
                                                     << u"2500"_s;
        // 32767, the largest signed 16-bit value, is still accepted, though it asks first.
        QTest::newRow("16-bit top asks") << Goal::Month << u"32767"_s << Action::Confirm << u"32767"_s;
    }
    void goalText()
    {
        QFETCH(Goal, goal);
        QFETCH(QString, typed);
        QFETCH(Action, action);
        QFETCH(QString, shown);
        const GoalCheck check = checkGoalText(typed, goal);
        QCOMPARE(check.action, action);
        QCOMPARE(check.text, shown);
        // These rows only refuse text that is not a number; TooLarge is checked in the next test.
        if (action == Action::Refuse)
            QCOMPARE(check.refusal, GoalCheck::Refusal::NotANumber);
    }

    void goalPastSixteenBitsIsRefusedAsTooLarge_data()
    {
        QTest::addColumn<Goal>("goal");
        QTest::addColumn<QString>("typed");
        QTest::newRow("past 16 bits refused") << Goal::Year << u"32768"_s;
        // 32767.5 rounds half to even up to 32768, one past the 16-bit top.
        QTest::newRow("rounds past 16 bits") << Goal::Year << u"32767.5"_s;
        QTest::newRow("full-width, past 16 bits") << Goal::Month << u"３２７６８"_s;
        // Thirty-one digits, too many for any integer type, must still be refused as TooLarge, not
        // as NotANumber.
        QTest::newRow("far past any goal") << Goal::Month << u"1"_s + QString(30, u'0');
    }
    void goalPastSixteenBitsIsRefusedAsTooLarge()
    {
        // Said as what it is: the digits are not letters.
        QFETCH(Goal, goal);
        QFETCH(QString, typed);
        const GoalCheck check = checkGoalText(typed, goal);
        QCOMPARE(check.action, Action::Refuse);
        QCOMPARE(check.text, QString());
        QCOMPARE(check.refusal, GoalCheck::Refusal::TooLarge);
    }
};

QTEST_GUILESS_MAIN(GoalCheckTest)
#include "tst_goalcheck.moc"
