/*
 * Drives the record page from the keyboard and through the accessibility tree, checking that each
 * function has a key, what a screen reader is told, and how the focus is shown. press sends keys
 * to whichever widget has focus. reached folds the resulting state into one string that each data
 * row compares whole: the focused control, open panels, menu and chooser requests, and the day's
 * counts. walk and treeOf flatten the accessible tree into "role | name | value" lines.
 * recordNextMenu reads a context menu's commands from inside the menu's own loop.
 */
#include "record_page/RecordPageRun.h"

#include "app/AboutBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FocusFrame.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/NavLabel.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "page_parts/NavigationBar.h"
#include "record_page/DateRow.h"
#include "record_page/FileMenu.h"
#include "record_page/SettingsPanel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// The same Nov6 record as in the file menu tests, which reached prints as "1 0 2 30 4 1": books,
// brochures, hours, minutes, magazines, return visits.
const QByteArray Nov6 = "2000,11,6,2,30,1,0,4,1,20001106";

using Keys = QList<QKeyCombination>;

// Each key to the control that has the focus, as the keyboard gives it.
void press(const Keys &keys)
{
    for (const QKeyCombination key : keys) {
        // The focus is looked up again for each key, since a key may move it or open another
        // window. With no focus widget, the active window takes the key.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY2(target, "no window takes the keys");
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

// What the keys reached: the control with the focus, what is open, the day shown and
// whether it waits to be saved.
QString reached(RecordPageRun &run)
{
    QStringList parts;
    QWidget *focus = QApplication::focusWidget();
    // objectName identifies the control, so the expected strings depend on the names set on the
    // widgets.
    parts << u"focus "_s + (focus ? focus->objectName() : u"none"_s);
    if (run.app->aboutBox() && run.app->aboutBox()->isVisible())
        parts << u"about box"_s;
    RecordPage *page = run.app->recordPage();
    // With the page hidden, the rest of its state is skipped and the line ends with "page hidden".
    if (!page || !page->isVisible())
        return (parts << u"page hidden"_s).join(u", "_s);
    if (page->fileMenu->isVisible())
        parts << u"menu row %1"_s.arg(page->fileMenu->markedRow());
    if (page->dateRow->calendarPanel->isVisible())
        parts << u"calendar"_s;
    if (page->dayEntry->padPanel->isVisible())
        parts << u"pad "_s + page->dayEntry->countSpins[page->dayEntry->padTarget()]->objectName();
    if (page->settingsPanel && page->settingsPanel->isVisible())
        parts << u"settings"_s;
    // Each chooser request the scripted dialogs received adds one item, telling save from open.
    for (const ScriptedDialogs::Chooser &chooser : run.env.dialogs.choosers)
        parts << (chooser.save ? u"asked a new name"_s : u"asked a file to open"_s);
    // The last item is the date label, then the counts, then " unsaved" when the day has changes
    // not yet written.
    parts << page->dateRow->dateLabel->caption() + u' ' + counts(page) + (page->day()->isUnsaved() ? u" unsaved"_s : u""_s);
    return parts.join(u", "_s);
}

// The about box or the record page, whichever the keys left open, has become active;
// a command that left the page closed it.
void waitForTheWindowShown(RecordPageRun &run)
{
    // The page is the default, but a visible about box wins, since the about box hides the page.
    QWidget *shown = run.app->recordPage();
    if (run.app->aboutBox() && run.app->aboutBox()->isVisible())
        shown = run.app->aboutBox();
    // Waiting for activation lets reached see the focus the window will keep. A hidden window is
    // skipped, as it never becomes active.
    if (shown && shown->isVisible())
        QVERIFY(QTest::qWaitForWindowActive(shown));
}

// The commands of the next menu that opens, recorded while it runs and then closed,
// so that a test judges them afterwards, never inside the menu's own loop.
void recordNextMenu(QObject *context, QStringList &menus)
{
    // A zero-delay timer fires at the next event processing, which for a menu run with exec
    // happens inside the menu's loop, so the popup can be read and closed there. menus is captured
    // by reference and must outlive the timer.
    QTimer::singleShot(0, context, [&menus] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                menus << action->text();
            // Closing ends the menu's loop, so the call that opened the menu returns.
            menu->close();
        }
    });
}

