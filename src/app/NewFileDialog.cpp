/*
 * Builds a fixed-size tool window that asks for a data file name, checks it with newDataFilePath,
 * and leaves DataFilePrompts to report a refused name and to create the file. The path is put into
 * the shared state and the settings only after the file has been made. Both creating and
 * cancelling set restoreDatePending, emit recordPageRequested and close the dialog. Pressing Enter
 * in the box, clicking the OK label or pressing F1 creates the file; clicking the cancel label or
 * pressing F2 or Escape cancels. load clears the box and centres the window, and each activation
 * puts the focus back in the box.
 */
#include "app/NewFileDialog.h"

#include "data/NewDataFileName.h"
#include "data/NotebookState.h"
#include "page_parts/DataFilePrompts.h"
#include "platform/core/Services.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FormSetup.h"
#include "platform/ui/FramedButton.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"

#include <QEvent>

NewFileDialog::NewFileDialog(NotebookState &state, Services &services, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_services(services)
{
    FormSetup::setUp(this, QStringLiteral("newFileDialog"), QStringLiteral("新規作成"), 4680, 1890,
                     Colors::Navy);
    promptLabel = makeYellowCaption(this, QStringLiteral("promptLabel"),
                                    QStringLiteral("新しいデーターファイル名をご入力ください・・・"), 9,
                                    {105, 165, 4455, 255});
    nameEdit = new TextBox(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setBackColor(Colors::PaleYellow);
    nameEdit->setFontFace(QStringLiteral("ＭＳ Ｐ明朝"), 9.75);
    nameEdit->setTwipsGeometry(480, 480, 3735, 285);
    // Pressing Enter in the box runs the same creation as the OK label and F1.
    connect(nameEdit, &QLineEdit::returnPressed, this, &NewFileDialog::createDataFile);
    placeNoteLabel = makeYellowCaption(this, QStringLiteral("placeNoteLabel"),
                                       QStringLiteral("このソフトと同じところに作成します・・・"), 9,
                                       {120, 960, 4455, 255});
    okButton = makeFramedButton(this, QStringLiteral("okButton"), QStringLiteral("入力ＯＫ"),
                                {480, 1320, 1455, 345}, {480, 1395, 1455, 300}, okFrame);
    cancelButton = makeFramedButton(this, QStringLiteral("cancelButton"), QStringLiteral("取り消し"),
                                    {2760, 1320, 1455, 345}, {2760, 1395, 1455, 300}, cancelFrame);
    // The buttons are labels, so their click signal is what triggers each command.
    connect(okButton, &Label::click, this, &NewFileDialog::createDataFile);
    connect(cancelButton, &Label::click, this, &NewFileDialog::cancel);
    // Read as a dialog, its box named by the prompt above it, its buttons with their keys.
    nameEdit->setAccessibleName(promptLabel->caption());
    okButton->setAccessibleDescription(QStringLiteral("F1"));
    cancelButton->setAccessibleDescription(QStringLiteral("F2, Esc"));
    Accessibility::announceAs(this, QAccessible::Dialog);
    // Released keys are passed to keyReleased, which returns whether the key was one of the
    // dialog's commands.
    new KeyPreview(this, [this](Qt::Key key) { return keyReleased(key); });
}

void NewFileDialog::load()
{
    // The box is cleared on each load, so it always starts empty.
    nameEdit->clear();
    FormSetup::centreOnScreen(this);
}

void NewFileDialog::activate()
{
    nameEdit->setFocus();
}

bool NewFileDialog::event(QEvent *event)
{
    // Every activation, not only the first, puts the focus back in the name box before the base
    // class handles the event.
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QWidget::event(event);
}

bool NewFileDialog::keyReleased(Qt::Key key)
{
    // F1 means OK, and F2 or Escape means cancel; any other key returns false and is not taken.
    if (key == Qt::Key_F1)
        createDataFile();
    else if (key == Qt::Key_F2 || key == Qt::Key_Escape)
        cancel();
    else
        return false;
    return true;
}

void NewFileDialog::retypeName()
{
    nameEdit->clear();
    nameEdit->setFocus();
}

void NewFileDialog::correctName()
{
    nameEdit->setFocus();
    nameEdit->selectAll();
}

void NewFileDialog::createDataFile()
{
    // The typed name is joined to the application folder, and the verdict tells whether there is
    // no name, a refused name, or a path to create.
    const NewDataFileName name = newDataFilePath(m_services.appFolder, nameEdit->text());
    // With no name the command does nothing: no message appears and the focus does not move.
    if (name.verdict == NewDataFileName::Verdict::Nothing)
        return;
    // One prompts object serves the refusal message, the creation of the file and the saving of
    // the settings.
    DataFilePrompts prompts(m_state, m_services, this);
    if (name.verdict == NewDataFileName::Verdict::Refused) {
        prompts.tellNameRefused(name.refusal);
        correctName();
        return;
    }
    // The settings name the file only once it exists: a start must never find a
    // remembered file missing.
    switch (prompts.createDataFile(name.path)) {
    case DataFilePrompts::Creation::Made:
        break;
    // A name already in use clears the box; a failed creation keeps the name selected so it can be
    // corrected.
    case DataFilePrompts::Creation::Taken:
        retypeName();
        return;
    case DataFilePrompts::Creation::Failed:
        correctName();
        return;
    }
    // The path enters memory only now that the file exists, and storeAppSettings then writes it
    // together with the start page.
    m_state.dataFilePath = name.path;
    prompts.storeAppSettings();
    // This is set before the request so that the record page made next finds it.
    m_state.restoreDatePending = true;
    emit recordPageRequested();
    close();
}

void NewFileDialog::cancel()
{
    // Cancelling leaves the data file in use and the settings as they were, but it still asks for
    // the record page so the run goes on.
    m_state.restoreDatePending = true;
    emit recordPageRequested();
    close();
}
