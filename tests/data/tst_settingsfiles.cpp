/*
 * Checks how the application settings file and the personal settings file beside each data file
 * are loaded and saved. loadAppSettings and saveAppSettings keep a NotebookState's data file path
 * and start page in a folder, checked byte for byte against golden files. loadPersonalSettings and
 * savePersonalSettings derive their file's path from the data file path and keep the year and
 * month goals, from which graphScale follows. Several tests check that a refused or failed save
 * leaves the file's bytes unchanged.
 */
#include "TestEnvironment.h"

#include "data/AppSettings.h"
#include "data/NotebookState.h"
#include "data/PersonalSettings.h"
#include "platform/core/Dialogs.h"

#include "FileSizeLimit.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// This is the file's name inside the folder passed to loadAppSettings and saveAppSettings.
const QString SettingsName = u"zel設定.ini"_s;
} // namespace

class SettingsFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // ---- the application settings file

    void missingAppSettingsAreCreatedWithDefaults()
    {
        TestEnvironment env;
        NotebookState state;
        // With no file present, loading writes one holding the defaults and still reports success.
        QVERIFY(loadAppSettings(state, env.folder.path()));
        QCOMPARE(state.dataFilePath, QString());
        QCOMPARE(state.startupPage, qint16(0));
        QCOMPARE(env.read(SettingsName), goldenFile(u"app_settings_empty.ini"_s));
    }

    void appSettingsAreWrittenByteForByte()
    {
        TestEnvironment env;
        NotebookState state;
        // The non-ASCII characters test the CP932 round trip of the path.
        state.dataFilePath = u"C:\\奉仕\\2024年～記録.zel"_s;
        state.startupPage = 1;
        QVERIFY(saveAppSettings(state, env.folder.path()));
        QCOMPARE(env.read(SettingsName), goldenFile(u"app_settings_record_page.ini"_s));

        NotebookState loaded;
        QVERIFY(loadAppSettings(loaded, env.folder.path()));
        QCOMPARE(loaded.dataFilePath, state.dataFilePath);
        QCOMPARE(loaded.startupPage, qint16(1));
    }

    void appSettingsReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("page");
        QTest::newRow("other order, other lines, LF, no final end")
            << goldenFile(u"app_settings_reordered_lf.ini"_s) << u"D:\\x.zel"_s << 3;
        // s201 holds the path and i116 the page. A page written with letters reads as 0.
        QTest::newRow("page with letters") << QByteArray("s201=a\r\ni116=abc\r\n") << u"a"_s << 0;
        QTest::newRow("page empty") << QByteArray("i116=\r\n") << QString() << 0;
        // Blanks around the number are allowed, so " 7 " reads as 7.
        QTest::newRow("page 7 stays 7") << QByteArray("i116= 7 \r\n") << QString() << 7;
        // 70000 does not fit qint16, so the page falls back to 0.
        QTest::newRow("page beyond 16 bits") << QByteArray("i116=70000\r\n") << QString() << 0;
        // Each key takes the value from its last line, so the page ends as 1 and the path as
        // empty.
        QTest::newRow("later line wins") << QByteArray("i116=2\r\ni116=1\r\ns201=a\r\ns201=\r\n")
                                         << QString() << 1;
        // A leading blank or a bracket means the line holds no key.
        QTest::newRow("key must start the line") << QByteArray(" i116=2\r\n[s201=x]\r\n")
                                                 << QString() << 0;
        // Each byte without a CP932 meaning reads as \x1a.
        QTest::newRow("path bytes not CP932") << QByteArray("s201=\xff\xfe.zel\r\n")
                                              << u"\x1a\x1a.zel"_s << 0;
    }
    void appSettingsReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, path);
        QFETCH(int, page);
        TestEnvironment env;
        env.write(SettingsName, bytes);
        NotebookState state;
        QVERIFY(loadAppSettings(state, env.folder.path()));
        QCOMPARE(state.dataFilePath, path);
        QCOMPARE(int(state.startupPage), page);
        QCOMPARE(env.read(SettingsName), bytes); // reading never rewrites
    }

    void unwritableAppSettingsAreNotClaimedSaved()
    {
        // A folder that is not there stands for one that cannot be written: the
        // tests run as an administrator, whom mode bits do not stop.
        TestEnvironment env;
        const QString folder = env.path(u"gone"_s);
        NotebookState state;
        state.dataFilePath = u"/data/x.zel"_s;
        QVERIFY(!loadAppSettings(state, folder));
        QCOMPARE(state.dataFilePath, u"/data/x.zel"_s); // values in memory stay
        QVERIFY(!saveAppSettings(state, folder));
    }

    void fullDiskLeavesBothSettingsFilesWhole()
    {
        if (!FileSizeLimit::available())
            QSKIP("no per-process file-size limit here");
        TestEnvironment env;
        NotebookState state;
        state.dataFilePath = env.path(u"x.zel"_s);
        state.startupPage = 1;
        QVERIFY(saveAppSettings(state, env.folder.path()));
        // This creates x.ini with the default goals, so both files exist before the size limit is
        // set.
        QVERIFY(loadPersonalSettings(state));
        const QByteArray appBefore = env.read(SettingsName);
        const QByteArray goalsBefore = env.read(u"x.ini"_s);

        state.dataFilePath = env.path(u"a much longer name than before.zel"_s);
        state.yearGoalHours = 1000;
        {
            // Room for less than either file.
            FileSizeLimit full(appBefore.size() - 1);
            QVERIFY(!saveAppSettings(state, env.folder.path()));
            // The path goes back to x.zel so that the personal save targets the existing x.ini,
            // whose path follows from the data file path.
            state.dataFilePath = env.path(u"x.zel"_s);
            QVERIFY(!savePersonalSettings(state));
        }
        QCOMPARE(env.read(SettingsName), appBefore);
        QCOMPARE(env.read(u"x.ini"_s), goalsBefore);

        // The goals read back as they were, not as 0.
        NotebookState next;
        next.dataFilePath = env.path(u"x.zel"_s);
        QVERIFY(loadPersonalSettings(next));
        // These are the defaults written at the first load, not the 1000 that was in memory at the
        // failed save.
        QCOMPARE(next.yearGoalHours, qint16(840));
        QCOMPARE(next.monthGoalHours, qint16(70));
    }

    void settingsWithCrOnlyLineEndsAreRead()
    {
        TestEnvironment env;
        // Lines here end in CR alone, with no LF.
        env.write(SettingsName, "[a]\rs201=D:\\x.zel\ri116= 1 \r");
        // The personal file holds the year goal under i114 and the month goal under i115.
        env.write(u"x.ini"_s, "[x]\ri114= 900 \ri115= 80 \r");
        NotebookState state;
        QVERIFY(loadAppSettings(state, env.folder.path()));
        QCOMPARE(state.dataFilePath, u"D:\\x.zel"_s);
        QCOMPARE(state.startupPage, qint16(1));
        state.dataFilePath = env.path(u"x.zel"_s);
        QVERIFY(loadPersonalSettings(state));
        QCOMPARE(state.yearGoalHours, qint16(900));
        QCOMPARE(state.monthGoalHours, qint16(80));
    }

    void pathThatWouldNotReadBackLeavesTheFileAlone_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no CP932 form") << u"/data/☃.zel"_s;
        QTest::newRow("wave dash of other input methods, read back as another file")
            << u"/data/2026\u301C2027.zel"_s;
        // The line feed would split the saved line, so the rest would read as its own key, here a
        // page of 1.
        QTest::newRow("line feed, that would add a line") << u"/data/a\ni116= 1 .zel"_s;
        QTest::newRow("carriage return") << u"/data/a\rb.zel"_s;
    }
    void pathThatWouldNotReadBackLeavesTheFileAlone()
    {
        QFETCH(QString, path);
        TestEnvironment env;
        NotebookState state;
        QVERIFY(saveAppSettings(state, env.folder.path()));
        state.dataFilePath = path;
        // The save is refused, and the file keeps the empty defaults written just before.
        QVERIFY(!saveAppSettings(state, env.folder.path()));
        QCOMPARE(env.read(SettingsName), goldenFile(u"app_settings_empty.ini"_s));
    }

    // ---- the personal settings file

    void personalSettingsPathReplacesThreeCharacters_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("ini");
        QTest::newRow("zel") << u"/d/2024.zel"_s << u"/d/2024.ini"_s;
        QTest::newRow("csv shares with zel") << u"/d/a.csv"_s << u"/d/a.ini"_s;
        // The last three characters are replaced whatever they are, so a name without an extension
        // loses part of itself: data becomes dini.
        QTest::newRow("no extension") << u"/d/data"_s << u"/d/dini"_s;
        QTest::newRow("no data file") << QString() << QString();
    }
    void personalSettingsPathReplacesThreeCharacters()
    {
        QFETCH(QString, data);
        QFETCH(QString, ini);
        QCOMPARE(personalSettingsPathFor(data), ini);
    }

    void firstLoadCreatesTheDefaults()
    {
        TestEnvironment env;
        NotebookState state;
        state.dataFilePath = env.path(u"2024.zel"_s);
        // With no 2024.ini yet, loading writes the defaults and sets the personal path, the goals
        // and the graph scale.
        QVERIFY(loadPersonalSettings(state));
        QCOMPARE(state.personalSettingsPath, env.path(u"2024.ini"_s));
        QCOMPARE(state.yearGoalHours, qint16(840));
        QCOMPARE(state.monthGoalHours, qint16(70));
        // 42 is the graph scale for a month goal of 70, which falls in the 61 to 80 band.
        QCOMPARE(state.graphScale, qint16(42));
        QByteArray expected = goldenFile(u"personal_settings_default.ini"_s);
        // The golden file records the data file path in the local 8-bit encoding, so its
        // placeholder is swapped for this run's path.
        expected.replace("C:\\data\\2024.zel", env.path(u"2024.zel"_s).toLocal8Bit());
        QCOMPARE(env.read(u"2024.ini"_s), expected);
    }

    void personalSettingsRoundTripNegativeAndTop()
    {
        TestEnvironment env;
        NotebookState state;
        state.dataFilePath = u"C:\\data\\2024.zel"_s;
        QCOMPARE(PersonalSettings::format(state.dataFilePath, -5, 32767).value(),
                 goldenFile(u"personal_settings_negative.ini"_s));
        qint16 year = 1, month = 1;
        // parse takes lines that are already split. It accepts blanks on either side and signed
        // values up to the qint16 maximum.
        PersonalSettings::parse({u"i114=-5 "_s, u"i115= 32767 "_s}, year, month);
        QCOMPARE(year, qint16(-5));
        QCOMPARE(month, qint16(32767));
    }

    void personalSettingsReader_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        // Both start at 1000 and 90.
        QTest::newRow("no blanks") << QStringList{u"i114=900"_s, u"i115=80"_s} << 900 << 80;
        QTest::newRow("blank each side") << QStringList{u"i114= 900 "_s} << 900 << 90;
        // A value with letters, or no value at all, leaves the goal as it was rather than setting
        // it to 0.
        QTest::newRow("letters keep the value") << QStringList{u"i114=abc"_s, u"i115="_s} << 1000 << 90;
        QTest::newRow("beyond 16 bits keeps the value") << QStringList{u"i114=40000"_s} << 1000 << 90;
        QTest::newRow("later key wins") << QStringList{u"i115=10"_s, u"i115=20"_s} << 1000 << 20;
        // A key in upper case, a bracketed line, an empty line and a line without '=' are all
        // ignored.
        QTest::newRow("case matters, comments skipped")
            << QStringList{u"I114=5"_s, u"[i115=5]"_s, QString(), u"x"_s} << 1000 << 90;
    }
    void personalSettingsReader()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, year);
        QFETCH(int, month);
        qint16 y = 1000, m = 90;
        PersonalSettings::parse(lines, y, m);
        QCOMPARE(int(y), year);
        QCOMPARE(int(m), month);
    }

    void graphScale_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("scale");
        // Each pair is a month goal and its graph scale: 1 to 10 gives 120, stepping down to 25
        // from 121 on. Goals of 0 or below give graphScaleFor's second argument, which is 7 here.
        const int rows[][2] = {{1, 120},  {10, 120}, {11, 100}, {20, 100}, {21, 70},
                               {40, 70},  {41, 50},  {60, 50},  {61, 42},  {80, 42},
                               {81, 35},  {100, 35}, {101, 28}, {120, 28}, {121, 25},
                               {32767, 25}, {0, 7},  {-3, 7}};
        for (const auto &row : rows)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    void graphScale()
    {
        QFETCH(int, month);
        QFETCH(int, scale);
        QCOMPARE(int(PersonalSettings::graphScaleFor(qint16(month), 7)), scale);
    }

    void everyLoadGivesWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("second");  // the file at the second load; empty: as at the first
        QTest::addColumn<int>("yearInMemory");   // set between the loads; 0: left alone
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("same file, goals left alone") << QByteArray() << 0 << 900 << 80;
        QTest::newRow("same file, a goal changed in memory") << QByteArray() << 1000 << 900 << 80;
        // This file has the same byte count as the first one but different digits, so the reload
        // cannot spot the change by size.
        QTest::newRow("changed file of the same size") << QByteArray("[x]\r\ni114= 901 \r\ni115= 81 \r\n")
                                                       << 0 << 901 << 81;
        // Without i114, the year goal keeps the 1000 held in memory, while the month goal still
        // comes from the file.
        QTest::newRow("a key gone keeps the goal in memory") << QByteArray("[x]\r\ni115= 80 \r\n") << 1000
                                                             << 1000 << 80;
    }
    void everyLoadGivesWhatTheFileHolds()
    {
        QFETCH(QByteArray, second);
        QFETCH(int, yearInMemory);
        QFETCH(int, year);
        QFETCH(int, month);
        TestEnvironment env;
        env.write(u"x.ini"_s, "[x]\r\ni114= 900 \r\ni115= 80 \r\n");
        NotebookState state;
        state.dataFilePath = env.path(u"x.zel"_s);
        QVERIFY(loadPersonalSettings(state));
        QCOMPARE(state.yearGoalHours, qint16(900));
        if (!second.isEmpty())
            env.write(u"x.ini"_s, second);
        if (yearInMemory)
            state.yearGoalHours = qint16(yearInMemory);
        // The second load overrides any goal set in memory since the first, except for keys
        // missing from the file.
        QVERIFY(loadPersonalSettings(state));
        QCOMPARE(int(state.yearGoalHours), year);
        QCOMPARE(int(state.monthGoalHours), month);
        // Every month goal in these rows is positive, so graphScaleFor's second argument plays no
        // part in the expected scale.
        QCOMPARE(state.graphScale, PersonalSettings::graphScaleFor(qint16(month), 0));
    }

    void saveAfterTheFileVanishedWritesTheDefaults()
    {
        TestEnvironment env;
        NotebookState state;
        state.dataFilePath = env.path(u"x.zel"_s);
        QVERIFY(loadPersonalSettings(state));
        // The file is removed between the load and the save.
        QVERIFY(QFile::remove(env.path(u"x.ini"_s)));
        state.yearGoalHours = 1000;
        state.monthGoalHours = 90;
        // With no file present, the save writes the defaults and puts them back into state in
        // place of the 1000 and 90.
        QVERIFY(savePersonalSettings(state));
        QCOMPARE(state.yearGoalHours, qint16(840));
        QCOMPARE(state.monthGoalHours, qint16(70));
        // The year line is followed directly by the next section's header bytes.
        QVERIFY(env.read(u"x.ini"_s).contains("i114= 840 \r\n[\x88\xea\x83\x96\x8c\x8e"));

        // With the file present the confirmed goals are stored.
        state.yearGoalHours = 1000;
        state.monthGoalHours = 90;
        // The file now exists, so the goals held in state are written as they are.
        QVERIFY(savePersonalSettings(state));
        QVERIFY(env.read(u"x.ini"_s).endsWith("i114= 1000 \r\n[\x88\xea\x83\x96\x8c\x8e\x82\xcc\x96\xda\x95W\x8e\x9e\x8a\xd4]\r\ni115= 90 \r\n"));
        // 35 is the graph scale for a month goal of 90, which falls in the 81 to 100 band.
        QCOMPARE(state.graphScale, qint16(35));
    }

    void unwritablePersonalSettingsAreNotClaimedSaved()
    {
        TestEnvironment env;
        NotebookState state;
        // The data file lies in a folder that does not exist, so its personal file can be neither
        // read nor created.
        state.dataFilePath = env.path(u"gone/x.zel"_s);
        QVERIFY(!loadPersonalSettings(state));
        // The goals are the defaults the file would have held, so the graph still has a scale.
        QCOMPARE(state.monthGoalHours, qint16(70));
        // 42 follows from the default month goal of 70.
        QCOMPARE(state.graphScale, qint16(42));
        QVERIFY(!savePersonalSettings(state));
    }
};

QTEST_GUILESS_MAIN(SettingsFilesTest)
#include "tst_settingsfiles.moc"
