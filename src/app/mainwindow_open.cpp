// Opening configurations: a history row, a new configuration of a chosen
// model, a loaded "*.dat" file (and, through openCfg, a device read), each
// in the editor of its model, or in the table wizard when the configuration
// has a scheme code and the user chooses it.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "images/globals.h"
#include "dialogs/qselectdialog.h"
#include "widgets/uiservice.h"

#include <QGuiApplication>
#include <QScreen>

void MainWindow::on_tableView_doubleClicked(QModelIndex)
{
    clearVelorConfig();
    iRowToSelect = ui->tableView->currentIndex().row();
    const int id = selectedId();
    if (loadCfg(id) != 0)
        return; // the status line says why
    g_sIdCfg = QString::number(id);
    openCfg(TOpenedFrom::History);
}

void MainWindow::on_btnNewCfg_clicked()
{
    clearVelorConfig();
    g_bKeepRowHeight = false;
    const auto limits = [](auto &img, quint8 iFlow, quint8 iTerm, quint8 iPress) {
        img.iMaxFlowmeters = iFlow;
        img.iMaxTermometers = iTerm;
        img.iMaxPressuremeters = iPress;
    };
    limits(g_cfg741, 5, 4, 4);
    limits(g_cfg742Old, 6, 6, 6);
    limits(g_cfg742New, 6, 6, 6);
    limits(g_cfg743, 6, 6, 6);
    QSelectDialog chooser({typeDev741, typeDev742Old, typeDev742New, typeDev743}, this);
    chooser.setDevTypeIndex(0);
    if (ui::exec(&chooser) != QDialog::Accepted)
        return;
    g_iDevType = chooser.iTypeDev;
    const TImageBytes image = imageBytes(g_iDevType);
    if (image.isValid()) {
        const quint16 iType = quint16(g_iDevType);
        memcpy(image.pData, &iType, sizeof(iType)); // iTypeDev leads every image
    }
    if (openManualEditor(TOpenedFrom::NewConfiguration))
        showInfo(tr("Form for new configuration opened"));
}

bool MainWindow::openCfg(TOpenedFrom from)
{
    quint32 iNumScheme = 0;
    switch (g_iDevType) {
    case typeDev741:
        iNumScheme = g_cfg741.iNumScheme;
        break;
    case typeDev742New:
        iNumScheme = g_cfg742New.iNumScheme;
        break;
    default:
        break;
    }
    if (iNumScheme != 0) {
        const int iChoice =
            QUiService::instance()->choice(this, QMessageBox::Question, tr("Table type"),
                                           tr("Choose a table type in which will opened configuration"),
                                           {tr("Cancel"), tr("Master"), tr("Manual configuration")});
        if (iChoice != 1 && iChoice != 2)
            return false;
        if (iChoice == 1) {
            openTableWizard(from);
            return true;
        }
    }
    openManualEditor(from);
    return true;
}

QManualConfigBase *MainWindow::manualEditor(int iDevType) const
{
    switch (iDevType) {
    case typeDev741:
        return pManualConfig741;
    case typeDev742New:
        return pManualConfig742New;
    case typeDev742Old:
        return pManualConfig742Old;
    case typeDev743:
        return pManualConfig743;
    default:
        return nullptr;
    }
}

QManualConfigBase *MainWindow::openManualEditor(TOpenedFrom from)
{
    QPointer<QManualConfigBase> *pSlot = nullptr;
    QManualConfigBase *editor = nullptr;
    switch (g_iDevType) {
    case typeDev741:
        pSlot = &pManualConfig741;
        break;
    case typeDev742New:
        pSlot = &pManualConfig742New;
        break;
    case typeDev742Old:
        pSlot = &pManualConfig742Old;
        break;
    case typeDev743:
        pSlot = &pManualConfig743;
        break;
    default:
        showInfo(tr("There is no editor for configurations of this device type yet"));
        return nullptr;
    }
    // A closed editor only hides; the one it replaces goes now.
    if (*pSlot && !(*pSlot)->isVisible())
        (*pSlot)->deleteLater();
    switch (g_iDevType) {
    case typeDev741:
        editor = new QManualConfig741(this);
        break;
    case typeDev742Old:
        editor = new QManualConfig742Old(this);
        break;
    case typeDev743:
        editor = new QManualConfig743(this);
        break;
    default:
        editor = new QManualConfig742New(this);
        break;
    }
    *pSlot = editor;
    connect(editor, &QManualConfigBase::sigAccept, this, &MainWindow::updateHistory);
    // A history row is stored over itself and stays selected; a new
    // configuration, a loaded file, a device read and a converted
    // configuration are stored as a new row, and the newest is shown.
    if (from == TOpenedFrom::History)
        connect(editor, &QManualConfigBase::sigAccept, this, &MainWindow::slotSetRowTableView);
    else
        connect(editor, &QManualConfigBase::sigAccept, this, &MainWindow::slotShowNewCfgInTable);
    connect(editor, &QManualConfigBase::sigInfo, this, &MainWindow::showInfo);
    connect(editor, &QManualConfigBase::sigError, this, &MainWindow::showError);
    connect(editor, &QManualConfigBase::sigErrorDetail, this, &MainWindow::logDatabaseDetail);
    connect(editor, &QManualConfigBase::sigSystemDetail, this, &MainWindow::logSystemDetail);
    editor->loadCfgToForm();
    editor->show();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        if (editor->frameGeometry().width() > screen->availableGeometry().width())
            editor->showMaximized();
    return editor;
}
