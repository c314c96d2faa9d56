/*
 * Exercises the platform's UI controls under QtTest: twips-to-pixel conversion, SpinBar keys,
 * arrows, range and signals, Label captions, fonts, mouse reports and drawing, ComboBox and
 * ListBox selection, Shape, ImageControl and PictureButton picture placement. Each `_data` slot
 * adds rows that QFETCH reads back in the slot of the same name, so column names and types must
 * match on both sides. SpinWindow provides a shown, active window whose spinner holds the focus,
 * so key clicks sent to no widget reach it. drawnOnNavy renders a widget over one fixed colour, so
 * a control and a plain Qt widget can be compared pixel for pixel.
 */
#include "platform/ui/Colors.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/Label.h"
#include "platform/ui/LaidOutText.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SpinBar.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include "JapaneseFaces.h"
#include "PaintCounter.h"
#include "PanelDrawing.h"
#include "PartialPaint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A shown, active window holding one spinner with the focus, so keys take the
// real road: focus window, focus widget, the bar inside the spinner.
struct SpinWindow
{
    // Owns the spinner through Qt parenting, so destroying the struct also deletes spin.
    QWidget window;
    // Valid for as long as the SpinWindow lives, since window is its parent.
    SpinBar *spin;

    // Sizes are in twips, and 30 twips is 2 pixels at 15 twips to the pixel; min and max go to
    // setRange unchanged, so min may be the larger (the counter passes 29, 0).
    SpinWindow(int min, int max, double width = 30, double height = 30)
        : spin(new SpinBar(&window))
    {
        // Large enough to hold the spinner, whose 600-twip origin lands at pixel 40, 40.
        window.resize(300, 200);
        spin->setTwipsGeometry(600, 600, width, height);
        spin->setRange(min, max);
        window.show();
        // Activation is only requested here; focus() waits for it before moving the focus.
        window.activateWindow();
    }

    // Returns false if the window never becomes active within qWaitForWindowActive's default
    // timeout, so callers QVERIFY it rather than send keys that reach nothing.
    bool focus()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        spin->setFocus();
        // Checked rather than assumed, because the key tests send keys to whatever widget holds
        // the focus.
        return spin->hasFocus();
    }
};

// Counts the key presses that reach a widget, propagated ones included.
class KeyCounter : public QObject
{
public:
    // Return presses seen by the watched object, including those its children passed up
    // unaccepted.
    int returns = 0;

protected:
    // Returns false so that counting never consumes the event and delivery goes on as it would
    // without the filter.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
            ++returns;
        return false;
    }
};

} // namespace

