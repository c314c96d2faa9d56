#include "record_page/FileMenu.h"

#include "platform/ui/Colors.h"

#include <cmath>

namespace {
constexpr double RowHeight = 290;
constexpr double PanelHeight = 870;
} // namespace

FileMenu::FileMenu(QWidget *page)
    : PictureBox(page)
{
    setObjectName(QStringLiteral("fileMenu"));
    // Its top lies inside the label's bottom edge, so the mouse passes from the
    // label onto the menu without touching the page, which would close it.
    setTwipsGeometry(240, 360, 1000, PanelHeight);
    setBackColor(Colors::Navy);
    setForeColor(Colors::Yellow);
    setFontName(QStringLiteral("ＭＳ Ｐ明朝"));
    setFontSize(9);
    setBorder(true);
    // Printed once: the drawing stays, and printed again at every move of the
    // mouse over the label its antialiased edges darkened.
    const char *const captions[] = {"開く", "名付保存", "新規"};
    for (int row = 0; row < 3; ++row)
        printAt(100, 50 + 260 * row, QString::fromUtf8(captions[row]));
    hide();
    connect(this, &PictureBox::mouseUp, this, [this](QPointF at) {
        const int row = rowAt(at.y());
        if (row >= 0)
            emit chosen(FileCommand(row));
    });
}

void FileMenu::open()
{
    setTwipsLeft(240);
    setTwipsHeight(PanelHeight);
    raise();
    show();
}

int FileMenu::rowAt(double y)
{
    const double row = std::floor(y / RowHeight);
    return row >= 0 && row <= 2 ? int(row) : -1;
}
