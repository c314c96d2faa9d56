/*
 * Qt Test checks of the application's start. startPage runs the stored start-page setting through
 * each value and checks which window comes up, which sibling program the shell is asked to start,
 * and whether the run ends. The other tests cover the Japanese font faces, that no image plug-in
 * gets mapped, that recordPagePainted comes once with the record page's first paint, the cover's
 * placement, and the settings file written when none existed. Each test builds a TestEnvironment
 * whose services the Application uses, so settings, installed programs and shell calls all belong
 * to the test.
 */
#include "JapaneseFaces.h"
#include "PaintCounter.h"
#include "TestEnvironment.h"

#include "app/Application.h"
#include "app/CoverWindow.h"
#include "platform/ui/ImageControl.h"
#include "record_page/RecordPage.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void startPage_data()
    {
        // The settings line holding the start-page choice, written under an empty s201 line.
        QTest::addColumn<QByteArray>("pageLine");
        QTest::addColumn<QString>("sibling");    // installed beside the executable
        QTest::addColumn<QString>("started");    // program the shell was asked for
        QTest::addColumn<QString>("outcome");    // cover, record page, or ended
        // The choice the state holds after loading, which need not be the one written.
        QTest::addColumn<int>("pageAfterLoad");

        QTest::newRow("0 cover") << QByteArray("i116= 0 ") << QString() << QString() << u"cover"_s << 0;
        QTest::newRow("1 record page") << QByteArray("i116= 1 ") << QString() << QString()
                                       << u"record page"_s << 1;
        QTest::newRow("2 with the contents program") << QByteArray("i116= 2 ") << u"zodire.exe"_s
                                                     << u"zodire.exe"_s << u"ended"_s << 2;
        // The choice names a program that is not installed: the shell is still asked for it, yet
        // the cover comes up and the loaded choice falls back to 0.
        QTest::newRow("2 without it") << QByteArray("i116= 2 ") << QString() << u"zodire.exe"_s
                                      << u"cover"_s << 0;
        QTest::newRow("3 with the return-visit program") << QByteArray("i116= 3 ") << u"devuzu.exe"_s
                                                         << u"devuzu.exe"_s << u"ended"_s << 3;
        // A different sibling being installed does not help; only the program the choice names
        // counts.
        QTest::newRow("3 without it") << QByteArray("i116= 3 ") << u"zodire.exe"_s << u"devuzu.exe"_s
                                      << u"cover"_s << 0;
        // An unknown number shows the cover but is kept as read, while letters load as 0.
        QTest::newRow("7 unknown") << QByteArray("i116= 7 ") << QString() << QString() << u"cover"_s << 7;
        QTest::newRow("letters") << QByteArray("i116=abc") << QString() << QString() << u"cover"_s << 0;
    }
    void startPage()
    {
        QFETCH(QByteArray, pageLine);
        QFETCH(QString, sibling);
        QFETCH(QString, started);
        QFETCH(QString, outcome);
        QFETCH(int, pageAfterLoad);

        TestEnvironment env;
        // The file as written, CRLF endings included, is compared whole at the end.
        const QByteArray settings = "s201=\r\n" + pageLine + "\r\n";
        env.write(u"zel設定.ini"_s, settings);
        if (!sibling.isEmpty())
            env.installSibling(sibling);

        Application app(env.services);
        QSignalSpy ended(&app, &Application::runEnded);
        app.start();
        QCOMPARE(int(app.state().startupPage), pageAfterLoad);

        if (started.isEmpty()) {
            QVERIFY(env.shell.calls.isEmpty());
        } else {
            QCOMPARE(env.shell.calls.size(), 1);
            QCOMPARE(env.shell.calls[0].program, env.path(started));
            // The sibling is started once, maximized with focus.
            QCOMPARE(env.shell.calls[0].style, Shell::WindowStyle::MaximizedFocus);
        }

        if (outcome == u"cover") {
            QVERIFY(app.cover() && app.cover()->isVisible());
            QCOMPARE(app.recordPagesShown(), 0);
            // The handover waits one second on a timer; the test fires the timer's signal itself
            // instead of waiting.
            QVERIFY(app.cover()->handOverTimer.isEnabled());
            QCOMPARE(app.cover()->handOverTimer.interval(), 1000);
            // When its one second is up the cover hands over and is gone.
            emit app.cover()->handOverTimer.timer();
            QCOMPARE(app.recordPagesShown(), 1);
            // QTRY waits for the cover to go, as it need not be gone when the emit returns.
            QTRY_VERIFY(!app.cover());
            QVERIFY(app.recordPage()->isVisible());
        } else if (outcome == u"record page") {
            QCOMPARE(app.recordPagesShown(), 1);
            QVERIFY(app.recordPage()->isVisible());
            QTRY_VERIFY(!app.cover());
        } else {
            QCOMPARE(app.recordPagesShown(), 0);
            // The end is waited for, as it may come after start returns.
            QTRY_COMPARE(ended.count(), 1);
            QVERIFY(!app.hasOpenWindow());
        }
        // Only the hand-off to a sibling ends the run; the cover and record page rows keep it
        // going.
        QCOMPARE(ended.count(), outcome == u"ended" ? 1 : 0);
        // The start itself never rewrites the stored choice.
        QCOMPARE(env.read(u"zel設定.ini"_s), settings);
    }

    void japaneseFacesResolveToInstalledFonts_data() { addJapaneseFaceRows(); }
    void japaneseFacesResolveToInstalledFonts()
    {
        QFETCH(QString, asked);
        QFETCH(QString, face);
        TestEnvironment env;
        Application app(env.services);
        // The check is on the family QFontInfo reports as matched, not the one asked for.
        QFont font(asked);
        QCOMPARE(QFontInfo(font).family(), face);
        // A face that has the glyphs: no boxes in place of the captions.
        QVERIFY(QFontMetrics(font).inFontUcs4(U'奉'));
    }

    // The pictures are PNG files read as such: leaving Qt to guess a file's
    // format loads every image plug-in, a good part of start-up.
    void picturesLoadNoImagePlugins()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's own mappings");
