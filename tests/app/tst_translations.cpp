// The translations the program loads at start from its own folder: its own
// texts and the toolkit's (the buttons of every message box, the file
// dialogs), so that a Russian user sees no English button. Its own (ru.qm,
// made from every resources/translations/ru*.ts): no text is left unfinished,
// no text is in two files (lrelease would drop one), every text of the
// sources has a translation, and texts come out in Russian through the
// lookups the code really makes. The README names the program's buttons,
// tabs and questions as the translation has them.
#include "app/mainwindow.h"
#include "app/statustexts.h"
#include "dialogs/qtarrifgrid.h"
#include "documents/qorganizationinfo.h"
#include "editorprobe.h"
#include "editors/qmanualconfig743.h"
#include "rules/bankrules.h"
#include "samplecfg.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "images/codetables.h"
#include "images/globals.h"
#include "dialogs/qconnectparam.h"
#include "store/catalogues.h"
#include "store/programdir.h"
#include "wizards/qmaster.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

// Designer's default texts of two widgets whose text the program always sets
// before their window shows; they are left untranslated on purpose.
const QSet<QString> kPlaceholders{QStringLiteral("TextLabel"), QStringLiteral("PushButton")};

struct TMessage {
    QString sContext;
    QString sSource;
    QString sComment;
    bool bUnfinished = false;
    QString sTranslation;
};

QList<TMessage> readTs(const QString &sPath, QString *pError)
{
    QList<TMessage> messages;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *pError = sPath + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString sContext;
    TMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name"))
            sContext = xml.readElementText();
        else if (name == QLatin1String("message"))
            m = TMessage{sContext, QString(), QString(), false, QString()};
        else if (name == QLatin1String("source"))
            m.sSource = xml.readElementText();
        else if (name == QLatin1String("comment"))
            m.sComment = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            const QString sType = xml.attributes().value(QLatin1String("type")).toString();
            m.sTranslation = xml.readElementText();
            m.bUnfinished = sType == QLatin1String("unfinished") || m.sTranslation.isEmpty();
            if (sType != QLatin1String("vanished") && sType != QLatin1String("obsolete"))
                messages << m;
        }
    }
    if (xml.hasError())
        *pError = sPath + QStringLiteral(": ") + xml.errorString();
    return messages;
}

/// One of the toolkit's translation tools ("lupdate", "lrelease").
QString qtToolPath(const QString &sTool)
{
    const QString sQtBin = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1Char('/') + sTool;
    if (QFileInfo(sQtBin).isExecutable())
        return sQtBin;
    return QStandardPaths::findExecutable(sTool);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void programFolderTranslates_data();
    void programFolderTranslates();
    void noUnfinishedText();
    void noDuplicateText();
    void everySourceTextTranslated();
    void russianThroughTheCode();
    void fileDialogsInRussian_data();
    void fileDialogsInRussian();
    void readmeNamesProgramTexts();

private:
    QTranslator m_ru;
    QTemporaryDir m_dir;
};

void TestTranslations::initTestCase()
{
    QVERIFY(m_ru.load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru")));
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    programdir::setOverride(m_dir.path());
    g_pCodecName = "Windows-1251";
    g_iMaxCommentLen = 30;
}

void TestTranslations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_ru);
}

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

