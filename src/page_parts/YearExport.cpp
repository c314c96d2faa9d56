/*
 * Writes a service year out as CSV text or as record-card PDF pages for other use. Each export
 * first reads the data file and its report file through readYear, so an unreadable data file stops
 * it before any chooser opens. Then chooseTarget asks for a path and refuses the notebook's own
 * files. The bytes are built and handed to writeOut, which tells success or failure. The data file
 * path and month goal hours come from the shared notebook state.
 */
#include "page_parts/YearExport.h"

#include "data/DataFile.h"
#include "data/NotebookState.h"
#include "data/PersonalSettings.h"
#include "data/ReportFile.h"
#include "data/SpreadsheetExport.h"
#include "data/YearCard.h"
#include "page_parts/FailureText.h"
#include "page_parts/YearCardPdf.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Services.h"
#include "platform/core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {
const QString Report = QStringLiteral("ご報告");

// The same file, however the path is written.
bool sameFile(const QString &a, const QString &b)
{
    // Canonical paths resolve links and relative parts but need both files to exist; otherwise the
    // cleaned absolute paths are compared without case, so C:/x/../Y.csv matches c:/y.csv.
    const QFileInfo first(a), second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()).compare(QDir::cleanPath(second.absoluteFilePath()),
                                                             Qt::CaseInsensitive) == 0;
}
} // namespace

// Holds references to state and services and keeps the owner pointer, so all of them must outlive
// this object.
YearExport::YearExport(NotebookState &state, Services &services, QWidget *owner)
    : m_state(state)
    , m_services(services)
    , m_owner(owner)
{
}

QString YearExport::proposedName(const QString &dataFilePath, int serviceYear, const QString &extension,
                                 int lastServiceYear)
{
    // completeBaseName drops only the last suffix: /d/my.notes.zel with 2024, .pdf and last year
    // 2026 gives my.notes-2024-2026年度.pdf, while the default last year of 0 gives
    // my.notes-2024年度.pdf.
    const QString base = dataFilePath.isEmpty() ? QStringLiteral("zel") : QFileInfo(dataFilePath).completeBaseName();
    const QString years = lastServiceYear > serviceYear ? QStringLiteral("%1-%2").arg(serviceYear).arg(lastServiceYear)
                                                        : QString::number(serviceYear);
    return QStringLiteral("%1-%2年度%3").arg(base, years, extension);
}

QString YearExport::chooseTarget(const QString &title, const QString &filterLabel, const QString &extension,
                                 const QString &proposed)
{
    Dialogs::FileRequest request;
    request.title = title;
    request.startFolder = m_services.appFolder;
    request.filters = {{filterLabel, u'*' + extension}};
    request.overwritePrompt = true;
    request.proposedName = proposed;
    // Asks again after each refused path, until a path is accepted or the chooser is cancelled.
    for (;;) {
        QString path = Dialogs::cutAtNul(m_services.dialogs.chooseSaveFile(m_owner, request));
        if (path.isEmpty())
            return {};
        // The extension is added only when the name has no suffix at all: card becomes card.pdf,
        // card.txt stays as typed, and the own-file check below sees the completed path.
        if (QFileInfo(path).suffix().isEmpty())
            path += extension;
        // The notebook's own files are never written over by a copy for others.
        const QString data = m_state.dataFilePath;
        // With no data file path there are no files of the notebook's own to protect.
        const bool own = !data.isEmpty()
            && (sameFile(path, data) || sameFile(path, personalSettingsPathFor(data))
                || sameFile(path, ReportFile::pathFor(data)));
        if (!own)
            return path;
        m_services.dialogs.message(m_owner,
                                   path + QStringLiteral("\r\nデーターファイルとその設定には書き出せません。別の名前をお選びください・・・"),
                                   Report, Dialogs::Buttons::Ok);
    }
}

