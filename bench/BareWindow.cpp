// A bare Qt window of the record page's size that says so at its first paint and
// leaves its event loop there: what any window costs, noted beside the start-up rows.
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
