#include "data/DatedCopy.h"

#include "data/DayRecord.h"
#include "platform/core/AppFolder.h"
#include "platform/core/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace DatedCopy {

namespace {

const QString DateForm = QStringLiteral("yyyy-MM-dd");

QString nameOf(const QString &dataFilePath)
{
    return QFileInfo(dataFilePath).completeBaseName();
}

// Only this file's copies: "a-1-2026-01-02.zel" is a copy of "a-1", not of "a".
void removeAllButNewest(const QString &folder, const QString &name)
{
    const QString prefix = name + u'-';
    std::vector<std::pair<QDate, QString>> copies;
    for (const QString &entry : QDir(folder).entryList({prefix + QStringLiteral("*.zel")}, QDir::Files)) {
        const QString dateText = entry.sliced(prefix.size()).chopped(4);
        const QDate day = QDate::fromString(dateText, DateForm);
        if (day.isValid() && dateText.size() == DateForm.size())
            copies.emplace_back(day, entry);
    }
    if (copies.size() <= std::size_t(Kept))
        return;
    std::sort(copies.begin(), copies.end());
    for (std::size_t k = 0; k < copies.size() - Kept; ++k)
        QFile::remove(AppFolder::join(folder, copies[k].second));
}

} // namespace

QString folderIn(const QString &appFolder)
{
    return AppFolder::join(appFolder, QStringLiteral("backups"));
}

QString copyName(const QString &dataFilePath, const QDate &day)
{
    return nameOf(dataFilePath) + u'-' + DayRecord::dateDigits(day, u'-') + QStringLiteral(".zel");
}

namespace {

// Made once per data file and day, as every commit asks for it: the name takes a
// parse of the path and a date's text.
QString copyPathOf(const QString &dataFilePath, const QString &appFolder, const QDate &today)
{
    struct Made
    {
        QString dataFilePath, appFolder;
        QDate today;
        QString copy;
    };
    static Made last;
    if (last.dataFilePath != dataFilePath || last.appFolder != appFolder || last.today != today)
        last = {dataFilePath, appFolder, today, AppFolder::join(folderIn(appFolder), copyName(dataFilePath, today))};
    return last.copy;
}

} // namespace

Outcome keepBeforeChange(const QString &dataFilePath, const QString &appFolder, const QDate &today)
{
    if (!TextFile::exists(dataFilePath))
        return Outcome::NoFile;
    if (TextFile::exists(copyPathOf(dataFilePath, appFolder, today)))
        return Outcome::AlreadyKept;
    const auto bytes = TextFile::readAll(dataFilePath);
    if (!bytes)
        return Outcome::Failed;
    return keep(dataFilePath, *bytes, appFolder, today);
}

Outcome keep(const QString &dataFilePath, QByteArrayView bytes, const QString &appFolder, const QDate &today)
{
    const QString copy = copyPathOf(dataFilePath, appFolder, today);
    if (TextFile::exists(copy))
        return Outcome::AlreadyKept;
    const QString folder = folderIn(appFolder);
    if (!QDir().mkpath(folder) || !TextFile::writeBytes(copy, {bytes}))
        return Outcome::Failed;
    removeAllButNewest(folder, nameOf(dataFilePath));
    return Outcome::Kept;
}

} // namespace DatedCopy
