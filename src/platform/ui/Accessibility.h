#pragma once

#include <QAccessible>
#include <QString>
#include <QVariant>

class Label;
class QObject;
class QWidget;
class SpinBar;

// What a screen reader is told about the controls that Qt cannot describe alone:
// spinners that show their value on a label, labels and pictures used as buttons,
// and the program's own name.
namespace Accessibility {

// Idempotent; every function below calls it.
void install();

// The name the program is announced by; the program's name that names its folder
// stays as it is.
void setApplicationName(const QString &name);

// A control with a click() signal, read as a button whose press action clicks it.
// Without a name of its own, a label is named by its caption, without the "<" and
// ">" around it.
void announceAsButton(QWidget *control);

// Qt may have described the control already, in another role than it will now have
// (a caption set before the control was announced as a button): that description
// goes, and the next look asks the factories again.
void forgetOtherDescription(QWidget *control, QAccessible::Role role);

// Read with this role: a panel laid over a window, which a screen reader must not
// take for a window of its own, or a form that is a dialog.
void announceAs(QWidget *control, QAccessible::Role role);

// The spinner's value changes whenever the label's caption does.
void followValueLabel(SpinBar *spin, Label *label);

// A mark the program set on the object with setProperty; none when it has none.
// Every object a screen reader may be told of is asked, and most carry no mark.
QVariant markOf(const QObject *object, const char *name);

} // namespace Accessibility
