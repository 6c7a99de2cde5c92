// The main window's wizard command: a new configuration from the resources
// to be metered.
#include "mainwindow.h"

#include "images/globals.h"
#include "uiservice.h"
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
#include "wizards/qmasterv741.h"

#include <memory>

namespace {

/// Asks which calculator the new configuration is for, offering `types`
/// in their order, the first preselected. The chosen type code, or 0 when
/// the user declines.
int chooseDeviceType(QWidget *parent, const QList<int> &types)
{
    struct TEntry {
        int iType;
        const char *sText;
    };
    static const TEntry kEntries[] = {{typeDev741, QT_TRANSLATE_NOOP("MainWindow", "Velor-741")},
                                      {typeDev742New, QT_TRANSLATE_NOOP("MainWindow", "Velor-742 new rules")},
                                      {typeDev742Old, QT_TRANSLATE_NOOP("MainWindow", "Velor-742 old rules")},
                                      {typeDev743, QT_TRANSLATE_NOOP("MainWindow", "Velor-743")}};
    QStringList texts;
    QList<int> offered;
    for (int iType : types)
        for (const TEntry &e : kEntries)
            if (e.iType == iType) {
                texts << MainWindow::tr(e.sText);
                offered << iType;
            }
    bool bOk = false;
    const QString sChosen = QUiService::instance()->getItem(
        parent, MainWindow::tr("Deice type"), MainWindow::tr("Choose a device"), texts, 0, &bOk);
    const int i = texts.indexOf(sChosen);
    if (!bOk || i < 0)
        return 0;
    g_sIdCfg = QStringLiteral("-1");
    return offered[i];
}

} // namespace

void MainWindow::on_btnMaster_clicked()
{
    g_sIdCfg = QStringLiteral("-1");
    clearVelorConfig();
    const int iType = chooseDeviceType(this, {typeDev741, typeDev742New});
    if (iType == 0)
        return;
    g_iDevType = iType;
    std::unique_ptr<QMasterBase> wizard;
    if (iType == typeDev741)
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
