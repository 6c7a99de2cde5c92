// Every way the main window stores or changes a configuration, against a
// database that refuses it: read-only, held by another copy, damaged,
// damaged in its header (which does not open at all), on a disk without a
// free inode (no journal can be made) or made immutable while the program
// runs. The refusal is an error wherever it shows: the box, the status line
// and every line it adds to the log, SQLite's own words among them; never a
// notice. The user reads what it is: no room on the disk, refused access.
#include "app/mainwindow.h"
#include "editors/qmanualconfigbase.h"
#include "images/globals.h"
#include "mastertablefixture.h"
#include "scriptedui.h"
#include "sqlitefaults.h"
#include "store/cfgdatabase.h"
#include "store/cfgfile.h"
#include "store/historymodel.h"
#include "store/programdir.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <cerrno>
#include <memory>

namespace {

enum class TPath {
    Editor,      ///< a new configuration's editor, OK
    TableWizard, ///< a "*.dat" file with a scheme code in the table wizard, OK
    FileEditor,  ///< a "*.dat" file in its editor, OK
    Copy,        ///< Alt+Insert's button
    Remove,
    Comment, ///< a comment typed into the history
};
enum class TCause {
    ReadOnly,
    Locked,
    Damaged,
    DamagedHeader,
    NoFreeInode, ///< SQLite cannot make its journal; the system says ENOSPC
    Immutable,   ///< SQLite cannot write the file; the system says EPERM
};

} // namespace

Q_DECLARE_METATYPE(TPath)
Q_DECLARE_METATYPE(TCause)

class TestStoreRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusalIsAnError_data();
    void refusalIsAnError();

private:
    QString statusText() const { return m_w->findChild<QLabel *>("labStatus")->text(); }
    QString logText() const { return m_w->findChild<QTextEdit *>("teLog")->toPlainText(); }
    /// What the path's action left: the status line, the lines it added to
    /// the log, the boxes it showed and the last of them.
    struct TSeen {
        QString sStatus;
        QString sLog;
        int iBoxes = 0;
        QScriptedUi::Prompt lastBox{QScriptedUi::Message, QString(), QString()};
    };
    TSeen seenSince(int iLogLength, int iBoxes) const
    {
        TSeen seen{statusText(), logText().mid(iLogLength), m_ui->countOf(QScriptedUi::Message) - iBoxes};
        if (!m_ui->asked.isEmpty())
            seen.lastBox = m_ui->asked.last();
        return seen;
    }

    QTemporaryDir m_templates;
    QString m_sSound;     ///< two configurations, and a table of other data after them
    QString m_sDamaged;   ///< the same, with the other data's pages damaged
    QString m_sHeader;    ///< the same, with its header damaged: no database
    QString m_sWizardDat; ///< a 742 New-Rules configuration the table wizard made
    QString m_sOldDat;    ///< a 742 Old-rules configuration
    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
    std::unique_ptr<MainWindow> m_w;
    QSqlDatabase m_other; ///< another copy of the program, holding the database
    std::unique_ptr<TSqliteFaults> m_faults;
};

void TestStoreRefusals::initTestCase()
{
    QVERIFY(m_templates.isValid());
    QScriptedUi ui;
    // The wizard's configuration and an Old-rules one, as files.
    QVERIFY(cfgdb::open(m_templates.filePath("scratch.sl3")).bOk);
    m_sWizardDat = m_templates.filePath("wizard.dat");
    {
        auto wizard = fixture::tableWizard(typeDev742New);
        QVERIFY(wizard->fillFromMaster({"H1", "P"}));
        wizard->findChild<QPushButton *>("pbOk")->click();
        QCOMPARE(wizard->result(), int(QDialog::Accepted));
    }
    QVERIFY(g_cfg742New.iNumScheme != 0);
    QVERIFY(saveCfgFile(m_sWizardDat, typeDev742New).ok());
    clearVelorConfig();
    m_sOldDat = m_templates.filePath("old.dat");
    QVERIFY(saveCfgFile(m_sOldDat, typeDev742Old).ok());
    cfgdb::close();

    m_sSound = m_templates.filePath("sound.sl3");
    QVERIFY(cfgdb::open(m_sSound).bOk);
    QVERIFY(cfgdb::storeCfg(typeDev741, "-1").bOk);
    QVERIFY(cfgdb::storeCfg(typeDev741, "-1").bOk);
    // Pages of their own after the configurations': damaged, they leave the
    // history readable, and the check of the whole file finds them.
    QSqlQuery q;
    QVERIFY(q.exec("PRAGMA page_count") && q.next());
    const int iConfigPages = q.value(0).toInt();
    QVERIFY(q.exec("PRAGMA page_size") && q.next());
    const int iPageSize = q.value(0).toInt();
    QVERIFY(q.exec("CREATE TABLE other (v BLOB)"));
    QVERIFY(q.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                   "INSERT INTO other SELECT randomblob(100) FROM n"));
    q = QSqlQuery();
    cfgdb::close();

    m_sDamaged = m_templates.filePath("damaged.sl3");
    QVERIFY(QFile::copy(m_sSound, m_sDamaged));
    {
        QFile f(m_sDamaged);
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (qint64 pos = qint64(iConfigPages) * iPageSize; pos < f.size(); pos += iPageSize)
            QVERIFY(f.seek(pos + iPageSize / 2) && f.write(QByteArray(64, char(0xA5))) == 64);
    }
    m_sHeader = m_templates.filePath("header.sl3");
    QVERIFY(QFile::copy(m_sSound, m_sHeader));
    {
        QFile f(m_sHeader);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.write(QByteArray(16, 'x')) == 16);
    }
}