std::optional<YearExport::Source> YearExport::readYear()
{
    if (m_state.dataFilePath.isEmpty()) {
        m_services.dialogs.message(m_owner,
                                   QStringLiteral("データーファイルを保存してから書き出してください・・・"), Report,
                                   Dialogs::Buttons::Ok);
        return std::nullopt;
    }
    Source source;
    // The bytes and index read here feed every later step, so the data file is read once per
    // export.
    source.read = DataFile::readForSums(m_state);
    if (source.read.outcome != DataFile::SumsRead::Outcome::Read) {
        m_services.dialogs.message(m_owner,
                                   FailureText::withReason(QStringLiteral("データーファイルを読み込めません。\r\n")
                                                               + m_state.dataFilePath,
                                                           source.read.failure),
                                   Report, Dialogs::Buttons::Ok);
        return std::nullopt;
    }
    // A report file that cannot be read leaves the months' own figures empty, and says so.
    const ReportStore::Read reports = ReportStore::read(m_state.dataFilePath);
    if (!reports.failure)
        m_services.dialogs.message(m_owner,
                                   FailureText::withReason(QStringLiteral("報告ファイルを読み込めません。\r\n")
                                                               + ReportFile::pathFor(m_state.dataFilePath)
                                                               + QStringLiteral("\r\n聖書研究や備考は空のまま書き出します。"),
                                                           reports.failure),
                                   Report, Dialogs::Buttons::Ok);
    source.reports = reports.file;
    return source;
}

void YearExport::writeOut(const QString &path, const QByteArray &bytes, const QString &what)
{
    const FileResult written = TextFile::writeBytes(path, bytes);
    if (!written) {
        m_services.dialogs.message(m_owner,
                                   FailureText::withReason(QStringLiteral("書き出せませんでした。\r\n") + path, written),
                                   Report, Dialogs::Buttons::Ok);
        return;
    }
    m_services.dialogs.message(m_owner, what + QStringLiteral("を書き出しました。\r\n") + path, Report,
                               Dialogs::Buttons::Ok);
}

void YearExport::exportSpreadsheet(const QDate &day)
{
    const auto source = readYear();
    if (!source)
        return;
    const ServiceYear year = serviceYearOf(day.year(), day.month());
    const QString path = chooseTarget(QStringLiteral("表計算用に書き出す"), QStringLiteral("CSVファイル(*.csv)"),
                                      QStringLiteral(".csv"),
                                      proposedName(m_state.dataFilePath, year.endYear, QStringLiteral(".csv")));
    if (path.isEmpty())
        return;
    // A view into source's bytes, valid because source lives until this function returns.
    const QByteArrayView bytes = source->read.bytes;
    // The month rows and the day rows are joined by a line break, then encoded by
    // SpreadsheetExport before writing.
    const QString text =
        SpreadsheetExport::monthRows(bytes, source->reports, year, m_state.monthGoalHours, source->read.index)
        + QStringLiteral("\r\n") + SpreadsheetExport::dayRows(bytes, year, source->read.index);
    writeOut(path, SpreadsheetExport::encoded(text), year.caption());
}

void YearExport::exportCard(const QDate &day)
{
    const ServiceYear year = serviceYearOf(day.year(), day.month());
    exportCards(year, year);
}

void YearExport::exportCards(const ServiceYear &first, const ServiceYear &last)
{
    const auto source = readYear();
    if (!source)
        return;
    const QString path =
        chooseTarget(QStringLiteral("記録カードを書き出す"), QStringLiteral("PDFファイル(*.pdf)"), QStringLiteral(".pdf"),
                     proposedName(m_state.dataFilePath, first.endYear, QStringLiteral(".pdf"), last.endYear));
    if (path.isEmpty())
        return;
    QList<YearCard> cards;
    // One card per end year with both ends included: 2023 to 2025 gives three cards and three
    // pages.
    for (int endYear = first.endYear; endYear <= last.endYear; ++endYear)
        cards.append(yearCardFor(source->read.bytes, source->reports, ServiceYear{endYear}, m_state.monthGoalHours,
                                 source->read.index));
    // The message names a range only when the two years differ.
    const QString what = last.endYear > first.endYear
                             ? QStringLiteral("%1から%2").arg(first.caption(), last.caption())
                             : first.caption();
    writeOut(path, YearCardPdf::write(cards, source->reports.personName()), what);
}