void TestTranslations::noUnfinishedText()
{
    const QDir dir(QStringLiteral(VELOR_SOURCE_DIR "/resources/translations"));
    const QStringList files = dir.entryList({QStringLiteral("ru*.ts")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    QStringList unfinished;
    for (const QString &sFile : files) {
        QString sError;
        for (const TMessage &m : readTs(dir.filePath(sFile), &sError))
            if (m.bUnfinished && !kPlaceholders.contains(m.sSource))
                unfinished << sFile + QStringLiteral(" ") + m.sContext + QStringLiteral(": ") + m.sSource;
        QVERIFY2(sError.isEmpty(), qPrintable(sError));
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("Unfinished:\n") + unfinished.join('\n')));
}

void TestTranslations::noDuplicateText()
{
    // The build releases every file into one ru.qm; a text in two files (one
    // context kept by two areas) is dropped with a warning, and which of its
    // translations wins is left to chance.
    const QString sLrelease = qtToolPath(QStringLiteral("lrelease"));
    QVERIFY2(!sLrelease.isEmpty(), "lrelease not found (Debian package qttools5-dev-tools)");
    const QDir dir(QStringLiteral(VELOR_SOURCE_DIR "/resources/translations"));
    QStringList args;
    for (const QString &sFile : dir.entryList({QStringLiteral("ru*.ts")}, QDir::Files))
        args << dir.filePath(sFile);
    QVERIFY(!args.isEmpty());
    args << QStringLiteral("-qm") << m_dir.filePath(QStringLiteral("released.qm"));
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(sLrelease, args);
    QVERIFY(lrelease.waitForFinished(-1));
    const QString sOutput = QString::fromLocal8Bit(lrelease.readAll());
    QVERIFY2(lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0, qPrintable(sOutput));
    QVERIFY2(!sOutput.contains(QLatin1String("duplicate"), Qt::CaseInsensitive), qPrintable(sOutput));
}

void TestTranslations::everySourceTextTranslated()
{
    // lupdate reads the texts out of the sources as the program marks them;
    // each one must have a translation in the released file.
    const QString sLupdate = qtToolPath(QStringLiteral("lupdate"));
    QVERIFY2(!sLupdate.isEmpty(), "lupdate not found (Debian package qttools5-dev-tools)");
    const QString sTs = m_dir.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    lupdate.start(sLupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                             QStringLiteral(VELOR_SOURCE_DIR "/src"), QStringLiteral("-ts"), sTs});
    QVERIFY(lupdate.waitForFinished(-1));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    QString sError;
    const QList<TMessage> messages = readTs(sTs, &sError);
    QVERIFY2(sError.isEmpty(), qPrintable(sError));
    QVERIFY(messages.size() > 100);
    QStringList missing;
    for (const TMessage &m : messages) {
        if (kPlaceholders.contains(m.sSource))
            continue;
        const QString sComment = m.sComment;
        if (m_ru.translate(qPrintable(m.sContext), m.sSource.toUtf8().constData(),
                           sComment.isEmpty() ? nullptr : sComment.toUtf8().constData())
                .isEmpty())
            missing << m.sContext + QStringLiteral(": ") + m.sSource;
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("Not translated (run scripts/update-translations.sh):\n") + missing.join('\n')));
}

void TestTranslations::russianThroughTheCode()
{
    QCoreApplication::installTranslator(&m_ru);

    // Code tables and bank rules, as the editors and the map look them up.
    QCOMPARE(codes::typeLabels(typeTableVol, typeDev743).value(0), QString("Имп. вход"));
    const QStringList nsc = codes::nscLabels(typeDev743);
    QVERIFY2(nsc.contains("100П") && nsc.contains("50М") && nsc.contains("Pt100"), qPrintable(nsc.join(' ')));
    QCOMPARE(bankrules::rowDescription(0), QString("Тип расчёта"));
    QCOMPARE(bankrules::bankChoiceItems(1).value(0), QString("не выбрано"));

    // An editor: its form, its own texts and those of its base.
    clearVelorConfig();
    g_iDevType = typeDev743;
    g_cfg743.iMaxFlowmeters = g_cfg743.iMaxTermometers = g_cfg743.iMaxPressuremeters = 6;
    {
        auto e = std::make_unique<QManualConfig743>();
        QCOMPARE(e->windowTitle(), QString("Конфигурация Velor743"));
        e->loadCfgToForm();
        QCOMPARE(e->findChild<QTabWidget *>("tabWidget")->tabText(3), QString("Дополнительные параметры"));
        const auto *cons = e->findChild<QTableWidget *>("tableCons");
        QCOMPARE(editorprobe::headers(cons).value(0), QString("Имя"));
        QCOMPARE(editorprobe::itemsOf(e->findChild<QComboBox *>("cbUnitsPress")),
                 (QStringList{"кгс/см2", "МПа"}));
        e->findChild<QPushButton *>("pbAddCons")->click();
        QCOMPARE(editorprobe::itemsOf(e->findChild<QComboBox *>("cbTypeOfSourceFlow0")).value(0),
                 QString("Имп. вход"));
    }

    // A dialog, a wizard, the link, the documents and the store.
    QCOMPARE(QTarrifGrid().windowTitle(), QString("Тарифы электроэнергии"));
    QCOMPARE(QMaster().windowTitle(), QString("Мастер конфигурации Velor742"));
    QConnectParam::setPortNamesSource([] { return QStringList(); });
    QCOMPARE(QConnectParam(QConnParam()).windowTitle(), QString("Соединение"));
    QCOMPARE(QOrganizationInfo(nullptr).windowTitle(), QString("Сведения об организации"));
    QList<TFlowmeter> flowmeters;
    QCOMPARE(readFlowmeters(m_dir.filePath("none.xml"), &flowmeters).value(0),
             QString("Справочник %1 не найден").arg(m_dir.filePath("none.xml")));
    QCOMPARE(errorText(-1), QString("Попытка открыть несуществующий порт."));

    QCoreApplication::removeTranslator(&m_ru);
}

