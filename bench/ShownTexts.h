#pragma once
// What a window's first paint shows as text, one line per caption: place, face,
// size, weight, colours and the text. The start-up benchmark has the notebook and
// its floor each write theirs once and compares them, so that the floor cannot
// drift from the page it stands for unnoticed.
#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace ShownTexts {

inline QStringList of(const QWidget *window)
{
    QStringList lines{QStringLiteral("window %1x%2").arg(window->width()).arg(window->height())};
    const auto widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        if (text.isEmpty() || !widget->isVisibleTo(window))
            continue;
        const QRect place(widget->mapTo(window, QPoint()), widget->size());
        const QFont font = widget->font();
        QString line = QStringLiteral("%1,%2 %3x%4 %5 %6pt%7%8 %9")
                           .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                           .arg(QFontInfo(font).family())
                           .arg(font.pointSizeF())
                           .arg(font.bold() ? QStringLiteral(" bold") : QString())
                           .arg(font.underline() ? QStringLiteral(" underline") : QString())
                           .arg(widget->palette().color(widget->foregroundRole()).name());
        if (widget->autoFillBackground())
            line += QStringLiteral(" on ") + widget->palette().color(widget->backgroundRole()).name();
        lines << line + QStringLiteral(" \"") + text + u'"';
    }
    std::sort(lines.begin() + 1, lines.end());
    return lines;
}

// To the file ZEL_BENCH_SHOWN_TEXTS names, when it names one.
inline void writeIfAsked(const QWidget *window)
{
    const QString path = qEnvironmentVariable("ZEL_BENCH_SHOWN_TEXTS");
    if (path.isEmpty() || !window)
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(of(window).join(u'\n').toUtf8() + '\n');
}

} // namespace ShownTexts
