#pragma once

#include <QString>

class QObject;

// What the data-file procedures ask of the page that shows the selected day.
class DataFilePage
{
public:
    virtual ~DataFilePage() = default;

    // The window that owns the dialogs.
    virtual QObject *dialogOwner() = 0;
    virtual void setPageTitle(const QString &title) = 0;
    // The user chose to go on without saving: the six counts show "0" and the
    // number pad closes.
    virtual void showUnsavedCountsAsZero() = 0;
};
