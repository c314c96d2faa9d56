#pragma once

#include <QString>
#include <QTemporaryDir>

// A real file system of a few hundred kilobytes (a tmpfs mounted on a temporary
// folder) for as long as this lives, so that a disk runs full as a nearly full stick
// does. Mounting takes an administrator on Linux; elsewhere, or when refused, it is
// not available and tests skip.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path(const QString &name) const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
