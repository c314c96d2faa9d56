#pragma once
// How a plain program finds a day in a data file's bytes.
#include <QByteArrayView>

#include <cstring>
#include <string.h>

// Where the line that the day's key ends starts, looked for from the end one line at
// a time, as a plain program must find a day in bytes another may have changed; -1
// when no line ends with it.
inline qsizetype walkBackToKey(QByteArrayView bytes, QByteArrayView key)
{
    const char *data = bytes.data();
    std::size_t end = std::size_t(bytes.size());
    for (;;) {
        const auto *lineEnd = static_cast<const char *>(::memrchr(data, '\n', end));
        const std::size_t start = lineEnd ? std::size_t(lineEnd - data) + 1 : 0;
        std::size_t keyEnd = end;
        if (keyEnd > start && data[keyEnd - 1] == '\r')
            --keyEnd;
        if (keyEnd - start >= std::size_t(key.size()) && std::memcmp(data + keyEnd - key.size(), key.data(), key.size()) == 0)
            return qsizetype(start);
        if (!lineEnd)
            return -1;
        end = start - 1;
    }
}
