// The main window reopens a configuration with a scheme code in the table
// wizard when "Master" is chosen: from the history (the main window its
// parent, the row stored over itself and selected again) and from a "*.dat"
// file (no parent, a new row, the newest selected); a wizard left without
// OK refreshes nothing.
#include "app/mainwindow.h"
#include "images/globals.h"
#include "mastertablefixture.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/cfgfile.h"
#include "store/programdir.h"
#include "tempprogramdir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "store/historymodel.h"
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {

/// What the wizard looked like when the main window ran it.
struct TSeen {
    QString sClass;
    QObject *parent = nullptr;
    QString sIdCfg;
    QString sVolumes;
    QString sComment;
};

/// A handler for the wizard's run: notes what it saw, then OK with the
/// comment `sComment`, or Cancel answered Yes when `sComment` is empty.
std::function<int(QDialog *)> runWizard(QScriptedUi *ui, TSeen *seen, const QString &sComment)
{
    return [=](QDialog *d) {
        seen->sClass = d->metaObject()->className();
        seen->parent = d->parent();
        seen->sIdCfg = g_sIdCfg;
        const auto *vol = d->findChild<QTableWidget *>("tableVolumes");
        for (int r = 0; r < vol->rowCount(); ++r)
            seen->sVolumes += vol->verticalHeaderItem(r)->text();
        seen->sComment = d->findChild<QLineEdit *>("leComment")->text();
        if (sComment.isEmpty()) {
            ui->answerMessage(QMessageBox::Yes);
            d->findChild<QPushButton *>("pbCancel")->click();
        } else {
            d->findChild<QLineEdit *>("leComment")->setText(sComment);
            d->findChild<QPushButton *>("pbOk")->click();
        }
        return d->result();
    };
}

} // namespace

class TestMainWindowTableWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fromHistory_data();
    void fromHistory();
    void leftWithoutOk();
    void fromFile();

private:
    /// Stores a plain 741 row, a wizard-made configuration of `iModel` made
    /// from "H1" and "P" with the comment "made", and another plain row.
    void storeRows(int iModel);
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = std::make_unique<MainWindow>(QStringList{"velorconfigurator", "restart", "1"});
        m_ui->asked.clear();
        return w;
    }
    void doubleClickRow(MainWindow *w, int iRow)
    {
        auto *view = w->findChild<QTableView *>("tableView");
        view->selectRow(iRow);
        QVERIFY(QMetaObject::invokeMethod(w, "on_tableView_doubleClicked",
                                          Q_ARG(QModelIndex, view->currentIndex())));
    }
    QString comment(MainWindow *w, int iRow) { return w->historyModel()->index(iRow, 4).data().toString(); }

    std::unique_ptr<TTempProgramDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
};

void TestMainWindowTableWizard::init()
{
    m_dir.reset(new TTempProgramDir);
    g_bRestart = false;
    m_ui.reset(new QScriptedUi);
}

void TestMainWindowTableWizard::cleanup()
{
    m_ui.reset();
    m_dir.reset();
}

void TestMainWindowTableWizard::storeRows(int iModel)
{
    QVERIFY(cfgdb::open(programdir::file("db.sl3")).bOk);
    clearVelorConfig();
    QVERIFY(cfgdb::storeCfg(typeDev741, "-1").bOk);
    g_sIdCfg = "-1";
    auto w = fixture::tableWizard(iModel, "QM");
    QVERIFY(w->fillFromMaster({"H1", "P"}));
    w->findChild<QLineEdit *>("leComment")->setText("made");
    w->findChild<QPushButton *>("pbOk")->click();
    QCOMPARE(w->result(), int(QDialog::Accepted));
    clearVelorConfig();
    QVERIFY(cfgdb::storeCfg(typeDev741, "-1").bOk);
    cfgdb::close();
}

void TestMainWindowTableWizard::fromHistory_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("wizard");
    QTest::addColumn<bool>("byDate"); // the history sorted by date: the store moves the row
    QTest::newRow("741") << int(typeDev741) << "QMasterTableV741" << false;
    QTest::newRow("742 New Rules") << int(typeDev742New) << "QMasterTable" << false;
    QTest::newRow("741, by date") << int(typeDev741) << "QMasterTableV741" << true;
    QTest::newRow("742 New Rules, by date") << int(typeDev742New) << "QMasterTable" << true;
}

