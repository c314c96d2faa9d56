#pragma once

#include <QByteArray>
#include <QString>

// A PDF's text layer, as Debian's poppler-utils reads it, pages parted by form feeds;
// empty where pdftotext is not installed (under Wine, say).
QString pdfText(const QByteArray &pdf);
