#include "data/ReportFile.h"
#include "data/SpreadsheetExport.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// September and October 2000, in the service year that ends in 2001.
const QByteArray TwoDays = "2000,9,5,2,30,1,0,3,0,20000905\r\n"
                           "2000,10,1,3,15,0,2,0,1,20001001\r\n";
} // namespace

class SpreadsheetExportTest : public QObject
{
    Q_OBJECT

private slots:
    // The fields a spreadsheet would split or end a row at are quoted; others are not.
    void fieldsAreQuotedOnlyWhenTheyMustBe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << u"大会"_s << u"大会"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("a comma") << u"a,b"_s << u"\"a,b\""_s;
        QTest::newRow("a quote") << u"say \"hi\""_s << u"\"say \"\"hi\"\"\""_s;
        QTest::newRow("a line end") << u"a\r\nb"_s << u"\"a\r\nb\""_s;
    }
    void fieldsAreQuotedOnlyWhenTheyMustBe()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(SpreadsheetExport::field(text), written);
    }

    // Golden bytes: a byte-order mark, CR LF, a Japanese header, the days in date
    // order with their counts as written, the months with the report's items, and a
    // comment holding a comma, quotes and a text like a day's line.
    void yearAsBytes()
    {
        ReportFile reports;
        reports.setRole(ServiceRole::RegularPioneer);
        MonthEntry october;
        october.year = 2000;
        october.month = 10;
        october.studies = 2;
        october.creditMinutes = 60;
        october.comment = u"大会, \"特別\" 2000,10,1,1,0,0,0,0,0,20001001"_s;
        reports.setMonth(october);
        const ServiceYear year{2001};

        QCOMPARE(SpreadsheetExport::encoded(SpreadsheetExport::dayRows(TwoDays, year)),
                 QByteArray("\xEF\xBB\xBF") + u"日付,時間,分,書籍,冊子,雑誌,再訪問\r\n"
                                               "2000/09/05,2,30,1,0,3,0\r\n"
                                               "2000/10/01,3,15,0,2,0,1\r\n"_s.toUtf8());

        QString months = u"年月,宣教に参加,聖書研究,補助開拓,報告する時間,認められた時間,備考\r\n"
                         "2000/09,はい,0,,2,,\r\n"
                         "2000/10,はい,2,,4,1,\"大会, \"\"特別\"\" 2000,10,1,1,0,0,0,0,0,20001001\"\r\n"_s;
        // November on: no days, the 45 minutes carried on and on.
        for (const char *month : {"2000/11", "2000/12", "2001/01", "2001/02", "2001/03", "2001/04", "2001/05",
                                  "2001/06", "2001/07", "2001/08"})
            months += QString::fromLatin1(month) + u",いいえ,0,,0,,\r\n"_s;
        months += u"合計,,,,6,1,\r\n"_s;
        QCOMPARE(SpreadsheetExport::monthRows(TwoDays, reports, year, 50), months);
    }
};

QTEST_GUILESS_MAIN(SpreadsheetExportTest)
#include "tst_spreadsheetexport.moc"
