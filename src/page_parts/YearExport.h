#pragma once

#include "data/DataFile.h"
#include "data/ReportFile.h"
#include "data/ServiceYear.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;
struct NotebookState;
struct Services;

// A service year written out for others to read: chosen through the save chooser,
// never over the data file or the files beside it, written whole or not at all.
class YearExport
{
public:
    YearExport(NotebookState &state, Services &services, QWidget *owner);

    // The service year of `day` as spreadsheet text: its months with the report's
    // items, then its days. Every answer is told; nothing is written when the user
    // cancels.
    void exportSpreadsheet(const QDate &day);
    // The service year of `day` as its record card, one A4 page of PDF.
    void exportCard(const QDate &day);
    // The service years from `first` to `last` as their cards, a page each, in one PDF.
    void exportCards(const ServiceYear &first, const ServiceYear &last);

    // "<data file's name>-<year>年度<extension>", or "-<first>-<last>年度" for several.
    static QString proposedName(const QString &dataFilePath, int serviceYear, const QString &extension,
                                int lastServiceYear = 0);

private:
    struct Source
    {
        DataFile::SumsRead read;
        ReportFile reports;
    };
    // The data file and its report file as they are now; none, and told, when the
    // data file cannot be read.
    std::optional<Source> readYear();
    // Written whole, and told either way.
    void writeOut(const QString &path, const QByteArray &bytes, const QString &what);
    // The path chosen, with the extension added when it has none; empty on cancel.
    QString chooseTarget(const QString &title, const QString &filterLabel, const QString &extension,
                         const QString &proposed);

    NotebookState &m_state;
    Services &m_services;
    QWidget *m_owner;
};
