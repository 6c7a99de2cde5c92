// The main window's openers: a history row, a new configuration through the
// device-type chooser and a loaded "*.dat" file, each in the editor of its
// model over the right image; after the editor stores, the history shows it.
#include "app/mainwindow.h"
#include "editors/qmanualconfigbase.h"
#include "images/globals.h"
#include "dialogs/qselectdialog.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/cfgfile.h"
#include "store/programdir.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "store/historymodel.h"
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Each test runs with a temporary directory as both the program directory and the working
// directory; cleanup restores both.
class TestMainWindowOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void historyRow_data();
    void historyRow();
    void schemeCodeAsksForTheTableType_data();
    void schemeCodeAsksForTheTableType();
    void newConfiguration_data();
    void newConfiguration();
    void chooserDeclined();
    void loadedFile_data();
    void loadedFile();
    void chooserOffers();

private:
    // The window gets "restart" and "1" after the program name, and the prompts raised during
    // construction are cleared.
    std::unique_ptr<MainWindow> makeWindow();
    /// Stores configurations of the given models (comment = their index).
    QList<int> storeRows(const QList<int> &models, quint32 iNumScheme = 0);
    void doubleClickRow(MainWindow *w, int iRow);
    QManualConfigBase *editorOf(MainWindow *w) { return w->findChild<QManualConfigBase *>(); }
    QString statusText(MainWindow *w) { return w->findChild<QLabel *>("labStatus")->text(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QScriptedUi> m_ui;
    QString m_sOldCwd;
};

void TestMainWindowOpen::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_sOldCwd = QDir::currentPath();
    // The override sends programdir::file, and so db.sl3, into the temporary directory. cleanup
    // undoes it with an empty string and restores the working directory before the directory is
    // removed.
    programdir::setOverride(m_dir->path());
    QDir::setCurrent(m_dir->path());
    g_bRestart = false;
    m_ui.reset(new QScriptedUi);
}

void TestMainWindowOpen::cleanup()
{
    m_ui.reset();
    QDir::setCurrent(m_sOldCwd);
    programdir::setOverride(QString());
    m_dir.reset();
}

std::unique_ptr<MainWindow> TestMainWindowOpen::makeWindow()
{
    auto w = std::make_unique<MainWindow>(QStringList{"velorconfigurator", "restart", "1"});
    m_ui->asked.clear();
    return w;
}

// Each row clears the records first, then writes its index as the comment of all four records, so
// row 0 reads "0" whatever its model. The scheme code is set on the 741 and 742New records only.
// The ids come back in store order.
QList<int> TestMainWindowOpen::storeRows(const QList<int> &models, quint32 iNumScheme)
{
    QList<int> ids;
    cfgdb::open(programdir::file(QStringLiteral("db.sl3")));
    for (int i = 0; i < models.size(); ++i) {
        clearVelorConfig();
        g_cfg741.sComment = g_cfg742New.sComment = g_cfg742Old.sComment = g_cfg743.sComment =
            QString::number(i);
        g_cfg741.iNumScheme = g_cfg742New.iNumScheme = iNumScheme;
        g_cfg741.iTypeDev = typeDev741;
        g_cfg742New.iTypeDev = typeDev742New;
        ids << cfgdb::storeCfg(models.at(i), QStringLiteral("-1")).iId;
    }
    cfgdb::close();
    return ids;
}

void TestMainWindowOpen::doubleClickRow(MainWindow *w, int iRow)
{
    auto *view = w->findChild<QTableView *>("tableView");
    // The slot is called by name through invokeMethod on the selected row's index. QVERIFY fails
    // if no slot of that name matches.
    view->selectRow(iRow);
    QVERIFY(
        QMetaObject::invokeMethod(w, "on_tableView_doubleClicked", Q_ARG(QModelIndex, view->currentIndex())));
}

void TestMainWindowOpen::historyRow_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("column"); // the history's sort column
    QTest::addColumn<int>("order");
    const struct {
        const char *sName;
        int iModel;
    } models[] = {{"741", typeDev741}, {"742New", typeDev742New}, {"742Old", typeDev742Old}, {"743", typeDev743}};
    // The store gives the row today's date and the new comment: sorted by
    // either, the row moves.
    const struct {
        const char *sName;
        int iColumn;
        Qt::SortOrder order;
    } orders[] = {{"by id", 0, Qt::AscendingOrder},
                  {"by date, oldest first", 3, Qt::AscendingOrder},
                  {"by date, newest first", 3, Qt::DescendingOrder},
                  {"by comment", 4, Qt::AscendingOrder}};
    // Four models times four orders give sixteen rows, named for example "741, by id".
    for (const auto &m : models)
        for (const auto &o : orders)
            QTest::addRow("%s, %s", m.sName, o.sName) << m.iModel << o.iColumn << int(o.order);
}

