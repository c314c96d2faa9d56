#include "platform/ui/FormSetup.h"

#include "platform/ui/Fonts.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace FormSetup {

void setUp(QWidget *form, const QString &name, const QString &title, double width,
           double height, const QColor &backColor)
{
    form->setObjectName(name);
    form->setWindowTitle(title);
    // One icon for every window, decoded once.
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(Picture::read(QStringLiteral(":/app_icon.png")).icon);
    form->setFixedSize(Twips::toPixels(width), Twips::toPixels(height));
    // A form's own font, which its controls take unless told otherwise: one of the
    // faces the pages show anyway, holding every character of the captions.
    QFont font(Fonts::installedFace(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    form->setFont(font);
    QPalette background = form->palette();
    background.setColor(QPalette::Window, backColor);
    form->setPalette(background);
    form->setAutoFillBackground(true);
}

void centreOnScreen(QWidget *form)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form->move(screen->geometry().center() - form->rect().center());
}

} // namespace FormSetup
