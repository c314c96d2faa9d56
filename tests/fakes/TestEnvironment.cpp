/*
 * Reads and writes files by name in the test's temporary application folder, marks installed
 * siblings as startable for the recording shell, and loads golden files from the test data folder.
 */
#include "TestEnvironment.h"

#include "platform/core/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

QString TestEnvironment::path(const QString &name) const
{
    // Native, as the notebook keeps every path it shows or stores.
    return QDir::toNativeSeparators(AppFolder::join(folder.path(), name));
}

QByteArray TestEnvironment::read(const QString &name) const
{
    QFile file(path(name));
    // A file that cannot be opened and an empty file both give empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestEnvironment::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QTest::qFail(qPrintable("cannot write " + name), __FILE__, __LINE__);
}

void TestEnvironment::installSibling(const QString &name)
{
    write(name, QByteArray());
    // The path is stored in native form, so only a start call with exactly that text gets 4242
    // back instead of 0.
    shell.startable.insert(path(name));
}

QByteArray goldenFile(const QString &name)
{
    QFile file(QStringLiteral(ZEL_TEST_DATA "/") + name);
    // After qFail the unopened file is still read, which gives empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        QTest::qFail(qPrintable("missing golden file " + name), __FILE__, __LINE__);
    return file.readAll();
}
