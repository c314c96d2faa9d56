#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

// A picture file with its "@2x" (or higher) drawing where the screens ask for one,
// as QIcon(path) would hold it. A PNG is read as PNG: QIcon(path) asks every
// image plug-in whether it knows the file, which loads them all.
struct Picture
{
    QIcon icon;
    QSize size; // the plain file's, in device-independent pixels

    // Empty for an empty path or a file that cannot be read.
    static Picture read(const QString &path);
};
