/*
 * Checks how AppFolder::choose decides where data lives: beside the executable or in the given
 * user folder. One test feeds choose placement facts directly. Another lays files out under a
 * temporary folder and lets placementOf derive the facts from what it finds there. Two more check
 * that a folder which refuses new files falls back to the user folder, and that the write probe
 * leaves nothing behind.
 */
#include "platform/core/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Never created or touched: choose only returns it, and tests compare it in native separators.
const QString UserFolder = u"/home/u/.local/share/zel"_s;

// Creates any missing parent folders and an empty file; false only when the file cannot be opened
// for writing.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class AppFolderTest : public QObject
{
    Q_OBJECT

private slots:
    // The executable's folder is chosen only when it is writable and neither a build tree nor an
    // install. The last row shows an installed prefix is refused even when writable.
    void choose_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("buildTree");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("besideExecutable");
        QTest::newRow("portable copy") << true << false << false << true;
        QTest::newRow("read-only prefix") << false << false << true << false;
        QTest::newRow("read-only folder, no install") << false << false << false << false;
        QTest::newRow("build tree") << true << true << false << false;
        QTest::newRow("prefix root may write to") << true << false << true << false;
    }
    void choose()
    {
        QFETCH(bool, writable);
        QFETCH(bool, buildTree);
        QFETCH(bool, installed);
        QFETCH(bool, besideExecutable);
        const QString exe = u"/opt/zel"_s;
        // The fields are given in the order executable folder, writable, build tree, installed,
        // user folder.
        const QString chosen = AppFolder::choose({exe, writable, buildTree, installed, UserFolder});
        QCOMPARE(chosen, QDir::toNativeSeparators(besideExecutable ? exe : UserFolder));
    }

    void placementOnDisk_data()
    {
        // Files laid out under a temporary folder, then the executable's folder in it.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<bool>("besideExecutable");
        QTest::newRow("copy in a folder of its own") << QStringList{u"notebook/zel"_s}
                                                     << u"notebook"_s << true;
        // A CMakeCache.txt one or two levels above the executable's folder marks both rows as a
        // build tree.
        QTest::newRow("build/bin") << QStringList{u"build/CMakeCache.txt"_s, u"build/bin/zel"_s}
                                   << u"build/bin"_s << false;
        QTest::newRow("build/bin/Release")
            << QStringList{u"build/CMakeCache.txt"_s, u"build/bin/Release/zel"_s}
            << u"build/bin/Release"_s << false;
        QTest::newRow("installed prefix")
            << QStringList{u"prefix/bin/zel"_s,
                           u"prefix/share/applications/" ZEL_APP_ID ".desktop"_s}
            << u"prefix/bin"_s << false;
        // Only a desktop entry carrying this program's id marks an install; another program's
        // entry leaves the folder usable.
        QTest::newRow("another program's menu entry beside")
            << QStringList{u"prefix/bin/zel"_s, u"prefix/share/applications/other.desktop"_s}
            << u"prefix/bin"_s << true;
        // ProgramFiles names "Program Files" under the temporary folder, as Windows
        // does, and LOCALAPPDATA "AppData/Local".
        QTest::newRow("under Program Files") << QStringList{u"Program Files/zel/zel.exe"_s}
                                             << u"Program Files/zel"_s << false;
        // The Program Files match has to cover a whole folder name, not just a prefix of one.
        QTest::newRow("a folder whose name only begins the same")
            << QStringList{u"Program Files Copy/zel/zel.exe"_s} << u"Program Files Copy/zel"_s << true;
        QTest::newRow("per-user install under LOCALAPPDATA\\Programs")
            << QStringList{u"AppData/Local/Programs/zel/zel.exe"_s}
            << u"AppData/Local/Programs/zel"_s << false;
        QTest::newRow("elsewhere in LOCALAPPDATA")
            << QStringList{u"AppData/Local/zel/zel.exe"_s} << u"AppData/Local/zel"_s << true;
        QTest::newRow("setup's uninstaller beside, in a folder of the user's choice")
            << QStringList{u"Tools/zel/zel.exe"_s, u"Tools/zel/uninstall-zel.exe"_s}
            << u"Tools/zel"_s << false;
        // Nothing is created, so the folder does not exist and the user folder is chosen.
        QTest::newRow("a folder that is not there") << QStringList{} << u"gone"_s << false;
    }
    void placementOnDisk()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, executableFolder);
        QFETCH(bool, besideExecutable);
        QTemporaryDir root;
        // Both variables point under the temporary root, so the Windows-style rows are judged
        // against folders the test made itself.
        qputenv("ProgramFiles", QFile::encodeName(QDir::toNativeSeparators(root.filePath(u"program files"_s))));
        qputenv("LOCALAPPDATA", QFile::encodeName(QDir::toNativeSeparators(root.filePath(u"AppData/Local"_s))));
        for (const QString &file : files)
            QVERIFY(touch(root.filePath(file)));
        // The test gives placementOf the executable's folder, not the executable file.
        const QString exe = root.filePath(executableFolder);
        const QString chosen = AppFolder::choose(AppFolder::placementOf(exe, UserFolder));
        QCOMPARE(chosen, QDir::toNativeSeparators(besideExecutable ? exe : UserFolder));
    }

    // A folder the user may not write to keeps no data, whatever its attributes say:
    // the folder is tried with a file of its own, which is not left behind.
    void folderThatRefusesFiles()
    {
#ifndef Q_OS_UNIX
        QSKIP("a folder's access list is set from Windows only");
#else
        // Root ignores permission bits, so the folder would seem writable and the test could not
        // fail the way it means to.
        if (geteuid() == 0)
            QSKIP("root may create files in any folder");
#endif
        QTemporaryDir root;
        const QString exe = root.filePath(u"locked"_s);
        QVERIFY(touch(exe + u"/zel"_s));
        // Owner keeps read and search but loses write, so no file can be created inside.
        QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner));
        const QString chosen = AppFolder::choose(AppFolder::placementOf(exe, UserFolder));
        // Write permission is restored before the comparison, so QTemporaryDir can remove the
        // folder even when the check fails.
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(chosen, QDir::toNativeSeparators(UserFolder));
    }

    // The chosen folder is the writable root; the listing, hidden entries included, must then hold
    // only the file the test made.
    void probeLeavesNothing()
    {
        QTemporaryDir root;
        QVERIFY(touch(root.filePath(u"zel"_s)));
        QCOMPARE(AppFolder::choose(AppFolder::placementOf(root.path(), UserFolder)),
                 QDir::toNativeSeparators(root.path()));
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"zel"_s});
    }
};

QTEST_GUILESS_MAIN(AppFolderTest)
#include "tst_appfolder.moc"
