#pragma once

#include "platform/ui/Timer.h"

#include <QWidget>
#include <array>

class ImageControl;
struct NotebookState;
struct Services;

// The first window of a run that does not start on the record page: by the start
// page read from the settings, it shows itself for a second or starts a sibling
// program.
class CoverWindow : public QWidget
{
    Q_OBJECT

public:
    CoverWindow(NotebookState &state, Services &services, QWidget *parent = nullptr);

    void load();
    void activate();
    void proceedToRecordPage();

    Timer handOverTimer;
    ImageControl *titleImage = nullptr;
    ImageControl *iconImage = nullptr;
    std::array<ImageControl *, 5> decorImages{};

signals:
    void recordPageRequested();

protected:
    bool event(QEvent *event) override;
    // The pictures are decoded when the cover is first shown: a start on the
    // record page never shows it.
    void showEvent(QShowEvent *event) override;

private:
    void decodePictures();

    // True when the sibling started and the cover has closed.
    bool startSibling(const QString &program);

    NotebookState &m_state;
    Services &m_services;
    bool m_picturesDecoded = false;
};
