#pragma once

#include "platform/ui/ImageControl.h"
#include "platform/ui/Timer.h"

#include <QWidget>
#include <array>

class Application;

// The first window of a run: reads the start page and either shows itself for a
// second, hands over to the record page at once, or starts a sibling program.
class CoverForm : public QWidget
{
    Q_OBJECT

public:
    explicit CoverForm(Application &app, QWidget *parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void Timer1_Timer();

    Timer Timer1;
    ImageControl *Image1;
    ImageControl *Image2;
    ImageControl *Image3;
    ImageControl *Image4;
    ImageControl *Image5;
    ImageControl *Image6;
    ImageControl *Image7;

protected:
    bool event(QEvent *event) override;

private:
    void showCentred();
    // True when the sibling started and the cover has closed.
    bool handOverToSibling(const QString &name);

    Application &m_app;
};
