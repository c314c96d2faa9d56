/*
 * Shows modal Qt message boxes and file choosers for the core Dialogs interface. message builds an
 * OwnedMessageBox, which centres itself over the asking window as it is shown. Both file choosers
 * share choose, which sets up one QFileDialog for open or save and returns the first selected
 * path, or an empty string when the user cancels. nameFilters turns each label and its
 * semicolon-separated patterns into the "label (patterns)" form that Qt matches.
 */
#include "platform/ui/WidgetDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

QWidget *ownerWidget(QObject *owner)
{
    // An owner that is not a widget gives a null parent, so the dialog has no owner window.
    return qobject_cast<QWidget *>(owner);
}

// Stands centred over the frame of the window that asked, on that window's screen.
// Qt's own placement can miss by a window frame (it did under Wine).
class OwnedMessageBox : public QMessageBox
{
public:
    explicit OwnedMessageBox(QWidget *owner)
        : QMessageBox(owner)
        , m_owner(owner)
    {}

protected:
    void showEvent(QShowEvent *event) override
    {
        // Sized here, and not yet on screen: placed now, it never jumps.
        QMessageBox::showEvent(event);
        // With no owner, or with its window hidden, the box keeps Qt's own placement.
        if (!m_owner || !m_owner->window()->isVisible())
            return;
        const QWidget *window = m_owner->window();
        QRect frame = frameGeometry();
        frame.moveCenter(window->frameGeometry().center());
        const QRect area = window->screen()->availableGeometry();
        // Keeps the box inside the screen's available area; a box wider than that area is pinned
        // to area.left().
        frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() - frame.width() + 1)));
        frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() - frame.height() + 1)));
        move(frame.topLeft());
    }

private:
    QWidget *m_owner;
};

QString choose(QObject *owner, const Dialogs::FileRequest &request, bool save)
{
    QFileDialog dialog(ownerWidget(owner), request.title, request.startFolder);
    dialog.setNameFilters(WidgetDialogs::nameFilters(request));
    // The label names its patterns already.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The overwrite question is asked only when the request wants it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
        if (!request.proposedName.isEmpty())
            dialog.selectFile(request.proposedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    // Qt reports paths with forward slashes; the path returned uses the platform's separators.
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

} // namespace

Dialogs::Answer WidgetDialogs::message(QObject *owner, const QString &text, const QString &title,
                                       Buttons buttons)
{
    OwnedMessageBox box(ownerWidget(owner));
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(buttons == Buttons::OkCancel ? QMessageBox::Question : QMessageBox::Information);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    if (buttons == Buttons::OkCancel)
        cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Escape counts as Cancel when there is a Cancel button, and as OK otherwise.
    box.setEscapeButton(cancel ? static_cast<QAbstractButton *>(cancel) : ok);
    box.exec();
    // When there is a Cancel button, Escape or closing the box clicks it and reads as Cancel; with
    // only OK, every way of closing gives Ok.
    return box.clickedButton() == ok || !cancel ? Answer::Ok : Answer::Cancel;
}

QString WidgetDialogs::chooseOpenFile(QObject *owner, const FileRequest &request)
{
    return choose(owner, request, false);
}

QString WidgetDialogs::chooseSaveFile(QObject *owner, const FileRequest &request)
{
    return choose(owner, request, true);
}

QStringList WidgetDialogs::nameFilters(const FileRequest &request)
{
    QStringList filters;
    for (const auto &filter : request.filters) {
        // A pattern "*.txt;;*.csv" under the label "Text" becomes "Text (*.txt *.csv)"; empty
        // pieces between semicolons are dropped.
        const QString patterns = filter.pattern.split(u';', Qt::SkipEmptyParts).join(u' ');
        filters.append(filter.label + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}
