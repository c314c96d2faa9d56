#pragma once

#include "data/YearCard.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The service year's record card on paper: one A4 page a year, the Japanese text
// embedded, as a PDF to keep or hand over.
namespace YearCardPdf {

// The cards as one PDF's bytes; the name, when given, heads each page.
QByteArray write(const QList<YearCard> &cards, const QString &personName = QString());

} // namespace YearCardPdf