void TestStoreRefusals::init()
{
    m_dir.reset(new TTempProgramDir);
    g_bRestart = false;
    g_bLogToFile = false;
    m_ui.reset(new QScriptedUi);
}

void TestStoreRefusals::cleanup()
{
    m_w.reset();
    if (m_other.isValid()) {
        QSqlQuery(m_other).exec("ROLLBACK");
        m_other.close();
        m_other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    }
    cfgdb::setForceReadOnly(false);
    cfgdb::setSystemWriteAnswer(0);
    m_faults.reset();
    m_ui.reset();
    m_dir.reset();
}

void TestStoreRefusals::refusalIsAnError_data()
{
    QTest::addColumn<TPath>("path");
    QTest::addColumn<int>("model"); // of the editor
    QTest::addColumn<TCause>("cause");
    QTest::addColumn<QString>("words"); // the user's words for the cause
    const struct {
        const char *sName;
        TPath path;
        int iModel;
    } paths[] = {
        {"741 editor", TPath::Editor, typeDev741},
        {"742 Old-rules editor", TPath::Editor, typeDev742Old},
        {"742 New-Rules editor", TPath::Editor, typeDev742New},
        {"743 editor", TPath::Editor, typeDev743},
        {"table wizard", TPath::TableWizard, typeDev742New},
        {"file in its editor", TPath::FileEditor, typeDev742Old},
        {"copy", TPath::Copy, 0},
        {"removal", TPath::Remove, 0},
        {"comment", TPath::Comment, 0},
    };
    const struct {
        const char *sName;
        TCause cause;
        const char *sWords;
    } causes[] = {
        {"read-only", TCause::ReadOnly, "is read-only"},
        {"locked", TCause::Locked, "Another copy of the program"},
        {"damaged", TCause::Damaged, "is damaged"},
        {"damaged header", TCause::DamagedHeader, "is damaged"},
        {"no free inode", TCause::NoFreeInode, "has no room for another file"},
        {"immutable", TCause::Immutable, "is read-only"},
    };
    for (const auto &p : paths) {
        for (const auto &c : causes) {
            // A database that did not open shows no row to copy, remove or comment on.
            const bool bNeedsRow =
                p.path == TPath::Copy || p.path == TPath::Remove || p.path == TPath::Comment;
            if (bNeedsRow && c.cause == TCause::DamagedHeader)
                continue;
            QTest::addRow("%s, %s", p.sName, c.sName) << p.path << p.iModel << c.cause << c.sWords;
        }
    }
}

