#pragma once

#include "platform/ui/Label.h"

// A month or year link beside the overview's title. It draws its own underline,
// inside its height: the font's own underline did not reach the screen on X11,
// so that a hovered link showed only as bold.
class PeriodLink : public Label
{
    Q_OBJECT

public:
    explicit PeriodLink(QWidget *parent = nullptr);

protected:
    QFont controlFont() const override;
    void setControlFont(const QFont &font) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_underlined = false;
};
