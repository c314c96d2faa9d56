// A bare Qt window that says so at its first paint: the floor of the start-up figure.
#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {
class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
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
    window.resize(457, 307);
    window.show();
    return app.exec();
}
