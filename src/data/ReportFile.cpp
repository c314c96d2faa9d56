/*
 * Keeps the report file beside a data file as a list of lines, each tagged with a kind and holding
 * its raw bytes, so that comments and lines it does not understand are written back byte for byte.
 * parse sorts each line into a kind and reads the role, credit cap, name and months into members.
 * The setters change those members and add a line of the needed kind where none exists. format
 * then rebuilds only the understood lines from the members. ReportStore reads the file, and
 * updates it under the data file's lock by reading, changing and writing it in one call.
 */
#include "data/ReportFile.h"

#include "data/DataLines.h"

#include "platform/core/Cp932.h"
#include "platform/core/FileLock.h"
#include "platform/core/NumericText.h"
#include "platform/core/TextFile.h"

namespace {

// The heading given as the first line to a report file that starts empty; it begins with '[', so
// it is read back as a comment.
const QString Header = QStringLiteral("[奉仕報告: 年月,宣教に参加,聖書研究,認められた時間,補助開拓,補助開拓の目標,送付日,備考]");
const QString RoleKey = QStringLiteral("役割=");
const QString CapKey = QStringLiteral("認定上限=");
const QString NoCap = QStringLiteral("なし");
const QString NameKey = QStringLiteral("氏名=");

std::optional<bool> flag(QStringView text)
{
    // Only the exact texts 0 and 1 count; anything else makes the whole month line unreadable.
    if (text == u"0")
        return false;
    if (text == u"1")
        return true;
    return std::nullopt;
}

// "h:mm", hours of any length.
std::optional<int> minutesOf(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    // The colon must be followed by exactly two characters: "12:30" gives 750 minutes, while "1:5"
    // and "1:60" are refused.
    if (colon < 0 || text.size() - colon != 3)
        return std::nullopt;
    const auto hours = NumericText::digitsOnly(text.first(colon), 5);
    const auto minutes = NumericText::digitsOnly(text.sliced(colon + 1), 2);
    if (!hours || !minutes || *minutes > 59)
        return std::nullopt;
    return *hours * 60 + *minutes;
}

std::optional<MonthEntry> parseMonth(const QString &line)
{
    // The comment is the rest of the line, commas and all.
    const QStringList fields = line.split(u',');
    // The key must be exactly six characters, and a line of fewer than eight fields is not a month
    // line.
    if (fields.size() < 8 || fields[0].size() != 6)
        return std::nullopt;
    const auto key = NumericText::digitsOnly(fields[0], 6);
    MonthEntry entry;
    const auto shared = flag(fields[1]);
    const auto studies = NumericText::digitsOnly(fields[2], 2);
    const auto credit = minutesOf(fields[3]);
    const auto auxiliary = flag(fields[4]);
    const auto goal = NumericText::digitsOnly(fields[5], 3);
    if (!key || !shared || !studies || !credit || !auxiliary || !goal)
        return std::nullopt;
    // The last two digits are the month and the rest the year, so a key ending in 00 or 13 is
    // refused below.
    entry.year = *key / 100;
    entry.month = *key % 100;
    if (entry.month < 1 || entry.month > 12)
        return std::nullopt;
    // An empty sent field means not yet sent; any other text must be a valid date in yyyy/MM/dd
    // form.
    if (!fields[6].isEmpty()) {
        entry.sent = QDate::fromString(fields[6], QStringLiteral("yyyy/MM/dd"));
        if (!entry.sent.isValid())
            return std::nullopt;
    }
    entry.sharedTicked = *shared;
    entry.studies = *studies;
    entry.creditMinutes = *credit;
    entry.auxiliary = *auxiliary;
    entry.auxiliaryGoalHours = *goal;
    // The split also cut the comment at its commas, so the pieces from the eighth field on are
    // joined back with commas.
    entry.comment = fields.mid(7).join(u',');
    return entry;
}

QString formatMonth(const MonthEntry &entry)
{
    // The reverse of parseMonth: flags as 0 or 1, credit in clock form, and an empty date field
    // for an unsent month.
    return QStringLiteral("%1%2,%3,%4,%5,%6,%7,%8,%9")
        .arg(entry.year, 4, 10, QChar(u'0'))
        .arg(entry.month, 2, 10, QChar(u'0'))
        .arg(int(entry.sharedTicked))
        .arg(entry.studies)
        .arg(DataLines::clockText(entry.creditMinutes))
        .arg(int(entry.auxiliary))
        .arg(entry.auxiliaryGoalHours)
        .arg(entry.sent.isValid() ? entry.sent.toString(QStringLiteral("yyyy/MM/dd")) : QString())
        .arg(entry.comment);
}

} // namespace

