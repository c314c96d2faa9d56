#include "platform/core/RunningMark.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace RunningMark {

void set()
{
#ifdef _WIN32
    // Never closed: the handle lives as long as the process.
    CreateMutexW(nullptr, FALSE, Name);
#endif
}

} // namespace RunningMark
