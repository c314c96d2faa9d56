#pragma once

#include <QtGlobal>

// While it lives, every write that would take a file of this process past `bytes`
// fails as on a full disk: the process's own file-size limit, with the signal that
// would end the process ignored as the notebook ignores it. A real failing write,
// not a fake writer.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False where the system offers no such limit; tests then skip.
    static bool available();

private:
    qint64 m_softBefore = -1;
};
