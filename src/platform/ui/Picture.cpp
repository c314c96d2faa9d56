/*
 * Reads a picture file and, when one exists, its higher-resolution "@Nx" sibling into one QIcon,
 * and records the plain file's size; PNG files skip format detection.
 */
#include "platform/ui/Picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtMath>

namespace {

QImage readImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&file);
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    return reader.read();
}

// The file drawn for the screens' highest pixel ratio, as Qt names it: "a@2x.png".
QString highResolutionPath(const QString &path)
{
    const double ratio = qApp->devicePixelRatio();
    qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot inside a directory name, or no dot at all, puts the suffix at the end, so ":/dir.x/a"
    // gives ":/dir.x/a@2x".
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        dot = path.size();
    // The loop counts down from the ratio rounded up, capped at 9, and stops above 1: at 1.5 only
    // "@2x" is tried, at 3 "@3x" and then "@2x", and at 1 nothing.
    for (int n = qMin(qCeil(ratio), 9); n > 1; --n) {
        QString candidate = path;
        candidate.insert(dot, QStringLiteral("@%1x").arg(n));
        if (QFile::exists(candidate))
            return candidate;
    }
    return QString();
}

} // namespace

Picture Picture::read(const QString &path)
{
    Picture picture;
    if (path.isEmpty())
        return picture;
    const QImage plain = readImage(path);
    if (plain.isNull())
        return picture;
    picture.size = plain.size();
    picture.icon.addPixmap(QPixmap::fromImage(plain));
    if (const QString high = highResolutionPath(path); !high.isEmpty()) {
        const QImage drawn = readImage(high);
        if (!drawn.isNull())
            picture.icon.addPixmap(QPixmap::fromImage(drawn));
    }
    return picture;
}
