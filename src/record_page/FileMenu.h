#pragma once

#include "platform/ui/PictureBox.h"

#include <QPointer>

class DrawnChoices;
class FocusFrame;

enum class FileCommand { Open = 0, SaveAs = 1, New = 2, ExportSpreadsheet = 3, ExportCard = 4 };

// The panel under "<ﾌｧｲﾙ>" with the file commands; it opens while the mouse
// is over that label and closes when the mouse moves elsewhere. The page runs the
// command chosen.
class FileMenu : public PictureBox
{
    Q_OBJECT

public:
    explicit FileMenu(QWidget *page);

    // Shows the panel with its commands.
    void open();
    // Opens with the keyboard in it: Up and Down mark a command, Enter runs it, Esc
    // closes. The keys go back where they were when it closes.
    void openByKey();
    int markedRow() const { return m_markedRow; }
    // The command row under a height inside the panel; -1 below the last.
    static int rowAt(double y);

signals:
    void chosen(FileCommand command);
    // Closed after openByKey.
    void keyMenuClosed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void markRow(int row);

    FocusFrame *m_rowFrame = nullptr;
    DrawnChoices *m_choices = nullptr;
    int m_markedRow = -1; // -1 unless opened by key
    bool m_printed = false;
    QPointer<QWidget> m_returnFocus;
};
