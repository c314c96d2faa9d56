#pragma once

#include <QWidget>

class Label;
class Shape;
class TextBox;
struct NotebookState;
struct Services;

// Asks for a name, creates that data file empty in the application folder and
// makes it the file in use; the record page then opens again on its date.
class NewFileDialog : public QWidget
{
    Q_OBJECT

public:
    NewFileDialog(NotebookState &state, Services &services, QWidget *parent = nullptr);

    void load();
    void activate();
    // True when the key was a command of the dialog.
    bool keyReleased(Qt::Key key);
    void createDataFile();
    void cancel();

    Label *promptLabel = nullptr;
    TextBox *nameEdit = nullptr;
    Label *placeNoteLabel = nullptr;
    Shape *okFrame = nullptr;
    Label *okButton = nullptr;
    Shape *cancelFrame = nullptr;
    Label *cancelButton = nullptr;

signals:
    void recordPageRequested();

protected:
    bool event(QEvent *event) override;

private:
    // After a name already taken: the box starts afresh.
    void retypeName();
    // After a name refused or a file not made: the name stays, selected, to be mended.
    void correctName();

    NotebookState &m_state;
    Services &m_services;
};