void TestStoreRefusals::refusalIsAnError()
{
    QFETCH(TPath, path);
    QFETCH(int, model);
    QFETCH(TCause, cause);
    QFETCH(QString, words);
    const QString sDb = programdir::file("db.sl3");
    QVERIFY(QFile::copy(cause == TCause::Damaged         ? m_sDamaged
                        : cause == TCause::DamagedHeader ? m_sHeader
                                                         : m_sSound,
                        sDb));
    cfgdb::setForceReadOnly(cause == TCause::ReadOnly);
    const bool bSystemRefuses = cause == TCause::NoFreeInode || cause == TCause::Immutable;
    if (bSystemRefuses) {
        m_faults.reset(new TSqliteFaults);
        QVERIFY(m_faults->isValid());
    }
    m_w.reset(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // The check of the whole file is done (what it finds is no part of the
    // path's refusal).
    QCOMPARE(cfgdb::finishIntegrityCheck().bDamaged, cause == TCause::Damaged);
    if (cause == TCause::Locked) {
        // Another copy stores.
        QVERIFY(QSqlQuery().exec("PRAGMA busy_timeout = 50"));
        m_other = QSqlDatabase::addDatabase("QSQLITE", "other");
        m_other.setDatabaseName(sDb);
        QVERIFY(m_other.open());
        QVERIFY(QSqlQuery(m_other).exec("BEGIN EXCLUSIVE"));
    }
    auto *view = m_w->findChild<QTableView *>("tableView");
    if (cause != TCause::DamagedHeader) {
        QCOMPARE(m_w->historyModel()->rowCount(), 2);
        view->selectRow(0);
    }
    if (bSystemRefuses) {
        // The disk runs out of inodes, or the file is made immutable, now.
        cfgdb::setSystemWriteAnswer(cause == TCause::NoFreeInode ? ENOSPC : EPERM);
        m_faults->setFault(cause == TCause::NoFreeInode ? TSqliteFaults::NoJournal
                                                        : TSqliteFaults::DatabaseWrites);
    }

    // Each status line the path shows, caught as its log line is added
    // (the status line is set first): the database's own words, in its
    // language, belong to the log alone, even for a moment.
    QStringList lsStatuses;
    QObject watching; // ends the watch with this function
    auto *status = m_w->findChild<QLabel *>("labStatus");
    connect(m_w->findChild<QTextEdit *>("teLog")->document(), &QTextDocument::contentsChanged, &watching,
            [&] { lsStatuses << status->text(); });

    // What the start said is not this path's.
    QCoreApplication::processEvents();
    lsStatuses.clear();
    const int iBoxes = m_ui->countOf(QScriptedUi::Message);
    int iLog = logText().size();
    TSeen seen;
    switch (path) {
    case TPath::Editor: {
        clearVelorConfig();
        g_iDevType = model;
        const quint16 iType = quint16(model);
        memcpy(imageBytes(model).pData, &iType, sizeof(iType));
        g_sIdCfg = "-1";
        QVERIFY(m_w->openCfg(MainWindow::TOpenedFrom::NewConfiguration));
        iLog = logText().size();
        QCOMPARE(int(m_w->manualEditor(model)->on_actionAccept_triggered()), -1);
        seen = seenSince(iLog, iBoxes);
        break;
    }
    case TPath::FileEditor:
        m_ui->answerFile(m_sOldDat);
        m_w->findChild<QPushButton *>("pbLoadCfg")->click();
        QVERIFY(m_w->manualEditor(model) && m_w->manualEditor(model)->isVisible());
        iLog = logText().size();
        QCOMPARE(int(m_w->manualEditor(model)->on_actionAccept_triggered()), -1);
        seen = seenSince(iLog, iBoxes);
        break;
    case TPath::TableWizard:
        m_ui->answerFile(m_sWizardDat);
        m_ui->answerChoice(1); // "Master"
        m_ui->onDialog([&](QDialog *d) {
            const int iBefore = logText().size();
            d->findChild<QPushButton *>("pbOk")->click();
            seen = seenSince(iBefore, iBoxes);
            m_ui->answerMessage(QMessageBox::Yes); // leave it without storing
            d->findChild<QPushButton *>("pbCancel")->click();
            return d->result();
        });
        m_w->findChild<QPushButton *>("pbLoadCfg")->click();
        break;
    case TPath::Copy:
        m_w->findChild<QPushButton *>("pbAddDeviceByCopy")->click();
        seen = seenSince(iLog, iBoxes);
        break;
    case TPath::Remove:
        m_ui->answerMessage(QMessageBox::Yes);
        m_w->findChild<QPushButton *>("pbRemoveCurrentDevice")->click();
        seen = seenSince(iLog, iBoxes + 1); // the question is not the refusal
        break;
    case TPath::Comment: {
        const QModelIndex cell = m_w->historyModel()->index(0, 4);
        view->setCurrentIndex(cell);
        view->edit(cell);
        auto *editor = view->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText("lost");
        QTest::keyClick(editor, Qt::Key_Return);
        // Told from the event loop, once the cell's editor is gone.
        QTRY_VERIFY(!m_ui->asked.isEmpty() &&
                    m_ui->asked.last().sText.startsWith("The change has not been stored"));
        seen = seenSince(iLog, iBoxes);
        break;
    }
    }

    QVERIFY(seen.iBoxes >= 1);
    QCOMPARE(seen.lastBox.sTitle, QStringLiteral("Error"));
    QVERIFY2(seen.lastBox.sText.contains(words), qPrintable(seen.lastBox.sText));
    QVERIFY2(seen.sStatus.startsWith(" Error: "), qPrintable(seen.sStatus));
    // Every line the refusal logged is an error line, and one of them says why.
    const QRegularExpression stamp("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d: (.*)$",
                                   QRegularExpression::MultilineOption);
    int iLines = 0;
    for (auto it = stamp.globalMatch(seen.sLog); it.hasNext(); ++iLines) {
        const QString sLine = it.next().captured(1);
        QVERIFY2(sLine.startsWith(" Error: "), qPrintable(sLine));
    }
    QVERIFY(iLines >= 1);
    QVERIFY2(seen.sLog.contains(words), qPrintable(seen.sLog));
    for (const QString &sStatus : qAsConst(lsStatuses))
        QVERIFY2(!sStatus.contains("said:"), qPrintable(sStatus));
    // Never the words of another cause.
    QVERIFY2(!seen.sLog.contains("input/output error") && !seen.sLog.contains("cannot be opened"),
             qPrintable(seen.sLog));
    // Nothing was copied or removed. (A refused comment reads the list again,
    // which waits on the same lock; a file that was refused writing can be
    // read once it may be written again.)
    if (bSystemRefuses) {
        m_faults->setFault(TSqliteFaults::None);
        cfgdb::setSystemWriteAnswer(0);
        m_w->updateHistory();
    }
    if (!(path == TPath::Comment && cause == TCause::Locked))
        QCOMPARE(m_w->historyModel()->rowCount(), cause == TCause::DamagedHeader ? 0 : 2);
}

QTEST_MAIN(TestStoreRefusals)
#include "tst_storerefusals.moc"
