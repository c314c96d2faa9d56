/*
 * Checks AboutColors, which keeps one level and one bar for each of the red, green and blue parts.
 * start draws one number per part and places each level between 112 and 223. Each step draws one
 * number per part, red first, and moves every level by one or more. Levels turn at the ends, so
 * after a step they stay within 113 to 226. The helpers feed scripted numbers in place of real
 * randomness, and levels() reads the three levels in the order the tests index by channel.
 */
#include "data/AboutColors.h"

#include <QList>
#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr Channel Channels[] = {Channel::Red, Channel::Green, Channel::Blue};

// Hands out the numbers in order; a test that asks for more fails.
AboutColors::Random numbers(QList<double> values)
{
    // The lambda owns a copy of the list and its own counter, and mutable lets that counter
    // advance, so each call returns the next value.
    return [values, next = qsizetype(0)]() mutable {
        if (next >= values.size()) {
            // qFail marks the test as failed, and returning 0 still gives the caller a number so
            // the call can finish.
            QTest::qFail("more random numbers drawn than expected", __FILE__, __LINE__);
            return 0.0;
        }
        return values[next++];
    };
}

AboutColors::Random always(double value)
{
    return [value] { return value; };
}

QList<int> levels(const AboutColors &colors)
{
    return {colors.level(Channel::Red), colors.level(Channel::Green), colors.level(Channel::Blue)};
}

} // namespace

class AboutColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void startTakesOneNumberPerPart()
    {
        AboutColors colors;
        colors.start(numbers({0.0, 0.5, 0.99999}));
        // 0 gives 112, 0.5 gives 168 and 0.99999 gives 223, so start never places a level at the
        // top turn of 224.
        QCOMPARE(levels(colors), (QList<int>{112, 168, 223}));
    }

    void firstTickRises_data()
    {
        QTest::addColumn<QList<double>>("start");
        QTest::addColumn<QList<double>>("tick");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("lowest start, smallest steps") << QList<double>{0, 0, 0} << QList<double>{0, 0, 0}
                                                      << QList<int>{113, 113, 113};
        // Red rises one however large its number is, while green rises up to two and blue up to
        // three: 0.99 gives +1, +2, +3 and 0.5 gives +1, +2, +2.
        QTest::newRow("largest steps") << QList<double>{0, 0, 0} << QList<double>{0.99, 0.99, 0.99}
                                       << QList<int>{113, 114, 115};
        QTest::newRow("middle steps") << QList<double>{0.5, 0.5, 0.5} << QList<double>{0.5, 0.5, 0.5}
                                      << QList<int>{169, 170, 170};
        // From 223 a step still rises, reaching 224 to 226, above anywhere start can place a
        // level.
        QTest::newRow("highest start climbs past the turn") << QList<double>{0.99999, 0.99999, 0.99999}
                                                            << QList<double>{0.99, 0.99, 0.99}
                                                            << QList<int>{224, 225, 226};
        // Numbers are drawn red first: 0.99 gives red +1, 0 gives green +1 and 0.5 gives blue +2.
        QTest::newRow("a number for each part, red first") << QList<double>{0, 0, 0}
                                                           << QList<double>{0.99, 0, 0.5}
                                                           << QList<int>{113, 113, 114};
    }
    void firstTickRises()
    {
        QFETCH(QList<double>, start);
        QFETCH(QList<double>, tick);
        QFETCH(QList<int>, after);
        AboutColors colors;
        colors.start(numbers(start));
        colors.step(numbers(tick));
        QCOMPARE(levels(colors), after);
    }

    void partsTurnAtTheEnds()
    {
        AboutColors colors;
        colors.start(always(0.99999));
        colors.step(always(0.99)); // 224, 225, 226
        // From 224, 225 and 226 the parts fall by 1, 2 and 3, all landing on 223 and turning to
        // falling.
        colors.step(always(0.99));
        QCOMPARE(levels(colors), (QList<int>{223, 223, 223}));
        for (Channel channel : Channels)
            QVERIFY(colors.isFalling(channel));

        // With draws of 0, red falls one per tick; the 200-tick cap ends the loop if red never
        // gets down to 113.
        for (int tick = 0; tick < 200 && colors.level(Channel::Red) >= 114; ++tick)
            colors.step(always(0));
        QCOMPARE(colors.level(Channel::Red), 113);
        colors.step(always(0));
        QCOMPARE(colors.level(Channel::Red), 114);
        QVERIFY(!colors.isFalling(Channel::Red));
    }

    void restartRisesAgain()
    {
        AboutColors colors;
        colors.start(always(0.99999));
        colors.step(always(0.99));
        colors.step(always(0.99));
        QVERIFY(colors.isFalling(Channel::Red));
        // A new start clears the falling direction, so the next step rises from 168 to 169.
        colors.start(always(0.5));
        colors.step(always(0));
        QCOMPARE(levels(colors), (QList<int>{169, 169, 169}));
    }

    void walkStaysWithinItsRange_data()
    {
        QTest::addColumn<double>("fixed"); // below 0: a seeded random walk
        QTest::newRow("smallest steps") << 0.0;
        QTest::newRow("largest steps") << 0.999999;
        QTest::newRow("random steps") << -1.0;
    }
    void walkStaysWithinItsRange()
    {
        QFETCH(double, fixed);
        // A fixed seed makes the walk the same on each run; the lambda holds the generator by
        // reference, so the generator must outlive random.
        QRandomGenerator generator(7);
        const AboutColors::Random random =
            fixed >= 0 ? always(fixed) : AboutColors::Random([&] { return generator.generateDouble(); });
        for (int startLevel = 112; startLevel <= 223; ++startLevel) {
            AboutColors colors;
            // Adding 0.5 puts the number mid-slice, so the level lands exactly on startLevel: 223
            // uses 111.5 / 112.
            colors.start(always((startLevel - 112 + 0.5) / 112));
            QCOMPARE(colors.level(Channel::Blue), startLevel);
            for (int tick = 0; tick < 300; ++tick) {
                const QList<int> before = levels(colors);
                colors.step(random);
                for (Channel channel : Channels) {
                    // Assumes int(channel) gives 0, 1 and 2 for red, green and blue, the order
                    // levels() returns.
                    const int from = before[int(channel)];
                    const int to = colors.level(channel);
                    QVERIFY2(to >= 113 && to <= 226, qPrintable(QString::number(to)));
                    // A part at 224 or above must fall, and one at 113 must rise, whatever number
                    // is drawn.
                    if (from >= 224)
                        QVERIFY(to < from);
                    else if (from < 114)
                        QVERIFY(to > from);
                    const AboutColors::Bar bar = colors.bar(channel);
                    // Every bar keeps its bottom at 1730, so a higher level moves the top up.
                    QCOMPARE(bar.top + bar.height, 1730);
                }
            }
        }
    }

    void barsGrowUpward()
    {
        AboutColors colors;
        colors.start(always(0));
        colors.step(always(0));
        // Level 113 gives a bar 10 high, and level 226 below gives 1140.
        QCOMPARE(colors.bar(Channel::Red).top, 1720);
        QCOMPARE(colors.bar(Channel::Red).height, 10);
        colors.start(always(0.99999));
        colors.step(always(0.99));
        QCOMPARE(colors.bar(Channel::Blue).top, 590);
        QCOMPARE(colors.bar(Channel::Blue).height, 1140);
    }
};

QTEST_GUILESS_MAIN(AboutColorsTest)
#include "tst_aboutcolors.moc"