QString roleName(ServiceRole role)
{
    switch (role) {
    case ServiceRole::Publisher: return QStringLiteral("伝道者");
    case ServiceRole::RegularPioneer: return QStringLiteral("正規開拓者");
    case ServiceRole::SpecialPioneer: return QStringLiteral("特別開拓者");
    case ServiceRole::FieldMissionary: return QStringLiteral("宣教者");
    }
    // Reached only for a value outside the four roles.
    return {};
}

std::optional<RoleGoals> goalsOfRole(ServiceRole role)
{
    switch (role) {
    case ServiceRole::Publisher: return std::nullopt;
    case ServiceRole::RegularPioneer: return RoleGoals{600, 50};
    case ServiceRole::SpecialPioneer:
    case ServiceRole::FieldMissionary: return RoleGoals{1200, 100};
    }
    return std::nullopt;
}

std::optional<int> defaultCreditCap(ServiceRole role)
{
    // A regular pioneer's field and credit together count up to 55 hours a month; a
    // publisher's months report no hours, and an auxiliary month is capped alike.
    switch (role) {
    case ServiceRole::Publisher:
    case ServiceRole::RegularPioneer: return 55;
    case ServiceRole::SpecialPioneer:
    case ServiceRole::FieldMissionary: return std::nullopt;
    }
    return std::nullopt;
}

bool MonthEntry::isEmpty() const
{
    // A month with every field at its default holds nothing worth a line; setMonth removes such a
    // line instead of storing it.
    return !sharedTicked && studies == 0 && creditMinutes == 0 && !auxiliary
        && auxiliaryGoalHours == DefaultAuxiliaryGoal && !sent.isValid() && comment.isEmpty();
}

QString ReportFile::pathFor(const QString &dataFilePath)
{
    if (dataFilePath.size() < 3)
        return {};
    const QString beside = dataFilePath.first(dataFilePath.size() - 3) + QStringLiteral("rep");
    // When the data file itself ends in rep, the replacement would give its own path, so .rep is
    // appended instead: a.rep gets a.rep.rep.
    if (beside.compare(dataFilePath, Qt::CaseInsensitive) == 0)
        return dataFilePath + QStringLiteral(".rep");
    return beside;
}

ReportFile ReportFile::parse(const QByteArray &bytes)
{
    ReportFile file;
    bool capRead = false;
    for (const QByteArray &raw : TextFile::splitLines(bytes)) {
        const QString line = Cp932::decode(raw);
        // A line starts as Foreign and keeps its raw bytes. Only a line that is fully understood
        // changes kind, so a setting with a bad value is written back as it was.
        Line parsed{Kind::Foreign, raw, {}};
        if (line.startsWith(u'[')) {
            parsed.kind = Kind::Comment;
        } else if (line.startsWith(RoleKey)) {
            // A single digit from 0 to 3 names a role, and a later role line overrides an earlier
            // one.
            if (const auto role = NumericText::digitsOnly(QStringView(line).sliced(RoleKey.size()), 1); role && *role <= 3) {
                parsed.kind = Kind::Role;
                file.m_role = ServiceRole(*role);
            }
        } else if (line.startsWith(CapKey)) {
            const QStringView value = QStringView(line).sliced(CapKey.size());
            if (value == NoCap) {
                parsed.kind = Kind::CreditCap;
                file.m_creditCap = std::nullopt;
                capRead = true;
            } else if (const auto hours = NumericText::digitsOnly(value, 3)) {
                parsed.kind = Kind::CreditCap;
                file.m_creditCap = *hours;
                capRead = true;
            }
        } else if (line.startsWith(NameKey)) {
            parsed.kind = Kind::Name;
            file.m_personName = line.sliced(NameKey.size());
        } else if (const auto entry = parseMonth(line)) {
            parsed.kind = Kind::Month;
            parsed.entry = *entry;
            // A month twice: the later line holds, as a day's does.
            if (const qsizetype earlier = file.lineOfMonth(entry->year, entry->month); earlier >= 0)
                file.m_lines[earlier].kind = Kind::Foreign;
        }
        file.m_lines.append(parsed);
    }
    // The default cap is settled after every line has been read, so it follows the role wherever
    // the role line stands.
    if (!capRead)
        file.m_creditCap = defaultCreditCap(file.m_role);
    return file;
}

