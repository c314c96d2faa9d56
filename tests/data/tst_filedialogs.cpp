/*
 * Checks the open and save helpers against TestEnvironment's recording dialogs. A filter string of
 * NUL-separated description and pattern pairs must arrive as a list of filters, and each request
 * must carry its title, start folder and flags. A chosen path is cut at its first NUL.
 */
#include "TestEnvironment.h"

#include "data/FileDialogs.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A description and a pattern, each ended by NUL; u""_s keeps the embedded NULs because the
// literal's length is known.
const QString OpenFilter = u"zelkoraファイル(*.zel,*.jwc,*.csv)\0*.zel;*.jwc;*.csv\0"_s;
const QString SaveFilter = u"zelkoraファイル(*.zel)\0*.zel\0"_s;

} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void requestsCarryTitleFolderFilterAndFlags()
    {
        TestEnvironment env;
        // The answers are used in order: the open call gets a.zel, and the save call gets an empty
        // path, as a cancel.
        env.dialogs.chosenPaths = {u"/d/a.zel"_s, QString()};
        QCOMPARE(chooseFileToOpen(env.dialogs, nullptr, env.folder.path(), OpenFilter), u"/d/a.zel"_s);
        QCOMPARE(chooseFileToSave(env.dialogs, nullptr, env.folder.path(), SaveFilter), QString());

        const auto &open = env.dialogs.choosers.at(0);
        QVERIFY(!open.save);
        QCOMPARE(open.request.title, u"ファイルを開く"_s);
        QCOMPARE(open.request.startFolder, env.folder.path());
        QCOMPARE(open.request.filters,
                 (QList<Dialogs::FileRequest::Filter>{{u"zelkoraファイル(*.zel,*.jwc,*.csv)"_s,
                                                        u"*.zel;*.jwc;*.csv"_s}}));
        QVERIFY(open.request.mustExist);
        QVERIFY(!open.request.overwritePrompt);

        const auto &save = env.dialogs.choosers.at(1);
        QVERIFY(save.save);
        QCOMPARE(save.request.title, u"ファイルを保存する"_s);
        QCOMPARE(save.request.filters.at(0).pattern, u"*.zel"_s);
        QVERIFY(save.request.overwritePrompt);
    }

    void resultIsCutAtTheFirstNul()
    {
        TestEnvironment env;
        // 240 NULs trail the path, like the unused end of a fixed buffer.
        env.dialogs.chosenPaths = {u"/d/a.zel"_s + QString(240, QChar(u'\0'))};
        QCOMPARE(chooseFileToOpen(env.dialogs, nullptr, env.folder.path(), OpenFilter), u"/d/a.zel"_s);
    }

};

QTEST_GUILESS_MAIN(FileDialogsTest)
#include "tst_filedialogs.moc"
