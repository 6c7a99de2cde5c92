// Opens a resource wizard on one of its pages, or a table wizard generated
// from resource codes, so that its layout can be looked at.
//
//   wizardharness [741|7421] [--page device|request|heating|hws] [--variant N] [--grab FILE.png]
//   wizardharness [741|7421] --tables H1,G8,P [--catalogues DIR] [--size WxH] [--grab FILE.png]
//   wizardharness [741|7421] --tables H1,G8,P --reopen [--catalogues DIR] [--size WxH] [--grab FILE.png]
//
// The wizards start with the options the main window presets. --variant
// chooses the device variant (0, 1, 2 in the order of the form) on the way
// to a later page; --tables fills a table wizard with the variant's input
// counts from the codes, after loading the primary-device catalogues of
// DIR/cfg (default: the sample catalogues in resources/cfg of the sources);
// --reopen then chooses a device from the catalogues for every row, stores
// the configuration with OK into a temporary database and shows a table
// wizard reopened on it, as the main window does from the history. --grab
// saves a picture of the window and quits instead of running the window.
#include "images/globals.h"
#include "store/catalogues.h"
#include "store/cfgdatabase.h"
#include "windowcatalogue.h"
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
#include "wizards/qmastertable.h"
#include "wizards/qmastertablev741.h"
#include "wizards/qmasterv741.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace {

/// Chooses entry `iEntry` of the catalogue list of a cell as a user does.
void choose(QTableWidget *tbl, int iRow, int iCol, int iEntry)
{
    emit tbl->cellDoubleClicked(iRow, iCol);
    auto *combo = qobject_cast<QComboBox *>(tbl->cellWidget(iRow, iCol));
    if (!combo || iEntry >= combo->count())
        return;
    combo->setCurrentIndex(iEntry);
    emit combo->activated(iEntry);
}

/// A device from the catalogues for every row that has one, and serial numbers.
void chooseDevices(QWidget *wizard)
{
    auto *vol = wizard->findChild<QTableWidget *>(QStringLiteral("tableVolumes"));
    for (int r = 0; r < vol->rowCount(); ++r) {
        if (!vol->cellWidget(r, 8))
            continue; // Vmin and Vmax rows
        choose(vol, r, 0, 0);
        choose(vol, r, 1, r % 3);
        vol->item(r, 9)->setText(QString::number(210400 + r));
    }
    auto *temp = wizard->findChild<QTableWidget *>(QStringLiteral("tableTemperatures"));
    for (int r = 0; r < temp->rowCount(); ++r) {
        if (!temp->cellWidget(r, 1))
            continue; // cold source, differences
        choose(temp, r, 0, 1 + r % 2);
        temp->item(r, 8)->setText(QString::number(5100 + r));
    }
    auto *press = wizard->findChild<QTableWidget *>(QStringLiteral("tablePressures"));
    for (int r = 0; r < press->rowCount(); ++r) {
        if (!press->cellWidget(r, 1))
            continue;
        choose(press, r, 0, 2 + r % 3);
        press->item(r, 7)->setText(QString::number(7700 + r));
    }
    wizard->findChild<QLineEdit *>(QStringLiteral("leComment"))->setText(QStringLiteral("boiler house 2"));
    wizard->findChild<QLineEdit *>(QStringLiteral("leHardwareNumber"))->setText(QStringLiteral("24051701"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("model", "741 or 7421 (742 under New Rules)", "[model]");
    QCommandLineOption page("page", "device, request, heating or hws.", "PAGE", "device");
    QCommandLineOption variant("variant", "Device variant chosen on the way (0..2).", "N", "0");
    QCommandLineOption grab("grab", "Save a picture of the window and quit.", "FILE");
    QCommandLineOption tables("tables", "Open the table wizard filled from these resource codes.", "CODES");
    QCommandLineOption catalogues("catalogues", "Folder whose cfg/ holds the primary-device catalogues.",
                                  "DIR", QStringLiteral(VELOR_SOURCE_DIR "/resources"));
    QCommandLineOption size("size", "Window size.", "WxH");
    QCommandLineOption reopen("reopen", "Choose devices, store, and show the wizard reopened on it.");
    parser.addOption(page);
    parser.addOption(variant);
    parser.addOption(grab);
    parser.addOption(tables);
    parser.addOption(catalogues);
    parser.addOption(size);
    parser.addOption(reopen);
    parser.process(app);
    const bool b741 = parser.positionalArguments().value(0, "7421") == QLatin1String("741");

    if (parser.isSet(tables)) {
        g_systColor = QColor(170, 220, 255);
        std::unique_ptr<QMasterTableBase> wizard =
            windowcatalogue::sampleTableWizard(b741, parser.value(tables).split(QLatin1Char(',')), parser.value(catalogues));
        if (!wizard)
            return 1;
        QTemporaryDir store;
        if (parser.isSet(reopen)) {
            // The lists are offered while the catalogue files are in the current folder.
            QDir::setCurrent(parser.value(catalogues));
            chooseDevices(wizard.get());
            if (!cfgdb::open(store.filePath(QStringLiteral("db.sl3"))).bOk)
                return 1;
            g_sIdCfg = QStringLiteral("-1");
            wizard->findChild<QPushButton *>(QStringLiteral("pbOk"))->click();
            const cfgdb::TLoadResult loaded = cfgdb::loadCfg(1);
            if (wizard->result() != QDialog::Accepted || !loaded.bOk)
                return 1;
            g_sIdCfg = QStringLiteral("1");
            if (b741)
                wizard = std::make_unique<QMasterTableV741>();
            else
                wizard = std::make_unique<QMasterTable>();
            wizard->setOptionsFromImage();
            if (!wizard->fillFromImage(b741 ? g_cfg741.iNumScheme : g_cfg742New.iNumScheme))
                return 1;
        }
        const QStringList wh = parser.value(size).split(QLatin1Char('x'));
        if (wh.size() == 2) {
            wizard->setWindowState(Qt::WindowNoState);
            wizard->resize(wh[0].toInt(), wh[1].toInt());
        }
        wizard->show();
        if (parser.isSet(grab)) {
            QTimer::singleShot(0, [&] {
                wizard->grab().save(parser.value(grab));
                app.quit();
            });
        }
        return app.exec();
    }

    std::unique_ptr<QMasterBase> wizard;
    if (b741)
        wizard = std::make_unique<QMasterV741>();
    else
        wizard = std::make_unique<QMaster>();
    presetMasterOptions(*wizard);
    wizard->show();

    const QString sPage = parser.value(page);
    auto next = [&] { wizard->findChild<QPushButton *>(QStringLiteral("pbNext"))->click(); };
    if (sPage != QLatin1String("device")) {
        const QList<QRadioButton *> variants =
            wizard->findChild<QWidget *>(QStringLiteral("tabDeviceType"))->findChildren<QRadioButton *>();
        variants.value(parser.value(variant).toInt(), variants.first())->click();
        next();
        if (sPage == QLatin1String("hws"))
            wizard->findChild<QRadioButton *>(QStringLiteral("rbHWS0"))->click();
        if (sPage == QLatin1String("heating") || sPage == QLatin1String("hws"))
            next();
    }
    if (parser.isSet(grab)) {
        QTimer::singleShot(0, [&] {
            wizard->grab().save(parser.value(grab));
            app.quit();
        });
    }
    return app.exec();
}
