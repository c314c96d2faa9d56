// The floor of the start-up figures: the plainest Qt program that shows what the
// record page shows at its first paint, a window of the page's size with its
// background, texts and pictures as plain QLabels and its buttons as QPushButtons.
// It reads what the page's first paint shows from the files, as any program must:
// the settings in its folder name the data file, today's line there gives the six
// counts, and a report file beside it would hush the reminder. At that paint it
// says "first paint" and leaves its event loop, as the benchmark's notebook does
// at its own. With --cover it first shows the cover's pictures for the second the
// notebook's cover stays, as a start through the cover does. With --flat it is the
// earlier floor: flat labels for buttons and the counts written in, no file read.
// Usage: zel_bench_page_floor [--cover] [--flat]
#include "DayLineWalk.h"
#include "ShownTexts.h"
#include "StartupDay.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <array>
#include <cstdio>
#include <optional>
#include <tuple>

namespace {

const QColor Navy(0, 0, 128);
const QColor Yellow(255, 255, 0);
const QColor PaleYellow(255, 255, 192);
const QColor NavBlue(192, 192, 255);

QFont face(const char *family, qreal points, bool bold = false)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Read as PNG: left to guess, Qt would load and ask every image plug-in first,
// work that has nothing to do with showing a picture.
QPixmap png(const char *path)
{
    QImageReader reader(QString::fromLatin1(path), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QLabel *text(QWidget *parent, const QString &caption, QRect place, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QLabel *picture(QWidget *parent, const QPixmap &pixmap, QRect place, bool stretch)
{
    auto *label = new QLabel(parent);
    label->setGeometry(place);
    label->setPixmap(pixmap);
    label->setScaledContents(stretch);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A button as the style draws it, in its colour, with its picture or its caption.
// Flat, only its colour and what it shows.
QWidget *button(QWidget *parent, QRect place, const QColor &color, bool flat, const QPixmap &picture,
                const QString &caption = {})
{
    QWidget *face = nullptr;
    if (flat) {
        auto *label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignCenter);
        if (!picture.isNull())
            label->setPixmap(picture);
        face = label;
    } else {
        auto *pushButton = new QPushButton(caption, parent);
        if (!picture.isNull()) {
            pushButton->setIcon(picture);
            pushButton->setIconSize(picture.size());
        }
        face = pushButton;
    }
    face->setGeometry(place);
    QPalette palette = face->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    face->setPalette(palette);
    face->setAutoFillBackground(true);
    return face;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the page's first paint shows from the files.
struct Shown
{
    std::array<QString, 6> counts; // books, brochures, hours, minutes, magazines, return visits
    bool reportDue = true;
};

Shown readShown()
{
    Shown shown;
    QString dataPath;
    const QByteArray settings = readAll(QStringLiteral("zel設定.ini"));
    for (const QByteArray &line : settings.split('\n')) {
        if (line.startsWith("s201="))
            dataPath = QString::fromLocal8Bit(line.sliced(5).trimmed());
    }
    const QByteArray data = readAll(dataPath);
    const QDate today = QDate::currentDate();
    const qsizetype start = walkBackToKey(data, today.toString(u"yyyyMMdd").toLatin1());
    if (start >= 0) {
        // year,month,day,hours,minutes,books,brochures,magazines,return visits,key
        const qsizetype end = data.indexOf('\r', start);
        const QList<QByteArray> fields = data.sliced(start, (end < 0 ? data.size() : end) - start).split(',');
        if (fields.size() > 8) {
            const int order[] = {5, 6, 3, 4, 7, 8};
            for (std::size_t i = 0; i < shown.counts.size(); ++i)
                shown.counts[i] = QString::fromLatin1(fields[order[i]]);
        }
    }
    // A report sent for last month is kept beside the data file.
    shown.reportDue = !QFile::exists(dataPath.chopped(3) + QStringLiteral("rep"));
    return shown;
}

Shown writtenIn()
{
    return {{QString::fromLatin1(StartupDay::Books), QString::fromLatin1(StartupDay::Brochures),
             QString::fromLatin1(StartupDay::Hours), QString::fromLatin1(StartupDay::Minutes),
             QString::fromLatin1(StartupDay::Magazines), QString::fromLatin1(StartupDay::ReturnVisits)}};
}

class PageWindow : public QWidget
{
public:
    explicit PageWindow(bool flat)
    {
        const Shown shown = flat ? writtenIn() : readShown();
        setWindowTitle(QStringLiteral("奉仕の記録のページ"));
        setFixedSize(457, 307);
        setFont(face("IPAPGothic", 9));
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Navy);
        setPalette(palette);
        setAutoFillBackground(true);

        picture(this, png(":/record_background.png"), {0, 0, 463, 308}, true);

        const QFont nav = face("IPAPMincho", 11.25);
        const std::pair<const char *, int> commands[] = {{"<ﾌｧｲﾙ>", 16}, {"<一覧>", 80},   {"<集計>", 144},
                                                         {"<グラフ>", 208}, {"<設定>", 280}, {"<終了>", 392}};
        for (const auto &[caption, left] : commands)
            text(this, QString::fromUtf8(caption), {left, 8, 65, 17}, nav, NavBlue);
        text(this, QStringLiteral("<報告>"), {338, 8, 52, 17}, nav, NavBlue);
        // Last month's report, due: no report file beside the data file.
        if (shown.reportDue) {
            const QDate lastMonth = QDate::currentDate().addMonths(-1);
            text(this, QStringLiteral("%1年%2月の奉仕報告がまだ送られていません（F9で報告）").arg(lastMonth.year()).arg(lastMonth.month()),
                 {16, 26, 425, 14}, face("IPAPGothic", 9), Yellow)
                ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }

        const QFont rowFont = face("IPAPMincho", 12, true);
        m_dateCaption = text(this, QStringLiteral("日付"), {128, 48, 41, 17}, rowFont, Yellow);
        const std::pair<const char *, QRect> rows[] = {{"書籍", {128, 96, 41, 17}},  {"冊子", {128, 128, 41, 17}},
                                                       {"時間", {128, 160, 41, 17}}, {"雑誌", {128, 192, 41, 17}},
                                                       {"再訪問", {128, 224, 65, 17}}};
        for (const auto &[caption, place] : rows)
            text(this, QString::fromUtf8(caption), place, rowFont, Yellow);

        const QFont countFont = face("IPAPGothic", 12, true);
        text(this, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")), {184, 48, 103, 17}, countFont,
             Yellow);
        const QRect countPlaces[] = {{216, 96, 25, 17}, {215, 128, 25, 17}, {216, 159, 22, 17},
                                     {296, 160, 25, 17}, {216, 192, 25, 17}, {216, 224, 25, 17}};
        for (std::size_t i = 0; i < shown.counts.size(); ++i)
            text(this, shown.counts[i], countPlaces[i], countFont, Yellow);

        // The date's spinner.
        (new QScrollBar(Qt::Vertical, this))->setGeometry(288, 48, 19, 17);

        // Pictures inside the buttons' one-pixel edge, shrunk to fit.
        const auto fitted = [](const char *path) {
            return png(path).scaled(17, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        };
        button(this, {312, 48, 19, 17}, PaleYellow, flat, fitted(":/calendar_button.png"));
        const QPixmap pad = fitted(":/pad_button.png");
        for (int top : {96, 128, 192, 224})
            button(this, {264, top, 19, 17}, PaleYellow, flat, pad);
        button(this, {240, 160, 43, 17}, Yellow, flat, {}, QStringLiteral("時間"));
        button(this, {320, 160, 43, 17}, Yellow, flat, {}, QStringLiteral("分"));
    }

protected:
    // The page marks the date's row when it is activated: the date then has the focus.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
            QFont font = m_dateCaption->font();
            font.setUnderline(true);
            m_dateCaption->setFont(font);
        }
        QWidget::changeEvent(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        ShownTexts::writeIfAsked(this);
        std::puts("first paint");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

private:
    QLabel *m_dateCaption = nullptr;
    bool m_painted = false;
};

class CoverWindow : public QWidget
{
public:
    CoverWindow()
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    {
        setFixedSize(463, 328);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, PaleYellow);
        setPalette(palette);
        setAutoFillBackground(true);
        const std::tuple<const char *, QRect, bool> pictures[] = {
            {":/cover_title.png", {72, 120, 380, 56}, true}, {":/app_icon.png", {40, 40, 56, 56}, true},
            {":/deco_flower.png", {176, 16, 84, 77}, false}, {":/deco_leaves.png", {64, 200, 84, 77}, false},
            {":/deco_star.png", {296, 224, 84, 77}, false},  {":/deco_tulip.png", {344, 0, 84, 121}, false},
            {":/deco_ring.png", {232, 200, 52, 53}, false}};
        for (const auto &[path, place, stretch] : pictures)
            picture(this, png(path), place, stretch);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList options = app.arguments().mid(1);
    app.setWindowIcon(png(":/app_icon.png"));
    PageWindow page(options.contains(QStringLiteral("--flat")));
    std::optional<CoverWindow> cover;
    if (options.contains(QStringLiteral("--cover"))) {
        cover.emplace();
        cover->show();
        QTimer::singleShot(1000, &*cover, [&] {
            page.show();
            cover->close();
        });
    } else {
        page.show();
    }
    return app.exec();
}
