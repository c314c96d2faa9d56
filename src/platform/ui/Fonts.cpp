#include "platform/ui/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace Fonts {

void installSubstitutions()
{
    // IPA faces first, Noto CJK where they are missing; Windows has the originals.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"),
                               {QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
                                QStringLiteral("Noto Serif CJK JP")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
    // The fixed-pitch face keeps the drawn day numbers and pad numbers in columns.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")});
}

QString installedFace(const QString &family)
{
    static QHash<QString, QString> faces;
    if (const auto kept = faces.constFind(family); kept != faces.cend())
        return *kept;
    static const QStringList installed = QFontDatabase::families();
    // The database's own spelling: substitutes come back in lower case.
    const auto spelled = [](const QString &name) {
        for (const QString &face : installed) {
            if (face.compare(name, Qt::CaseInsensitive) == 0)
                return face;
        }
        return QString();
    };
    QString face = spelled(family);
    if (face.isEmpty()) {
        const QStringList substitutes = QFont::substitutes(family);
        for (const QString &substitute : substitutes) {
            if (face = spelled(substitute); !face.isEmpty())
                break;
        }
    }
    if (face.isEmpty())
        face = family;
    faces.insert(family, face);
    return face;
}

} // namespace Fonts