#endif
        TestEnvironment env;
        env.write(u"zel設定.ini"_s, "s201=\r\ni116= 0 \r\n");
        Application app(env.services);
        app.start();
        // Going through the cover and on to the record page means both windows' pictures have been
        // loaded before the mappings are read.
        QVERIFY(app.cover() && app.cover()->isVisible());
        emit app.cover()->handOverTimer.timer();
        QVERIFY(app.recordPage() && app.recordPage()->isVisible());
        // The process's mappings list each shared library loaded; finding libQt6Gui shows the list
        // was read at all.
        QFile maps(u"/proc/self/maps"_s);
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Gui"));
        QVERIFY2(!mapped.contains("/imageformats/"), "an image plug-in was loaded");
    }

    // What measures start-up stops the run at this signal: it comes with the record
    // page's first paint, once, and never with the cover's.
    void recordPagePaintedOnceAtItsFirstPaint_data()
    {
        QTest::addColumn<QByteArray>("pageLine");
        QTest::newRow("straight to the record page") << QByteArray("i116= 1 ");
        QTest::newRow("through the cover") << QByteArray("i116= 0 ");
    }
    void recordPagePaintedOnceAtItsFirstPaint()
    {
        QFETCH(QByteArray, pageLine);
        TestEnvironment env;
        env.write(u"zel設定.ini"_s, "s201=\r\n" + pageLine + "\r\n");
        Application app(env.services);
        QSignalSpy painted(&app, &Application::recordPagePainted);
        app.start();
        // Only the row through the cover has one: it is painted to show its paints send no signal,
        // then handed over.
        if (CoverWindow *cover = app.cover(); cover && cover->isVisible()) {
            PaintCounter coverPaints;
            cover->installEventFilter(&coverPaints);
            cover->repaint();
            QVERIFY(coverPaints.paints > 0);
            QCOMPARE(painted.count(), 0);
            emit cover->handOverTimer.timer();
        }
        RecordPage *page = app.recordPage();
        QVERIFY(page);
        PaintCounter pagePaints;
        page->installEventFilter(&pagePaints);
        // Waits for the page's first paint, which sends the signal.
        QTRY_VERIFY(pagePaints.paints > 0);
        QCOMPARE(painted.count(), 1);
        // The focus frame may show at the activation that follows the first paint.
        QCoreApplication::processEvents();
        // A second paint, forced after pending events settle, must not send the signal again.
        const int before = pagePaints.paints;
        page->repaint();
        QCOMPARE(pagePaints.paints, before + 1);
        QCOMPARE(painted.count(), 1);
    }

    void coverIsCentredBorderlessAndOffTheTaskbar()
    {
        // No settings file is written, so the start takes its defaults and shows the cover.
        TestEnvironment env;
        Application app(env.services);
        app.start();
        CoverWindow *cover = app.cover();
        QVERIFY(cover->isVisible());
        QVERIFY(cover->windowFlags() & Qt::FramelessWindowHint);
        // The splash-screen window type keeps the cover off the taskbar, and the frameless hint
        // leaves it without a title bar.
        QCOMPARE(cover->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        // At 15 twips to a pixel, 6945 / 15 = 463 and 4920 / 15 = 328.
        QCOMPARE(cover->size(), QSize(463, 328)); // 6945 x 4920 twips
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred within a pixel, as halving a size that is odd must round.
        QVERIFY(qAbs(cover->geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(cover->geometry().center().y() - screen.center().y()) <= 1);
        QVERIFY(!cover->titleImage->picture().isNull());
        QCOMPARE(cover->titleImage->geometry(), QRect(72, 120, 380, 56));
        // A missing settings file was created with the defaults.
        QCOMPARE(env.read(u"zel設定.ini"_s), goldenFile(u"app_settings_empty.ini"_s));
    }
};

// Creates the application object and runs each private slot, with its _data rows where it has
// them.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
