// The service year's record card as PDF, read back through its text layer.
#include "PdfText.h"
#include "data/ReportFile.h"
#include "data/YearCard.h"
#include "page_parts/YearCardPdf.h"
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// November 2000: 1:00 and 2:30, and a day whose books do not fit 16 bits.
const QByteArray November = "2000,11,1,1,0,0,0,0,0,20001101\r\n"
                            "2000,11,6,2,30,1,0,4,1,20001106\r\n"
                            "2000,11,7,1,0,40000,0,0,0,20001107\r\n";

} // namespace

class YearCardPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::installSubstitutions(); }

    // Every month's figures, the totals, the role and the name are in the text layer;
    // a left-out line is said on the card as the views say it.
    void cardReadsBack()
    {
        ReportFile reports;
        reports.setRole(ServiceRole::RegularPioneer);
        MonthEntry entry;
        entry.year = 2000;
        entry.month = 11;
        entry.studies = 7;
        entry.creditMinutes = 2 * 60;
        entry.comment = u"地区大会"_s;
        reports.setMonth(entry);
        const YearCard card = yearCardFor(November, reports, ServiceYear{2001}, 50);
        // 3:30 of field time in November (the third day left out): 3 hours and 2 of credit.
        QCOMPARE(card.months[2].reportedHours, 5);
        QCOMPARE(card.reportedHours, 5);
        QCOMPARE(card.leftOut.count, 1);

        const QByteArray pdf = YearCardPdf::write({card, yearCardFor(November, reports, ServiceYear{2002}, 50)},
                                                  u"山田 花子"_s);
        QVERIFY(pdf.startsWith("%PDF"));
        const QString text = pdfText(pdf);
        if (text.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed here");
        QVERIFY2(text.contains(u"2001年度"_s) && text.contains(u"2002年度"_s), qPrintable(text));
        QVERIFY(text.contains(u"山田 花子"_s));
        QVERIFY(text.contains(u"正規開拓者"_s));
        for (const QString &month : {u"2000年9月"_s, u"2000年11月"_s, u"2001年8月"_s})
            QVERIFY2(text.contains(month), qPrintable(month));
        // November's row: shared, 7 studies, 5 hours, the comment with the credit.
        const QString november = text.section(u"2000年11月"_s, 1, 1).section(u'\n', 0, 0).simplified();
        QVERIFY2(november.startsWith(u"はい 7 5 地区大会、認められた時間 2時間"_s), qPrintable(november));
        QVERIFY(text.contains(u"認められた時間 2時間を含む"_s));
        QVERIFY(text.contains(u"集計できない行が1行あります（3行目ほか）"_s));
        // One page a year.
        QCOMPARE(text.count(u'\f'), 2);
    }
};

QTEST_MAIN(YearCardPdfTest)
#include "tst_yearcardpdf.moc"