void TestMainWindowOpen::historyRow()
{
    QFETCH(int, model);
    QFETCH(int, column);
    QFETCH(int, order);
    // The row under test sits in the middle with index 1, so its comment is "1".
    const QList<int> ids = storeRows({typeDev741, model, typeDev742New});
    {
        // Dates of days gone by, in the order of the rows.
        cfgdb::open(programdir::file(QStringLiteral("db.sl3")));
        QSqlQuery q;
        // The id goes into the day, so id 2 gets '02.01.2020 10:00:00'. Every stored date is then
        // older than the date a new store writes.
        QVERIFY(q.exec(QStringLiteral("UPDATE devices SET date = printf('%02d.01.2020 10:00:00', id)")));
        cfgdb::close();
    }
    auto w = makeWindow();
    auto *view = w->findChild<QTableView *>("tableView");
    view->sortByColumn(column, Qt::SortOrder(order));
    // The row is looked up by id, because the sort just applied decides where it sits.
    const int iRow = w->historyModel()->rowOfId(ids.at(1));
    doubleClickRow(w.get(), iRow);
    QManualConfigBase *e = editorOf(w.get());
    QVERIFY(e && e->isVisible());
    QCOMPARE(e->modelLayout().iDevType, model);
    QCOMPARE(e->windowModality(), Qt::WindowModal);
    QCOMPARE(g_sIdCfg, QString::number(ids.at(1)));
    QCOMPARE(e->findChild<QLineEdit *>("leComment")->text(), QString("1"));
    QCOMPARE(w->manualEditor(model), e);

    // Stored: the history is refreshed and the configuration that was
    // double-clicked is selected again, wherever the store moved its row.
    view->selectRow(iRow == 2 ? 0 : 2);
    e->findChild<QLineEdit *>("leComment")->setText("changed");
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(w->historyModel()->rowCount(), 3);
    QCOMPARE(w->selectedId(), ids.at(1));
    QCOMPARE(w->historyModel()->index(view->currentIndex().row(), 4).data().toString(), QString("changed"));
    // With dates ascending the row goes from 1 to 2, and descending from 1 to 0. By comment,
    // "changed" sorts after "0" and "2", so the row goes from 1 to 2. Only the sort by id keeps it
    // in place.
    if (column != 0)
        QVERIFY(view->currentIndex().row() != iRow); // it did move
}

void TestMainWindowOpen::schemeCodeAsksForTheTableType_data()
{
    QTest::addColumn<int>("answer"); // button index: 0 Cancel, 1 Master, 2 Manual configuration
    QTest::addColumn<bool>("opens");
    QTest::newRow("Cancel") << 0 << false;
    QTest::newRow("Master") << 1 << false;
    QTest::newRow("Manual configuration") << 2 << true;
    QTest::newRow("closed") << -1 << false;
}

void TestMainWindowOpen::schemeCodeAsksForTheTableType()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    // One 742New row with scheme code 0x11, for which the double-click asks for the table type
    // before anything opens.
    const QList<int> ids = storeRows({typeDev742New}, 0x11);
    auto w = makeWindow();
    m_ui->answerChoice(answer);
    doubleClickRow(w.get(), 0);
    QCOMPARE(m_ui->asked.first().kind, QScriptedUi::Choice);
    QCOMPARE(m_ui->asked.first().sTitle, QString("Table type"));
    QCOMPARE(m_ui->asked.first().sText, QString("Choose a table type in which will opened configuration"));
    QCOMPARE(m_ui->asked.first().options, (QStringList{"Cancel", "Master", "Manual configuration"}));
    QCOMPARE(editorOf(w.get()) != nullptr, opens);
    // Whatever the answer, the record and the id hold the row.
    QCOMPARE(g_sIdCfg, QString::number(ids.at(0)));
    QCOMPARE(g_cfg742New.sComment, QString("0"));
    // "Master" runs the table wizard of the model instead of an editor.
    QCOMPARE(m_ui->countOf(QScriptedUi::Dialog), answer == 1 ? 1 : 0);
    if (answer == 1)
        QCOMPARE(m_ui->asked.last().sText, QString("QMasterTable"));
}

void TestMainWindowOpen::newConfiguration_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("flowmeters");
    // The chooser's entry index is not the model order: 742Old is entry 1 and 742New entry 2, as
    // the offered list below shows.
    QTest::newRow("741") << 0 << int(typeDev741) << 5;
    QTest::newRow("742New") << 2 << int(typeDev742New) << 6;
    QTest::newRow("742Old") << 1 << int(typeDev742Old) << 6;
    QTest::newRow("743") << 3 << int(typeDev743) << 6;
}

