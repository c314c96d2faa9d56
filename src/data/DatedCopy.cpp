#include "data/DatedCopy.h"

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
    return nameOf(dataFilePath) + u'-' + day.toString(DateForm) + QStringLiteral(".zel");
}

Outcome keepBeforeChange(const QString &dataFilePath, const QString &appFolder, const QDate &today)
{
    if (!TextFile::exists(dataFilePath))
        return Outcome::NoFile;
    if (QFileInfo::exists(AppFolder::join(folderIn(appFolder), copyName(dataFilePath, today))))
        return Outcome::AlreadyKept;
    const auto bytes = TextFile::readAll(dataFilePath);
    if (!bytes)
        return Outcome::Failed;
    return keep(dataFilePath, *bytes, appFolder, today);
}

Outcome keep(const QString &dataFilePath, QByteArrayView bytes, const QString &appFolder, const QDate &today)
{
    const QString folder = folderIn(appFolder);
    const QString copy = AppFolder::join(folder, copyName(dataFilePath, today));
    if (QFileInfo::exists(copy))
        return Outcome::AlreadyKept;
    if (!QDir().mkpath(folder) || !TextFile::writeBytes(copy, {bytes}))
        return Outcome::Failed;
    removeAllButNewest(folder, nameOf(dataFilePath));
    return Outcome::Kept;
}

} // namespace DatedCopy
