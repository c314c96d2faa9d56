#pragma once

#include <QString>

class Dialogs;
class QObject;

// The filter is pairs of a label and patterns, each element ended by a NUL:
// "label\0*.zel;*.jwc\0". The result is the chosen full path, or empty text.
QString chooseFileToOpen(Dialogs &dialogs, QObject *owner, const QString &appFolder,
                       const QString &filter);
QString chooseFileToSave(Dialogs &dialogs, QObject *owner, const QString &appFolder,
                       const QString &filter);
