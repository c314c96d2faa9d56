#pragma once

#include "platform/ui/PictureBox.h"

enum class FileCommand { Open = 0, SaveAs = 1, New = 2 };

// The panel under "<ﾌｧｲﾙ>" with the three file commands; it opens while the mouse
// is over that label and closes when the mouse moves elsewhere. The page runs the
// command chosen.
class FileMenu : public PictureBox
{
    Q_OBJECT

public:
    explicit FileMenu(QWidget *page);

    // Prints the three commands and shows the panel.
    void open();
    // The command row under a height inside the panel; -1 below the last.
    static int rowAt(double y);

signals:
    void chosen(FileCommand command);
};
