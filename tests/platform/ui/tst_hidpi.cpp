/*
 * Runs the panels and pictures on a screen with two device pixels to each point and checks what
 * lands in those pixels. A panel's image has twice the pixels of its size in points, while twip
 * measures stay as placed. Lines, outlines and fills are checked pixel by pixel against the
 * twip-to-pixel mapping, and printed text against its measured width. The shown widget must equal
 * the image, whether painted whole or in parts. Pictures must load real 2x forms, not 1x ones with
 * each pixel repeated. main sets the scale before QApplication is built, so the other tests see
 * it.
 */
#include "platform/ui/Colors.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/PictureBox.h"

#include "PanelDrawing.h"
#include "PartialPaint.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// These are compared exactly with pixelColor, so a pixel only partly covered, blended with the
// background, counts as neither inked nor untouched.
constexpr QColor paleYellow = Colors::PaleYellow;
constexpr QColor red = Colors::Red;
constexpr QColor blue = Colors::Blue;

} // namespace

// Everything here runs on screens with two pixels to a point (see main).
class HiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Makes the ":/" pictures read by the picture tests available.
        Q_INIT_RESOURCE(resources);
        // Every expected pixel below assumes ratio 2, so the run stops here if QT_SCALE_FACTOR did
        // not take effect.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void panelDrawsAtTheScreensRatio()
    {
        // At fifteen twips to a point, 2115 x 1455 twips is 141 x 97 points, so 282 x 194 device
        // pixels.
        auto panel = makePanel(2115, 1455, paleYellow, false);
        const QImage image = panel->image();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(image.size(), QSize(141, 97) * 2);
        // The drawing code still sees the panel as placed.
        QCOMPARE(panel->outerWidth(), 2115.0);
    }

    // Each row names an operation for drawNamed, pixels that must turn blue and pixels that must
    // keep the background.
    void drawingHitsDevicePixels_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QList<QPoint>>("inked");
        QTest::addColumn<QList<QPoint>>("untouched");
        // (300, 300) twips is point (20, 20), the pixels (40, 40) to (41, 41);
        // (900, 900) twips is point (60, 60), the pixels (120, 120) to (121, 121).
        QTest::newRow("line, one point wide")
            << u"line"_s << QList<QPoint>{{0, 40}, {80, 40}, {80, 41}, {121, 41}}
            << QList<QPoint>{{80, 39}, {80, 42}, {122, 40}};
        // Three points are six device pixels, rows 38 to 43, around the same centre as the
        // one-point line's rows 40 and 41.
        QTest::newRow("line, three points wide")
            << u"wide line"_s << QList<QPoint>{{80, 38}, {80, 43}}
            << QList<QPoint>{{80, 37}, {80, 44}};
        // Each edge of the outline is two pixels, 40 to 41 and 120 to 121. So 42 and 119, just
        // inside, must stay background.
        QTest::newRow("outline")
            << u"box"_s << QList<QPoint>{{40, 40}, {41, 41}, {80, 41}, {121, 80}, {80, 121}}
            << QList<QPoint>{{39, 39}, {42, 42}, {80, 42}, {119, 80}, {122, 122}};
        // The fill runs from pixel 40 through 121 on both axes, so 39 and 122 just outside stay
        // background.
        QTest::newRow("filled, both corners included")
            << u"fill"_s << QList<QPoint>{{40, 40}, {121, 121}, {80, 80}}
            << QList<QPoint>{{39, 39}, {122, 122}, {122, 80}};
    }
    // Every listed pixel is checked, and a failure names the pixel.
    void drawingHitsDevicePixels()
    {
        QFETCH(QString, operation);
        QFETCH(QList<QPoint>, inked);
        QFETCH(QList<QPoint>, untouched);

        auto panel = makePanel(2115, 1455, paleYellow, false);
        drawNamed(*panel, operation, blue);

        const QImage image = panel->image();
        for (const QPoint &p : inked)
            QVERIFY2(image.pixelColor(p) == blue,
                     qPrintable(u"(%1, %2) not inked"_s.arg(p.x()).arg(p.y())));
        for (const QPoint &p : untouched)
            QVERIFY2(image.pixelColor(p) == paleYellow,
                     qPrintable(u"(%1, %2) inked"_s.arg(p.x()).arg(p.y())));
    }

    // Text is measured in twips but inked in device pixels. The rightmost inked column must come
    // back near the measured width.
    void textIsMeasuredInPointsAndDrawnInPixels()
    {
        auto panel = makePanel(6500, 1455, Colors::White, false);
        panel->setFontSize(18);
        panel->setForeColor(red);
        panel->print(u"WWWW"_s);
        const QImage image = panel->image();
        const int right = rightmostInk(image, Qt::white);
        // Two pixels to a point, fifteen twips to a point.
        const double inkRight = (right + 1) / 2.0 * 15.0;
        const double measured = panel->textWidth(u"WWWW"_s);
        // The ink may pass the measure by up to 30 twips, two points. It may end short of it by up
        // to a fifth.
        QVERIFY2(inkRight <= measured + 30 && inkRight >= measured * 0.8,
                 qPrintable(u"ink to %1 twips, measured %2"_s.arg(inkRight).arg(measured)));
    }

    void shownPanelIsSharp()
    {
        QWidget window;
        window.resize(300, 200);
        auto *panel = new PictureBox(&window);
        // The same 141 x 97 points as makePanel's panels, here on a real window.
        panel->setTwipsGeometry(0, 0, 2115, 1455);
        panel->setBackColor(paleYellow);
        panel->setFontSize(12);
        panel->setCurrentY(600);
        panel->print(u"2026年12月"_s);
        panel->fillBox(300, 300, 600, 450, red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Taken from the widget as painted on screen, with the screen's ratio of 2.
        const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = panel->image();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        // Inside the border of one point, the screen shows the drawing pixel for
        // pixel: nothing enlarged, smoothed or left out.
        QVERIFY(shown.copy(QRect(QPoint(2, 2), drawn.size())) == drawn);
    }

    void shownAsTheImage_data()
    {
        QTest::addColumn<QString>("scene");
        for (const QString &scene : sceneNames())
            QTest::newRow(qPrintable(scene)) << scene;
    }
    void shownAsTheImage()
    {
        QFETCH(QString, scene);
        auto panel = makePanel(2115, 1455);
        drawScene(*panel, scene);
        const QImage shown = shownPanel(*panel);
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        // The panel as shown on screen must equal, pixel for pixel, what panelWithImage gives for
        // the same panel.
        QCOMPARE(shown, panelWithImage(*panel));
        // Drawn again and repainted in parts, each as the whole shows it.
        drawScene(*panel, scene);
        // The last part, 100 + 41 by 60 + 37, reaches the panel's right and bottom edges at 141
        // and 97 points.
        const QRegion parts = QRegion(0, 0, 30, 12) + QRegion(20, 15, 41, 17) + QRegion(100, 60, 41, 37);
        // Ratio 2 is passed, so the parts are painted at the screen's pixel density.
        const auto [inParts, expected] = drawnInPartsAndWhole(*panel, parts, 2);
        QCOMPARE(inParts, expected);
    }

    // Pixel art is enlarged on purpose; the drawn pictures are drawn again at 2x,
    // so they must not be their 1x form with every pixel repeated.
    void picturesHaveTwiceAsManyPixels_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("pad button") << u":/pad_button.png"_s << QSize(20, 20) << 2.0 << false;
        QTest::newRow("calendar button") << u":/calendar_button.png"_s << QSize(20, 20) << 2.0 << false;
        QTest::newRow("icon") << u":/app_icon.png"_s << QSize(64, 64) << 2.0 << false;
        QTest::newRow("cover title") << u":/cover_title.png"_s << QSize(308, 40) << 2.0 << true;
        QTest::newRow("cover flower") << u":/deco_flower.png"_s << QSize(84, 77) << 2.0 << true;
        QTest::newRow("cover leaves") << u":/deco_leaves.png"_s << QSize(84, 77) << 2.0 << true;
        QTest::newRow("cover star") << u":/deco_star.png"_s << QSize(84, 77) << 2.0 << true;
        QTest::newRow("cover tulip") << u":/deco_tulip.png"_s << QSize(84, 121) << 2.0 << true;
        QTest::newRow("cover ring") << u":/deco_ring.png"_s << QSize(52, 53) << 2.0 << true;
        QTest::newRow("settings sunrise") << u":/about_picture.png"_s << QSize(105, 98) << 2.0 << true;
        QTest::newRow("graph book") << u":/graph_book.png"_s << QSize(84, 77) << 2.0 << true;
        QTest::newRow("graph clock") << u":/graph_clock.png"_s << QSize(84, 66) << 2.0 << true;
        // This picture has no 2x form, so it comes at ratio 1 and its own 463 x 308 pixels.
        QTest::newRow("no 2x form: the plain one") << u":/record_background.png"_s
                                                   << QSize(463, 308) << 1.0 << false;
    }
    void picturesHaveTwiceAsManyPixels()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(double, ratio);
        QFETCH(bool, drawn);
        ImageControl image;
        image.setPicture(picture);
        // The pixmap has ratio times the pixels, for example 40 x 40 for the 20 x 20 pad button.
        // The control itself keeps the size in points.
        QCOMPARE(image.picture().devicePixelRatio(), ratio);
        QCOMPARE(image.picture().size(), size * ratio);
        QCOMPARE(image.size(), size);
        if (drawn) {
            const QImage shown = image.picture().toImage();
            // The file at the plain path, scaled with FastTransformation, which repeats pixels, to
            // the shown pixel size.
            const QImage enlarged = QImage(picture).convertToFormat(shown.format())
                                        .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // Edges drawn at 2x fall inside 1x pixels: at least one pixel in a hundred differs.
            int differing = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    differing += shown.pixel(x, y) != enlarged.pixel(x, y);
            // For a 40 x 40 picture, at least 16 of its 1600 pixels must differ.
            QVERIFY2(differing * 100 >= shown.width() * shown.height(),
                     qPrintable(u"%1 of %2 pixels differ from the enlarged 1x form"_s
                                    .arg(differing).arg(shown.width() * shown.height())));
        }
    }

    // Parts repainted under a label are cut from the picture's own pixels.
    void pictureDrawsPartsAsTheWhole_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("stretch");
        QTest::newRow("two-pixel picture") << u":/pad_button.png"_s << false;
        // This row uses the picture with no 2x form, so parts are cut from a 1x picture painted at
        // ratio 2.
        QTest::newRow("stretched background") << u":/record_background.png"_s << true;
    }
    void pictureDrawsPartsAsTheWhole()
    {
        QFETCH(QString, picture);
        QFETCH(bool, stretch);
        ImageControl image;
        image.setStretch(stretch);
        image.resize(30, 24);
        image.setPicture(picture);
        // The parts are small rectangles in the control's own 30 x 24 size; the last runs along
        // its full 20-wide strip at y 18.
        const QRegion parts = QRegion(1, 3, 7, 5) + QRegion(11, 12, 6, 6) + QRegion(0, 18, 20, 2);
        const auto [inParts, expected] = drawnInPartsAndWhole(image, parts, 2);
        QCOMPARE(inParts, expected);
    }
};

// The scale is set in the process's own environment, so the run needs no setup from outside.
int main(int argc, char *argv[])
{
    // Read when the application starts: every screen then has two pixels to a point.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
