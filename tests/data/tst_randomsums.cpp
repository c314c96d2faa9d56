#include "data/Counter.h"
#include "data/MonthList.h"
#include "data/YearSummary.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

// The month list and the year summary against a plain computation of the same rules
// over seeded random files: the later line of a day's key is the day's, each month's
// days are added in order, and a line is left out when a count does not fit 16 bits
// or adding it would take a total past them (the year summary adds its reference
// month first, then September to August).
namespace {

using Sums = std::array<int, 6>; // line order: hours, minutes, books, brochures, magazines, visits

struct DayLine
{
    int number;
    QByteArray text;
};

struct Expected
{
    Sums totals{};
    int leftOutCount = 0;
    int firstLeftOut = 0; // 0 when none
};

// CR LF, LF and a lone CR each end a line; a file's last line end starts no line.
QList<QByteArray> linesOf(QByteArray file)
{
    file.replace("\r\n", "\n");
    file.replace('\r', '\n');
    if (file.isEmpty())
        return {};
    QList<QByteArray> lines = file.split('\n');
    if (file.endsWith('\n'))
        lines.removeLast();
    return lines;
}

QMap<QDate, DayLine> dayLinesOf(const QByteArray &file)
{
    QMap<QDate, DayLine> days;
    const QList<QByteArray> lines = linesOf(file);
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.size() < 8)
            continue;
        const QByteArray key = line.right(8);
        if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const QDate date(key.left(4).toInt(), key.mid(4, 2).toInt(), key.mid(6, 2).toInt());
        if (date.isValid())
            days[date] = {i + 1, line};
    }
    return days;
}

// Fields 4 to 9 as numbers; empty when one does not fit 16 bits. The files below
// hold digits, a minus and digits, or text without a number.
std::optional<Sums> countsOf(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(',');
    Sums counts{};
    for (int k = 0; k < 6; ++k) {
        const QByteArray field = fields.size() > 3 + k ? fields[3 + k] : QByteArray();
        const bool negative = field.startsWith('-');
        qint64 value = 0;
        for (qsizetype i = negative ? 1 : 0; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
            value = qMin<qint64>(value * 10 + (field[i] - '0'), 1'000'000);
        if (negative)
            value = -value;
        if (value < -32768 || value > 32767)
            return std::nullopt;
        counts[k] = int(value);
    }
    return counts;
}

bool fits(const Sums &totals, const Sums &counts)
{
    for (int k = 0; k < 6; ++k) {
        const int sum = totals[k] + counts[k];
        if (sum < -32768 || sum > 32767)
            return false;
    }
    return true;
}

void add(Sums &totals, const Sums &counts)
{
    for (int k = 0; k < 6; ++k)
        totals[k] += counts[k];
}

void leaveOut(Expected &expected, int number)
{
    ++expected.leftOutCount;
    if (expected.firstLeftOut == 0 || number < expected.firstLeftOut)
        expected.firstLeftOut = number;
}

// The days of one month as the list adds them.
Expected monthAsListed(const QMap<QDate, DayLine> &days, int year, int month)
{
    Expected expected;
    for (QDate day(year, month, 1); day.month() == month; day = day.addDays(1)) {
        if (!days.contains(day))
            continue;
        const DayLine &line = days[day];
        const auto counts = countsOf(line.text);
        if (counts && fits(expected.totals, *counts))
            add(expected.totals, *counts);
        else
            leaveOut(expected, line.number);
    }
    return expected;
}

struct ExpectedYear
{
    Expected year;
    std::array<Sums, 12> months{}; // January first
};

// A day into its month and its year, or left out when either would pass the limit.
void addToYear(ExpectedYear &expected, const QDate &date, const DayLine &line)
{
    Sums &inMonth = expected.months[date.month() - 1];
    const auto counts = countsOf(line.text);
    if (counts && fits(inMonth, *counts) && fits(expected.year.totals, *counts)) {
        add(inMonth, *counts);
        add(expected.year.totals, *counts);
    } else {
        leaveOut(expected.year, line.number);
    }
}

ExpectedYear yearAsSummed(const QMap<QDate, DayLine> &days, int year, int month)
{
    const int endYear = month >= 9 ? year + 1 : year;
    QList<QDate> order{QDate(year, month, 1)};
    for (QDate first(endYear - 1, 9, 1); first.year() < endYear || first.month() <= 8; first = first.addMonths(1)) {
        if (first != order.first())
            order << first;
    }
    ExpectedYear expected;
    for (const QDate &first : order) {
        for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
            if (days.contains(day))
                addToYear(expected, day, days[day]);
        }
    }
    return expected;
}

