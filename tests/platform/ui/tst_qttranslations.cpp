/*
 * Checks that installQtTranslations puts in Qt's own catalogue for a locale and reports whether
 * one was found. The test reads the buttons of Qt's non-native file dialog in open and save modes,
 * then QFileDialog's overwrite question.
 */
#include "platform/ui/QtTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The chooser's buttons as a person reads them: "開く(&O)" is 開く, "&Open" is Open.
QStringList buttonTexts(QFileDialog::AcceptMode mode)
{
    QFileDialog dialog;
    // Without the native dialog, the buttons are Qt widgets in a QDialogButtonBox, which findChild
    // reaches and whose text comes from Qt's catalogue.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    QStringList texts;
    const auto *box = dialog.findChild<QDialogButtonBox *>();
    for (const QAbstractButton *button : box->buttons())
        texts.append(QString(button->text()).remove(QRegularExpression(u"\\(&.\\)|&"_s)));
    return texts;
}

} // namespace

class QtTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void choosersSpeakTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("openButtons");
        QTest::addColumn<QStringList>("saveButtons");
        QTest::addColumn<QString>("overwriteQuestion");
        // English after Japanese: a second call must take the first catalogue away.
        QTest::newRow("Japanese desktop") << u"ja_JP"_s << true << QStringList{u"開く"_s, u"キャンセル"_s}
                                          << QStringList{u"保存"_s, u"キャンセル"_s}
                                          << u"%1 は既に存在します。\n置き換えますか?"_s;
        QTest::newRow("no catalogue for C") << u"C"_s << false << QStringList{u"Open"_s, u"Cancel"_s}
                                            << QStringList{u"Save"_s, u"Cancel"_s}
                                            << u"%1 already exists.\nDo you want to replace it?"_s;
    }
    void choosersSpeakTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, loaded);
        QFETCH(QStringList, openButtons);
        QFETCH(QStringList, saveButtons);
        QFETCH(QString, overwriteQuestion);

        // The result must be true for ja_JP and false for C, which has no catalogue.
        QCOMPARE(installQtTranslations(QLocale(locale)), loaded);
        QCOMPARE(buttonTexts(QFileDialog::AcceptOpen), openButtons);
        QCOMPARE(buttonTexts(QFileDialog::AcceptSave), saveButtons);
        // With no translation installed, tr gives back the English source text, which is what the
        // C row expects.
        QCOMPARE(QFileDialog::tr("%1 already exists.\nDo you want to replace it?"), overwriteQuestion);
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "tst_qttranslations.moc"
