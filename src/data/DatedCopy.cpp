#include "data/DatedCopy.h"

#include "data/DayRecord.h"
#include "platform/core/AppFolder.h"
#include "platform/core/Cp932.h"
#include "platform/core/FileLock.h"
#include "platform/core/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace DatedCopy {

namespace {

using namespace std::chrono_literals;

QByteArray recordHeader()
{
    // A fixed text that CP932 holds; without the converter the program does not start.
    return Cp932::encode(QStringLiteral("[控えの記録: 作った順,大きさ,SHA-256の先頭,ファイル名]\r\n"))
        .value_or(QByteArray("[copies]\r\n"));
}

QString nameOf(const QString &dataFilePath)
{
    return QFileInfo(dataFilePath).completeBaseName();
}

QString fullPathOf(const QString &path)
{
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#ifdef Q_OS_WIN
    return full.toLower(); // one file, however its name is cased
#else
    return full;
#endif
}

QByteArray hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

// One line of the record: "<order made>,<size>,<hash>,<copy's file name>". The name
// comes last, as a data file's name may hold a comma.
struct Entry
{
    qint64 order = 0;
    qint64 size = 0;
    QByteArray hash;
    QString name;
};

std::optional<Entry> parseEntry(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(',');
    if (fields.size() < 4)
        return std::nullopt;
    bool orderOk = false, sizeOk = false;
    Entry entry;
    entry.order = fields[0].toLongLong(&orderOk);
    entry.size = fields[1].toLongLong(&sizeOk);
    entry.hash = fields[2];
    const qsizetype nameAt = fields[0].size() + fields[1].size() + fields[2].size() + 3;
    entry.name = Cp932::decode(QByteArrayView(line).sliced(nameAt));
    if (!orderOk || !sizeOk || entry.hash.size() != 16 || entry.name.isEmpty())
        return std::nullopt;
    return entry;
}

std::optional<QByteArray> formatEntry(const Entry &entry)
{
    const auto name = Cp932::encodeExactly(entry.name);
    if (!name)
        return std::nullopt;
    return QByteArray::number(entry.order) + ',' + QByteArray::number(entry.size) + ',' + entry.hash + ','
           + *name;
}

// The record's lines as read: entries, and lines it does not understand, which stay.
struct Record
{
    QList<QByteArray> lines;

    static Record read(const QString &path)
    {
        Record record;
        const auto bytes = TextFile::readAll(path);
        if (bytes)
            record.lines = TextFile::splitLines(*bytes);
        return record;
    }

    FileResult write(const QString &path) const
    {
        QByteArray bytes;
        for (const QByteArray &line : lines)
            bytes += line + "\r\n";
        return TextFile::writeBytes(path, bytes);
    }
};

// Made when the first copy goes in: with the user's umask, and no more open than the
// folder of the data file it copies, so that a private folder's file stays private.
struct Folder
{
    FileResult made;
    bool created = false;
};

Folder ensureFolder(const QString &folder, const QString &dataFilePath)
{
    if (QFileInfo(folder).isDir())
        return {};
    if (QFileInfo::exists(folder))
        return {FileResult::failed(FailureReason::NotRegular), false};
    QDir().mkpath(QFileInfo(folder).absolutePath());
#ifdef Q_OS_WIN
    Q_UNUSED(dataFilePath);
    if (!QDir().mkdir(folder))
        return {FileResult::failed(FailureReason::NoPermission), false};
#else
    mode_t mode = 0777;
    struct stat dataFolder;
    if (::stat(QFile::encodeName(QFileInfo(dataFilePath).absolutePath()).constData(), &dataFolder) == 0)
        mode &= dataFolder.st_mode;
    if (::mkdir(QFile::encodeName(folder).constData(), mode) != 0)
        return {FileResult::fromSystemError(errno), false};
#endif
    return {{}, true};
}

// The newest Kept copies of the file stay; older ones go when they still hold the
// bytes they were made with. A copy gone or changed is struck from the record: a
// changed one is the user's.
void removeAllButNewest(Record &record, const QString &folder, const QString &tag)
{
    const QString ending = u'-' + tag + QStringLiteral(".zel");
    struct Listed
    {
        qsizetype line;
        Entry entry;
    };
    std::vector<Listed> own;
    for (qsizetype i = 0; i < record.lines.size(); ++i) {
        const auto entry = parseEntry(record.lines[i]);
        if (entry && entry->name.endsWith(ending))
            own.push_back({i, *entry});
    }
    std::sort(own.begin(), own.end(), [](const Listed &a, const Listed &b) { return a.entry.order > b.entry.order; });
    std::vector<qsizetype> struck;
    int kept = 0;
    for (const Listed &listed : own) {
        const QString path = AppFolder::join(folder, listed.entry.name);
        const QFileInfo info(path);
        if (!info.isFile() || info.isSymLink() || info.size() != listed.entry.size) {
            struck.push_back(listed.line);
            continue;
        }
        if (kept < Kept) {
            ++kept;
            continue;
        }
        const auto bytes = TextFile::readAll(path);
        if (bytes && hashOf(*bytes) == listed.entry.hash)
            QFile::remove(path);
        struck.push_back(listed.line);
    }
    std::sort(struck.begin(), struck.end(), std::greater<>());
    for (qsizetype line : struck)
        record.lines.removeAt(line);
}

// The record is shared by every notebook that copies into the folder: changed under
// a lock on it, which needs the file to be there.
bool lockRecord(FileLock &lock, const QString &path)
{
    if (!QFileInfo::exists(path)) {
        const FileResult made = TextFile::createNew(path, recordHeader());
        if (!made && made.reason != FailureReason::Exists)
            return false;
    }
    return lock.lock(path, 2s) == FileLock::Outcome::Locked;
}

} // namespace

