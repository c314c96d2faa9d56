#pragma once

#include "FixedClock.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"

#include "platform/core/Services.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh application folder with scripted services, one per test.
struct TestEnvironment
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    FixedClock clock;
    Services services{dialogs, shell, clock, QDir::toNativeSeparators(folder.path()), QString(), QString()};

    QString path(const QString &name) const;
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;
    // Places an empty file under the sibling's name, as if it were installed.
    void installSibling(const QString &name);
};

// The bytes of a file kept under tests/data.
QByteArray goldenFile(const QString &name);