// The service year's days as the graph adds them: in the order of the file.
ExpectedYear yearInFileOrder(const QMap<QDate, DayLine> &days, int endYear)
{
    QList<QPair<DayLine, QDate>> inYear;
    for (auto day = days.begin(); day != days.end(); ++day)
        if (day.key() >= QDate(endYear - 1, 9, 1) && day.key() <= QDate(endYear, 8, 31))
            inYear.append({day.value(), day.key()});
    std::sort(inYear.begin(), inYear.end(), [](const auto &a, const auto &b) { return a.first.number < b.first.number; });
    ExpectedYear expected;
    for (const auto &[line, date] : inYear)
        addToYear(expected, date, line);
    return expected;
}

int wholeHours(const Sums &sums)
{
    const int minutes = sums[1];
    const int carried = minutes >= 0 ? minutes / 60 : -((-minutes + 59) / 60);
    return sums[0] + carried;
}

Sums toSums(const DayRecord::LineCounts &counts)
{
    Sums sums;
    std::copy(counts.begin(), counts.end(), sums.begin());
    return sums;
}

// What the data of a random file holds, to know the run tried every kind of line.
struct Seen
{
    int doubledDays = 0;
    int unreadable = 0;
    int pastTheLimit = 0;
};

class RandomFile
{
public:
    explicit RandomFile(quint32 seed)
        : m_random(seed)
    {
    }

    QByteArray make(Seen &seen)
    {
        // Some files crowd their days into a few months, where totals pass the limit.
        const QDate from = QDate(1999, 8, 1).addDays(m_random.bounded(300));
        const int span = m_random.bounded(2) ? 90 : 790;
        QList<QDate> used;
        QByteArray file;
        const int lines = 20 + m_random.bounded(280);
        for (int i = 0; i < lines; ++i) {
            file += line(from, span, used, seen);
            if (i + 1 < lines || m_random.bounded(2))
                file += pick<const char *>({"\r\n", "\n", "\r"});
        }
        return file;
    }

private:
    QByteArray line(const QDate &from, int span, QList<QDate> &used, Seen &seen)
    {
        const int kind = m_random.bounded(100);
        if (kind < 4)
            return QByteArray();
        if (kind < 7)
            return "[memo]";
        QDate date = from.addDays(m_random.bounded(span));
        if (!used.isEmpty() && m_random.bounded(10) == 0) {
            date = used[m_random.bounded(int(used.size()))];
            ++seen.doubledDays;
        }
        used << date;

        QByteArray text;
        const int fields = m_random.bounded(100);
        if (fields < 10) { // fields 1-2 of another date
            text = QByteArray::number(1990 + m_random.bounded(20)) + ',' + QByteArray::number(1 + m_random.bounded(12));
        } else if (fields < 13) {
            text = QByteArray::number(date.year()) + ",99999";
        } else {
            text = QByteArray::number(date.year()) + ','
                   + (m_random.bounded(2) ? QByteArray::number(date.month())
                                          : QByteArray::number(date.month()).rightJustified(2, '0'));
        }
        text += ',' + QByteArray::number(date.day());
        for (int k = 0; k < 6; ++k)
            text += ',' + count(k == 1 ? 59 : k == 0 ? 23 : 29, seen);
        text += ',';

        const int key = m_random.bounded(100);
        if (key < 5)
            return text; // no key
        if (key < 8) // no real date
            return text + pick<QByteArray>({QByteArray::number(date.year()) + "0230",
                                            QByteArray::number(date.year()) + "1301",
                                            QByteArray::number(date.year()) + "0931",
                                            QByteArray::number(date.year()) + "0100"});
        return text + date.toString(u"yyyyMMdd"_s).toLatin1();
    }

