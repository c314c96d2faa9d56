#include "data/NewDataFileName.h"

#include "platform/core/AppFolder.h"
#include "platform/core/Cp932.h"

#include <QDir>

#include <QStringView>
#include <algorithm>

namespace {

bool isForbidden(QChar c)
{
    return c.unicode() < 0x20 || QStringView(u":*?\"<>|").contains(c);
}

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\';
#else
    return c == u'/';
#endif
}

// "." and ".." lead out of the application folder or nowhere. An empty part counts as
// dots alone: it would make the path absolute or leave the file without a name.
bool namesAFile(QStringView part)
{
    return !std::all_of(part.begin(), part.end(), [](QChar c) { return c == u'.'; });
}

bool partsNameFiles(QStringView name)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isSeparator(name[i]))
            continue;
        if (!namesAFile(name.sliced(start, i - start)))
            return false;
        start = i + 1;
    }
    return true;
}

NewDataFileName refusal(NewDataFileName::Refusal why)
{
    return {NewDataFileName::Verdict::Refused, QString(), why};
}

} // namespace

NewDataFileName newDataFilePath(const QString &appFolder, const QString &typedName)
{
    if (typedName.isEmpty())
        return {};
    // The file does not exist yet: it is made under the name the settings file stores.
    const QString name = Cp932::toWindowsForms(typedName);
    if (std::any_of(name.begin(), name.end(), isForbidden) || !Cp932::encodeExactly(name))
        return refusal(NewDataFileName::Refusal::BadCharacters);
    if (!partsNameFiles(name))
        return refusal(NewDataFileName::Refusal::NotAFileName);
    // Shown and stored as the system writes paths, also where a folder was typed.
    return {NewDataFileName::Verdict::Accepted,
            QDir::toNativeSeparators(AppFolder::join(appFolder, name + QStringLiteral(".zel")))};
}
