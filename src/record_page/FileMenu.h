#pragma once

#include "platform/ui/PictureBox.h"

class RecordPage;
struct NotebookState;
struct Services;

enum class FileCommand { Open = 0, SaveAs = 1, New = 2 };

// The panel under "<ﾌｧｲﾙ>" with the three file commands; it opens while the mouse
// is over that label and closes when the mouse moves elsewhere.
class FileMenu : public PictureBox
{
    Q_OBJECT

public:
    FileMenu(RecordPage &page, NotebookState &state, Services &services);

    // Prints the three commands and shows the panel.
    void open();
    // The command row under a height inside the panel; -1 below the last.
    static int rowAt(double y);

    // Opens another file, saves under a new name or hands over to the new-file
    // dialog; then the page opens afresh on the file now in use.
    void run(FileCommand command);

private:
    RecordPage &m_page;
    NotebookState &m_state;
    Services &m_services;
};