    QByteArray count(int largest, Seen &seen)
    {
        const int kind = m_random.bounded(100);
        if (kind < 2) {
            ++seen.unreadable;
            return pick<QByteArray>({"40000", "99999", "4294967301", "-40000", "32768"});
        }
        if (kind < 7) {
            ++seen.pastTheLimit;
            return QByteArray::number(10000 + m_random.bounded(22768));
        }
        if (kind < 8)
            return "-" + QByteArray::number(m_random.bounded(30000));
        if (kind < 9)
            return "x";
        return QByteArray::number(m_random.bounded(largest + 1));
    }

    template <typename T>
    T pick(std::initializer_list<T> choices)
    {
        return *(choices.begin() + m_random.bounded(int(choices.size())));
    }

    QRandomGenerator m_random;
};

} // namespace

class RandomSumsTest : public QObject
{
    Q_OBJECT

private slots:
    void sumsAgreeWithAPlainComputation()
    {
        Seen seen;
        int leftOutInAYear = 0;
        for (quint32 seed = 1; seed <= 300; ++seed) {
            const QByteArray file = RandomFile(seed).make(seen);
            const QMap<QDate, DayLine> days = dayLinesOf(file);
            // Two service years: 1999-2000 has keys of two decades.
            const QDate reference = QDate(1999, 9, 1).addMonths(int(seed % 24));
            const QString where = u"seed %1, reference %2"_s.arg(seed).arg(reference.toString(u"yyyy-MM"_s));

            const QDate september(reference.month() >= 9 ? reference.year() : reference.year() - 1, 9, 1);
            for (QDate month = september; month < september.addYears(1); month = month.addMonths(1)) {
                const auto list = MonthList::fromDataFile(file, month.year(), month.month());
                QVERIFY(list);
                const Expected expected = monthAsListed(days, month.year(), month.month());
                const QString at = where + u", list of "_s + month.toString(u"yyyy-MM"_s);
                QVERIFY2(toSums(list->totals()) == expected.totals, qPrintable(at));
                QVERIFY2(list->leftOut().count == expected.leftOutCount, qPrintable(at));
                QVERIFY2((list->leftOut().named.isEmpty() ? 0 : list->leftOut().named.first().number)
                             == expected.firstLeftOut,
                         qPrintable(at));
            }

            const YearSummary summary = summarizeYear(file, reference.year(), reference.month());
            const ExpectedYear expected = yearAsSummed(days, reference.year(), reference.month());
            QVERIFY2(toSums(summary.yearTotals) == expected.year.totals, qPrintable(where));
            QVERIFY2(toSums(summary.monthTotals) == expected.months[reference.month() - 1], qPrintable(where));
            for (int m = 1; m <= 12; ++m)
                QVERIFY2(summary.monthHours[m - 1] == wholeHours(expected.months[m - 1]),
                         qPrintable(where + u", graph of month %1"_s.arg(m)));
            QVERIFY2(summary.leftOut.count == expected.year.leftOutCount, qPrintable(where));
            QVERIFY2((summary.leftOut.named.isEmpty() ? 0 : summary.leftOut.named.first().number)
                         == expected.year.firstLeftOut,
                     qPrintable(where));
            // The graph's year, the same from whichever month it is opened.
            const YearSummary graph = summarizeYear(file, reference.year(), reference.month(), nullptr,
                                                    SumOrder::FileOrder);
            const ExpectedYear inFileOrder = yearInFileOrder(days, graph.serviceYear.endYear);
            QVERIFY2(toSums(graph.yearTotals) == inFileOrder.year.totals, qPrintable(where));
            QVERIFY2(graph.leftOut.count == inFileOrder.year.leftOutCount, qPrintable(where));
            for (int m = 1; m <= 12; ++m)
                QVERIFY2(graph.monthHours[m - 1] == wholeHours(inFileOrder.months[m - 1]),
                         qPrintable(where + u", graph in file order, month %1"_s.arg(m)));
            // The reference month is the list's, whatever the year's limit cost.
            const auto list = MonthList::fromDataFile(file, reference.year(), reference.month());
            QVERIFY2(summary.monthTotals == list->totals(), qPrintable(where));
            leftOutInAYear += expected.year.leftOutCount > 0;
        }
        // The files held what they were made to hold.
        QVERIFY(seen.doubledDays > 0 && seen.unreadable > 0 && seen.pastTheLimit > 0);
        QVERIFY(leftOutInAYear > 0);
    }
};

QTEST_GUILESS_MAIN(RandomSumsTest)
#include "tst_randomsums.moc"