// What a widget draws over a plain background, without its own.
QImage drawnOnNavy(QWidget &widget, qreal pixelRatio)
{
    // The buffer is sized in device pixels: a 40 × 17 widget at ratio 2 gets an 80 × 34 image, and
    // setting the ratio lets render paint in logical coordinates.
    QImage image(widget.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // An opaque, known colour, so anything a widget leaves unpainted looks the same in both images
    // being compared.
    image.fill(QColor(0, 0, 128));
    // A null point and an empty region render the whole widget at the image's origin.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Each slot builds its own widgets and owns them on the stack, so no state carries from one test
// to the next.
class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, before any test function, so every font set later in this file goes
    // through the installed substitutions.
    void initTestCase() { Fonts::installSubstitutions(); }

    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("perPixel");
        QTest::addColumn<int>("pixels");
        // Conversion rounds to the nearest pixel: 2115/15 = 141 exactly, 6500/15 = 433.3 gives
        // 433, 7/15 = 0.47 gives 0, 8/15 = 0.53 gives 1, and 6855/12 = 571.25 gives 571.
        QTest::newRow("one pixel at 96 dpi") << 15.0 << 15.0 << 1;
        QTest::newRow("calendar panel width") << 2115.0 << 15.0 << 141;
        QTest::newRow("between pixels rounds down") << 6500.0 << 15.0 << 433;
        QTest::newRow("under half a pixel") << 7.0 << 15.0 << 0;
        QTest::newRow("over half a pixel") << 8.0 << 15.0 << 1;
        QTest::newRow("120 dpi") << 6855.0 << 12.0 << 571;
    }
    void twipsToPixels()
    {
        QFETCH(double, twips);
        QFETCH(double, perPixel);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips, perPixel), pixels);
    }

    void screenGivesFifteenTwipsToThePixel()
    {
        // The offscreen screen reports 96 DPI, as the tests of every window assume.
        QCOMPARE(Twips::perPixel(), 15.0);
        // The inverse multiplies: 141 pixels × 15 = 2115 twips.
        QCOMPARE(Twips::fromPixels(141), 2115.0);
    }

    void geometryReadsBackInTwips()
    {
        QWidget window;
        Label label(&window);
        label.setTwipsGeometry(165, 360, 6500, 255);
        // Pixels come from rounding each twips value: 165/15 = 11, 360/15 = 24, 6500/15 ≈ 433,
        // 255/15 = 17.
        QCOMPARE(label.geometry(), QRect(11, 24, 433, 17));
        // 6500 twips lie between pixels; they read back as set, not as 6495.
        QCOMPARE(label.twipsGeometry(), QRectF(165, 360, 6500, 255));

        // 330/15 = 22 pixels; only the width changes, and the other three twips values stay as
        // they were set.
        label.setTwipsWidth(330);
        QCOMPARE(label.width(), 22);
        QCOMPARE(label.twipsGeometry(), QRectF(165, 360, 330, 255));

        // Moved by pixels, the twips follow the pixels.
        label.move(10, 20);
        // A 10-pixel left edge times 15 gives 150 twips, and 20 pixels gives 300.
        QCOMPARE(label.twipsLeft(), 150.0);
        QCOMPARE(label.twipsTop(), 300.0);
    }

    // The first range argument is the end that Up, Left, PageUp and Home move toward; the second
    // is the end for Down, Right, PageDown and End.
    void spinBarKeys_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("widthTwips");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");

        // One case from a table whose rows share a range and a width.
        struct Row { const char *name; int start; Qt::Key key; int expected; };
        // A counter: top end 29, bottom end 0.
        const Row counter[] = {
            {"counter Up", 5, Qt::Key_Up, 6},
            {"counter Left", 5, Qt::Key_Left, 6},
            {"counter Down", 5, Qt::Key_Down, 4},
            {"counter Right", 5, Qt::Key_Right, 4},
            {"counter PageUp", 5, Qt::Key_PageUp, 6},
            {"counter PageDown", 5, Qt::Key_PageDown, 4},
            {"counter Home", 5, Qt::Key_Home, 29},
            {"counter End", 5, Qt::Key_End, 0},
            {"counter Up stops at top", 29, Qt::Key_Up, 29},
            {"counter Left stops at top", 29, Qt::Key_Left, 29},
            {"counter PageUp stops at top", 29, Qt::Key_PageUp, 29},
            {"counter Home at top", 29, Qt::Key_Home, 29},
            {"counter Down stops at bottom", 0, Qt::Key_Down, 0},
            {"counter Right stops at bottom", 0, Qt::Key_Right, 0},
            {"counter End at bottom", 0, Qt::Key_End, 0},
        };
        // Every counter row uses setRange(29, 0) at 30 twips wide, so Up from 5 gives 6, and
        // PageUp steps by one just as Up does.
        for (const Row &r : counter)
            QTest::newRow(r.name) << 29 << 0 << 30.0 << r.start << int(r.key) << r.expected;

        // The date spin: top end -1000, bottom end 1000, resting at 0.
        const Row date[] = {
            {"date Up", 0, Qt::Key_Up, -1},
            {"date Left", 0, Qt::Key_Left, -1},
            {"date Down", 0, Qt::Key_Down, 1},
            {"date Right", 0, Qt::Key_Right, 1},
            {"date PageUp", 0, Qt::Key_PageUp, -1},
            {"date PageDown", 0, Qt::Key_PageDown, 1},
            {"date Home", 0, Qt::Key_Home, -1000},
            {"date End", 0, Qt::Key_End, 1000},
            {"date Up stops at top", -1000, Qt::Key_Up, -1000},
            {"date Down stops at bottom", 1000, Qt::Key_Down, 1000},
        };
        // With -1000 as the first argument, Up moves from 0 to -1 and Home goes to -1000.
        for (const Row &r : date)
            QTest::newRow(r.name) << -1000 << 1000 << 30.0 << r.start << int(r.key) << r.expected;

        // Top end the smaller: the plain order must work as well.
        QTest::newRow("top smaller Up") << 0 << 100 << 30.0 << 50 << int(Qt::Key_Up) << 49;
        // With setRange(0, 100), Up moves 50 to 49, toward the first argument, so direction
        // follows argument order and not which end is smaller.
        QTest::newRow("top smaller Right") << 0 << 100 << 30.0 << 50 << int(Qt::Key_Right) << 51;
        QTest::newRow("top smaller PageDown") << 0 << 100 << 30.0 << 50 << int(Qt::Key_PageDown) << 51;
        QTest::newRow("top smaller Home") << 0 << 100 << 30.0 << 50 << int(Qt::Key_Home) << 0;
        // The return-visits spinner has no width at all.
        QTest::newRow("zero-width counter Up") << 29 << 0 << 0.0 << 3 << int(Qt::Key_Up) << 4;
    }
    void spinBarKeys()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(double, widthTwips);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);

        // Height is left at its 30-twip default, so the spinner is 2 pixels high.
        SpinWindow w(min, max, widthTwips);
        // Set before the spy exists, so the starting value is not counted as a change.
        w.spin->setValue(start);
        QVERIFY(w.focus());
        QSignalSpy changes(w.spin, &SpinBar::change);

        // A null widget makes QTest deliver the key to the application's focus widget, i.e.
        // through the active window to the focused spinner.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key(key));

        QCOMPARE(w.spin->value(), expected);
        // A key that finds the value already at its end must emit nothing, and any move must emit
        // exactly one change.
        QCOMPARE(changes.count(), expected == start ? 0 : 1);
    }

    void spinBarArrows_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        // True clicks near the top arrow, false near the bottom arrow.
        QTest::addColumn<bool>("topArrow");
        QTest::addColumn<int>("expected");
        QTest::newRow("counter top arrow") << 29 << 0 << 5 << true << 6;
        QTest::newRow("counter bottom arrow") << 29 << 0 << 5 << false << 4;
        QTest::newRow("date top arrow") << -1000 << 1000 << 0 << true << -1;
        QTest::newRow("date bottom arrow") << -1000 << 1000 << 0 << false << 1;
    }
    void spinBarArrows()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(bool, topArrow);
        QFETCH(int, expected);

        // 285 × 1200 twips is 19 × 80 pixels, tall enough that points 3 pixels from either end
        // fall on the arrows.
        SpinWindow w(min, max, 285, 1200);
        w.spin->setValue(start);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto *bar = w.spin->findChild<QScrollBar *>();
        QVERIFY(bar);
        // Row 3 from the top, or height - 4, which is 3 rows above the last row at height - 1; the
        // top arrow steps toward the first range argument, as Up does (counter 5 → 6, date 0 →
        // -1).
        const QPoint at(bar->width() / 2, topArrow ? 3 : bar->height() - 4);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        QCOMPARE(w.spin->value(), expected);
    }

    void spinBarSetValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        // The range is 29, 0, so the held values are 0 to 29: 40 becomes 29, -3 becomes 0, and 30
        // from 29 clamps back to 29 with no change emitted.
        QTest::newRow("same value") << 7 << 7 << 7;
        QTest::newRow("other value") << 7 << 8 << 8;
        QTest::newRow("above the top end") << 7 << 40 << 29;
        QTest::newRow("below the bottom end") << 7 << -3 << 0;
        QTest::newRow("clamped to where it is") << 29 << 30 << 29;
    }
    void spinBarSetValue()
    {
        QFETCH(int, start);
        QFETCH(int, set);
        QFETCH(int, expected);
        // Neither parented nor shown: setValue and its signal do not need a window.
        SpinBar spin;
        spin.setRange(29, 0);
        spin.setValue(start);
        QSignalSpy changes(&spin, &SpinBar::change);
        spin.setValue(set);
        QCOMPARE(spin.value(), expected);
        QCOMPARE(changes.count(), expected == start ? 0 : 1);
    }

    // A change of value repaints the bar exactly when the bar then looks different.
    void spinBarRepaintsOnlyAChangedLook_data()
    {
        // Twips sizes 285 × 30, 285 × 255 and 285 × 3000 give bars of 19 × 2, 19 × 17 and 19 × 200
        // pixels.
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("repainted");
        // A counter's spinner, two pixels high under its button.
        QTest::newRow("counter") << QSize(285, 30) << 29 << 0 << 12 << false;
        // The date's spinner steps from the middle of a wide range and back.
        QTest::newRow("date, one step") << QSize(285, 255) << -1000 << 1000 << 1 << false;
        QTest::newRow("date, to an end") << QSize(285, 255) << -1000 << 1000 << 1000 << false;
        // Only the 200-pixel bar is expected to look different after its value moves from 0 to 60.
        QTest::newRow("tall bar") << QSize(285, 3000) << 0 << 100 << 60 << true;
    }

    void spinBarRepaintsOnlyAChangedLook()
    {
        QFETCH(QSize, twips);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(int, to);
        QFETCH(bool, repainted);

        QWidget window;
        // Tall enough for the 200-pixel bar starting at pixel 20.
        window.resize(200, 300);
        auto *spin = new SpinBar(&window);
        spin->setTwipsGeometry(300, 300, twips.width(), twips.height());
        spin->setRange(top, bottom);
        // Set before showing, so the first paint already shows the starting value.
        spin->setValue(0);
        // Any repaint the bar asked for is done by the time a sibling's is.
        auto *marker = new QWidget(&window);
        // At x 150, clear of the spinner, which spans x 20 to 38.
        marker->setGeometry(150, 250, 10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *bar = spin->findChild<QScrollBar *>();
        // Grabbed once the window is exposed, as the baseline for the final comparison.
        const QImage before = bar->grab().toImage();

        PaintCounter barPaints, markerPaints;
        // The counters go in after the first paint, so only repaints caused by the new value are
        // counted.
        bar->installEventFilter(&barPaints);
        marker->installEventFilter(&markerPaints);
        spin->setValue(to);
        QCOMPARE(spin->value(), to);
        marker->update();
        // Fails if the marker has not painted within qWaitFor's default timeout.
        QVERIFY(QTest::qWaitFor([&] { return markerPaints.paints > 0; }));
        QCOMPARE(barPaints.paints > 0, repainted);
        // The repaint and a visible change must agree with each other and with the row.
        QCOMPARE(bar->grab().toImage() != before, repainted);
    }

    // The bar keeps what it drew; it must be what a plain scroll bar draws.
    void spinBarDrawsAsAScrollBar_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("value");
        // Pixel sizes match the three bars of the repaint test.
        QTest::newRow("counter") << QSize(19, 2) << 12;
        QTest::newRow("date") << QSize(19, 17) << 0;
        QTest::newRow("tall") << QSize(19, 200) << 60;
    }

    void spinBarDrawsAsAScrollBar()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, value);
        SpinBar spin;
        spin.setRange(0, 100);
        spin.resize(pixels);
        QScrollBar reference(Qt::Vertical);
        reference.setRange(0, 100);
        // A page step of 1 and the same range give the plain bar the settings the spinner is
        // compared against.
        reference.setPageStep(1);
        reference.resize(pixels);
        const auto drawn = [](QWidget &widget) { return drawnOnNavy(widget, 1); };
        // Both ends and one value between them.
        for (int at : {0, value, 100}) {
            spin.setValue(at);
            reference.setValue(at);
            QCOMPARE(drawn(spin), drawn(reference));
            // The second comparison draws from what the bar kept after the first.
            QCOMPARE(drawn(spin), drawn(reference));
        }
    }

    void spinBarRangeKeepsValue()
    {
        SpinBar spin;
        spin.setRange(0, 100);
        spin.setValue(10);
        QSignalSpy changes(&spin, &SpinBar::change);
        // Turning the ends round keeps the value and so changes nothing.
        spin.setRange(100, 0);
        QCOMPARE(spin.value(), 10);
        QCOMPARE(changes.count(), 0);
        // A range that no longer holds it moves it to the nearer end.
        spin.setRange(5, 0);
        QCOMPARE(spin.value(), 5);
        QCOMPARE(changes.count(), 1);
        // 5 lies inside -1000 to 1000, so it stays and no further change is checked.
        spin.setRange(-1000, 1000);
        QCOMPARE(spin.value(), 5);
    }

    void spinBarHandlerMayResetValue()
    {
        // The date spin's handler moves the date and puts the spin back to 0,
        // which runs the handler once more with 0.
        SpinWindow w(-1000, 1000);
        QList<int> seen;
        // Setting the value inside the handler emits change again before the first call returns,
        // so each key yields -1 and then 0.
        connect(w.spin, &SpinBar::change, w.spin, [&] {
            seen << w.spin->value();
            w.spin->setValue(0);
        });
        QVERIFY(w.focus());
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Up);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Up);
        // Because the handler leaves the value at 0, the second Up starts from 0 again and repeats
        // the same pair.
        QCOMPARE(seen, QList<int>({-1, 0, -1, 0}));
        QCOMPARE(w.spin->value(), 0);
    }

    void spinBarSwallowsEnterAndSaysSo()
    {
        SpinWindow w(29, 0);
        KeyCounter counter;
        // Watches the window, so a Return the spinner left unaccepted would be counted here.
        w.window.installEventFilter(&counter);
        int returns = 0;
        connect(w.spin, &SpinBar::returnPressed, w.spin, [&] { ++returns; });
        QVERIFY(w.focus());

        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Up);

        QCOMPARE(returns, 1);
        QCOMPARE(counter.returns, 0);
        // A new spinner starts at 0, the bottom end of the range 29, 0, and Up after the Return
        // still moves it to 1.
        QCOMPARE(w.spin->value(), 1);
    }

    void spinBarReportsFocus()
    {
        SpinWindow w(29, 0);
        auto *other = new SpinBar(&w.window);
        // 900 twips puts it at pixel 60, beside the first spinner.
        other->setTwipsGeometry(900, 600, 30, 30);
        // Needed because the child is created after the window was shown.
        other->show();
        QSignalSpy firstIn(w.spin, &SpinBar::gotFocus);
        QSignalSpy firstOut(w.spin, &SpinBar::lostFocus);
        QSignalSpy otherIn(other, &SpinBar::gotFocus);
        QVERIFY(w.focus());
        // A second setFocus on the widget that already has the focus must not emit gotFocus again.
        w.spin->setFocus(); // already there: nothing new
        QCOMPARE(firstIn.count(), 1);

        other->setFocus();
        QVERIFY(other->hasFocus());
        QCOMPARE(otherIn.count(), 1);
        // One move of the focus gives exactly one gotFocus to the new spinner and one lostFocus to
        // the old one.
        QCOMPARE(firstOut.count(), 1);
    }

    void labelChange_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changes");
        // change is emitted only when the caption differs; two null strings compare equal, so
        // empty to empty emits nothing.
        QTest::newRow("same date") << u"2000/01/01"_s << u"2000/01/01"_s << 0;
        QTest::newRow("other date") << u"2000/01/01"_s << u"2000/01/02"_s << 1;
        QTest::newRow("emptied") << u"2000/01/01"_s << QString() << 1;
        QTest::newRow("empty to empty") << QString() << QString() << 0;
    }
    void labelChange()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, changes);
        Label label;
        label.setCaption(before);
        QSignalSpy spy(&label, &Label::change);
        label.setCaption(after);
        QCOMPARE(spy.count(), changes);
        QCOMPARE(label.caption(), after);
    }

    void labelMouseInTwips()
    {
        QWidget window;
        window.resize(400, 300);
        auto *label = new Label(&window);
        // 1920, 720 twips puts the label at pixel 128, 48, and 615 × 255 makes it 41 × 17 pixels.
        label->setTwipsGeometry(1920, 720, 615, 255);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy ups(label, &Label::mouseUp);
        QSignalSpy moves(label, &Label::mouseMove);
        QSignalSpy clicks(label, &Label::click);

        QTest::mouseMove(label, QPoint(4, 2));
        QVERIFY(!moves.isEmpty());
        // Positions are reported in twips relative to the label: 4, 2 pixels × 15 gives 60, 30.
        QCOMPARE(moves.last(), QVariantList({QPointF(60.0, 30.0)}));

        QTest::mousePress(label, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 5));
        QTest::mouseRelease(label, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 5));
        // The shift modifier does not change the report: 10, 5 pixels gives 150, 75 twips, and the
        // click still counts.
        QCOMPARE(ups.first(), QVariantList({QPointF(150.0, 75.0)}));
        QCOMPARE(clicks.count(), 1);

        // Pressed on the label, released off it: no click.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 5));
        // Released 5 pixels past the right edge, outside the label.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 5));
        QCOMPARE(clicks.count(), 1);
        // The right button clicks nothing either.
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(10, 5));
        QCOMPARE(clicks.count(), 1);
        // Every press was taken: each release came back to the label.
        QCOMPARE(ups.count(), 3);
    }

    void labelShowsCaptionLiterally()
    {
        // A caption is text, never markup, whatever it looks like.
        Label tagged;
        tagged.setCaption(u"<b>1</b>"_s);
        Label bare;
        bare.setCaption(u"1"_s);
        // As plain text, "<b>1</b>" is eight characters, far wider than three of "1"; as markup it
        // would show one bold "1".
        QVERIFY(tagged.sizeHint().width() > 3 * bare.sizeHint().width());
    }

    void labelFontPropertiesStayIndependent()
    {
        Label label;
        label.setFontName(u"ＭＳ Ｐ明朝"_s);
        label.setFontSize(11.25);
        label.setFontUnderline(true);
        label.setFontBold(true);
        QVERIFY(label.fontUnderline());
        // Clearing underline must leave bold, size and name as they were set.
        label.setFontUnderline(false);
        QVERIFY(label.fontBold());
        QVERIFY(!label.fontUnderline());
        QCOMPARE(label.fontSize(), 11.25);
        QCOMPARE(label.fontName(), u"ＭＳ Ｐ明朝"_s);
    }

    // Controls and forms ask Qt for the face this machine has and keep the name
    // they were given: a face Qt must search for costs a fontconfig search for
    // fallbacks in every style.
    void controlsAskForInstalledFaces_data()
    {
        // The rows below supply the asked and face columns, so these must be declared by the call
        // that comes first.
        addJapaneseFaceRows();
        QTest::newRow("an installed face") << u"IPAMincho"_s << u"IPAMincho"_s;
        // An unknown name passes to the font family unchanged.
        QTest::newRow("neither installed nor stood for") << u"No Such Face"_s << u"No Such Face"_s;
    }
    void controlsAskForInstalledFaces()
    {
        QFETCH(QString, asked);
        QFETCH(QString, face);
        Label label;
        label.setFontName(asked);
        QCOMPARE(label.font().family(), face);
        QCOMPARE(label.fontName(), asked);

        QWidget form;
        // Whatever face the label asked for, the form set up here gets IPAPGothic.
        FormSetup::setUp(&form, u"form"_s, u"form"_s, 1500, 1500, Colors::White);
        QCOMPARE(form.font().family(), u"IPAPGothic"_s);
    }

    // The label lays its caption out once and draws the glyphs kept; the pixels
    // must stay those QLabel draws, whatever the alignment, lines, frame or clip.
    void labelDrawsAsQLabelDoes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");

        // Combined into one int, since the column holds an int.
        const int leftTop = Qt::AlignLeft | Qt::AlignTop;
        QTest::newRow("count") << u"ＭＳ Ｐゴシック"_s << true << leftTop << false << QSize(40, 17) << u"29"_s;
        QTest::newRow("caption") << u"ＭＳ Ｐ明朝"_s << true << leftTop << false << QSize(80, 17) << u"再訪問"_s;
        QTest::newRow("centred top") << u"ＭＳ Ｐゴシック"_s << false << int(Qt::AlignHCenter | Qt::AlignTop)
                                     << false << QSize(180, 20) << u"2000年11月06日(月)"_s;
        // "\r\n" splits the caption into two lines, so multi-line layout is checked as well.
        QTest::newRow("centred lines") << u"ＭＳ Ｐ明朝"_s << false << int(Qt::AlignCenter) << false
                                       << QSize(160, 60) << u"一行目\r\n二行目は長い"_s;
        QTest::newRow("right bottom, lines, trailing spaces")
            << u"ＭＳ Ｐゴシック"_s << false << int(Qt::AlignRight | Qt::AlignBottom) << false << QSize(90, 40)
            << u"12  \r\n3"_s;
        QTest::newRow("wider than the label") << u"ＭＳ Ｐ明朝"_s << true << leftTop << false << QSize(50, 12)
                                              << u"ずっと長い見出しがここに入ります"_s;
        QTest::newRow("framed") << u"ＭＳ Ｐゴシック"_s << false << leftTop << true << QSize(100, 24)
                                << u"目標 840"_s;
        QTest::newRow("empty") << u"ＭＳ Ｐゴシック"_s << false << leftTop << true << QSize(30, 20) << QString();
    }

    void labelDrawsAsQLabelDoes()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(bool, border);
        QFETCH(QSize, size);
        QFETCH(QString, text);

        Label label;
        QLabel reference;
        QFont font(family);
        font.setPointSizeF(12);
        font.setBold(bold);
        QPalette palette;
        palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
        // Both controls get identical settings through the QLabel interface, so any difference in
        // pixels comes from how the caption is laid out and drawn.
        for (QLabel *each : {static_cast<QLabel *>(&label), &reference}) {
            each->setTextFormat(Qt::PlainText);
            each->setFont(font);
            each->setPalette(palette);
            each->setAlignment(Qt::Alignment(alignment));
            each->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
            each->resize(size);
        }
        // Label takes its text through setCaption and the reference through setText.
        label.setCaption(text);
        reference.setText(text);

        // At one and at two device pixels to the pixel.
        const auto drawn = [](QWidget &widget) { return std::pair(drawnOnNavy(widget, 1), drawnOnNavy(widget, 2)); };
        // Drawn once and reused for the three comparisons that follow.
        const auto expected = drawn(reference);
        QCOMPARE(drawn(label), expected);
        // Drawn again from the glyphs kept, and after the caption changed and back.
        QCOMPARE(drawn(label), expected);
        // A different caption and then the original again must rebuild the same pixels.
        label.setCaption(u"0"_s);
        label.setCaption(text);
        QCOMPARE(drawn(label), expected);
        // A new font lays the caption out again.
        font.setPointSizeF(9);
        label.setFont(font);
        reference.setFont(font);
        // Compared with a fresh reference drawing, since the old expected images belong to the
        // 12-point font.
        QCOMPARE(drawn(label), drawn(reference));
    }

    // Fonts alike but for the resolution they are drawn at compare equal; their
    // glyphs must not be shared.
    void laidOutTextKeepsResolutionsApart()
    {
        QFont font(u"ＭＳ Ｐゴシック"_s);
        font.setPointSize(12);
        const auto onImageOf = [&](int dpi) {
            QImage image(10, 10, QImage::Format_RGB32);
            // 96 / 0.0254 ≈ 3779.5, rounded to 3780 dots per metre, so logicalDpiY reads back 96;
            // 192 works the same way.
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
            // QFont(font, &image) binds the font to that image's resolution, which is also passed
            // to LaidOutText::of.
            return LaidOutText::of(u"書籍 12"_s, QFont(font, &image), image.logicalDpiY());
        };
        const auto normal = onImageOf(96);
        const auto twice = onImageOf(192);
        QCOMPARE(normal->dpi, 96);
        QCOMPARE(twice->dpi, 192);
        // At 192 dpi the first line's advance must be about twice that at 96 dpi, within 3 units;
        // an empty lines list would give default values.
        QVERIFY(qAbs(twice->lines.value(0).advance - 2 * normal->lines.value(0).advance) < 3);
    }

    void labelBackground()
    {
        Label label;
        // A new label starts transparent.
        QVERIFY(label.isTransparent());
        label.setBackColor(Colors::PaleYellow);
        QVERIFY(!label.isTransparent());
        // setBackColor also makes the label opaque and writes the colour to the palette:
        // PaleYellow is 255, 255, 192.
        QCOMPARE(label.palette().color(QPalette::Window), QColor(255, 255, 192));
        label.setTransparent(true);
        QVERIFY(label.isTransparent());
    }

    // A caption too wide for its label is drawn narrower, whole, inside the label;
    // one that fits is drawn as it always was.
    void labelShrinksACaptionToFit_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("tooWide");
        QTest::newRow("fits") << u"2026/12"_s << false;
        QTest::newRow("too wide") << u"2026/12/13 12:00"_s << true;
    }

    void labelShrinksACaptionToFit()
    {
        QFETCH(QString, caption);
        QFETCH(bool, tooWide);
        QWidget form;
        form.setStyleSheet(QString());
        // Builds a 1545 × 255-twip label (103 × 17 pixels) that differs only in shrink-to-fit and
        // is destroyed when the lambda returns.
        const auto ink = [&](bool shrink) {
            Label label(&form);
            label.setFontName(u"ＭＳ Ｐゴシック"_s);
            label.setFontSize(12);
            label.setFontBold(true);
            label.setBackColor(Qt::white);
            label.setForeColor(Qt::black);
            label.setCaption(caption);
            label.setTwipsGeometry(0, 0, 1545, 255);
            label.setShrinkToFit(shrink);
            const QImage image = label.grab().toImage();
            return std::pair(rightmostInk(image, Qt::white), image);
        };
        const auto [plainRight, plain] = ink(false);
        const auto [fittedRight, fitted] = ink(true);
        const int width = plain.width();
        if (!tooWide) {
            // A caption that fits must draw pixel for pixel the same with shrinking on.
            QCOMPARE(fitted, plain);
            QVERIFY(plainRight < width - 1);
            return;
        }
        QCOMPARE(plainRight, width - 1); // cut at the edge
        // For a 103-pixel label, the fitted ink must end between about column 82 and column 101,
        // narrower but not shrunk much.
        QVERIFY2(fittedRight < width - 1 && fittedRight > width * 0.8,
                 qPrintable(u"ink to column %1 of %2"_s.arg(fittedRight).arg(width)));
    }

    void comboBoxSelectsNothingUntilTold()
    {
        ComboBox combo;
        QSignalSpy clicks(&combo, &ComboBox::click);
        // Filled afresh, as each opening of the settings page does.
        for (int opening = 0; opening < 2; ++opening) {
            combo.clear();
            combo.addItem(u"表紙"_s);
            combo.addItem(u"奉仕記録ページ"_s);
        }
        QCOMPARE(combo.listCount(), 2);
        QCOMPARE(combo.listIndex(), -1);
        QCOMPARE(combo.text(), QString());
        // Filling selects nothing, leaves the text empty and emits no click.
        QCOMPARE(clicks.count(), 0);

        combo.setListIndex(1);
        QCOMPARE(combo.text(), u"奉仕記録ページ"_s);
        // Selecting by index emits click just as a user's choice does.
        QCOMPARE(clicks.count(), 1);
    }

    void listBoxReportsDownBeforeClick()
    {
        QWidget window;
        window.resize(400, 300);
        auto *list = new ListBox(&window);
        // 1455 × 1140 twips is 97 × 76 pixels, enough room for all three items.
        list->setTwipsGeometry(600, 600, 1455, 1140);
        list->addItem(u"101"_s);
        list->addItem(u"102"_s);
        // Inserted at index 0, so the order becomes 100, 101, 102 and item 1 is "101".
        list->addItem(u"100"_s, 0);
        QCOMPARE(list->list(0), u"100"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A handler of the press clears the other list before this one selects.
        QStringList order;
        connect(list, &ListBox::mouseDown, list, [&] { order << u"down"_s; });
        connect(list, &ListBox::click, list, [&] { order << u"click"_s; });
        const QRect second = list->visualItemRect(list->item(1));
        // Clicked on the viewport, where QListWidget receives its mouse events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());

        QCOMPARE(list->listIndex(), 1);
        QCOMPARE(list->text(), u"101"_s);
        // mouseDown must arrive before click.
        QCOMPARE(order, QStringList({u"down"_s, u"click"_s}));
    }

    void listBoxIndexMinusOneSelectsNothing()
    {
        ListBox list;
        list.addItem(u"a"_s);
        list.addItem(u"b"_s);
        list.setListIndex(1);
        QSignalSpy clicks(&list, &ListBox::click);
        // -1 clears both the selection and the text, and counts as a change that emits one click.
        list.setListIndex(-1);
        QCOMPARE(list.listIndex(), -1);
        QVERIFY(list.selectedItems().isEmpty());
        QCOMPARE(list.text(), QString());
        QCOMPARE(clicks.count(), 1);
    }
    void shapeLetsClicksThrough()
    {
        // The yellow frame lies over the label that serves as a button.
        QWidget window;
        window.resize(400, 300);
        auto *button = new Label(&window);
        // The label spans pixel rows 93 to 112; the frame, 88 to 110, shares its left edge and
        // width and, created later, lies on top of it.
        button->setTwipsGeometry(480, 1395, 1455, 300);
        auto *frame = new Shape(&window);
        frame->setTwipsGeometry(480, 1320, 1455, 345);
        frame->setBorderColor(Colors::Yellow);
        QSignalSpy clicks(button, &Label::click);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(frame->geometry().contains(button->geometry().center()));

        // Sent to the window rather than the label, so Qt picks the widget under the point; a
        // frame that took the click would keep it from the label.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        QCOMPARE(clicks.count(), 1);
    }

    void imageTakesPictureSizeUnlessStretched()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"deco.png"_s);
        QImage picture(84, 77, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(path));
        QWidget window;

        ImageControl plain(&window);
        plain.setTwipsGeometry(2640, 240, 300, 300);
        plain.setPicture(path);
        // Unstretched, the control takes the picture's size: 84 × 15 = 1260 and 77 × 15 = 1155
        // twips, with its left edge kept.
        QCOMPARE(plain.twipsWidth(), 1260.0);
        QCOMPARE(plain.twipsHeight(), 1155.0);
        QCOMPARE(plain.twipsLeft(), 2640.0);

        ImageControl stretched(&window);
        stretched.setStretch(true);
        stretched.setTwipsGeometry(0, 0, 6945, 4620);
        stretched.setPicture(path);
        // Stretched, it keeps its own 6945 × 4620 twips (463 × 308 pixels), and pixel 400, 300
        // still shows the picture.
        QCOMPARE(stretched.twipsWidth(), 6945.0);
        QCOMPARE(stretched.grab().toImage().pixelColor(400, 300), QColor(Qt::green));
    }

    // A repaint of a few parts draws those parts exactly as a whole repaint does.
    void imageDrawsPartsAsTheWhole_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::newRow("plain") << false;
        QTest::newRow("stretched") << true;
    }

    void imageDrawsPartsAsTheWhole()
    {
        QFETCH(bool, stretch);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"picture.png"_s);
        QImage picture(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, QColor(x * 4, y * 6, (x * y) % 256));
        QVERIFY(picture.save(path));

        ImageControl image;
        image.setStretch(stretch);
        // 90 × 50 is larger than the 60 × 40 picture, so the stretched row scales it and the plain
        // row does not.
        image.resize(90, 50);
        image.setPicture(path);
        // Three separate rectangles, the last one running along the whole bottom edge.
        const QRegion parts = QRegion(3, 4, 10, 7) + QRegion(30, 20, 25, 3) + QRegion(0, 37, 90, 13);
        const auto [inParts, expected] = drawnInPartsAndWhole(image, parts, 1);
        QCOMPARE(inParts, expected);
        // The picture shows, not just the background.
        QVERIFY(inParts.pixelColor(5, 5) != QColor(Qt::black));
    }

    void pictureButtonShowsWholePictureCentred_data()
    {
        QTest::addColumn<QSizeF>("twips");
        QTest::addColumn<QRect>("drawn"); // where the picture's pixels are, in the button
        // 19 × 17 pixels less a one-pixel edge leave 17 × 15: shrunk to 15 × 15.
        QTest::newRow("pad button, smaller than the picture") << QSizeF(285, 255) << QRect(2, 1, 15, 15);
        // 600 twips is 40 pixels, so the 20 × 20 picture sits at (40 - 20) / 2 = 10 on each axis.
        QTest::newRow("larger button: picture at its own size") << QSizeF(600, 600) << QRect(10, 10, 20, 20);
    }
    void pictureButtonShowsWholePictureCentred()
    {
        QFETCH(QSizeF, twips);
        QFETCH(QRect, drawn);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"pad.png"_s);
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));

        PictureButton button;
        button.setTwipsGeometry(0, 0, twips.width(), twips.height());
        button.setPicture(path);
        const QImage shown = button.grab().toImage();
        QRect red;
        // Collects the bounding rectangle of every pure red pixel, which must equal the row's
        // rectangle.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) == QColor(Qt::red))
                    red |= QRect(x, y, 1, 1);
        QCOMPARE(red, drawn);
    }
};

// Builds the application object and runs every private slot, each followed by its data rows.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