std::optional<QByteArray> ReportFile::format() const
{
    QByteArray bytes;
    for (const Line &line : m_lines) {
        std::optional<QByteArray> text;
        switch (line.kind) {
        case Kind::Comment:
        // Comments and unknown lines go out as their raw bytes. The other kinds are rebuilt from
        // the members, so every Role line carries the same current role.
        case Kind::Foreign: text = line.bytes; break;
        case Kind::Role: text = Cp932::encode(RoleKey + QString::number(int(m_role))); break;
        case Kind::CreditCap:
            text = Cp932::encode(CapKey + (m_creditCap ? QString::number(*m_creditCap) : NoCap));
            break;
        case Kind::Name: text = Cp932::encode(NameKey + m_personName); break;
        case Kind::Month: text = Cp932::encode(formatMonth(line.entry)); break;
        }
        // One line without a CP932 form fails the whole file, so a partial file is never returned.
        if (!text)
            return std::nullopt;
        // Every line ends with CR LF, whatever its ending was when read.
        bytes += *text + "\r\n";
    }
    return bytes;
}

qsizetype ReportFile::lineOfMonth(int year, int month) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == Kind::Month && m_lines[i].entry.year == year && m_lines[i].entry.month == month)
            return i;
    return -1;
}

qsizetype ReportFile::lineOf(Kind kind) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].kind == kind)
            return i;
    return -1;
}

MonthEntry ReportFile::month(int year, int month) const
{
    if (const qsizetype at = lineOfMonth(year, month); at >= 0)
        return m_lines[at].entry;
    // An absent month comes back as a default entry for that year and month, ready to be edited
    // and passed to setMonth.
    MonthEntry empty;
    empty.year = year;
    empty.month = month;
    return empty;
}

namespace {
bool isHeading(const QByteArray &bytes)
{
    return bytes.startsWith('[');
}
} // namespace

void ReportFile::setRole(ServiceRole role)
{
    m_role = role;
    if (lineOf(Kind::Role) < 0) {
        qsizetype at = 0;
        // The role line goes below the leading heading lines, above any settings or months. An
        // empty file first gets the standard heading, and the role line goes just under it.
        while (at < m_lines.size() && m_lines[at].kind == Kind::Comment && isHeading(m_lines[at].bytes))
            ++at;
        if (m_lines.isEmpty())
            m_lines.append({Kind::Comment, *Cp932::encode(Header), {}}), at = 1;
        m_lines.insert(at, {Kind::Role, {}, {}});
    }
}

void ReportFile::setCreditCap(std::optional<int> hours)
{
    m_creditCap = hours;
    if (lineOf(Kind::CreditCap) < 0) {
        // The cap line sits right below the role line, so a role line is made first when none
        // exists. Calling setRole with the current role only adds that line.
        if (lineOf(Kind::Role) < 0)
            setRole(m_role);
        m_lines.insert(lineOf(Kind::Role) + 1, {Kind::CreditCap, {}, {}});
    }
}

