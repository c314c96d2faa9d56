#include "page_parts/YearCardPdf.h"

#include "platform/ui/Fonts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace YearCardPdf {

namespace {

constexpr int Dpi = 300;

int mm(double millimetres)
{
    return int(millimetres * Dpi / 25.4);
}

QString monthLabel(const ServiceReport &report)
{
    return QStringLiteral("%1年%2月").arg(report.year).arg(report.month);
}

void drawCard(QPainter &painter, const YearCard &card, const QString &personName)
{
    const QString face = Fonts::installedFace(QStringLiteral("ＭＳ ゴシック"));
    QFont title(face);
    title.setPointSizeF(16);
    title.setBold(true);
    QFont body(face);
    body.setPointSizeF(10);
    QFont small(face);
    small.setPointSizeF(8.5);

    const int left = mm(15);
    const int width = mm(180);
    int y = mm(15);
    painter.setFont(title);
    painter.drawText(QRect(left, y, width, mm(10)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("奉仕の記録 %1（%2年9月〜%3年8月）")
                         .arg(card.year.caption())
                         .arg(card.year.endYear - 1)
                         .arg(card.year.endYear));
    y += mm(14);
    painter.setFont(body);
    painter.drawText(QRect(left, y, width / 2, mm(7)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("氏名: %1").arg(personName));
    painter.drawText(QRect(left + width / 2, y, width / 2, mm(7)), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("役割: %1").arg(roleName(card.role)));
    y += mm(11);

    // Month, shared, studies, auxiliary, hours, comment.
    const int columns[] = {0, mm(26), mm(50), mm(70), mm(90), mm(112), width};
    const QString headers[] = {QStringLiteral("月"),       QStringLiteral("宣教に参加"), QStringLiteral("聖書研究"),
                               QStringLiteral("補助開拓"), QStringLiteral("時間"),       QStringLiteral("備考")};
    const int rowHeight = mm(9);
    const auto drawRow = [&](const QStringList &cells, bool bold) {
        QFont font = body;
        font.setBold(bold);
        painter.setFont(font);
        for (int c = 0; c < 6; ++c) {
            const QRect cell(left + columns[c], y, columns[c + 1] - columns[c], rowHeight);
            painter.drawRect(cell);
            const int flags = (c == 0 || c == 5 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
            if (c == 5)
                painter.setFont(small);
            painter.drawText(cell.adjusted(mm(1.5), 0, -mm(1.5), 0), flags | Qt::TextWordWrap, cells[c]);
            if (c == 5)
                painter.setFont(font);
        }
        y += rowHeight;
    };
    drawRow(QStringList(std::begin(headers), std::end(headers)), true);
    for (const ServiceReport &report : card.months)
        drawRow({monthLabel(report), report.shared ? QStringLiteral("はい") : QStringLiteral("いいえ"),
                 QString::number(report.entry.studies), report.entry.auxiliary ? QStringLiteral("はい") : QString(),
                 report.reportsHours ? QString::number(report.reportedHours) : QString(), report.commentLine()},
                false);
    drawRow({QStringLiteral("合計"), QStringLiteral("%1か月").arg(card.monthsShared), QString(), QString(),
             QString::number(card.reportedHours),
             card.creditCounted ? QStringLiteral("認められた時間 %1時間を含む").arg(card.creditCounted) : QString()},
            true);
    y += mm(4);
    painter.setFont(small);
    if (!card.leftOut.isEmpty()) {
        painter.drawText(QRect(left, y, width, mm(12)), Qt::AlignLeft | Qt::TextWordWrap,
                         QStringLiteral("集計できない行が%1行あります（%2行目ほか）。合計はこれらを除いています。")
                             .arg(card.leftOut.count)
                             .arg(card.leftOut.named.isEmpty() ? 0 : card.leftOut.named.first().number));
        y += mm(12);
    }
    painter.drawText(QRect(left, y, width, mm(12)), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("時間は分を次の月へ繰り越した報告時間です。"));
}

} // namespace

QByteArray write(const QList<YearCard> &cards, const QString &personName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Dpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("奉仕の記録"));
        writer.setCreator(QStringLiteral("奉仕の記録帳"));
        QPainter painter(&writer);
        painter.setPen(QPen(Qt::black, 2));
        for (qsizetype i = 0; i < cards.size(); ++i) {
            if (i > 0)
                writer.newPage();
            drawCard(painter, cards[i], personName);
        }
    }
    return bytes;
}

} // namespace YearCardPdf
