// The two document commands of the main window, from the selected history
// row to the PDF file: every model's fixture stored in a temporary
// database, the file read back with pdftotext, and every modal step
// answered through the UI seam.
#include "absentport.h"
#include "docfixtures.h"
#include "fullfilesystem.h"

#include "app/mainwindow.h"
#include "documents/qorganizationinfo.h"
#include "scriptedui.h"
#include "systemtempfolder.h"
#include "store/cfgdatabase.h"
#include "store/filewrite.h"
#include "store/programdir.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <cerrno>
#include <memory>

// Drives the real main window against a temporary database. Every modal prompt is answered through
// QScriptedUi, which also records each prompt in the asked list.
class TestDocumentOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void documents_data();
    void documents();
    void russianInAnEmbeddedFont();
    void noRowSelected();
    void cancelKeepsTheFolder();
    void acceptSetsTheFolderAndTheSuffix();
    void unwritableTarget_data();
    void unwritableTarget();
    void existingFileIsAskedAbout_data();
    void existingFileIsAskedAbout();
    void fullDiskKeepsTheOldDocument();
    void fullScratchDiskIsSaid();
    void unusableScratchFolderIsNamed_data();
    void unusableScratchFolderIsNamed();
    void afterSaving_data();
    void afterSaving();
    void appendixKind_data();
    void appendixKind();
    void unloadableRowStops_data();
    void unloadableRowStops();

private:
    /// Stores the fixture of each model in `models`, in order; their ids.
    QList<int> store(const QList<int> &models);
    // Builds the window and removes the start-up "Attention" warning, if there is one, from the
    // recorded prompts. This lets each test count only its own prompts from index 0.
    std::unique_ptr<MainWindow> makeWindow();
    void click(MainWindow *w, const char *sButton) { w->findChild<QPushButton *>(sButton)->click(); }
    QString status(MainWindow *w) { return w->findChild<QLabel *>("labStatus")->text(); }
    QString logText(MainWindow *w) { return w->findChild<QTextEdit *>("teLog")->toPlainText(); }
    /// Runs a poppler tool to its end and gives what it printed.
    static QString tool(const QString &sProgram, const QStringList &args);
    /// The text of a PDF with every run of white space made one blank.
    static QString flatText(const QString &sPdf);
    /// Smallest left edge of the words of the first page, in points.
    static double leftEdge(const QString &sPdf);
    /// A file standing for another device's map at `sPath`.
    static bool writeOtherMap(const QString &sPath)
    {
        // Returns true only if the file opened, took at least one byte and was flushed. Tests
        // later read these exact bytes back to prove the old file was left as it was.
        QFile f(sPath);
        return f.open(QIODevice::WriteOnly) && f.write("the map of another device") > 0 && f.flush();
    }
    /// Pages of a PDF without any text.
    static QList<int> emptyPages(const QString &sPdf);

    // A fresh folder for each test. It serves as the program folder, the current folder and the
    // home of the database and the PDFs.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
    QString m_sOldCwd;
};

// Fails the whole test case early if pdftotext cannot be found, because every document check reads
// the PDF back through it.
void TestDocumentOutput::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
             "pdftotext is missing: scripts/install-deps.sh installs poppler-utils");
}

// The program folder and current folder are moved into the temporary folder before anything opens
// the database. The connection parameters are reset, and the absent port is set up so that no real
// serial port is touched.
void TestDocumentOutput::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_sOldCwd = QDir::currentPath();
    programdir::setOverride(m_dir->path());
    QDir::setCurrent(m_dir->path());
    g_connParam = QConnParam();
    QVERIFY(fixtures::useAbsentPort(m_dir->path()));
    m_ui.reset(new QScriptedUi);
}

// Teardown runs in reverse order. The scripted UI goes first, and the old current folder is
// restored so that the temporary folder is not the current one when it is removed.
void TestDocumentOutput::cleanup()
{
    m_ui.reset();
    QDir::setCurrent(m_sOldCwd);
    programdir::setOverride(QString());
    m_dir.reset();
}

// Each model's fixture is stored with the same fixed time, which the appendix prints as its
// configuring date. The returned ids follow the order of models, so ids[1] is the second row.
QList<int> TestDocumentOutput::store(const QList<int> &models)
{
    QList<int> ids;
    cfgdb::open(programdir::file("db.sl3"));
    for (int model : models) {
        docfixtures::fillRecord(model);
        ids << cfgdb::storeCfg(model, "-1", QDateTime(QDate(2025, 2, 1), QTime(10, 30))).iId;
    }
    cfgdb::close();
    clearVelorConfig(); // the document must come from the database
    // store leaves the device type at 0. appendixKind then checks that a cancelled command never
    // set it.
    g_iDevType = 0;
    return ids;
}

