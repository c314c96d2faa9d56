/*
 * Builds the about box: three bordered captions and a default ok button laid out in twips on a
 * white form, plus one hidden bar per colour channel. load seeds the colours from the clock's
 * random source, paints the background and centres the box. Application then shows it and calls
 * startDrift, which enables the timer. Each tick steps the colours, resizes each bar to its
 * channel's top and height, repaints the background and shows the bars. The ok button, Return,
 * Enter and Escape all go through dismiss.
 */
#include "app/AboutBox.h"

#include "platform/core/Clock.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Shape.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {
// Every caption shares the face, the pale yellow fill, the palette's text colour, a border and
// centred text; only name, caption, size, weight and box differ. The label is parented to
// `parent`, which owns it.
Label *makeLabel(QWidget *parent, const QString &name, const QString &caption, double size, bool bold,
                 double left, double top, double width, double height)
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    label->setCaption(caption);
    label->setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), size);
    label->setFontBold(bold);
    label->setBackColor(Colors::PaleYellow);
    label->setForeColor(QGuiApplication::palette().color(QPalette::Text));
    label->setBorder(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTwipsGeometry(left, top, width, height);
    return label;
}

// Faces standing in for Windows' own (the IPA faces under Wine, drawn from their
// bitmaps) can fill a small box to its frame: the box then grows about its
// centre until a pixel stays clear all round the text.
void keepTextOffFrame(Label *label)
{
    const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
    // A pixel each side plus the frame on each side: with a frame width of 1, clear is 2 * (1 + 1)
    // = 4, so ink of 60x12 needs at least 64x16.
    const int clear = 2 * (label->frameWidth() + 1);
    QRect box = label->geometry();
    const QPoint centre = box.center();
    // expandedTo only grows, so a box already large enough keeps its size.
    box.setSize(box.size().expandedTo(ink.size() + QSize(clear, clear)));
    box.moveCenter(centre);
    label->setGeometry(box);
}
} // namespace

AboutBox::AboutBox(Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_clock(clock)
{
    FormSetup::setUp(this, QStringLiteral("aboutBox"), QStringLiteral("ゼルコラ"), 4680, 1965, Colors::White);
    appNameLabel = makeLabel(this, QStringLiteral("appNameLabel"), QStringLiteral("ゼルコラ"), 18, true,
                             600, 240, 3255, 495);
    versionLabel = makeLabel(this, QStringLiteral("versionLabel"), QStringLiteral("For Windows98. Versuon 1.10"),
                             9, false, 840, 840, 2775, 255);
    rightsLabel = makeLabel(this, QStringLiteral("rightsLabel"), QStringLiteral("著作権は開発者にあります"),
                            8.25, false, 1320, 1200, 1935, 195);
    // Only the rights line is fitted this way; at 195 twips high and 8.25 pt it is the tightest
    // box.
    keepTextOffFrame(rightsLabel);

    auto *ok = new PictureButton(this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setText(QStringLiteral("ok"));
    ok->setBackColor(Colors::PaleYellow);
    ok->setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), 9);
    ok->setFontBold(true);
    ok->setTwipsGeometry(1920, 1560, 735, 255);
    ok->setDefault(true);
    // The button, Return, Enter and Escape all end in dismiss.
    connect(ok, &QPushButton::clicked, this, &AboutBox::dismiss);
    okButton = ok;
    // Read as a dialog, whose texts a screen reader speaks as it opens.
    setAccessibleName(QStringLiteral("バージョン情報"));
    Accessibility::announceAs(this, QAccessible::Dialog);

    const struct
    {
        Channel channel;
        const char *name;
        QColor fill;
        // Left edge in twips; each bar starts at top 1680, 45 twips high, until the first drift
        // step gives it its channel's top and height.
        double left;
    } bars[] = {{Channel::Red, "levelBar_red", Colors::LightRed, 120},
                {Channel::Green, "levelBar_green", Colors::LightGreen, 240},
                {Channel::Blue, "levelBar_blue", Colors::LightBlue, 360}};
    for (const auto &b : bars) {
        auto *shape = new Shape(this);
        shape->setObjectName(QLatin1String(b.name));
        shape->setFilled(true);
        shape->setFillColor(b.fill);
        shape->setBorderColor(b.fill);
        shape->setTwipsGeometry(b.left, 1680, 135, 45);
        // Hidden until the first tick, 200 ms after startDrift, so no bar shows at its unset
        // height.
        shape->hide();
        levelBars[b.channel] = shape;
    }

    driftTimer.setObjectName(QStringLiteral("driftTimer"));
    driftTimer.setInterval(200);
    connect(&driftTimer, &Timer::timer, this, &AboutBox::driftColor);
}

void AboutBox::load()
{
    // The lambda draws from the clock each time AboutColors asks for a random value.
    m_colors.start([this] { return m_clock.random(); });
    // Painted before the box is first shown, so the first paint already has the seeded colour.
    applyBackground();
    FormSetup::centreOnScreen(this);
}

void AboutBox::driftColor()
{
    m_colors.step([this] { return m_clock.random(); });
    for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const AboutColors::Bar bar = m_colors.bar(channel);
        Shape *shape = levelBars[channel];
        // Left and width stay; only top and height follow the channel's level.
        shape->setTwipsGeometry(shape->twipsLeft(), bar.top, shape->twipsWidth(), bar.height);
    }
    applyBackground();
    for (Shape *shape : levelBars)
        shape->show();
}

void AboutBox::applyBackground()
{
    // Copying the palette and changing only Window keeps every other role.
    QPalette background = palette();
    background.setColor(QPalette::Window, backgroundColor());
    setPalette(background);
}

void AboutBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus goes to ok on each show.
    okButton->setFocus();
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    // ok is the default button; Esc closes the box as well.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Returning here keeps these keys from reaching QWidget's handler.
        dismiss();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void AboutBox::startDrift()
{
    driftTimer.setEnabled(true);
}

void AboutBox::dismiss()
{
    // The timer stops before dismissed is emitted, so no tick runs after the record page is shown
    // again.
    driftTimer.setEnabled(false);
    emit dismissed();
    close();
}
