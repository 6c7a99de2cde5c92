// The translations the program loads at start from its own folder: its own
// texts and the toolkit's (the buttons of every message box, the file
// dialogs), so that a Russian user sees no English button.

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void programFolderTranslates_data();
    void programFolderTranslates();
};

void TestTranslations::programFolderTranslates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");

    QTest::newRow("program") << "ru" << "MainWindow" << "A timeout error occurred.";
    QTest::newRow("message box button") << "qt_ru" << "QPlatformTheme" << "&Yes";
    QTest::newRow("file dialog") << "qt_ru" << "QFileDialog" << "Look in:";
}

void TestTranslations::programFolderTranslates()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);

    QTranslator translator;
    QVERIFY2(translator.load(file, QStringLiteral(VELOR_BINARY_DIR "/bin/translators")),
             qPrintable(file + " does not load from the program's translators folder"));
    const QString sText = translator.translate(context.toLatin1(), source.toLatin1());
    QVERIFY2(!sText.isEmpty() && sText != source, qPrintable(source + " is not translated"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
