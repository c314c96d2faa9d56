/*
 * Checks newDataFilePath, which turns a name typed for a new data file into a path inside the
 * application folder, appending .zel. The verdict is accepted, refused for bad characters, refused
 * as not a file name, or nothing typed. Only an accepted name yields a path.
 */
#include "data/NewDataFileName.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Verdict = NewDataFileName::Verdict;

class NewDataFileNameTest : public QObject
{
    Q_OBJECT

private slots:
    void typedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Verdict>("verdict");
        // Inside the application folder, when accepted; what is wrong, when refused.
        QTest::addColumn<QString>("file");

        QTest::newRow("nothing typed") << QString() << Verdict::Nothing << QString();
        QTest::newRow("plain") << u"2025"_s << Verdict::Accepted << u"2025.zel"_s;
        // The extension is appended even when the name already ends with it.
        QTest::newRow("extension added again") << u"x.zel"_s << Verdict::Accepted << u"x.zel.zel"_s;
        QTest::newRow("blanks kept") << u" 記録 "_s << Verdict::Accepted << u" 記録 .zel"_s;
        // Subfolders are allowed; the rows further down refuse only all-dot segments, parent
        // steps, absolute paths and empty segments.
        QTest::newRow("subfolder") << u"sub/2025"_s << Verdict::Accepted << u"sub/2025.zel"_s;
        QTest::newRow("dots inside a name") << u"a..b"_s << Verdict::Accepted << u"a..b.zel"_s;
        // Characters Windows forbids in file names are refused, as are control characters and
        // anything without a CP932 form.
        for (const QString &c : {u":"_s, u"*"_s, u"?"_s, u"\""_s, u"<"_s, u">"_s, u"|"_s})
            QTest::addRow("holds %s", qPrintable(c)) << u"a"_s + c + u"b"_s << Verdict::Refused << u"characters"_s;
        QTest::newRow("line end") << u"a\r\nb"_s << Verdict::Refused << u"characters"_s;
        QTest::newRow("tab") << u"a\tb"_s << Verdict::Refused << u"characters"_s;
        QTest::newRow("no CP932 form") << u"☃"_s << Verdict::Refused << u"characters"_s;
        // U+301C is replaced by U+FF5E, the form CP932 holds, instead of being refused.
        QTest::newRow("wave dash of other input methods made Windows'")
            << u"2026\u301C2027"_s << Verdict::Accepted << u"2026\uFF5E2027.zel"_s;
        QTest::newRow("only dots") << u"..."_s << Verdict::Refused << u"name"_s;
        QTest::newRow("parent folder") << u"../x"_s << Verdict::Refused << u"name"_s;
        QTest::newRow("parent folder inside") << u"sub/../../x"_s << Verdict::Refused << u"name"_s;
        QTest::newRow("absolute") << u"/tmp/x"_s << Verdict::Refused << u"name"_s;
        QTest::newRow("doubled separator") << u"sub//x"_s << Verdict::Refused << u"name"_s;
        QTest::newRow("folder without a name") << u"sub/"_s << Verdict::Refused << u"name"_s;
    }
    void typedName()
    {
        QFETCH(QString, typed);
        QFETCH(Verdict, verdict);
        QFETCH(QString, file);
        // The folder is passed in native form and the result compared with forward slashes, so the
        // rows read the same on every platform.
        const QString folder = QDir::toNativeSeparators(u"/opt/zel"_s);
        const NewDataFileName name = newDataFilePath(folder, typed);
        QCOMPARE(name.verdict, verdict);
        QCOMPARE(QDir::fromNativeSeparators(name.path),
                 verdict == Verdict::Accepted ? u"/opt/zel/"_s + file : QString());
        if (verdict == Verdict::Refused)
            QCOMPARE(name.refusal, file == u"name"_s ? NewDataFileName::Refusal::NotAFileName
                                                     : NewDataFileName::Refusal::BadCharacters);
    }
};

QTEST_GUILESS_MAIN(NewDataFileNameTest)
#include "tst_newdatafilename.moc"