QString folderIn(const QString &appFolder)
{
    return AppFolder::join(appFolder, QStringLiteral("backups"));
}

QString recordPathIn(const QString &appFolder)
{
    return AppFolder::join(folderIn(appFolder), QStringLiteral("copies.txt"));
}

QString ownerTag(const QString &dataFilePath)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(fullPathOf(dataFilePath).toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

QString copyName(const QString &dataFilePath, const QDate &day)
{
    return nameOf(dataFilePath) + u'-' + DayRecord::dateDigits(day, u'-') + u'-' + ownerTag(dataFilePath)
           + QStringLiteral(".zel");
}

namespace {

// Made once per data file and day, as every commit asks for it: the name takes a
// parse of the path, a hash and a date's text.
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

bool isDue(const QString &dataFilePath, const QString &appFolder, const QDate &today)
{
    return !dataFilePath.isEmpty() && !QFileInfo::exists(copyPathOf(dataFilePath, appFolder, today));
}

Result keep(const QString &dataFilePath, QByteArrayView bytes, const QString &appFolder, const QDate &today)
{
    const QString copy = copyPathOf(dataFilePath, appFolder, today);
    if (const QFileInfo made(copy); made.exists())
        return made.isFile() ? Result{Outcome::AlreadyKept, {}}
                             : Result{Outcome::Failed, FileResult::failed(FailureReason::NotRegular)};
    const QString folder = folderIn(appFolder);
    const Folder made = ensureFolder(folder, dataFilePath);
    if (!made.made)
        return {Outcome::Failed, made.made};
    const QString tag = ownerTag(dataFilePath);
    const QString ending = u'-' + tag + QStringLiteral(".zel");
    TextFile::removeStaleTemporaries(folder, [&ending](const QString &name) { return name.endsWith(ending); });
    if (const FileResult written = TextFile::writeBytes(copy, {bytes}, dataFilePath); !written) {
        // Only a folder that holds a copy is made.
        if (made.created)
            QDir().rmdir(folder);
        return {Outcome::Failed, written};
    }

    // A copy the record cannot list is never removed: it only stays longer.
    const QString recordPath = recordPathIn(appFolder);
    FileLock lock;
    if (!lockRecord(lock, recordPath))
        return {};
    Record record = Record::read(recordPath);
    qint64 order = 0;
    for (const QByteArray &line : std::as_const(record.lines))
        if (const auto entry = parseEntry(line))
            order = std::max(order, entry->order);
    if (const auto line = formatEntry({order + 1, bytes.size(), hashOf(bytes), QFileInfo(copy).fileName()}))
        record.lines.append(*line);
    removeAllButNewest(record, folder, tag);
    record.write(recordPath);
    return {};
}

void release(const QString &path, const QString &appFolder)
{
    if (path.isEmpty() || fullPathOf(QFileInfo(path).absolutePath()) != fullPathOf(folderIn(appFolder)))
        return;
    const QString recordPath = recordPathIn(appFolder);
    FileLock lock;
    if (!QFileInfo::exists(recordPath) || !lockRecord(lock, recordPath))
        return;
    Record record = Record::read(recordPath);
    const QString name = QFileInfo(path).fileName();
    const qsizetype before = record.lines.size();
    record.lines.removeIf([&name](const QByteArray &line) {
        const auto entry = parseEntry(line);
        return entry && entry->name.compare(name, Qt::CaseSensitive) == 0;
    });
    if (record.lines.size() != before)
        record.write(recordPath);
}

} // namespace DatedCopy
