#pragma once

#include <QString>
#include <QTest>

// The Windows faces the windows ask for and the installed faces that stand for
// them here: columns "asked" and "face".
inline void addJapaneseFaceRows()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("face");
    QTest::newRow("proportional Mincho") << QStringLiteral("ＭＳ Ｐ明朝") << QStringLiteral("IPAPMincho");
    QTest::newRow("proportional Gothic") << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("IPAPGothic");
    QTest::newRow("fixed-pitch Gothic") << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("IPAGothic");
}
