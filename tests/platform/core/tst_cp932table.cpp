#include "platform/core/Cp932.h"

#include <QFile>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Every byte, and every lead byte followed by every byte a trail can be.
QList<QByteArray> everySequence()
{
    QList<QByteArray> sequences;
    for (int byte = 0; byte < 0x100; ++byte)
        sequences.append(QByteArray(1, char(byte)));
    for (int lead = 0x81; lead <= 0xfc; ++lead) {
        if (lead >= 0xa0 && lead < 0xe0)
            continue;
        for (int trail = 0x40; trail <= 0xfc; ++trail) {
            if (trail != 0x7f)
                sequences.append(QByteArray(1, char(lead)) + char(trail));
        }
    }
    return sequences;
}

QByteArray codeUnits(const QString &text)
{
    QByteArray units;
    for (QChar c : text)
        units += (units.isEmpty() ? "" : " ") + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    return units;
}

// The table as this build reads and writes CP932, one line per sequence and per
// character with a code, in the golden file's form.
QList<QByteArray> tableOfThisBuild()
{
    QList<QByteArray> lines;
    for (const QByteArray &bytes : everySequence())
        lines.append("decode " + bytes.toHex() + " " + codeUnits(Cp932::decode(bytes)));
    for (int code = 0; code < 0x10000; ++code) {
        if (code >= 0xd800 && code < 0xe000)
            continue;
        const QString text{QChar(char16_t(code))};
        if (const auto bytes = Cp932::encode(text); bytes && Cp932::toWindowsForms(text) == text)
            lines.append("encode " + codeUnits(text) + " " + bytes->toHex());
    }
    return lines;
}

} // namespace

// One table for every system: the golden file was made by this test on Linux
// (ZEL_WRITE_CP932_TABLE=<file>) and reviewed; each build must give it line by line.
class Cp932TableTest : public QObject
{
    Q_OBJECT

private slots:
    void everySequenceAndCharacterAsTheTable()
    {
        const QList<QByteArray> lines = tableOfThisBuild();
        if (const char *out = std::getenv("ZEL_WRITE_CP932_TABLE")) {
            QFile file(QString::fromLocal8Bit(out));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lines.join('\n') + '\n');
            QSKIP("table written, nothing compared");
        }
        QFile golden(QStringLiteral(ZEL_TEST_DATA "/cp932_table.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QList<QByteArray> expected;
        for (const QByteArray &line : golden.readAll().split('\n')) {
            if (!line.isEmpty() && !line.startsWith('#'))
                expected.append(line);
        }
        const qsizetype common = std::min(lines.size(), expected.size());
        for (qsizetype k = 0; k < common; ++k)
            QCOMPARE(lines[k], expected[k]);
        QCOMPARE(lines.size(), expected.size());
    }

    void textsDecodeAsTheirCharactersOneByOne()
    {
        // The converter takes runs of characters at once; the table takes them one by
        // one. Every sequence in a row, ASCII between, must read as its pieces do.
        QByteArray bytes;
        QString pieces;
        for (const QByteArray &sequence : everySequence()) {
            bytes += sequence + ',';
            pieces += Cp932::decode(sequence) + u',';
        }
        QCOMPARE(Cp932::decode(bytes), pieces);
    }

    void brokenCharactersInsideText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("lead byte at the end") << QByteArray("ab\x82") << u"ab\x1a"_s;
        QTest::newRow("lead byte before ASCII") << QByteArray("\x82,\x82\xa0") << u"\x1a,あ"_s;
        QTest::newRow("unassigned pair is one character") << QByteArray("\x85\x40\x82\xa0") << u"\x1aあ"_s;
        QTest::newRow("control codes are themselves") << QByteArray("\x1a\x1c\x7f\x82\xa0") << u"\x1a\x1c\x7fあ"_s;
        QTest::newRow("bytes that begin nothing") << QByteArray("\x80\xa0\xfd\xfe\xff") << u"\x1a\x1a\x1a\x1a\x1a"_s;
    }
    void brokenCharactersInsideText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Cp932::decode(bytes), text);
    }

    void onlyCodesThatReadBackAreWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused
        QTest::newRow("control codes are themselves") << u"\x1a\x1c\x7f"_s << QByteArray("\x1a\x1c\x7f");
        QTest::newRow("a duplicate code reads back as its first") << u"№"_s << QByteArray("\x87\x82");
        QTest::newRow("private use with another's code") << u"\uF86F"_s << QByteArray();
        QTest::newRow("yen sign has no code of its own") << u"\u00A5"_s << QByteArray();
        QTest::newRow("one refused character refuses the text") << u"あ\u00A5"_s << QByteArray();
    }
    void onlyCodesThatReadBackAreWritten()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Cp932::encode(text).value_or(QByteArray()), bytes);
    }
};

QTEST_GUILESS_MAIN(Cp932TableTest)
#include "tst_cp932table.moc"