// The file dialogs name the kinds of file they show in Russian.
void TestTranslations::fileDialogsInRussian_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("filter");
    QTest::newRow("map") << "pbSaveToPDF" << "Файлы PDF(*.pdf)";
    QTest::newRow("appendix") << "pbSavePassportAppendix" << "Файлы PDF(*.pdf)";
    QTest::newRow("save a configuration") << "pbSaveCfg" << "Файлы данных(*.dat)";
    QTest::newRow("load a configuration") << "pbLoadCfg" << "Файлы данных(*.dat)";
}

void TestTranslations::fileDialogsInRussian()
{
    QFETCH(QString, button);
    QFETCH(QString, filter);
    QCoreApplication::installTranslator(&m_ru);
    QScriptedUi scripted;
    {
        MainWindow w({QStringLiteral("velorconfigurator"), QStringLiteral("restart"), QStringLiteral("1")});
        samplecfg::load(typeDev742New);
        g_sIdCfg = QStringLiteral("-1");
        QVERIFY(cfgdb::storeCfg(typeDev742New, g_sIdCfg).bOk);
        w.updateHistory();
        w.findChild<QTableView *>(QStringLiteral("tableView"))->selectRow(0);
        scripted.answerChoice(1); // the appendix's kind: a complex
        w.findChild<QPushButton *>(button)->click();
    }
    QCoreApplication::removeTranslator(&m_ru);
    QStringList filters;
    for (const QScriptedUi::Prompt &p : scripted.asked)
        if (p.kind == QScriptedUi::SaveFile || p.kind == QScriptedUi::OpenFile)
            filters << p.sFilter;
    QCOMPARE(filters, QStringList{filter});
}

// Every «Russian» (English) the README and docs/usage.md quote (the English
// a source text, capitalised as the program's are) is a text of the program
// as its translation shows it, and the README names a new user's first
// steps so.
void TestTranslations::readmeNamesProgramTexts()
{
    QFile readme(QStringLiteral(VELOR_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    // The README breaks its lines where the program does not.
    const QString sReadme = QString::fromUtf8(readme.readAll()).simplified();
    QFile usage(QStringLiteral(VELOR_SOURCE_DIR "/docs/usage.md"));
    QVERIFY(usage.open(QIODevice::ReadOnly));
    const QString sUsage = QString::fromUtf8(usage.readAll()).simplified();

    QMultiHash<QString, QString> shown; // source -> translation
    const QDir dir(QStringLiteral(VELOR_SOURCE_DIR "/resources/translations"));
    for (const QString &sFile : dir.entryList({QStringLiteral("ru*.ts")}, QDir::Files)) {
        QString sError;
        for (const TMessage &m : readTs(dir.filePath(sFile), &sError))
            shown.insert(m.sSource.simplified(), m.sTranslation.simplified());
        QVERIFY2(sError.isEmpty(), qPrintable(sError));
    }
    // The toolkit's own buttons of the questions.
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral("qt_ru"), QStringLiteral(VELOR_BINARY_DIR "/bin/translators")));
    for (const char *sButton : {"&Yes", "&No"})
        shown.insert(QString::fromLatin1(sButton).remove(QLatin1Char('&')),
                     qt.translate("QPlatformTheme", sButton).remove(QLatin1Char('&')));

    QStringList wrong;
    QStringList named;
    for (const QString *pText : {&sReadme, &sUsage}) {
        auto pairs = QRegularExpression(QStringLiteral("«([^«»]+)» \\(([A-Z][^()]*)\\)")).globalMatch(*pText);
        while (pairs.hasNext()) {
            const QRegularExpressionMatch m = pairs.next();
            if (pText == &sReadme)
                named << m.captured(1);
            if (!shown.values(m.captured(2)).contains(m.captured(1)))
                wrong << QStringLiteral("«%1» (%2)").arg(m.captured(1), m.captured(2));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("Not the program's texts:\n") + wrong.join('\n')));
    for (const char *sName :
         {"Считать прибор", "История", "Запись", "Вид таблиц", "Отмена", "Мастер", "Ручная настройка",
          "Соединение", "Порт", "Продолжить сохранение конфигурации?"})
        QVERIFY2(named.contains(QString::fromUtf8(sName)), sName);
    // The table wizard's refusal of the simulator's test pattern, quoted as
    // the box ends.
    const QString sRefusal =
        shown
            .values(QStringLiteral("The tables of scheme %1 do not fit a configuration of "
                                   "this device: the configuration can not be opened in "
                                   "the table wizard."))
            .value(0);
    QVERIFY(!sRefusal.isEmpty());
    QVERIFY2(sReadme.contains(QChar(0x2026) +
                              sRefusal.mid(sRefusal.lastIndexOf(QStringLiteral(": ")) + 2).chopped(1)),
             qPrintable(sRefusal));
    // The editor's accept tick has no text: the README names its tool tip.
    QVERIFY(sReadme.contains(QStringLiteral("tool tip «%1», Accept").arg(shown.values("Accept").value(0))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