QString roleName(QAccessible::Role role)
{
    // Turns the enum value into its key text through Qt's meta-enum, e.g. "Button".
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// The tree as a screen reader walks it, from the window down, one visible control a
// line: role, name, value.
void walk(QAccessibleInterface *node, QStringList &lines)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // Invisible children are skipped along with their subtrees, so controls that are covered
        // drop out of the lines.
        if (!child || child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name);
        const QString value = child->text(QAccessible::Value);
        // A node with neither name nor value prints no line but is still descended into.
        if (!name.isEmpty() || !value.isEmpty())
            lines << u"%1 | %2 | %3"_s.arg(roleName(child->role()), name, value);
        walk(child, lines);
    }
}

QStringList treeOf(QWidget *window)
{
    QStringList lines;
    walk(QAccessible::queryAccessibleInterface(window), lines);
    // Setting ZEL_PRINT_ACCESSIBLE_TREE prints each flattened tree, so a failing comparison can be
    // read against what it saw.
    if (qEnvironmentVariableIsSet("ZEL_PRINT_ACCESSIBLE_TREE"))
        qInfo().noquote() << window->objectName() + u":\n  "_s + lines.join(u"\n  "_s);
    return lines;
}
} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void keysReachEveryFunction_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("expected");
        // This is the day as reached prints it while Nov6 is unchanged.
        const QString day = u"2000/11/06 1 0 2 30 4 1"_s;
        QTest::newRow("F10 opens the file menu on its first command")
            << Keys{Qt::Key_F10} << u"focus fileMenu, menu row 0, "_s + day;
        QTest::newRow("Alt+F opens it too") << Keys{Qt::ALT | Qt::Key_F} << u"focus fileMenu, menu row 0, "_s + day;
        QTest::newRow("Down marks the next command") << Keys{Qt::Key_F10, Qt::Key_Down}
                                                     << u"focus fileMenu, menu row 1, "_s + day;
        // With five commands, Up from row 0 wraps round to row 4.
        QTest::newRow("Up from the first marks the last") << Keys{Qt::Key_F10, Qt::Key_Up}
                                                          << u"focus fileMenu, menu row 4, "_s + day;
        QTest::newRow("Esc closes the menu, the keys back on the date")
            << Keys{Qt::Key_F10, Qt::Key_Escape} << u"focus dateSpin, "_s + day;
        QTest::newRow("Enter runs 開く") << Keys{Qt::Key_F10, Qt::Key_Return}
                                       << u"focus dateSpin, asked a file to open, "_s + day;
        QTest::newRow("Enter on the second runs 名付保存")
            << Keys{Qt::Key_F10, Qt::Key_Down, Qt::Key_Return}
            << u"focus dateSpin, asked a new name, "_s + day + u" unsaved"_s; // kept to be saved elsewhere
        QTest::newRow("Space on the date opens the calendar")
            << Keys{Qt::Key_Space} << u"focus calendarPanel, calendar, "_s + day;
        // Right then Down move one day, then one week, from 6 November: to 7, then 14. A day with
        // no record shows zeros.
        QTest::newRow("arrows and Enter choose a day on the calendar")
            << Keys{Qt::Key_Space, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
            << u"focus dateSpin, 2000/11/14 0 0 0 0 0 0"_s;
        // Up then Left go back from 6 November by seven days to 30 October, then one more to 29
        // October.
        QTest::newRow("Left and Up go back on the calendar, into the month before")
            << Keys{Qt::Key_Space, Qt::Key_Up, Qt::Key_Left, Qt::Key_Return}
            << u"focus dateSpin, 2000/10/29 0 0 0 0 0 0"_s;
        QTest::newRow("Esc closes the calendar, the date stays")
            << Keys{Qt::Key_Space, Qt::Key_Right, Qt::Key_Escape} << u"focus dateSpin, "_s + day;
        QTest::newRow("Space on books opens its pad")
            << Keys{Qt::Key_Return, Qt::Key_Space} << u"focus padPanel, pad countSpin_books, "_s + day;
        // The pad starts on the current count, 1. Two Rights reach 3 and Down adds ten, so Enter
        // sets 13.
        QTest::newRow("arrows and Enter choose on the pad, from the count shown")
            << Keys{Qt::Key_Return, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
            << u"focus countSpin_books, 2000/11/06 13 0 2 30 4 1 unsaved"_s;
        QTest::newRow("Esc closes the pad; its arrows changed nothing")
            << Keys{Qt::Key_Return, Qt::Key_Space, Qt::Key_Right, Qt::Key_Escape}
            << u"focus countSpin_books, "_s + day;
        // Four Returns step from the date through books, brochures and hours to minutes. From 30,
        // two Downs reach 50, and the third stays on the last row.
        QTest::newRow("Down stays on the minutes pad's last row")
            << Keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Space, Qt::Key_Down,
                    Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
            << u"focus countSpin_minutes, 2000/11/06 1 0 2 50 4 1 unsaved"_s;
        // The totals show hours and minutes together as 2:30 and leave the minutes column empty,
        // hence the double space.
        const QString monthTotals = u"focus recordPage, 2000年11月 1 0 2:30  4 1"_s;
        QTest::newRow("F3 over the open calendar: the month's totals, the calendar shut")
            << Keys{Qt::Key_Space, Qt::Key_F3} << monthTotals;
        QTest::newRow("F3 over the open pad: the month's totals, the pad shut")
            << Keys{Qt::Key_Return, Qt::Key_Space, Qt::Key_F3} << monthTotals;
        QTest::newRow("Tab moves along the spinners as Enter does")
            << Keys{Qt::Key_Tab, Qt::Key_Tab} << u"focus countSpin_brochures, "_s + day;
        // Shift+Tab arrives as Key_Backtab with Shift held, as a keyboard delivers it.
        QTest::newRow("Shift+Tab from the date goes round to return visits")
            << Keys{Qt::SHIFT | Qt::Key_Backtab} << u"focus countSpin_returnVisits, "_s + day;
        QTest::newRow("the arrows on a counter still step it")
            << Keys{Qt::Key_Return, Qt::Key_Up} << u"focus countSpin_books, 2000/11/06 2 0 2 30 4 1 unsaved"_s;
        // The about box hides the page, so reached stops after "page hidden".
        QTest::newRow("F7 on the settings page opens the about box")
            << Keys{Qt::Key_F5, Qt::Key_F7} << u"focus okButton, about box, page hidden"_s;
        QTest::newRow("Enter is the about box's ok: back to the settings")
            << Keys{Qt::Key_F5, Qt::Key_F7, Qt::Key_Return} << u"focus yearGoalEdit, settings, "_s + day;
        QTest::newRow("F7 off the settings page does nothing") << Keys{Qt::Key_F7} << u"focus dateSpin, "_s + day;
        // F8 needs devuzu.exe beside the program, which this run does not install.
        QTest::newRow("F8 without the return-visit program does nothing")
            << Keys{Qt::Key_F8} << u"focus dateSpin, "_s + day;
        QTest::newRow("F10 does nothing on the settings page")
            << Keys{Qt::Key_F5, Qt::Key_F10} << u"focus yearGoalEdit, settings, "_s + day;
        QTest::newRow("F4 still cancels the settings") << Keys{Qt::Key_F5, Qt::Key_F4} << u"focus dateSpin, "_s + day;
    }

    void keysReachEveryFunction()
    {
        QFETCH(Keys, keys);
        QFETCH(QString, expected);
        RecordPageRun run(Nov6 + "\r\n");
        // The single empty path makes any chooser the keys open come back cancelled.
        run.env.dialogs.chosenPaths = {QString()}; // a chooser, if asked, is cancelled
        RecordPage *page = run.start();
        // Every row starts with the keys on the date.
        QVERIFY(page->dateRow->dateSpin->hasFocus());
        press(keys);
        // The test waits for whichever window the keys left open before it reads the state.
        waitForTheWindowShown(run);
        QCOMPARE(reached(run), expected);
    }

    // What a screen reader reads of each control, found through the window's tree.
    void controlsAreNamedWithTheirValues()
    {
        RecordPageRun run(Nov6 + "\r\n");
        // Installing devuzu.exe beside the program adds the 再訪問記録 command that is checked below.
        run.env.installSibling(u"devuzu.exe"_s);
        RecordPage *page = run.start();
        const QStringList record = treeOf(page);
        for (const QString &line : {
                 u"SpinBox | 日付 | 2000/11/06"_s, u"SpinBox | 書籍 | 1"_s, u"SpinBox | 冊子 | 0"_s,
                 u"SpinBox | 時間 | 2"_s, u"SpinBox | 分 | 30"_s, u"SpinBox | 雑誌 | 4"_s, u"SpinBox | 再訪問 | 1"_s,
                 u"Button | プチカレンダー | "_s, u"Button | 書籍の入力画面 | "_s, u"Button | 時間の入力画面 | "_s,
                 u"Button | 分の入力画面 | "_s, u"Button | 再訪問の入力画面 | "_s, u"Button | ﾌｧｲﾙ | "_s,
                 u"Button | 一覧 | "_s, u"Button | 集計 | "_s, u"Button | 終了 | "_s, u"Button | 再訪問記録 | "_s})
            QVERIFY2(record.contains(line), qPrintable(line + u"\n  in\n"_s + record.join(u'\n')));
        // The bar inside a spinner is no control of its own, nor tells its negated value.
        QVERIFY(!record.join(u'\n').contains(u"ScrollBar"_s));
        // The spinner's first child widget is its inner bar, which must have no valid accessible
        // interface.
        QWidget *innerBar = page->dayEntry->countSpins[Counter::Books]->findChild<QWidget *>();
        QVERIFY(innerBar);
        QVERIFY(!QAccessible::queryAccessibleInterface(innerBar)->isValid());
        // A command tells the key that runs it.
        for (const auto &[entry, key] : {std::pair{NavEntry::FileMenu, u"F10"_s}, std::pair{NavEntry::Quit, u"F6"_s}}) {
            QAccessibleInterface *command = QAccessible::queryAccessibleInterface(page->navigationBar->navLabels[entry]);
            QCOMPARE(command->text(QAccessible::Description), key);
        }

        // F5 opens the settings over the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        const QStringList settings = treeOf(page);
        // What the settings cover does not show, to a screen reader as to the eye.
        for (const QString &covered : {u"SpinBox | 日付"_s, u"Button | 集計"_s, u"StaticText | 書籍"_s})
            QVERIFY2(settings.filter(covered).isEmpty(), qPrintable(covered));
        for (const QString &line :
             {u"EditableText | 一年間の目標時間 | 840"_s, u"EditableText | 一ヶ月の目標時間 | 70"_s,
              u"EditableText | 区域番号の登録 | 新規登録"_s,
              u"EditableText | 訪問目的の登録 | 新規登録"_s, u"ComboBox | 起動初期画面 | 奉仕記録ページ"_s,
              u"ComboBox | 役割 | 伝道者"_s, u"EditableText | 認定時間の上限 | 55"_s, u"List | 区域番号 | "_s, u"List | 訪問目的 | "_s,
              u"Button | 登録 | "_s, u"Button | 削除 | "_s, u"Button | 入力ＯＫ | "_s, u"Button | 取り消し | "_s,
              u"Button | バージョン情報 | "_s})
            QVERIFY2(settings.contains(line), qPrintable(line + u"\n  in\n"_s + settings.join(u'\n')));
        // Each field is labelled by its caption, the start page's combo box too.
        for (QWidget *field : {static_cast<QWidget *>(page->settingsPanel->startPageCombo),
                               static_cast<QWidget *>(page->settingsPanel->roleCombo),
                               static_cast<QWidget *>(page->settingsPanel->yearGoalEdit)}) {
            // Each field has exactly one labelling relation, and that label's trimmed name matches
            // the field's accessible name.
            const auto labels = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name).trimmed(), field->accessibleName());
        }
        QCOMPARE(page->settingsPanel->startPageCombo->accessibleName(), u"起動初期画面"_s);
        // A page over the record page's window, not a window of its own; its buttons
        // tell their keys.
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(page->settingsPanel);
        QCOMPARE(panel->role(), QAccessible::Pane);
        QCOMPARE(panel->text(QAccessible::Name), u"設定"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(page->settingsPanel->okButton)->text(QAccessible::Description),
                 u"F3"_s);

        // The application's accessible name is the program's title, while the window title keeps
        // the file path.
        QCOMPARE(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name), u"奉仕の記録帳"_s);
        QCOMPARE(page->windowTitle(), run.env.path(u"d.zel"_s)); // the title stays the file's path

        // A month's totals are read with their captions, and no longer once the day is back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4); // the settings closed
        // F3 shows the month's totals, and each total reads caption and number as a single name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        const QStringList totals = treeOf(page);
        for (const QString &line : {u"StaticText | 書籍 1 | "_s, u"StaticText | 時間 2:30 | "_s,
                                    u"StaticText | 雑誌 4 | "_s, u"StaticText | 再訪問 1 | "_s})
            QVERIFY2(totals.contains(line), qPrintable(line + u"\n  in\n"_s + totals.join(u'\n')));
        // The second F3 goes to the active window, because the totals may leave no focus widget.
        QTest::keyClick(QApplication::activeWindow(), Qt::Key_F3);
        QVERIFY(treeOf(page).filter(u"書籍 1"_s).isEmpty());
    }

    void spinnersReportTheCountShownWhereItIsShown()
    {
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        SpinBar *minutes = page->dayEntry->countSpins[Counter::Minutes];
        QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(minutes);
        QAccessibleValueInterface *value = spin->valueInterface();
        QVERIFY(value);
        // The value interface reports the minutes, with their range of 0 to 59.
        QCOMPARE(value->currentValue().toDouble(), 30.0);
        QCOMPARE(value->maximumValue().toInt(), 59);
        QCOMPARE(value->minimumValue().toInt(), 0);
        keyOn(minutes, Qt::Key_Up);
        QCOMPARE(spin->text(QAccessible::Value), u"31"_s);
        QCOMPARE(value->currentValue().toDouble(), 31.0);
        // Lying under its button, it is found where its count stands.
        Label *label = page->dayEntry->countLabels[Counter::Minutes];
        // The spinner lies under its label, so its accessible rectangle is the label's screen
        // position and size.
        QCOMPARE(spin->rect(), QRect(label->mapToGlobal(QPoint(0, 0)), label->size()));

        // A date is no number: it is read as text alone.
        QAccessibleInterface *date = QAccessible::queryAccessibleInterface(page->dateRow->dateSpin);
        // The date offers no value interface, only text.
        QVERIFY(!date->valueInterface());
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(date->text(QAccessible::Value), u"2000/11/07"_s);
    }

    // The date is read and stepped as a spin box is: its text, and Increase and
    // Decrease, which step it as Up and Down do.
    void theDateReadsAndStepsAsASpinBox()
    {
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        QAccessibleInterface *date = QAccessible::queryAccessibleInterface(page->dateRow->dateSpin);
        QAccessibleTextInterface *text = date->textInterface();
        QVERIFY(text);
        // spoken reads the whole text through the text interface, as a screen reader does.
        const auto spoken = [text] { return text->text(0, text->characterCount()); };
        QCOMPARE(spoken(), u"2000/11/06"_s);
        QAccessibleActionInterface *actions = date->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList({QAccessibleActionInterface::increaseAction(),
                                                      QAccessibleActionInterface::decreaseAction()}));
        // The Up key and the two actions step the same date: 6, then 7, then 8, then two decreases
        // back to 6.
        keyOn(page->dateRow->dateSpin, Qt::Key_Up);
        QCOMPARE(spoken(), u"2000/11/07"_s);
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(spoken(), u"2000/11/08"_s);
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(spoken(), u"2000/11/06"_s);
        // The label on screen follows the steps made through accessibility.
        QCOMPARE(page->dateRow->dateLabel->caption(), u"2000/11/06"_s);

        // A counter steps the same way, up to its top.
        QAccessibleInterface *books = QAccessible::queryAccessibleInterface(page->dayEntry->countSpins[Counter::Books]);
        books->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        // Books steps from 1 to 2, and the day turns unsaved.
        QCOMPARE(books->textInterface()->text(0, 1), u"2"_s);
        QVERIFY(page->day()->isUnsaved());
    }

    // The calendar's days, the pad's numbers and the menu's commands are objects of
    // their own, the one the keys are on focused: every arrow key is heard.
    void dropDownsOfferTheirChoices_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("role");  // the panel's, then each choice's
        QTest::addColumn<int>("choices");
        QTest::addColumn<QString>("focused");
        QTest::newRow("the calendar") << Keys{Qt::Key_Space, Qt::Key_Right} << u"calendarPanel"_s
                                      << u"Table Cell"_s << 35 << u"2000/11/07"_s;
        QTest::newRow("the books' pad") << Keys{Qt::Key_Return, Qt::Key_Space, Qt::Key_Right} << u"padPanel"_s
                                        << u"Grouping Button"_s << 30 << u"2"_s;
        QTest::newRow("the file menu") << Keys{Qt::Key_F10, Qt::Key_Down} << u"fileMenu"_s
                                       << u"PopupMenu MenuItem"_s << 5 << u"名付保存"_s;
    }
    void dropDownsOfferTheirChoices()
    {
        QFETCH(Keys, keys);
        QFETCH(QString, panel);
        QFETCH(QString, role);
        QFETCH(int, choices);
        QFETCH(QString, focused);
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        press(keys);
        QWidget *widget = page->findChild<QWidget *>(panel);
        // The panel itself holds the keyboard focus, and focusChild tells which choice the keys
        // are on.
        QVERIFY(widget && widget->hasFocus());
        QAccessibleInterface *drop = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(drop->childCount(), choices);
        QCOMPARE(roleName(drop->role()) + u' ' + roleName(drop->child(0)->role()), role);
        QAccessibleInterface *marked = drop->focusChild();
        QVERIFY(marked);
        QCOMPARE(marked->text(QAccessible::Name), focused);
        // The marked choice is both focused and selected.
        QVERIFY(marked->state().focused && marked->state().selected);
        QCOMPARE(drop->indexOfChild(marked) >= 0, true);
        int focusedCount = 0;
        for (int i = 0; i < drop->childCount(); ++i)
            focusedCount += drop->child(i)->state().focused;
        // Exactly one child reports focus, so a screen reader hears one choice at a time.
        QCOMPARE(focusedCount, 1);
        // The panel's geometry is relative to the page, so it is shifted by the page's global
        // origin before checking that the choice's centre falls inside it.
        QVERIFY(widget->geometry().translated(page->mapToGlobal(QPoint())).contains(marked->rect().center()));
        // Closed: nothing there has the keys.
        press({Qt::Key_Escape});
        // After Esc the panel has no focused child.
        QVERIFY(!drop->focusChild());
    }

    void returnVisitsHaveAKey()
    {
        RecordPageRun run(Nov6 + "\r\n");
        run.env.installSibling(u"devuzu.exe"_s);
        RecordPage *page = run.start();
        QCOMPARE(QAccessible::queryAccessibleInterface(page->navigationBar->navLabels[NavEntry::ReturnVisits])
                     ->text(QAccessible::Description),
                 u"F8"_s);
        // F8 pressed under the settings is ignored, so no program is started.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); // not from under the settings
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QVERIFY(run.env.shell.calls.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        // With the settings closed, F8 starts the program beside the application exactly once.
        QCOMPARE(run.env.shell.calls.size(), 1);
        QCOMPARE(run.env.shell.calls[0].program, run.env.path(u"devuzu.exe"_s));
    }

    // Shift+F10 opens the copy menu wherever the Menu key does.
    void shiftF10OpensTheCopyMenu()
    {
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        // The copy menu belongs to the month's totals, so F3 opens them first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QStringList menus;
        recordNextMenu(this, menus);
        // Shift+F10 is sent to the page itself.
        QTest::keyClick(page, Qt::Key_F10, Qt::ShiftModifier);
        // This lets the zero-delay recorder run before the list is compared.
        QApplication::processEvents();
        QCOMPARE(menus, QStringList{u"この月の報告をコピー"_s});
    }

    void pressActionsRunTheCommand_data()
    {
        // control is an objectName, and onSettings opens the settings with F5 first.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("onSettings");
        QTest::addColumn<QString>("expected");
        QTest::newRow("集計 shows the month's totals") << u"navLabel_summary"_s << false
                                                   << u"focus recordPage, 2000年11月 1 0 2:30  4 1"_s; // the hours carry the minutes
        QTest::newRow("設定 opens the settings") << u"navLabel_settings"_s << false
                                               << u"focus yearGoalEdit, settings, 2000/11/06 1 0 2 30 4 1"_s;
        QTest::newRow("取り消し closes the settings") << u"cancelButton"_s << true
                                                  << u"focus dateSpin, 2000/11/06 1 0 2 30 4 1"_s;
        QTest::newRow("ﾌｧｲﾙ opens the file menu") << u"navLabel_fileMenu"_s << false
                                               << u"focus fileMenu, menu row 0, 2000/11/06 1 0 2 30 4 1"_s;
        QTest::newRow("a command the settings cover stays shut") << u"navLabel_overview"_s << true
                                                            << u"focus yearGoalEdit, settings, 2000/11/06 1 0 2 30 4 1"_s;
        QTest::newRow("the picture opens the about box") << u"aboutImage"_s << true
                                                        << u"focus okButton, about box, page hidden"_s;
    }

    void pressActionsRunTheCommand()
    {
        QFETCH(QString, control);
        QFETCH(bool, onSettings);
        QFETCH(QString, expected);
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        if (onSettings)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        // The control is found by objectName under the page, and it must present itself as a
        // button whose only action is press.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(page->findChild<QWidget *>(control));
        QCOMPARE(button->role(), QAccessible::Button);
        QAccessibleActionInterface *actions = button->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        waitForTheWindowShown(run);
        QCOMPARE(reached(run), expected);
    }

    // The keys' place is shown around the label of the row they work on, and never
    // rests on a control that cannot be seen.
    void focusIsShownOnTheRowItWorksOn()
    {
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        FocusFrame *frame = page->dayEntry->focusFrame;
        // The date label comes first, then each counter label, in the order that Return visits
        // them.
        QList<Label *> shown{page->dateRow->dateLabel};
        for (Label *label : page->dayEntry->countLabels)
            shown.append(label);
        for (Label *label : shown) {
            QVERIFY2(frame->isVisible(), qPrintable(label->objectName()));
            // The frame encloses the label and is wider, so it is drawn around the label rather
            // than on it.
            QVERIFY2(frame->geometry().contains(label->geometry()), qPrintable(label->objectName()));
            QVERIFY(frame->geometry().width() > label->width());
            // Return moves the keys on to the next row.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }

        // A month's totals hide the spinners: the focus leaves them, the frame goes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QWidget *focus = QApplication::focusWidget();
        // Any focus left must sit on a visible widget, never on the hidden spinners.
        QVERIFY2(!focus || focus->isVisible(), qPrintable(focus ? focus->objectName() : QString()));
        QVERIFY(frame->isHidden());
        // F3 goes to the active window, since the focus may be gone.
        QTest::keyClick(QApplication::activeWindow(), Qt::Key_F3);
        QVERIFY(page->dateRow->dateSpin->hasFocus());
        QVERIFY(frame->isVisible());

        // The settings' fields in their own colours show it framed too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        FocusFrame *fieldFrame = page->settingsPanel->focusFrame;
        for (QWidget *field : std::initializer_list<QWidget *>{
                 page->settingsPanel->yearGoalEdit, page->settingsPanel->monthGoalEdit, page->settingsPanel->roleCombo,
                 page->settingsPanel->creditCapEdit, page->settingsPanel->personNameEdit,
                 page->settingsPanel->startPageCombo}) {
            // Tab moves through the settings in this order: year goal, month goal, role, credit
            // cap, name, start page.
            QVERIFY2(field->hasFocus(), qPrintable(field->objectName()));
            QVERIFY2(fieldFrame->isVisible(), qPrintable(field->objectName()));
            QVERIFY2(fieldFrame->geometry().contains(field->geometry()), qPrintable(field->objectName()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // F4 cancels the settings, which hides the field frame and brings back the page's frame.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QVERIFY(fieldFrame->isHidden());
        QVERIFY(frame->isVisible());
    }

    // The row that has the keys is underlined on screen: its caption as drawn on the
    // page differs from the same caption unmarked by a line below the glyphs.
    void theRowWithTheKeysIsUnderlinedOnScreen()
    {
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        Label *books = page->dayEntry->rowCaptions[EntryRow::Books];
        // What the screen holds, not a fresh rendering: the window's own backing store.
        const auto shot = [page, books] {
            // Processing events first lets pending paints reach the window before the grab.
            QCoreApplication::processEvents();
            const QRect at = books->geometry();
            return page->screen()->grabWindow(page->winId(), at.x(), at.y(), at.width(), at.height()).toImage();
        };
        const QImage unmarked = shot();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // to the books row
        // The font flag alone does not show that the line is drawn; the pixel comparison below
        // does.
        QVERIFY(books->fontUnderline());
        const QImage marked = shot();
        int rowsChanged = 0;
        for (int y = 0; y < marked.height(); ++y) {
            int changed = 0;
            for (int x = 0; x < marked.width(); ++x)
                changed += marked.pixel(x, y) != unmarked.pixel(x, y);
            // A pixel row counts as changed when more than a third of its pixels differ, which a
            // line drawn across the caption produces.
            rowsChanged += changed > marked.width() / 3;
        }
        // At least one such row must be found.
        QVERIFY2(rowsChanged >= 1, "no line drawn under the marked row's caption");
    }

    void copyMenuOpensOverAnyPartOfTheMonthsTotals_data()
    {
        QTest::addColumn<QString>("under");
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("offered");
        // under is an objectName, summary opens the month's totals first, and offered says whether
        // the copy menu should appear.
        QTest::newRow("a count") << u"countLabel_books"_s << true << true;
        QTest::newRow("a caption") << u"rowCaption_time"_s << true << true;
        QTest::newRow("the month") << u"dateLabel"_s << true << true;
        QTest::newRow("the background") << u"backgroundImage"_s << true << true;
        // Without the totals, the background offers no menu.
        QTest::newRow("not on a day's entry") << u"backgroundImage"_s << false << false;
    }

    void copyMenuOpensOverAnyPartOfTheMonthsTotals()
    {
        QFETCH(QString, under);
        QFETCH(bool, summary);
        QFETCH(bool, offered);
        RecordPageRun run(Nov6 + "\r\n");
        RecordPage *page = run.start();
        if (summary)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QWidget *target = page->findChild<QWidget *>(under);
        QStringList menus;
        recordNextMenu(this, menus);
        const QPoint at(2, 2);
        // The context-menu event is given a mouse reason at (2, 2) in the target, with its global
        // position, as a right click would send it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
        // An empty list means no menu opened.
        QCOMPARE(menus, offered ? QStringList{u"この月の報告をコピー"_s} : QStringList{});
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
