#pragma once

#include "platform/core/FileResult.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// What a person reports for a month beyond the day lines: kept in a file of its own
// beside each data file, so that the data file and its goals file stay as they are.
// The person's role and the cap on credit hours live there too.

enum class ServiceRole {
    Publisher = 0,
    RegularPioneer = 1,
    SpecialPioneer = 2,
    FieldMissionary = 3,
};

// The role's name as the settings page and the report show it.
QString roleName(ServiceRole role);
// The goals a role is offered, in hours; none for a publisher, who keeps his own.
struct RoleGoals
{
    int year, month;
};
std::optional<RoleGoals> goalsOfRole(ServiceRole role);
// Field plus credit hours a month may reach; none when credit is not capped.
std::optional<int> defaultCreditCap(ServiceRole role);

// One month's own figures, as the person entered them.
struct MonthEntry
{
    int year = 0;
    int month = 0;
    bool sharedTicked = false; // ticked by hand, for a month without counts
    int studies = 0;           // 0-99
    int creditMinutes = 0;     // hours and minutes of credit
    bool auxiliary = false;    // an auxiliary pioneer that month
    int auxiliaryGoalHours = 30;
    QDate sent;                // marked sent on this date; none while not sent
    QString comment;           // one line, up to CommentLimit characters

    static constexpr int StudiesLimit = 99;
    static constexpr int CommentLimit = 200;
    static constexpr int DefaultAuxiliaryGoal = 30;

    // Nothing a line need keep.
    bool isEmpty() const;
    bool operator==(const MonthEntry &) const = default;
};

// The side file's contents: its lines as read, each month's line understood, and
// lines not understood kept byte for byte where they stood.
class ReportFile
{
public:
    // "<data file>" with its last three characters replaced by "rep", as the goals
    // file takes "ini"; "<data file>.rep" where that would name the data file itself.
    static QString pathFor(const QString &dataFilePath);

    // The bytes of a side file; a file of no bytes is one of no months.
    static ReportFile parse(const QByteArray &bytes);
    // Every line, CR LF after each; none when a text has no CP932 form.
    std::optional<QByteArray> format() const;

    ServiceRole role() const { return m_role; }
    void setRole(ServiceRole role);
    // Hours of field plus credit a month may reach; none for no cap.
    std::optional<int> creditCap() const { return m_creditCap; }
    void setCreditCap(std::optional<int> hours);
    // The person's name, as the record card heads it; empty when not given.
    QString personName() const { return m_personName; }
    // Removes the line when empty; a name must have a CP932 form and no line end.
    void setPersonName(const QString &name);
    static constexpr int NameLimit = 40;

    // The month's entry; an empty one for a month without a line.
    MonthEntry month(int year, int month) const;
    // Replaces the month's line, adds it after the others, or removes it when empty.
    void setMonth(const MonthEntry &entry);
    // The months with a line, in the file's order.
    QList<MonthEntry> months() const;

    // Lines neither a month nor a setting nor a comment, as read.
    QList<QByteArray> foreignLines() const;

private:
    enum class Kind { Comment, Role, CreditCap, Name, Month, Foreign };
    struct Line
    {
        Kind kind;
        QByteArray bytes; // as read; a month's, role's or cap's is made again on format
        MonthEntry entry; // of a month line
    };
    qsizetype lineOfMonth(int year, int month) const;
    qsizetype lineOf(Kind kind) const;

    QList<Line> m_lines;
    ServiceRole m_role = ServiceRole::Publisher;
    std::optional<int> m_creditCap = defaultCreditCap(ServiceRole::Publisher);
    QString m_personName;
};

// Reading and writing the side file of a data file.
namespace ReportStore {

struct Read
{
    ReportFile file;
    FileResult failure; // the file exists and could not be read
};
// A missing file is one of no months, read without failure.
Read read(const QString &dataFilePath);

// Reads the file again under the data file's commit lock, lets `change` change it,
// and writes it whole, atomically: another notebook's months, written meanwhile,
// stay. `written` gets the file as it now stands.
FileResult update(const QString &dataFilePath, std::chrono::milliseconds lockWait,
                  const std::function<void(ReportFile &)> &change, ReportFile *written = nullptr);

} // namespace ReportStore
