#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Finding a day's line in the data file's bytes. A line belongs to a day when its
// last eight bytes are the day's key; CR LF, LF and a lone CR each end a line.
namespace DayLineSearch {

// Both scans give the same answers; the vector one looks at sixteen bytes at a time
// where the processor allows it.
enum class Scan { Portable, Vector };

#if defined(__SSE2__) || defined(_M_X64)
constexpr Scan Fastest = Scan::Vector;
#else
constexpr Scan Fastest = Scan::Portable;
#endif

// The last line of the day, without its line end; empty when the file has none.
std::optional<QByteArrayView> lastDayLine(QByteArrayView file, QByteArrayView key,
                                          Scan scan = Fastest);

// Every other line, byte for byte, joined by CR LF with none after the last. The
// file's own buffer is reused when its lines already end with CR LF.
QByteArray otherLines(QByteArray file, QByteArrayView key, Scan scan = Fastest);

} // namespace DayLineSearch