std::unique_ptr<MainWindow> TestDocumentOutput::makeWindow()
{
    auto w = std::make_unique<MainWindow>(QStringList{"velorconfigurator"});
    // No serial port here: the start-up probe warns first.
    if (!m_ui->asked.isEmpty() && m_ui->asked.first().sTitle == QLatin1String("Attention"))
        m_ui->asked.removeFirst();
    return w;
}

// Waits with no time limit and returns only standard output, decoded as UTF-8. Anything the tool
// writes to standard error is dropped.
QString TestDocumentOutput::tool(const QString &sProgram, const QStringList &args)
{
    QProcess p;
    p.start(sProgram, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TestDocumentOutput::flatText(const QString &sPdf)
{
    // The -layout text spreads table cells over runs of blanks, and simplified turns each run into
    // one blank. This lets an expected item match across columns.
    return tool("pdftotext", {"-layout", sPdf, "-"}).simplified();
}

double TestDocumentOutput::leftEdge(const QString &sPdf)
{
    // -bbox prints one xMin per word of page 1, and the smallest is kept. For example, 15 mm is 15
    // * 72 / 25.4 ≈ 42.5 points.
    const QString s = tool("pdftotext", {"-bbox", "-f", "1", "-l", "1", sPdf, "-"});
    double d = 1e9;
    QRegularExpressionMatchIterator it = QRegularExpression("xMin=\"([0-9.]+)\"").globalMatch(s);
    while (it.hasNext())
        d = qMin(d, it.next().captured(1).toDouble());
    return d;
}

QList<int> TestDocumentOutput::emptyPages(const QString &sPdf)
{
    // Reads the page count from pdfinfo and extracts each page alone, listing the pages with no
    // text. If no count can be read, it returns {0}, so a comparison with an empty list fails
    // instead of passing.
    const int n = QRegularExpression("Pages: +(\\d+)").match(tool("pdfinfo", {sPdf})).captured(1).toInt();
    QList<int> empty;
    for (int p = 1; p <= n; ++p) {
        if (tool("pdftotext", {"-f", QString::number(p), "-l", QString::number(p), sPdf, "-"})
                .trimmed()
                .isEmpty())
            empty << p;
    }
    return n > 0 ? empty : QList<int>{0};
}

void TestDocumentOutput::documents_data()
{
    // Per model, the columns give the device line as the map prints it, the scheme code as it is
    // printed, and the passport designation the complex appendix names.
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("designation");
    QTest::newRow("741") << 741 << "Velor-741 - 5V4T4P № 74100017"
                         << "11223344"
                         << "ZEBK.739264.615-01 PS";
    QTest::newRow("742 old") << 742 << "Velor-742 - 6V6T6P № 74200042"
                             << "3"
                             << "ZEBK.739264.615-02 PS";
    QTest::newRow("742 new") << 7421 << "Velor-742 - 6V6T6P № 74210007"
                             << "11223344"
                             << "ZEBK.739264.615-02 PS";
    QTest::newRow("743") << 743 << "Velor-743 - 6V6T6P № 74300003"
                         << "1a2b"
                         << "ZEBK.739264.615-03 PS";
}

void TestDocumentOutput::documents()
{
    QFETCH(int, model);
    QFETCH(QString, device);
    QFETCH(QString, scheme);
    QFETCH(QString, designation);
    store({model});
    auto w = makeWindow();

    const QString sMap = m_dir->filePath("map.pdf");
    // Answers are queued in the order the command asks for them: first the file name, then "No" to
    // the offer to open the saved file.
    m_ui->answerFile(sMap);
    m_ui->answerMessage(QMessageBox::No);
    click(w.get(), "pbSaveToPDF");
    QVERIFY2(status(w.get()).endsWith("Map of programming saved into " + sMap + " file"),
             qPrintable(status(w.get())));

    // 595 by 842 points is A4.
    QVERIFY(tool("pdfinfo", {sMap}).contains(QRegularExpression("Page size: +595 x 842 pts \\(A4\\)")));
    QVERIFY(leftEdge(sMap) >= 15 * 72 / 25.4); // 15 mm on the left
    QCOMPARE(emptyPages(sMap), QList<int>());
    const QStringList mapItems{"Map of programming heatmeter " + device.section(' ', 0, 0),
                               "Heatmeter " + device,
                               "Расходомер №101 pulse out №1",
                               "Scheme code: " + scheme,
                               "2.1 Pulse input parameters configuration",
                               "f1",
                               "2.2 Temperature parameters configuration",
                               "t1",
                               "Pt100",
                               "2.3 Pressure parameters configuration",
                               "p1",
                               "2.4 Mass parameters configuration",
                               "g1",
                               "1,1,1",
                               "2.5 Heat energy parameters configuration",
                               "q1",
                               "1,1,2,1,2",
                               "2.6 Appendix parameters group.",
                               "2.7 Powenergies. Changed days",
                               "08.03",
                               "2.8 Powenergies. Table of switching tarrifes of electric energy in day",
                               "C1",
                               "2.9 Text description of subsystems",
                               "Отопление",
                               "2.10 List archived parameters",
                               "Т обратки",
                               "2.11 Contract values temperature of cold source",
                               "15.09",
                               "2.12 Day of start report month",
                               "To transit",
                               "2.13 Configuration of the connection interfece",
                               "19200"};
    const QString sMapText = flatText(sMap);
    // Items must appear in the given order. Each search starts just after the end of the previous
    // match, so an item found only earlier in the text fails.
    int iAt = 0;
    for (const QString &sItem : mapItems) {
        const bool b26 = sItem.startsWith("2.6 ");
        const int i = sMapText.indexOf(sItem, iAt);
        // Section 2.6 is printed only for the 743. For other models it must be absent, and the
        // cursor is not moved past it.
        if (b26 && model != 743) {
            QCOMPARE(i, -1);
            continue;
        }
        QVERIFY2(i >= iAt, qPrintable(sItem));
        iAt = i + sItem.size();
    }

    const QString sAppendix = m_dir->filePath("appendix.pdf");
    // The appendix first asks for its kind, then for the file, then whether to open it.
    m_ui->answerChoice(1); // Complex
    m_ui->answerFile(sAppendix);
    m_ui->answerMessage(QMessageBox::No);
    click(w.get(), "pbSavePassportAppendix");
    QVERIFY(status(w.get()).endsWith("Passport appendix saved into " + sAppendix + " file"));
    QVERIFY(tool("pdfinfo", {sAppendix}).contains(QRegularExpression("Page size: +595 x 842 pts \\(A4\\)")));
    const double dLeft = leftEdge(sAppendix);
    // 5 mm is about 14.2 points. The bound below 15 mm, about 42.5 points, tells the appendix
    // margin apart from the map's.
    QVERIFY(dLeft >= 5 * 72 / 25.4 && dLeft < 15 * 72 / 25.4); // 5 mm on the left
    QCOMPARE(emptyPages(sAppendix), QList<int>());
    // The CRC is printed in decimal: the fixture's 0xBEEF is 48879.
    const QStringList appendixItems{"APPENDIX A",
                                    "for passport " + designation,
                                    "Measurement complex " + device.section(' ', 0, 1),
                                    "Archive parameters list",
                                    "System Отопление",
                                    "configuration CRC - 48879",
                                    "Name - Name Organization",
                                    "Table1 - measurement parametes and technical characteristics",
                                    "Pt100",
                                    "Table2 - Appendix information",
                                    "Start heat season date 15.09 (dd.mm)",
                                    "Table3 - Primary meters",
                                    "Расходомер 101 05.03.21",
                                    "Date configuring - 01.02.2025"};
    const QString sAppendixText = flatText(sAppendix);
    iAt = 0;
    for (const QString &sItem : appendixItems) {
        const int i = sAppendixText.indexOf(sItem, iAt);
        QVERIFY2(i >= iAt, qPrintable(sItem));
        iAt = i + sItem.size();
    }
}

void TestDocumentOutput::russianInAnEmbeddedFont()
{
    // The program's own translation, as the program loads it.
    QTranslator tr;
    // Loads the program's Russian translation from the build folder. It stays installed for both
    // commands and is removed before the checks.
    QVERIFY(tr.load(QStringLiteral(VELOR_BINARY_DIR "/bin/translators/ru")));
    QCoreApplication::installTranslator(&tr);
    store({743});
    auto w = makeWindow();
    // The map's file name is in Cyrillic, so a non-ASCII path is written as well.
    const QString sMap = m_dir->filePath("карта.pdf");
    m_ui->answerFile(sMap);
    m_ui->answerMessage(QMessageBox::No);
    click(w.get(), "pbSaveToPDF");
    const QString sAppendix = m_dir->filePath("appendix.pdf");
    m_ui->answerChoice(2); // heat meter
    m_ui->answerFile(sAppendix);
    m_ui->answerMessage(QMessageBox::No);
    click(w.get(), "pbSavePassportAppendix");
    QCoreApplication::removeTranslator(&tr);

    for (const QString &sPdf : {sMap, sAppendix}) {
        // Every font is embedded: the last-but-four column of each font line.
        const QStringList fonts = tool("pdffonts", {sPdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &sLine : fonts)
            QVERIFY2(
                sLine.split(' ', Qt::SkipEmptyParts).value(sLine.split(' ', Qt::SkipEmptyParts).size() - 5) ==
                    "yes",
                qPrintable(sLine));
    }
    const QString sMapText = flatText(sMap);
    QVERIFY2(sMapText.contains("Карта программирования теплосчётчика Велор-743"),
             qPrintable(sMapText.left(300)));
    QVERIFY(sMapText.contains("Теплосчётчик Велор-743 - 6V6T6P № 74300003"));
    QVERIFY(sMapText.contains("2.1 Конфигурация импульсных входов"));
    QVERIFY(sMapText.contains("Отопление"));
    const QString sAppendixText = flatText(sAppendix);
    QVERIFY(sAppendixText.contains("ПРИЛОЖЕНИЕ А"));
    QVERIFY(sAppendixText.contains("к паспорту ЗЕБК.739364.103 ПС"));
    QVERIFY(sAppendixText.contains("Дата конфигурирования - 01.02.2025"));
}

void TestDocumentOutput::noRowSelected()
{
    // With no history row selected, each command shows only an Error box and asks for nothing
    // else.
    auto w = makeWindow(); // empty history
    click(w.get(), "pbSaveToPDF");
    click(w.get(), "pbSavePassportAppendix");
    QCOMPARE(m_ui->titles(), (QStringList{"Error", "Error"}));
    QCOMPARE(m_ui->texts(), (QStringList{"Select any device first", "Select any device first"}));
}

void TestDocumentOutput::cancelKeepsTheFolder()
{
    store({741});
    auto w = makeWindow();
    const QString sDir = w->lastDir();
    // The file dialog is cancelled. Only two prompts follow: the dialog, then the Information box.
    m_ui->answerCancel();
    click(w.get(), "pbSaveToPDF");
    QCOMPARE(m_ui->asked.size(), 2);
    QCOMPARE(m_ui->asked[0].sTitle, QStringLiteral("Select a file for programming map"));
    // The file dialog opens in the last folder plus the hardware number, 74100017 for this
    // fixture.
    QCOMPARE(m_ui->asked[0].sDir, sDir + "/74100017"); // the hardware number in the last folder
    QCOMPARE(m_ui->asked[1].sTitle, QStringLiteral("Information"));
    QCOMPARE(m_ui->asked[1].sText, QStringLiteral("Map of programming has not been saved"));
    QCOMPARE(status(w.get()), QStringLiteral(" Info: Map of programming has not been saved"));
    QCOMPARE(w->lastDir(), sDir);

    // For the appendix, the kind prompt is answered with 2 and the file dialog is cancelled. The
    // last folder must still be unchanged, and no PDF written.
    m_ui->answerChoice(2);
    m_ui->answerCancel();
    click(w.get(), "pbSavePassportAppendix");
    QCOMPARE(status(w.get()), QStringLiteral(" Info: Passport appendix has not been saved"));
    QCOMPARE(w->lastDir(), sDir);
    QCOMPARE(QDir(sDir).entryList({"*.pdf"}), QStringList());
}

void TestDocumentOutput::acceptSetsTheFolderAndTheSuffix()
{
    store({7421});
    auto w = makeWindow();
    QDir(m_dir->path()).mkdir("docs");
    const QString sDocs = m_dir->filePath("docs");
    // The name is typed without ".pdf". The window adds the suffix, and the folder of the written
    // file becomes the last folder.
    m_ui->answerFile(sDocs + "/map");
    m_ui->answerMessage(QMessageBox::No);
    click(w.get(), "pbSaveToPDF");
    QVERIFY(QFileInfo(sDocs + "/map.pdf").isFile()); // typed without a suffix
    QCOMPARE(w->lastDir(), sDocs);
    QCOMPARE(status(w.get()), " Info: Map of programming saved into " + sDocs + "/map.pdf file");

    // The next dialog of either document opens there.
    m_ui->answerChoice(2);
    // An upper-case ".PDF" counts as the suffix and is kept as typed; no second suffix is added.
    m_ui->answerFile(sDocs + "/Appendix.PDF");
    m_ui->answerMessage(QMessageBox::No);
    click(w.get(), "pbSavePassportAppendix");
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Conffirmation"));
    QCOMPARE(m_ui->asked.last().sText, "Open file " + sDocs + "/Appendix.PDF?");
    // The prompt before the closing confirmation is the file dialog. It opens in the new last
    // folder plus this record's hardware number.
    QCOMPARE(m_ui->asked[m_ui->asked.size() - 2].sDir, sDocs + "/74210007");
    QVERIFY(QFileInfo(sDocs + "/Appendix.PDF").isFile());
}

void TestDocumentOutput::unwritableTarget_data()
{
    QTest::addColumn<QString>("target");
    // First case: the parent folders do not exist.
    QTest::newRow("folder that does not exist") << "missing/folder/map.pdf";
    // Second case: the name is already taken by a folder, which the test creates before the window
    // opens.
    QTest::newRow("a folder of that name") << "taken.pdf";
}

void TestDocumentOutput::unwritableTarget()
{
    QFETCH(QString, target);
    store({742});
    QDir(m_dir->path()).mkdir("taken.pdf");
    auto w = makeWindow();
    const QString sPath = m_dir->filePath(target);
    m_ui->answerFile(sPath);
    click(w.get(), "pbSaveToPDF");
    // One box, the error; no success text and no offer to open the file.
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    QVERIFY(m_ui->asked.last().sText.startsWith("Map of programming has not been saved\n"));
    QVERIFY(m_ui->asked.last().sText.contains(QDir::toNativeSeparators(sPath)));
    QVERIFY(status(w.get()).startsWith(" Error: Map of programming has not been saved"));
    QVERIFY(!logText(w.get()).contains("saved into"));
    QVERIFY(!QFileInfo(sPath).isFile());
}

// A tiny script language for the queued answers. The old map already sits at map.pdf before the
// command runs.
void TestDocumentOutput::existingFileIsAskedAbout_data()
{
    // The answers, in order: "file:NAME" a dialog's, "yes"/"no" a box's,
    // "cancel" a cancelled dialog; then the file written (empty: none) and
    // the boxes shown.
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("titles");
    const QString sCaption = QStringLiteral("Select a file for programming map");
    QTest::newRow("typed without .pdf, replace") << QStringList{"file:map", "yes", "no"} << "map.pdf"
                                                 << QStringList{sCaption, "Confirmation", "Conffirmation"};
    QTest::newRow("typed without .pdf, keep, then cancel")
        << QStringList{"file:map", "no", "cancel"} << ""
        << QStringList{sCaption, "Confirmation", sCaption, "Information"};
    QTest::newRow("typed without .pdf, keep, then another name")
        << QStringList{"file:map", "no", "file:map2", "no"} << "map2.pdf"
        << QStringList{sCaption, "Confirmation", sCaption, "Conffirmation"};
    // A name with the suffix is the dialog's to ask about.
    QTest::newRow("typed with .pdf") << QStringList{"file:map.pdf", "no"} << "map.pdf"
                                     << QStringList{sCaption, "Conffirmation"};
}

void TestDocumentOutput::existingFileIsAskedAbout()
{
    QFETCH(QStringList, script);
    QFETCH(QString, written);
    QFETCH(QStringList, titles);
    store({741});
    auto w = makeWindow();
    const QString sOld = m_dir->filePath("map.pdf");
    QVERIFY(writeOtherMap(sOld));
    // The answers are queued in script order, before the click that consumes them.
    for (const QString &a : script) {
        if (a.startsWith("file:"))
            m_ui->answerFile(m_dir->filePath(a.mid(5)));
        else if (a == "cancel")
            m_ui->answerCancel();
        else
            m_ui->answerMessage(a == "yes" ? QMessageBox::Yes : QMessageBox::No);
    }
    click(w.get(), "pbSaveToPDF");

    QStringList shown;
    for (const QScriptedUi::Prompt &p : m_ui->asked)
        shown << p.sTitle;
    QCOMPARE(shown, titles);
    // The dialog is told the suffix, so that it asks about the real name.
    QCOMPARE(m_ui->asked.first().sSuffix, QStringLiteral("pdf"));
    // When the second prompt is the window's own Confirmation, its text names the existing file.
    // If the file dialog then opens again, it starts at that file's path.
    if (titles.value(1) == "Confirmation") {
        QCOMPARE(m_ui->asked[1].sText, "File " + QDir::toNativeSeparators(sOld) +
                                           " already exists.\nDo you want to replace it?");
        if (titles.value(2) == titles.first()) // shown again at the name asked about
            QCOMPARE(m_ui->asked[2].sDir, sOld);
    }
    QFile old(sOld);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old file begins with "%PDF-" only when it was replaced. In every other case it still
    // holds the other device's map.
    QCOMPARE(old.readAll().startsWith("%PDF-"), written == "map.pdf");
    if (written.isEmpty())
        QCOMPARE(status(w.get()), QStringLiteral(" Info: Map of programming has not been saved"));
    else
        QCOMPARE(status(w.get()), " Info: Map of programming saved into " + m_dir->filePath(written) + " file");
}

void TestDocumentOutput::fullDiskKeepsTheOldDocument()
{
    // A real full filesystem: the document is printed (into a scratch file
    // elsewhere) but cannot be written over the old one.
    TTinyFilesystem fs(256);
    if (!fs.isMounted())
        QSKIP("no right to mount a filesystem here (tests/store/tst_filewrite tests the writer with a "
              "file-size limit)");
    store({743});
    auto w = makeWindow();
    const QString sPath = fs.filePath("map.pdf");
    QVERIFY(writeOtherMap(sPath));
    // The old map is written before the disk is filled, so only the replacement can fail. The
    // filler is removed after the click and before the checks.
    fs.fill();
    m_ui->answerFile(sPath);
    click(w.get(), "pbSaveToPDF");
    QFile::remove(fs.filePath("filler"));

    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    // The user chose the file, and may choose another disk for it.
    QVERIFY2(m_ui->asked.last().sText ==
                 "Map of programming has not been saved\nFile " + sPath +
                     " cannot be written: no room is left for the file on the disk: free some space or "
                     "choose another disk, then try again",
             qPrintable(m_ui->asked.last().sText));
    QVERIFY(!logText(w.get()).contains("saved into"));
    QFile f(sPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("the map of another device"));
    // Hidden files are listed too, so any scratch or partial file left in the full filesystem
    // would fail this check.
    QCOMPARE(QDir(fs.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"map.pdf"});
}

void TestDocumentOutput::fullScratchDiskIsSaid()
{
    // The printer writes its scratch file first and says nothing when the
    // disk refuses it: the user still learns why, in the program's words,
    // and the system's own text reaches the log only.
    store({743});
    auto w = makeWindow();
    const QString sPath = m_dir->filePath("map.pdf");
    QVERIFY(writeOtherMap(sPath));
    m_ui->answerFile(sPath);
    {
        // The limit holds only inside this block, so the checks that follow can read files freely.
        TFileSizeLimit limit(4096); // far below any map
        click(w.get(), "pbSaveToPDF");
    }
    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    const QString sBox = m_ui->asked.last().sText;
    QVERIFY2(sBox.startsWith("Map of programming has not been saved\n"), qPrintable(sBox));
    // The temporary folder is the system's, not a place the user chose.
    QVERIFY2(sBox.contains("no room is left for the file on the disk: free some space on it, then try again"),
             qPrintable(sBox));
    // The system's error text for EFBIG must stay out of both the box and the status, and appear
    // only in the log.
    QVERIFY(!sBox.contains(qt_error_string(EFBIG)));
    QVERIFY2(status(w.get()).startsWith(" Error: Map of programming has not been saved"),
             qPrintable(status(w.get())));
    QVERIFY(!status(w.get()).contains(qt_error_string(EFBIG)));
    QVERIFY(logText(w.get()).contains(" Error: The system said: " + qt_error_string(EFBIG)));
    QFile f(sPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("the map of another device"));
}

void TestDocumentOutput::unusableScratchFolderIsNamed_data()
{
    // Each row turns the system's temporary folder into something unusable and expects the
    // matching errno in the message.
    QTest::addColumn<QString>("temporary"); // what the system's temporary folder is
    QTest::addColumn<int>("error");         // what the user reads of it
    QTest::newRow("a file") << "a file" << int(ENOTDIR);
    QTest::newRow("missing") << "missing" << int(ENOENT);
}

void TestDocumentOutput::unusableScratchFolderIsNamed()
{
    // The printer's scratch folder is made in the system's temporary
    // folder, not where the document goes: a failure there names it.
    QFETCH(QString, temporary);
    QFETCH(int, error);
    store({741});
    auto w = makeWindow();
    const QString sPath = m_dir->filePath("map.pdf");
    QVERIFY(writeOtherMap(sPath));
    // "tmp" becomes an ordinary file for ENOTDIR, or a path under folders that do not exist for
    // ENOENT.
    const QString sTemporary =
        m_dir->filePath(temporary == "a file" ? QStringLiteral("tmp") : QStringLiteral("no/such/tmp"));
    if (temporary == "a file") {
        QFile file(sTemporary);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_ui->answerFile(sPath);
    {
        // TSystemTempFolder holds only inside this block.
        TSystemTempFolder tmp(sTemporary);
        click(w.get(), "pbSaveToPDF");
    }

    QCOMPARE(m_ui->countOf(QScriptedUi::Message), 1);
    QCOMPARE(m_ui->asked.last().sTitle, QStringLiteral("Error"));
    // The expected reason text is built through filewrite::systemReason, the same call with the
    // same errno. The test therefore checks which folder is named and how the message is put
    // together, not the wording.
    QCOMPARE(m_ui->asked.last().sText,
             "Map of programming has not been saved\nNo scratch folder for printing in " + sTemporary + ": " +
                 filewrite::systemReason(error, QString(), filewrite::TPlace::ProgramFile));
    QFile f(sPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("the map of another device"));
}

void TestDocumentOutput::afterSaving_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("openOk");
    QTest::addColumn<QString>("lastStatus");
    QTest::addColumn<QStringList>("boxes");
    // Each row gives the answer to the offer to open the file, whether opening succeeds, the final
    // status template and the boxes shown after the file dialog.
    QTest::newRow("no") << int(QMessageBox::No) << true << "Map of programming saved into %1 file"
                        << QStringList{"Conffirmation"};
    QTest::newRow("yes") << int(QMessageBox::Yes) << true << "File %1 opened successfull"
                         << QStringList{"Conffirmation"};
    QTest::newRow("yes, no application")
        << int(QMessageBox::Yes) << false
        << "File %1 has not been opened. Have not application associated with file type perhaps"
        << QStringList{"Conffirmation", "Warning"};
}

void TestDocumentOutput::afterSaving()
{
    QFETCH(int, answer);
    QFETCH(bool, openOk);
    QFETCH(QString, lastStatus);
    QFETCH(QStringList, boxes);
    store({741});
    auto w = makeWindow();
    // A name that is no valid URL as it stands: opened as a local file.
    const QString sPath = m_dir->filePath("map #1 100%.pdf");
    m_ui->answerFile(sPath);
    m_ui->answerMessage(QMessageBox::StandardButton(answer));
    // Sets the result the scripted UI reports for opening a URL, so the failure path runs without
    // a real application.
    m_ui->bOpenUrlOk = openOk;
    click(w.get(), "pbSaveToPDF");
    // mid(1) drops the file dialog's title and keeps only the boxes that followed it.
    QCOMPARE(m_ui->titles().mid(1), boxes);
    QCOMPARE(status(w.get()), " Info: " + lastStatus.arg(sPath));
    if (answer == QMessageBox::No) {
        QVERIFY(m_ui->openedUrls.isEmpty());
        QVERIFY(!logText(w.get()).contains("opened"));
    } else {
        // The file must be opened through QUrl::fromLocalFile. Its path then round-trips unchanged
        // despite the '#' and '%' in the name.
        QCOMPARE(m_ui->openedUrls, (QList<QUrl>{QUrl::fromLocalFile(sPath)}));
        QCOMPARE(m_ui->openedUrls.first().toLocalFile(), sPath);
    }
    if (!openOk)
        QCOMPARE(m_ui->asked.last().sText,
                 "File " + sPath +
                     "\nhas not been opened. Have not application associated with file type perhaps");
}

void TestDocumentOutput::appendixKind_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("designation"); // empty: nothing happens
    // An empty designation means nothing should happen. Choice -1 (the box closed) leads to the
    // same heat meter appendix as choice 2.
    QTest::newRow("cancel") << 0 << QString();
    QTest::newRow("complex") << 1 << "for passport ZEBK.739264.615-01 PS Measurement complex settings";
    QTest::newRow("heat meter") << 2 << "for passport ZEBK.739364.101 PS Heatmeter settings";
    QTest::newRow("box closed") << -1 << "for passport ZEBK.739364.101 PS Heatmeter settings";
}

void TestDocumentOutput::appendixKind()
{
    QFETCH(int, choice);
    QFETCH(QString, designation);
    store({741});
    auto w = makeWindow();
    const QString sStatus = status(w.get());
    const QString sPath = m_dir->filePath("a.pdf");
    m_ui->answerChoice(choice);
    m_ui->answerFile(sPath);
    m_ui->answerMessage(QMessageBox::No);
    click(w.get(), "pbSavePassportAppendix");
    const QScriptedUi::Prompt &kind = m_ui->asked.first();
    QCOMPARE(kind.kind, QScriptedUi::Choice);
    QCOMPARE(kind.sTitle, QStringLiteral("Complex / heatmeter"));
    QCOMPARE(kind.sText, QStringLiteral("Choose type of \"Appendix A\""));
    QCOMPARE(kind.options, (QStringList{"Cancel", "Complex", "Heatmeter"}));
    QCOMPARE(kind.icon, QMessageBox::NoIcon);
    // After Cancel, only the kind prompt was recorded: no file dialog, no message, no status
    // change. The device type is still the 0 that store left, so nothing was loaded.
    if (designation.isEmpty()) {
        QCOMPARE(m_ui->asked.size(), 1); // no load, no dialog, no message
        QCOMPARE(status(w.get()), sStatus);
        QCOMPARE(g_iDevType, 0);
        return;
    }
    QVERIFY(flatText(sPath).contains(designation));
}

void TestDocumentOutput::unloadableRowStops_data()
{
    QTest::addColumn<QString>("damage"); // SQL run on the row, bound to its id
    QTest::addColumn<QString>("message");
    // Each damage runs on the second stored row, bound to its id.
    QTest::newRow("no image") << "DELETE FROM coef WHERE id=?"
                              << "Configuration %1 has no stored image";
    // The substr keeps 400 characters of the stored image, which the message reports as 200 bytes.
    QTest::newRow("wrong length") << "UPDATE coef SET config=substr(config, 1, 400) WHERE id=?"
                                  << "The stored image of configuration %1 has a wrong length (200 bytes)";
    // The first four characters of the stored image are replaced with '3412'.
    QTest::newRow("unknown type") << "UPDATE coef SET config='3412' || substr(config, 5) WHERE id=?"
                                  << "Configuration %1 is of an unknown device type";
}

void TestDocumentOutput::unloadableRowStops()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    // Two rows are stored, and only the second, the 743 one, is damaged.
    const QList<int> ids = store({741, 743});
    cfgdb::open(programdir::file("db.sl3"));
    {
        QSqlQuery q;
        q.prepare(damage);
        q.addBindValue(ids[1]);
        QVERIFY(q.exec());
    }
    cfgdb::close();
    auto w = makeWindow();
    // The good row first, so that its configuration sits in the records.
    w->findChild<QTableView *>("tableView")->selectRow(0);
    m_ui->answerFile(m_dir->filePath("good.pdf"));
    m_ui->answerMessage(QMessageBox::No);
    // Saving the good row first puts its configuration in the global records. The failure below
    // must stop even so, without printing from what is already there.
    click(w.get(), "pbSaveToPDF");
    QVERIFY(QFileInfo(m_dir->filePath("good.pdf")).isFile());
    // Cleared so that the next checks count only the prompts of the damaged row.
    m_ui->asked.clear();

    w->findChild<QTableView *>("tableView")->selectRow(1);
    click(w.get(), "pbSaveToPDF");
    QCOMPARE(m_ui->asked.size(), 1); // no file dialog: nothing is printed
    QCOMPARE(m_ui->asked[0].sTitle, QStringLiteral("Error"));
    QCOMPARE(m_ui->asked[0].sText, "Map of programming has not been saved\n" + message.arg(ids[1]));
    QCOMPARE(status(w.get()), " Error: Map of programming has not been saved\n" + message.arg(ids[1]));

    m_ui->asked.clear();
    m_ui->answerChoice(1);
    // The appendix also stops after its kind prompt. Only the kind prompt and the Error box are
    // recorded.
    click(w.get(), "pbSavePassportAppendix");
    QCOMPARE(m_ui->titles(), (QStringList{"Complex / heatmeter", "Error"}));
    QVERIFY(m_ui->asked[1].sText.startsWith("Passport appendix has not been saved\n"));
}

QTEST_MAIN(TestDocumentOutput)
#include "tst_documentoutput.moc"
