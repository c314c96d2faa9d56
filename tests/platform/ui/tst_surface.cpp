/*
 * Qt Test cases for the picture panel (PictureBox) and for RecordingSurface, both used through the
 * Surface interface. The panel tests cover NotXor drawing that undoes itself when repeated, which
 * pixels a shape covers at 15 twips to a pixel, text that matches QPainter's own drawing and
 * measuring, drawing fonts and colours kept apart from the widget's font and palette, and repaints
 * that match the stored image. They also cover drawing that survives hiding, showing and resizing,
 * sizes and mouse positions reported in twips, and the fake moving its current position as the
 * real panel does. Panels come from shared helpers such as makePanel, drawNamed, drawScene and
 * shownPanel.
 */
#include "fakes/RecordingSurface.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureBox.h"

#include "PanelDrawing.h"
#include "PartialPaint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Untouched pixels are compared against paleYellow, so it must be the same value the panels are
// filled with.
constexpr QColor paleYellow = Colors::PaleYellow;
constexpr QColor black = Colors::Black;
constexpr QColor silver = Colors::Silver;
constexpr QColor red = Colors::Red;
constexpr QColor blue = Colors::Blue;

// Reads the stored image in pixels, not twips; callers divide twips by 15 first.
QColor pixel(const PictureBox &panel, int x, int y)
{
    return panel.image().pixelColor(x, y);
}

// Scans row by row and returns at the first pixel the predicate accepts; an empty image returns
// false.
bool hasInk(const QImage &image, const std::function<bool(QColor)> &match)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y)))
                return true;
    return false;
}

using SurfaceFactory = std::function<std::unique_ptr<Surface>()>;

} // namespace

// Registering the factory type lets positionRules_data hold it in a QTest column.
Q_DECLARE_METATYPE(SurfaceFactory)

class SurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test, so each font family the tests name resolves the same way in all
    // of them.
    void initTestCase() { Fonts::installSubstitutions(); }

    // The rows use two colours, a box running past the panel's edge, and a box with negative
    // extents.
    void notXorBoxTwiceRestoresImage_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<QColor>("colour");
        // Boxes over the printed day numbers, as the calendar's highlight lies.
        QTest::newRow("weekday highlight") << 452.0 << 272.0 << 181.3 << 163.7 << black;
        QTest::newRow("weekend highlight") << 150.0 << 90.0 << 181.3 << 163.7 << silver;
        // 1900 + 400 twips runs past the 2115-twip width, so part of the box is clipped, and the
        // second pass must still restore the image exactly.
        QTest::newRow("box off the panel's edge") << 1900.0 << 1300.0 << 400.0 << 400.0 << black;
        // Negative dx and dy put the second corner at (400, 250), up and to the left of the first.
        QTest::newRow("second corner up and left") << 700.0 << 500.0 << -300.0 << -250.0 << silver;
    }
    void notXorBoxTwiceRestoresImage()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(QColor, colour);

        // 2115 × 1455 twips is 141 × 97 pixels at 15 twips a pixel.
        auto panel = makePanel(2115, 1455);
        panel->setForeColor(red);
        panel->setCurrentX(150);
        panel->setCurrentY(90);
        // Red and black text, kanji and a blue line give the box ink of several colours to invert,
        // not only background.
        panel->print(u" 7"_s);
        panel->setForeColor(black);
        panel->setCurrentX(452);
        panel->setCurrentY(272);
        panel->print(u"17"_s);
        panel->print(u"日月火"_s);
        panel->drawLine(0, 600, 2115, 600, blue);
        const QImage before = panel->image();

        // NotXor sets each channel to NOT(src XOR dst); doing it again gives NOT(c XOR NOT(c XOR
        // d)) = d, so the second fill must restore every pixel.
        panel->setDrawMode(Surface::DrawMode::NotXor);
        panel->fillBoxRelative(x, y, dx, dy, colour);
        const QImage marked = panel->image();
        QVERIFY(marked != before);
        // A background pixel at the box's first corner: NOT (colour XOR background).
        const QPoint corner(qRound(x / 15), qRound(y / 15));
        // `~` on an int sets the high bits too, so the result is masked back to one 8-bit channel.
        const auto notXor = [](int c, int d) { return ~(c ^ d) & 0xFF; };
        const QColor inverted(notXor(colour.red(), paleYellow.red()), notXor(colour.green(), paleYellow.green()),
                              notXor(colour.blue(), paleYellow.blue()));
        // The expected colour holds only where the corner was background; where text ink lay
        // there, the check is skipped.
        if (before.pixelColor(corner) == paleYellow)
            QCOMPARE(marked.pixelColor(corner), inverted);

        panel->fillBoxRelative(x, y, dx, dy, colour);
        QVERIFY(panel->image() == before);
    }

    void notXorOutlineTwiceRestoresImage()
    {
        auto panel = makePanel(2115, 1455);
        panel->print(u"12"_s);
        const QImage before = panel->image();
        panel->setDrawMode(Surface::DrawMode::NotXor);
        // A width of 2 makes the outline's sides more than one pixel wide, and they must still
        // invert and restore.
        panel->setDrawWidth(2);
        panel->drawBox(0, 0, 600, 300, black);
        QVERIFY(panel->image() != before);
        panel->drawBox(0, 0, 600, 300, black);
        QVERIFY(panel->image() == before);
    }

    void longDrawingWithoutAPaintAddsUp()
    {
        // The calendar marks and unmarks a day at every click; a hidden panel
        // may take thousands of calls before it is painted.
        auto panel = makePanel(2115, 1455);
        panel->print(u"12"_s);
        panel->setDrawMode(Surface::DrawMode::NotXor);
        panel->fillBoxRelative(0, 0, 600, 300, black);
        const QImage once = panel->image();
        // Together with the fill before the snapshot, this makes 3001 fills, an odd count, so the
        // image matches `once`. One more fill makes the count even, and the image no longer
        // matches.
        for (int i = 0; i < 3000; ++i)
            panel->fillBoxRelative(0, 0, 600, 300, black);
        QCOMPARE(panel->image(), once);
        panel->fillBoxRelative(0, 0, 600, 300, black);
        QVERIFY(panel->image() != once);
    }

    void drawingHitsPixels_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<QPoint>>("inked");
        QTest::addColumn<QList<QPoint>>("untouched");
        // Twips / 15 = pixels; (300, 300) is pixel (20, 20), (900, 900) pixel (60, 60).
        QTest::newRow("line") << u"line"_s << QList<QPoint>{{0, 20}, {40, 20}, {60, 20}}
                              << QList<QPoint>{{40, 19}, {40, 21}};
        // Rows 18 and 22 are in neither list, which allows a wide line to round either way at its
        // edges.
        QTest::newRow("line 3 pixels wide")
            << u"wide line"_s << QList<QPoint>{{40, 19}, {40, 20}, {40, 21}}
            << QList<QPoint>{{40, 17}, {40, 23}};
        // Corners and edge midpoints are inked, but (21, 21) one pixel inside is not, so the
        // outline is one pixel thick and hollow.
        QTest::newRow("outline")
            << u"box"_s << QList<QPoint>{{20, 20}, {60, 60}, {40, 20}, {20, 40}, {60, 40}, {40, 60}}
            << QList<QPoint>{{40, 40}, {21, 21}, {19, 19}, {61, 61}};
        // (61, 40) lies one pixel past the right edge, at mid-height.
        QTest::newRow("filled, both corners included")
            << u"fill"_s << QList<QPoint>{{20, 20}, {60, 60}, {40, 40}}
            << QList<QPoint>{{19, 19}, {61, 61}, {61, 40}};
        // The second corner is given as an offset, and it is expected to cover the same pixels as
        // the absolute fill.
        QTest::newRow("filled, second corner relative")
            << u"fill relative"_s << QList<QPoint>{{20, 20}, {60, 60}, {40, 40}}
            << QList<QPoint>{{19, 19}, {61, 61}};
    }
    void drawingHitsPixels()
    {
        QFETCH(QString, operation);
        QFETCH(QList<QPoint>, inked);
        QFETCH(QList<QPoint>, untouched);

        // No border for this panel, with a pale yellow background that the untouched points must
        // keep.
        auto panel = makePanel(2115, 1455, paleYellow, false);
        drawNamed(*panel, operation, blue);

        for (const QPoint &p : inked)
            QVERIFY2(pixel(*panel, p.x(), p.y()) == blue,
                     qPrintable(u"(%1, %2) not inked"_s.arg(p.x()).arg(p.y())));
        for (const QPoint &p : untouched)
            QVERIFY2(pixel(*panel, p.x(), p.y()) == paleYellow,
                     qPrintable(u"(%1, %2) inked"_s.arg(p.x()).arg(p.y())));
    }

    void textIsDrawnAsMeasured()
    {
        // A white background makes the red-ink thresholds and rightmostInk unambiguous, and the
        // width of 6500 twips leaves room for 18-point text.
        auto panel = makePanel(6500, 1455, Colors::White, false);
        panel->setFontSize(18);
        panel->setForeColor(red);
        panel->print(u"WWWW"_s);
        const QImage image = panel->image();
        // The loose thresholds accept antialiased edge pixels as long as some pixel is clearly
        // red.
        QVERIFY(hasInk(image, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }));
        // Measured and drawn at one scale: the ink ends near the measured width.
        const double inkRight = (rightmostInk(image, Qt::white) + 1) * 15.0;
        const double measured = panel->textWidth(u"WWWW"_s);
        // The test allows ink up to 30 twips (two pixels) past the measured width, and ink ending
        // as much as 20% short of it.
        QVERIFY2(inkRight <= measured + 30 && inkRight >= measured * 0.8,
                 qPrintable(u"ink to %1 twips, measured %2"_s.arg(inkRight).arg(measured)));
        // A larger font is measured larger.
        panel->setFontSize(9);
        // Half the size should give about half the width; 0.6 leaves room for rounding.
        QVERIFY(panel->textWidth(u"WWWW"_s) < measured * 0.6);
    }

    // Texts are drawn from glyphs laid out once; the pixels and widths must stay
    // those of QPainter drawing and measuring the text itself.
    void printDrawsAsQPainterDoes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        // The rows cover a day number with a leading space, a bold caption mixing kanji and
        // digits, trailing spaces counted in the width, and a newline.
        QTest::newRow("day number") << u"ＭＳ ゴシック"_s << false << u" 7"_s;
        QTest::newRow("caption") << u"ＭＳ Ｐ明朝"_s << true << u"一年間の目標達成率( 840時間中123:05)"_s;
        QTest::newRow("trailing spaces") << u"ＭＳ Ｐ明朝"_s << false << u"12  "_s;
        QTest::newRow("two lines, drawn by QPainter") << u"ＭＳ Ｐ明朝"_s << false << u"上\n下"_s;
    }
    void printDrawsAsQPainterDoes()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        auto panel = makePanel(4500, 900, Colors::White, false);
        panel->setFontName(family);
        panel->setFontSize(9);
        panel->setFontBold(bold);
        panel->setForeColor(red);
        // The expected image starts as a copy of the blank panel, so both drawings lie on the same
        // background.
        QImage expected = panel->image();
        // 150, 300 twips are pixels 10, 20; 1500, 500 twips are pixels 100 and 33⅓, a fractional y
        // that the panel must not round.
        panel->setCurrentX(150);
        panel->setCurrentY(300);
        panel->print(text);
        panel->setCurrentX(1500);
        panel->setCurrentY(500);
        panel->print(text);

        QFont font(family);
        font.setPointSizeF(9);
        font.setBold(bold);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setFont(font);
        painter.setPen(red);
        // The test expects print to place the text's top at the current Y, so QPainter's baseline
        // is that Y plus the ascent.
        const qreal ascent = QFontMetricsF(font, &expected).ascent();
        painter.drawText(QPointF(10, 20 + ascent), text);
        painter.drawText(QPointF(100, 500.0 / 15 + ascent), text);
        painter.end();
        QCOMPARE(panel->image(), expected);
        // Widths are compared exactly: QFontMetricsF's advance in pixels times 15 gives twips.
        QCOMPARE(panel->textWidth(text), QFontMetricsF(font, &expected).horizontalAdvance(text) * 15);
    }

    void measuresFollowTheFont()
    {
        // Until the drawing sets a font, the panel draws in the one it inherits.
        QWidget window;
        // The window owns the panel through its parent and deletes it. The panel inherits the
        // window's font until a drawing font is set.
        auto *panel = new PictureBox(&window);
        panel->setTwipsGeometry(0, 0, 4500, 900);
        const double inherited = panel->textWidth(u"WWWW"_s);
        const double inheritedHeight = panel->textHeight(u"W"_s);
        QFont larger = window.font();
        // Doubling the window's font must more than 1.5-fold both the width and the height the
        // panel measures.
        larger.setPointSizeF(larger.pointSizeF() * 2);
        window.setFont(larger);
        QVERIFY(panel->textWidth(u"WWWW"_s) > inherited * 1.5);
        QVERIFY(panel->textHeight(u"W"_s) > inheritedHeight * 1.5);

        // Back and forth between two sizes, as the graph draws its numbers and bars.
        panel->setFontSize(9);
        const double nine = panel->textWidth(u"128"_s);
        panel->setFontSize(10);
        const double ten = panel->textWidth(u"128"_s);
        QVERIFY(ten > nine);
        panel->setFontSize(9);
        // Going back to 9 points must give exactly the earlier width, with no drift from switching
        // sizes.
        QCOMPARE(panel->textWidth(u"128"_s), nine);
    }

    void drawingStateStaysOffControlsOnThePanel()
    {
        // The graph draws bold and in colours on the panel that carries the year
        // links; they keep their own look.
        auto panel = makePanel(6500, 7615);
        panel->setFontSize(9);
        // Qt passes a widget's font and palette down to its children, so drawing state applied to
        // the panel's widget font or palette would change the link too.
        auto *link = new QWidget(panel.get());
        const QColor linkText = link->palette().color(QPalette::WindowText);
        const double regularWidth = panel->textWidth(u"奉 仕 時 間"_s);
        panel->setFontBold(true);
        panel->setFontSize(12);
        panel->setForeColor(red);
        QCOMPARE(panel->foreColor(), red);
        QCOMPARE(link->palette().color(QPalette::WindowText), linkText);
        QVERIFY(panel->fontBold());
        QCOMPARE(panel->fontSize(), 12.0);
        QVERIFY(panel->textWidth(u"奉 仕 時 間"_s) > regularWidth);
        QVERIFY(!link->font().bold());
        // The panel's widget font stays at the inherited size, while its drawing size is 12.
        QCOMPARE(link->font().pointSizeF(), panel->font().pointSizeF());
        QVERIFY(panel->font().pointSizeF() != 12.0);
    }

    // A repaint draws the calls since a clear straight onto the screen; what it
    // shows must be the image, pixel for pixel.
    void shownAsTheImage_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("border");
        // Each scene from sceneNames runs both with and without a border.
        for (const QString &scene : sceneNames()) {
            QTest::newRow(qPrintable(scene + u", bordered"_s)) << scene << true;
            QTest::newRow(qPrintable(scene + u", no border"_s)) << scene << false;
        }
    }
    void shownAsTheImage()
    {
        QFETCH(QString, scene);
        QFETCH(bool, border);
        auto panel = makePanel(2115, 1455, paleYellow, border);
        drawScene(*panel, scene);
        const QImage shown = shownPanel(*panel);
        // Repainted, the same drawing is copied from the image.
        const QImage shownAgain = shownPanel(*panel);
        // panelWithImage is the panel as it looks when its stored image is copied. The first
        // paint, which draws the calls directly, must match it pixel for pixel.
        QCOMPARE(shown, panelWithImage(*panel));
        QCOMPARE(shownAgain, shown);
    }

    void partsRepaintAsTheWhole()
    {
        auto panel = makePanel(2115, 1455);
        drawScene(*panel, u"since a clear"_s);
        // Three separate rectangles, in pixels, are repainted as one region.
        const QRegion parts = QRegion(0, 0, 30, 12) + QRegion(20, 15, 41, 17) + QRegion(100, 60, 41, 37);
        const auto [inParts, expected] = drawnInPartsAndWhole(*panel, parts, 1);
        QCOMPARE(inParts, expected);
    }

    void drawingSurvivesHidingAndShowing()
    {
        // The window is 300 × 200 pixels, larger than the 141 × 97-pixel panel.
        QWidget window;
        window.resize(300, 200);
        auto *panel = new PictureBox(&window);
        panel->setTwipsGeometry(0, 0, 2115, 1455);
        panel->setBackColor(paleYellow);
        panel->hide();
        // 300 to 600 twips is pixels 20 to 40 of the drawing area.
        panel->fillBox(300, 300, 600, 600, red); // drawn while hidden
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Two rounds make a second hide and show keep the drawing too.
        for (int round = 0; round < 2; ++round) {
            panel->show();
            const QImage shown = panel->grab().toImage();
            // The border takes the outer pixel; the drawing starts inside it.
            QCOMPARE(shown.pixelColor(1 + 30, 1 + 30), red);
            QCOMPARE(shown.pixelColor(1 + 10, 1 + 10), paleYellow);
            panel->hide();
        }
    }

    void resizingKeepsTheDrawing()
    {
        // The number pad grows to six rows while hidden and shrinks back.
        auto panel = makePanel(2835, 660);
        panel->fillBox(0, 0, 600, 300, blue);
        // 1320 twips is 88 pixels; the image is 86 high, one border pixel fewer at the top and the
        // bottom.
        panel->setTwipsHeight(1320);
        QCOMPARE(panel->outerHeight(), 1320.0);
        QCOMPARE(panel->image().height(), 88 - 2);
        QCOMPARE(pixel(*panel, 5, 5), blue);
        // Pixel row 70 was added by the growth and is background.
        QCOMPARE(pixel(*panel, 5, 70), paleYellow);
        panel->fillBox(0, 900, 300, 1200, blue);

        panel->setTwipsHeight(660);
        // 660 twips is 44 pixels, less the two border rows.
        QCOMPARE(panel->image().height(), 44 - 2);
        QCOMPARE(pixel(*panel, 5, 5), blue);
        // clear refills with the back colour.
        panel->clear();
        QCOMPARE(pixel(*panel, 5, 5), paleYellow);
    }

    void outerSizeIsAsPlaced()
    {
        // 6500 twips are 433⅓ pixels: the drawing code must still see 6500.
        auto panel = makePanel(6500, 7615);
        // 6500/15 = 433⅓ pixels, and 433 × 15 would give 6495, so the size in twips must be kept,
        // not worked back from pixels.
        QCOMPARE(panel->outerWidth(), 6500.0);
        QCOMPARE(panel->outerHeight(), 7615.0);
    }

    void mouseDownInTwips_data()
    {
        QTest::addColumn<bool>("border");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // The click is at widget pixel (20, 10). With a border, the drawing starts one pixel in,
        // so it reports (19, 9) × 15 twips; without one, (20, 10) × 15. The panel's placement at
        // 600, 600 does not enter into it.
        QTest::newRow("with border") << true << 19 * 15.0 << 9 * 15.0;
        QTest::newRow("without border") << false << 20 * 15.0 << 10 * 15.0;
    }
    void mouseDownInTwips()
    {
        QFETCH(bool, border);
        QFETCH(double, x);
        QFETCH(double, y);
        QWidget window;
        window.resize(300, 200);
        auto *panel = new PictureBox(&window);
        panel->setBorder(border);
        panel->setTwipsGeometry(600, 600, 2115, 1455);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy downs(panel, &PictureBox::mouseDown);
        QSignalSpy ups(panel, &PictureBox::mouseUp);
        // mouseClick sends a press and a release, so both signals fire with the same point, even
        // for the right button with Control held.
        QTest::mouseClick(panel, Qt::RightButton, Qt::ControlModifier, QPoint(20, 10));
        QCOMPARE(downs.count(), 1);
        QCOMPARE(downs.first(), QVariantList({QPointF(x, y)}));
        QCOMPARE(ups.first(), QVariantList({QPointF(x, y)}));
    }

    void positionRules_data()
    {
        QTest::addColumn<SurfaceFactory>("make");
        // Each row makes a fresh surface; the PictureBox from makePanel is released into a
        // unique_ptr<Surface>.
        QTest::newRow("picture box") << SurfaceFactory([] {
            return std::unique_ptr<Surface>(makePanel(2115, 1455).release());
        });
        QTest::newRow("recording fake")
            << SurfaceFactory([] { return std::unique_ptr<Surface>(new RecordingSurface); });
    }
    void positionRules()
    {
        // The fake must move the current position as the real panel does, or tests
        // of the drawings would pass against a surface that behaves otherwise.
        QFETCH(SurfaceFactory, make);
        const std::unique_ptr<Surface> surface = make();
        surface->setCurrentX(100);
        surface->setCurrentY(50);
        surface->print(u"12"_s);
        // print returns X to 0 and moves Y down by the text's height: 50 + textHeight("12").
        QCOMPARE(surface->currentX(), 0.0);
        QCOMPARE(surface->currentY(), 50 + surface->textHeight(u"12"_s));
        QVERIFY(surface->textHeight(u"12"_s) > 0);
        QVERIFY(surface->textWidth(u"WW"_s) > surface->textWidth(u"W"_s));

        // A line leaves the current position at its second end.
        surface->drawLine(10, 20, 300, 400, black);
        QCOMPARE(surface->currentX(), 300.0);
        QCOMPARE(surface->currentY(), 400.0);
        // The relative box's second corner, (100 + 50, 100 + 60) = (150, 160), becomes the current
        // position.
        surface->fillBoxRelative(100, 100, 50, 60, black);
        QCOMPARE(surface->currentX(), 150.0);
        QCOMPARE(surface->currentY(), 160.0);

        // clear resets the position to the origin.
        surface->clear();
        QCOMPARE(surface->currentX(), 0.0);
        QCOMPARE(surface->currentY(), 0.0);
    }

    void recordingKeepsStateOfEachPrint()
    {
        // The fake keeps the position, fore colour and boldness in force at each print.
        RecordingSurface surface;
        surface.setForeColor(red);
        surface.setFontBold(true);
        surface.setCurrentX(302.5);
        surface.setCurrentY(181.875);
        surface.print(u" 7"_s);
        surface.setForeColor(blue);
        surface.setFontBold(false);
        surface.print(u"8"_s);
        surface.setDrawMode(Surface::DrawMode::NotXor);
        surface.fillBoxRelative(10, 20, 30, 40, silver);

        const auto prints = surface.calls(u"print"_s);
        QCOMPARE(prints.size(), 2);
        QCOMPARE(prints[0].text, u" 7"_s);
        QCOMPARE(prints[0].x, 302.5);
        QCOMPARE(prints[0].y, 181.875);
        QCOMPARE(prints[0].foreColor, red);
        QVERIFY(prints[0].bold);
        // The first print returned X to 0, so the second print starts there.
        QCOMPARE(prints[1].x, 0.0);
        QCOMPARE(prints[1].foreColor, blue);
        QVERIFY(!prints[1].bold);
        // The log shows the second corner as absolute, (10 + 30, 20 + 40) = (40, 60), with the
        // colour in hex and the draw mode.
        QCOMPARE(surface.log().last(), u"fillBox 10,20,40,60 #c0c0c0 notxor"_s);
    }
};

QTEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
