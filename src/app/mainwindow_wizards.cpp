// The main window's wizard command: a new configuration from the resources
// to be metered.
#include "mainwindow.h"

#include "images/globals.h"
#include "link/qselectdialog.h"
#include "uiservice.h"
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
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
    const TMasterResults res = masterResults(*wizard);
    // The table wizard, which turns the resources into the configuration's
    // tables, takes these results once it exists; until then the choice is
    // only reported.
    showInfo(tr("Resources chosen: %1").arg(res.listCodes.join(QStringLiteral(", "))));
}
