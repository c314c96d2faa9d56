// A bare Qt window that says so at its first paint: the floor of the start-up figure.
// With --text it draws one line of Japanese, the least that a page showing text pays.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {
class Window : public QWidget
{
public:
    bool withText = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (withText) {
            QPainter painter(this);
            QFont font(QStringLiteral("IPAPGothic"));
            font.setPointSize(12);
            painter.setFont(font);
            painter.drawText(10, 20, QStringLiteral("奉仕の記録 2026/12/13"));
        }
        if (m_painted)
            return;
        m_painted = true;
        std::puts("first paint");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.withText = argc > 1 && QByteArray(argv[1]) == "--text";
    window.resize(457, 307);
    window.show();
    return app.exec();
}
