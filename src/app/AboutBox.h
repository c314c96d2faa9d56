#pragma once

#include "data/AboutColors.h"
#include "platform/core/EnumArray.h"
#include "platform/ui/Timer.h"

#include <QColor>
#include <QWidget>

class Clock;
class Label;
class QPushButton;
class Shape;

// The program's name, version and rights over a background whose colour drifts
// at random, with a small bar for each of its red, green and blue parts.
class AboutBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutBox(Clock &clock, QWidget *parent = nullptr);

    void load();
    void driftColor();
    void dismiss();
    // The colours begin to drift; the box shows first.
    void startDrift();
    QColor backgroundColor() const
    {
        return QColor(m_colors.level(Channel::Red), m_colors.level(Channel::Green), m_colors.level(Channel::Blue));
    }

    Label *appNameLabel = nullptr;
    Label *versionLabel = nullptr;
    Label *rightsLabel = nullptr;
    QPushButton *okButton = nullptr;
    EnumArray<Channel, Shape *, 3> levelBars{};
    Timer driftTimer;

signals:
    // Closed: the record page shows again, as it was.
    void dismissed();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyBackground();

    Clock &m_clock;
    AboutColors m_colors;
};