void TestMainWindowTableWizard::fromHistory()
{
    QFETCH(int, model);
    QFETCH(QString, wizard);
    QFETCH(bool, byDate);
    storeRows(model);
    {
        // Dates of days gone by, in the order of the rows.
        QVERIFY(cfgdb::open(programdir::file("db.sl3")).bOk);
        QSqlQuery q;
        QVERIFY(q.exec("UPDATE devices SET date = printf('%02d.01.2020 10:00:00', id)"));
        cfgdb::close();
    }
    auto w = makeWindow();
    if (byDate)
        w->findChild<QTableView *>("tableView")->sortByColumn(3, Qt::AscendingOrder);
    const int id = w->historyModel()->index(1, 0).data().toInt();
    TSeen seen;
    m_ui->answerChoice(1); // "Master"
    m_ui->onDialog(runWizard(m_ui.get(), &seen, "edited"));
    doubleClickRow(w.get(), 1);
    QCOMPARE(m_ui->asked.first().sTitle, QString("Table type"));
    QCOMPARE(seen.sClass, wizard);
    QCOMPARE(seen.parent, w.get());
    QCOMPARE(seen.sIdCfg, QString::number(id));
    QCOMPARE(seen.sVolumes, QString("V1V2V3"));
    QCOMPARE(seen.sComment, QString("made"));
    // Stored over its own row, which the history shows selected, wherever
    // the store moved it (today's date is the newest).
    QCOMPARE(w->historyModel()->rowCount(), 3);
    const int iRow = byDate ? 2 : 1;
    QCOMPARE(comment(w.get(), iRow), QString("edited"));
    QCOMPARE(w->findChild<QTableView *>("tableView")->currentIndex().row(), iRow);
    QCOMPARE(w->selectedId(), id);
    QVERIFY(w->findChild<QLabel *>("labStatus")
                ->text()
                .contains("Device configuration data has been saved into coef table"));
}

void TestMainWindowTableWizard::leftWithoutOk()
{
    storeRows(typeDev742New);
    auto w = makeWindow();
    TSeen seen;
    m_ui->answerChoice(1);
    m_ui->onDialog(runWizard(m_ui.get(), &seen, QString()));
    doubleClickRow(w.get(), 1);
    QCOMPARE(seen.sClass, QString("QMasterTable"));
    QCOMPARE(w->historyModel()->rowCount(), 3);
    QCOMPARE(comment(w.get(), 1), QString("made"));
    // The record holds the stored configuration as it was loaded.
    QCOMPARE(g_cfg742New.sComment, QString("made"));
}

void TestMainWindowTableWizard::fromFile()
{
    storeRows(typeDev742New);
    QVERIFY(cfgdb::open(programdir::file("db.sl3")).bOk);
    QVERIFY(cfgdb::loadCfg(2).bOk); // the wizard-made configuration
    cfgdb::close();
    const QString sPath = QDir::current().filePath("made.dat");
    QVERIFY(saveCfgFile(sPath, typeDev742New).ok());

    auto w = makeWindow();
    w->findChild<QTabWidget *>("tab")->setCurrentIndex(0);
    g_sIdCfg = "2";
    TSeen seen;
    m_ui->answerFile(sPath);
    m_ui->answerChoice(1);
    m_ui->onDialog(runWizard(m_ui.get(), &seen, "from file"));
    w->findChild<QPushButton *>("pbLoadCfg")->click();
    QCOMPARE(seen.sClass, QString("QMasterTable"));
    QCOMPARE(seen.parent, nullptr);
    QCOMPARE(seen.sIdCfg, QString("-1"));
    QCOMPARE(seen.sVolumes, QString("V1V2V3"));
    // A file is stored as a new row, the newest, shown on the history page.
    QCOMPARE(w->historyModel()->rowCount(), 4);
    QCOMPARE(comment(w.get(), 3), QString("from file"));
    QCOMPARE(comment(w.get(), 1), QString("made"));
    QCOMPARE(w->findChild<QTableView *>("tableView")->currentIndex().row(), 3);
    QCOMPARE(w->findChild<QTabWidget *>("tab")->currentIndex(), 1);
}

QTEST_MAIN(TestMainWindowTableWizard)
#include "tst_mainwindow_tablewizard.moc"
