#include "record_page/FileMenu.h"

#include "platform/ui/Colors.h"
#include "platform/ui/DrawnChoices.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <cmath>
#include <iterator>
#include <utility>

namespace {
const char *const Captions[] = {"開く", "名付保存", "新規", "CSV出力", "PDF出力"};
constexpr int CommandCount = int(std::size(Captions));
constexpr double RowHeight = 290;
constexpr double PanelHeight = RowHeight * CommandCount;

// Around the printed caption, which stands 260 apart inside rows of 290.
QRect captionPlace(int row)
{
    return Twips::toPixels(QRectF(40, 25 + 260 * row, 920, 240)).translated(1, 1);
}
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
    setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), 9);
    setBorder(true);
    setAccessibleName(QStringLiteral("ファイル"));
    hide();
    connect(this, &PictureBox::mouseUp, this, [this](QPointF at) {
        const int row = rowAt(at.y());
        if (row >= 0)
            emit chosen(FileCommand(row));
    });
    m_rowFrame = new FocusFrame(this, Colors::Yellow);
    m_choices = new DrawnChoices(this, QAccessible::PopupMenu, QAccessible::MenuItem);
    QList<DrawnChoices::Choice> commands;
    for (int row = 0; row < CommandCount; ++row)
        commands.append({QString::fromUtf8(Captions[row]), captionPlace(row)});
    m_choices->setChoices(commands);
}

void FileMenu::openByKey()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus != this)
        m_returnFocus = focus;
    open();
    markRow(0);
    setFocus();
}

void FileMenu::markRow(int row)
{
    m_markedRow = (row + CommandCount) % CommandCount;
    m_rowFrame->surround(captionPlace(m_markedRow));
    m_choices->setMarked(m_markedRow);
}

void FileMenu::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: markRow(m_markedRow - 1); break;
    case Qt::Key_Down: markRow(m_markedRow + 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_markedRow >= 0)
            emit chosen(FileCommand(m_markedRow));
        break;
    case Qt::Key_Escape: hide(); break;
    default: PictureBox::keyPressEvent(event); return;
    }
    event->accept();
}

void FileMenu::hideEvent(QHideEvent *event)
{
    m_rowFrame->hide();
    m_choices->setMarked(-1);
    const bool openedByKey = std::exchange(m_markedRow, -1) >= 0;
    if (hasFocus()) {
        if (m_returnFocus && m_returnFocus->isVisible() && m_returnFocus->isEnabled())
            m_returnFocus->setFocus();
        else
            clearFocus();
    }
    PictureBox::hideEvent(event);
    if (openedByKey)
        emit keyMenuClosed();
}

void FileMenu::open()
{
    setTwipsLeft(240);
    setTwipsHeight(PanelHeight);
    // Printed once, when first shown rather than at every start: the drawing stays,
    // and printed again at every move of the mouse over the label its antialiased
    // edges darkened.
    if (!m_printed) {
        m_printed = true;
        for (int row = 0; row < CommandCount; ++row)
            printAt(100, 50 + 260 * row, QString::fromUtf8(Captions[row]));
    }
    raise();
    show();
}

int FileMenu::rowAt(double y)
{
    const double row = std::floor(y / RowHeight);
    return row >= 0 && row < CommandCount ? int(row) : -1;
}
