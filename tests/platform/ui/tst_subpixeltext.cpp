#include "platform/ui/Colors.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureBox.h"

#include "PanelDrawing.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A widget that prints a text with QPainter, as any label does.
class PrintingWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(2, 20), u"Wg明"_s);
    }
};

} // namespace

// A desktop that asks for subpixel text (see main): Qt gives it to widgets, not to
// images, and the panels must look the same shown as in their image.
class SubpixelTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fonts::installSubstitutions();
        PrintingWidget widget;
        widget.resize(60, 30);
        QImage onWidget(widget.size(), QImage::Format_RGB32);
        onWidget.fill(Qt::white);
        // At the widget's dots per inch, so that only the glyphs' shading can differ.
        onWidget.setDotsPerMeterX(qRound(widget.logicalDpiX() / 0.0254));
        onWidget.setDotsPerMeterY(qRound(widget.logicalDpiY() / 0.0254));
        QImage onImage = onWidget;
        widget.render(&onWidget, QPoint(), QRegion(), {});
        QPainter painter(&onImage);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(2, 20), u"Wg明"_s);
        painter.end();
        if (onWidget == onImage)
            QSKIP("widgets draw text as images do here: no subpixel text to tell apart");
    }

    void shownAsTheImage_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::newRow("the lists' face") << u"ＭＳ Ｐ明朝"_s << 9.0;
        QTest::newRow("the calendar's face") << u"ＭＳ ゴシック"_s << 9.0;
        QTest::newRow("a title") << u"ＭＳ Ｐゴシック"_s << 12.0;
    }
    void shownAsTheImage()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        auto panel = makePanel(2115, 1455);
        panel->setFontName(family);
        panel->setFontSize(points);
        panel->setForeColor(Colors::Blue);
        panel->printAt(150, 150, u"12月 合計 Wg"_s);
        // Shown first: asked for first, the image would take the calls in.
        const QImage shown = shownPanel(*panel);
        QCOMPARE(shown, panelWithImage(*panel));
    }
};

int main(int argc, char *argv[])
{
    // Read when fontconfig starts: the machine's fonts, with subpixel order RGB.
    QTemporaryDir folder;
    const QString config = folder.filePath(u"fonts.conf"_s);
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                      "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                      "  <match target=\"font\"><edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit></match>\n"
                      "</fontconfig>\n")
               < 0)
        qFatal("cannot write the font configuration");
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
    QApplication app(argc, argv);
    SubpixelTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_subpixeltext.moc"
