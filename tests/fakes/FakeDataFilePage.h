/*
 * Keeps the page title it is given and counts the requests to show zero counts; it offers no
 * dialog owner.
 */
#pragma once

#include "data/DataFilePage.h"

#include <QString>

class FakeDataFilePage : public DataFilePage
{
public:
    QString title;
    int zeroCountsShown = 0;

    QObject *dialogOwner() override { return nullptr; }
    void setPageTitle(const QString &text) override { title = text; }
    void showUnsavedCountsAsZero() override { ++zeroCountsShown; }
};
