#pragma once

#include "TestEnvironment.h"

#include "app/Application.h"
#include "data/DayModel.h"
#include "data/NotebookState.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpinBar.h"
#include "record_page/DayEntry.h"
#include "record_page/RecordPage.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QStringList>
#include <QTest>
#include <memory>

// A run on a temporary application folder that opens straight onto the record page,
// with a data file d.zel unless told there is none.
struct RecordPageRun
{
    TestEnvironment env;
    std::unique_ptr<Application> app;

    explicit RecordPageRun(const QByteArray &dataFile, const QString &commandLine = QString())
    {
        QByteArray settings = "s201=";
        if (!dataFile.isNull()) {
            env.write(QStringLiteral("d.zel"), dataFile);
            settings += env.path(QStringLiteral("d.zel")).toLocal8Bit();
        }
        env.write(QStringLiteral("zel設定.ini"), settings + "\r\ni116= 1 \r\n");
        env.services.commandLine = commandLine;
    }
    RecordPage *start()
    {
        app = std::make_unique<Application>(env.services);
        app->start();
        return activePage();
    }
    // The record page now open, once it has become the active window.
    RecordPage *activePage()
    {
        RecordPage *page = app->recordPage();
        if (page && page->isVisible() && !QTest::qWaitForWindowActive(page))
            qWarning("record page not active");
        return page;
    }
    NotebookState &state() { return app->state(); }
    QByteArray file() const { return env.read(QStringLiteral("d.zel")); }
};

template <typename T>
T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The pixel inside a picture panel at a point given in twips.
inline QPoint pixelAt(double x, double y)
{
    return QPoint(qRound(x / 15) + 1, qRound(y / 15) + 1);
}

// The six counts shown, in page order, one space apart.
inline QString counts(RecordPage *page)
{
    QStringList texts;
    for (Label *label : page->dayEntry->countLabels)
        texts.append(label->caption());
    return texts.join(u' ');
}

// A key on a spinner as the keyboard gives it: to the bar that holds its focus.
inline void keyOn(SpinBar *spin, Qt::Key key)
{
    spin->setFocus();
    QTest::keyClick(spin->focusProxy() ? spin->focusProxy() : spin, key);
}

// Text as an input method commits it into the control that has the focus.
inline void commitFromInputMethod(QWidget *control, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(control, &event);
}
