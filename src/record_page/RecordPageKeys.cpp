#include "record_page/RecordPageKeys.h"

#include "data/DayModel.h"
#include "page_parts/NavigationBar.h"
#include "platform/ui/KeyPreview.h"
#include "record_page/DateRow.h"
#include "record_page/DayEntry.h"
#include "record_page/FileMenu.h"
#include "record_page/SettingsPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include <utility>

namespace {
constexpr std::pair<NavEntry, Qt::Key> CommandKeys[] = {{NavEntry::Overview, Qt::Key_F2},
                                                        {NavEntry::Summary, Qt::Key_F3},
                                                        {NavEntry::Graph, Qt::Key_F4},
                                                        {NavEntry::Settings, Qt::Key_F5},
                                                        {NavEntry::Quit, Qt::Key_F6},
                                                        {NavEntry::Report, Qt::Key_F9}};
constexpr Qt::Key FileMenuKey = Qt::Key_F10;
constexpr Qt::Key ReturnVisitsKey = Qt::Key_F8;
} // namespace

RecordPageKeys::RecordPageKeys(Page page)
    : QObject(page.window)
    , m_page(std::move(page))
{
    setObjectName(QStringLiteral("recordPageKeys"));
    const auto describe = [this](NavEntry entry, Qt::Key key) {
        m_page.navigationBar->describeKey(entry, QKeySequence(key).toString());
    };
    describe(NavEntry::FileMenu, FileMenuKey);
    describe(NavEntry::ReturnVisits, ReturnVisitsKey);
    for (const auto &[entry, key] : CommandKeys)
        describe(entry, key);

    new KeyPreview(m_page.window, [this](Qt::Key key) { return keyReleased(key); });
    for (const QKeySequence &keys : {QKeySequence(FileMenuKey), QKeySequence(Qt::ALT | Qt::Key_F)})
        connect(new QShortcut(keys, m_page.window), &QShortcut::activated, this, &RecordPageKeys::openFileMenu);
}

bool RecordPageKeys::keyReleased(Qt::Key key)
{
    SettingsPanel *settings = m_page.openSettings();
    if (settings) {
        switch (key) {
        case Qt::Key_F1: settings->registerEntries(); return true;
        case Qt::Key_F2: settings->deleteSelectedEntry(); return true;
        case Qt::Key_F3: settings->accept(); return true;
        case Qt::Key_F4: settings->cancel(); return true;
        case Qt::Key_F7: emit aboutBoxRequested(); return true;
        default: break;
        }
    }
    // Only where the program is there to start, and not from under the settings.
    if (key == ReturnVisitsKey) {
        if (!settings && m_page.returnVisitsPresent())
            emit commandChosen(NavEntry::ReturnVisits);
        return true;
    }
    for (const auto &[entry, commandKey] : CommandKeys) {
        if (key == commandKey) {
            emit commandChosen(entry);
            return true;
        }
    }
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
        // An arrow on a counter asks for a commit even where it moved nothing, at a
        // count's end; one on the settings, a month's totals or an open calendar, pad
        // or menu moved no count.
        if (!m_page.dayEntry->isDateRowMarked() && !m_page.inSummary() && !settings && !onDropDown())
            m_page.day->markChanged();
        return false;
    default:
        return false;
    }
}

bool RecordPageKeys::onDropDown() const
{
    QWidget *focus = QApplication::focusWidget();
    return m_page.dateRow->holdsFocusInDropDown(focus) || m_page.dayEntry->holdsFocusInDropDown(focus)
        || (focus && focus == m_page.fileMenu);
}

void RecordPageKeys::openFileMenu()
{
    // The settings lie over the bar the menu hangs from.
    if (m_page.openSettings())
        return;
    m_page.navigationBar->highlight(NavEntry::FileMenu);
    m_page.navigationBar->setHovered(NavEntry::FileMenu);
    m_page.fileMenu->openByKey();
}

bool RecordPageKeys::keyPressed(const QKeyEvent &event)
{
    // Space on a spinner opens what its button opens, with the keyboard in it.
    if (event.key() != Qt::Key_Space || event.modifiers() != Qt::NoModifier || event.isAutoRepeat())
        return false;
    const QWidget *focus = QApplication::focusWidget();
    return m_page.dateRow->openCalendarFor(focus) || m_page.dayEntry->openPadFor(focus);
}
