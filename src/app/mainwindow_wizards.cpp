// The main window's wizard command: a new configuration from the resources
// to be metered, generated into its tables by the table wizard; and the
// table wizard reopening a configuration that has a scheme code.
#include "mainwindow.h"

#include "images/globals.h"
#include "dialogs/qselectdialog.h"
#include "widgets/uiservice.h"
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
#include "wizards/qmastertable.h"
#include "wizards/qmastertablev741.h"
#include "wizards/qmasterv741.h"

#include <memory>

void MainWindow::on_btnMaster_clicked()
{
    g_sIdCfg = QStringLiteral("-1");
    clearVelorConfig();
    QSelectDialog chooser({typeDev741, typeDev742New}, this);
    if (ui::exec(&chooser) != QDialog::Accepted)
        return;
    g_iDevType = chooser.iTypeDev;
    std::unique_ptr<QMasterBase> wizard;
    if (g_iDevType == typeDev741)
        wizard = std::make_unique<QMasterV741>();
    else
        wizard = std::make_unique<QMaster>();
    presetMasterOptions(*wizard);
    if (ui::exec(wizard.get()) != QDialog::Accepted)
        return;
    ui::information(this, tr("Information"),
                    QStringLiteral("<font face=\"Courier new\" size=5>") +
                        tr("A device configuration is prepared according with marked resources.\n"
                           "Input primary devices parameters and save the configuration.") +
                        QStringLiteral("</font>"));

    std::unique_ptr<QMasterTableBase> tables;
    if (g_iDevType == typeDev741)
        tables = std::make_unique<QMasterTableV741>();
    else
        tables = std::make_unique<QMasterTable>();
    connect(tables.get(), &QMasterTableBase::sigInfo, this, &MainWindow::showInfo);
    connect(tables.get(), &QMasterTableBase::sigError, this, &MainWindow::showError);
    connect(tables.get(), &QMasterTableBase::sigErrorDetail, this, &MainWindow::logDatabaseDetail);
    connect(tables.get(), &QMasterTableBase::sigSystemDetail, this, &MainWindow::logSystemDetail);
    copyMasterResults(*wizard, *tables);
    if (!tables->fillFromMaster(QStringList(wizard->listCodes)))
        return; // the wizard said why; nothing was written
    if (ui::exec(tables.get()) != QDialog::Accepted)
        return;
    updateHistory();
    slotShowNewCfgInTable();
}

void MainWindow::openTableWizard(TOpenedFrom from)
{
    // Only a configuration from the history gets the main window as parent.
    QWidget *parent = from == TOpenedFrom::History ? this : nullptr;
    std::unique_ptr<QMasterTableBase> tables;
    quint32 iNumScheme = 0;
    if (g_iDevType == typeDev741) {
        tables = std::make_unique<QMasterTableV741>(parent);
        iNumScheme = g_cfg741.iNumScheme;
    } else {
        tables = std::make_unique<QMasterTable>(parent);
        iNumScheme = g_cfg742New.iNumScheme;
    }
    connect(tables.get(), &QMasterTableBase::sigInfo, this, &MainWindow::showInfo);
    connect(tables.get(), &QMasterTableBase::sigError, this, &MainWindow::showError);
    connect(tables.get(), &QMasterTableBase::sigErrorDetail, this, &MainWindow::logDatabaseDetail);
    connect(tables.get(), &QMasterTableBase::sigSystemDetail, this, &MainWindow::logSystemDetail);
    tables->setOptionsFromImage();
    if (!tables->fillFromImage(iNumScheme))
        return; // the wizard said why; the record keeps the configuration
    if (ui::exec(tables.get()) != QDialog::Accepted)
        return;
    updateHistory();
    // A history row was stored over itself; anything else is the newest row.
    if (from == TOpenedFrom::History)
        slotSetRowTableView();
    else
        slotShowNewCfgInTable();
}