void ReportFile::setPersonName(const QString &name)
{
    m_personName = name;
    if (name.isEmpty()) {
        // An empty name drops every name line, so format writes none.
        m_lines.removeIf([](const Line &line) { return line.kind == Kind::Name; });
        return;
    }
    if (lineOf(Kind::Name) >= 0)
        return;
    // With the other settings, below the heading.
    qsizetype at = std::max(lineOf(Kind::Role), lineOf(Kind::CreditCap)) + 1;
    // With neither setting line present, max gives -1 + 1 = 0, and the name goes below the leading
    // headings, as a role line would.
    if (at == 0) {
        while (at < m_lines.size() && m_lines[at].kind == Kind::Comment && isHeading(m_lines[at].bytes))
            ++at;
        if (m_lines.isEmpty())
            m_lines.append({Kind::Comment, *Cp932::encode(Header), {}}), at = 1;
    }
    m_lines.insert(at, {Kind::Name, {}, {}});
}

void ReportFile::setMonth(const MonthEntry &entry)
{
    const qsizetype at = lineOfMonth(entry.year, entry.month);
    if (entry.isEmpty()) {
        if (at >= 0)
            m_lines.removeAt(at);
        return;
    }
    if (at >= 0) {
        m_lines[at].entry = entry;
        return;
    }
    if (m_lines.isEmpty())
        m_lines.append({Kind::Comment, *Cp932::encode(Header), {}});
    // A new month goes at the end of the file, after any other lines.
    m_lines.append({Kind::Month, {}, entry});
}

QList<MonthEntry> ReportFile::months() const
{
    QList<MonthEntry> entries;
    for (const Line &line : m_lines)
        if (line.kind == Kind::Month)
            entries.append(line.entry);
    return entries;
}

QList<QByteArray> ReportFile::foreignLines() const
{
    QList<QByteArray> lines;
    for (const Line &line : m_lines)
        if (line.kind == Kind::Foreign)
            lines.append(line.bytes);
    return lines;
}

namespace ReportStore {

Read read(const QString &dataFilePath)
{
    const QString path = ReportFile::pathFor(dataFilePath);
    Read result;
    if (path.isEmpty())
        return result;
    // A missing file is one of no months; a folder or a device in its place is told.
    if (const FileResult regular = TextFile::checkRegularFile(path); !regular) {
        if (regular.reason != FailureReason::Gone)
            result.failure = regular;
        return result;
    }
    QByteArray bytes;
    // The file is parsed only when readInto succeeded; otherwise failure holds the reason and the
    // file stays empty.
    if (result.failure = TextFile::readInto(path, bytes); result.failure)
        result.file = ReportFile::parse(bytes);
    return result;
}

FileResult update(const QString &dataFilePath, std::chrono::milliseconds lockWait,
                  const std::function<void(ReportFile &)> &change, ReportFile *written)
{
    const QString path = ReportFile::pathFor(dataFilePath);
    if (path.isEmpty())
        return FileResult::failed(FailureReason::Gone);
    // The data file's own lock: two notebooks' reports and days wait for each other.
    FileLock lock;
    switch (lock.lock(dataFilePath, lockWait)) {
    case FileLock::Outcome::Locked: break;
    case FileLock::Outcome::Busy: return FileResult::failed(FailureReason::Busy);
    case FileLock::Outcome::Failed: return lock.failure();
    }
    // The file is read again under the lock, so the change applies to what is on disk now rather
    // than to an older copy. A missing file gives an empty one to change.
    Read current = read(dataFilePath);
    // A read failure stops the update before anything is written.
    if (!current.failure)
        return current.failure;
    change(current.file);
    const auto bytes = current.file.format();
    // A changed line with no CP932 form leaves the file as it was.
    if (!bytes)
        return FileResult::failed(FailureReason::Other, QStringLiteral("CP932"));
    if (const FileResult result = TextFile::writeBytes(path, *bytes); !result)
        return result;
    // The caller gets the written file only after the write has succeeded.
    if (written)
        *written = std::move(current.file);
    return {};
}

} // namespace ReportStore
