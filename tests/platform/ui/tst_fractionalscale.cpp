#include "platform/ui/Colors.h"
#include "platform/ui/PictureBox.h"

#include "PanelDrawing.h"

#include <QApplication>
#include <QTest>

// Screens with one and a half pixels to a point, as many laptops are set (see main).
class FractionalScaleTest : public QObject
{
    Q_OBJECT

    // The inked run across a rule, in device pixels, at a place along it.
    static int thickness(const QImage &image, int along, int from, bool horizontal)
    {
        int inked = 0;
        for (int k = from - 6; k < from + 6; ++k) {
            const QPoint p = horizontal ? QPoint(along, k) : QPoint(k, along);
            inked += image.pixelColor(p) == Colors::Blue;
        }
        return inked;
    }

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 1.5); }

    void rulesKeepOneWidth_data()
    {
        QTest::addColumn<int>("drawWidth");
        QTest::newRow("one point") << 1;
        QTest::newRow("two points") << 2;
    }
    void rulesKeepOneWidth()
    {
        // A table's rules, one twip-place after another, as a list of days draws them.
        QFETCH(int, drawWidth);
        auto panel = makePanel(6000, 6000, Colors::White, false);
        panel->setDrawWidth(drawWidth);
        QList<int> places;
        for (int k = 0; k < 12; ++k)
            places << 300 + k * 375; // 25 points apart: every phase of the 1.5 grid
        for (int twips : places) {
            panel->drawLine(150, twips, 5700, twips, Colors::Blue);
            panel->drawLine(twips, 150, twips, 5700, Colors::Blue);
        }
        const QImage image = panel->image();
        QSet<int> widths;
        for (int twips : places) {
            const int at = qRound(twips / 15.0 * 1.5);
            widths << thickness(image, 100, at, true) << thickness(image, 100, at, false);
        }
        QCOMPARE(widths.size(), 1);
        QVERIFY(*widths.begin() >= drawWidth);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    FractionalScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fractionalscale.moc"