void TestMainWindowOpen::newConfiguration()
{
    QFETCH(int, entry);
    QFETCH(int, model);
    QFETCH(int, flowmeters);
    // Two rows are stored first, so the new configuration becomes the third row, at index 2.
    storeRows({typeDev741, typeDev741});
    auto w = makeWindow();
    // The id is set to "5" beforehand, so finding "-1" afterwards shows the new form reset it.
    g_sIdCfg = "5";
    QStringList offered;
    // The hook records every entry of the chooser, selects the row's entry, accepts, and returns
    // the dialog's result as the answer.
    m_ui->onDialog([&](QDialog *d) {
        auto *cb = d->findChild<QComboBox *>("cbDevType");
        for (int i = 0; i < cb->count(); ++i)
            offered << cb->itemText(i);
        cb->setCurrentIndex(entry);
        d->findChild<QPushButton *>("pbAccept")->click();
        return d->result();
    });
    w->findChild<QPushButton *>("btnNewCfg")->click();
    QCOMPARE(offered, (QStringList{"Velor-741", "Velor-742 old rules", "Velor-742 new rules", "Velor-743"}));
    QManualConfigBase *e = editorOf(w.get());
    QVERIFY(e);
    QCOMPARE(e->modelLayout().iDevType, model);
    QCOMPARE(g_iDevType, model);
    QCOMPARE(g_sIdCfg, QString("-1"));
    // The image's first two bytes hold the model number; byte 0x35 holds 5 for the 741 and 6 for
    // the other models.
    QCOMPARE(int(*reinterpret_cast<const quint16 *>(imageBytes(model).pData)), model);
    QCOMPARE(int(imageBytes(model).pData[0x35]), flowmeters); // iMaxFlowmeters
    QVERIFY(!g_bKeepRowHeight);
    QVERIFY(statusText(w.get()).endsWith("Form for new configuration opened"));

    // Stored: a new row, shown on the history page and selected.
    w->findChild<QTabWidget *>("tab")->setCurrentIndex(0);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(w->historyModel()->rowCount(), 3);
    QCOMPARE(w->findChild<QTabWidget *>("tab")->currentIndex(), 1);
    QCOMPARE(w->findChild<QTableView *>("tableView")->currentIndex().row(), 2);
}

void TestMainWindowOpen::chooserDeclined()
{
    auto w = makeWindow();
    g_sIdCfg = "5";
    // Declining opens no editor and leaves the id at "5".
    m_ui->onDialog([](QDialog *d) {
        d->findChild<QPushButton *>("pbDecline")->click();
        return d->result();
    });
    w->findChild<QPushButton *>("btnNewCfg")->click();
    QVERIFY(!editorOf(w.get()));
    QCOMPARE(g_sIdCfg, QString("5"));
}

void TestMainWindowOpen::loadedFile_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("741") << int(typeDev741);
    QTest::newRow("742New") << int(typeDev742New);
    QTest::newRow("742Old") << int(typeDev742Old);
    QTest::newRow("743") << int(typeDev743);
}

void TestMainWindowOpen::loadedFile()
{
    QFETCH(int, model);
    clearVelorConfig();
    g_cfg742New.iTypeDev = typeDev742New;
    // The number is written at byte offset 5 of the chosen model's image before that image is
    // saved to the file.
    memcpy(imageBytes(model).pData + 5, "87654321", 8); // sHardwareNumber
    const QString sPath = QDir(m_dir->path()).filePath("cfg.dat");
    QVERIFY(saveCfgFile(sPath, model).ok());
    storeRows({typeDev741});
    auto w = makeWindow();
    // The records are cleared again after the window is made, so the number the editor shows can
    // only come from the file.
    clearVelorConfig();
    m_ui->answerFile(sPath);
    w->findChild<QPushButton *>("pbLoadCfg")->click();
    QManualConfigBase *e = editorOf(w.get());
    QVERIFY(e);
    QCOMPARE(e->modelLayout().iDevType, model);
    QCOMPARE(e->findChild<QLineEdit *>("leHardwareNumber")->text(), QString("87654321"));
    QVERIFY(statusText(w.get()).contains("loaded successfull"));
    // A file becomes a new row when its editor stores it, and that row is shown.
    w->findChild<QTableView *>("tableView")->selectRow(0);
    QCOMPARE(int(e->on_actionAccept_triggered()), 0);
    QCOMPARE(w->historyModel()->rowCount(), 2);
    QCOMPARE(w->findChild<QTableView *>("tableView")->currentIndex().row(), 1);
}

void TestMainWindowOpen::chooserOffers()
{
    g_sIdCfg = "7";
    // The chooser is handed three types, but 742Tu2010 gives no entry, so index 1 is 742New.
    // Accepting also sets the id from "7" to "-1".
    QSelectDialog d({typeDev741, typeDev742Tu2010, typeDev742New}, nullptr);
    QCOMPARE(d.windowTitle(), QString("Deice type"));
    auto *cb = d.findChild<QComboBox *>("cbDevType");
    QCOMPARE(cb->count(), 2); // 7422 is no entry
    d.setDevTypeIndex(1);
    d.findChild<QPushButton *>("pbAccept")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.iTypeDev, int(typeDev742New));
    QCOMPARE(g_sIdCfg, QString("-1"));
}

QTEST_MAIN(TestMainWindowOpen)
#include "tst_mainwindow_open.moc"
