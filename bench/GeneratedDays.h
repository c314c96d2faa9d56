#pragma once
// The data files every benchmark reads: one line a day ending on `last`, in the
// order a year of use writes them, with counts that vary from day to day.
#include <QByteArray>
#include <QDate>
#include <QString>

inline QByteArray generateDays(int lines, const QDate &last)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(lines) * 34);
    QDate day = last.addDays(-(lines - 1));
    for (int i = 0; i < lines; ++i, day = day.addDays(1)) {
        bytes += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10\r\n")
                     .arg(day.year()).arg(day.month()).arg(day.day())
                     .arg(i % 9).arg((i * 7) % 60).arg(i % 3).arg(i % 2).arg(i % 5).arg(i % 4)
                     .arg(day.toString(QStringLiteral("yyyyMMdd")))
                     .toLatin1();
    }
    return bytes;
}
