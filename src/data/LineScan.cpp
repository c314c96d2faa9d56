/*
 * Counts the line ends before start, a CR LF pair once, so the first line is 1.
 */
#include "data/LineScan.h"

namespace LineScan {

int lineNumber(QByteArrayView file, qsizetype start)
{
    const char *data = file.data();
    int ends = 0;
    for (qsizetype i = 0; i < start; ++i)
        ends += data[i] == '\n' || (data[i] == '\r' && (i + 1 == file.size() || data[i + 1] != '\n'));
    return ends + 1;
}

} // namespace LineScan
