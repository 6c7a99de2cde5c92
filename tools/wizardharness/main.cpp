// Opens a resource wizard on one of its pages, or a table wizard generated
// from resource codes, so that its layout can be looked at.
//
//   wizardharness [741|7421] [--page device|request|heating|hws] [--variant N] [--grab FILE.png]
//   wizardharness [741|7421] --tables H1,G8,P [--catalogues DIR] [--size WxH] [--grab FILE.png]
//
// The wizards start with the options the main window presets. --variant
// chooses the device variant (0, 1, 2 in the order of the form) on the way
// to a later page; --tables fills a table wizard with the variant's input
// counts from the codes, after loading the primary-device catalogues of
// DIR/cfg (default: the sample catalogues in resources/cfg of the sources); --grab saves a picture of the
// window and quits instead of running the window.
#include "images/globals.h"
#include "store/catalogues.h"
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
#include "wizards/qmastertable.h"
#include "wizards/qmastertablev741.h"
#include "wizards/qmasterv741.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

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
    parser.addOption(page);
    parser.addOption(variant);
    parser.addOption(grab);
    parser.addOption(tables);
    parser.addOption(catalogues);
    parser.addOption(size);
    parser.process(app);
    const bool b741 = parser.positionalArguments().value(0, "7421") == QLatin1String("741");

    if (parser.isSet(tables)) {
        clearVelorConfig();
        g_iDevType = b741 ? typeDev741 : typeDev742New;
        g_systColor = QColor(170, 220, 255);
        readPrimaryDevices(parser.value(catalogues));
        std::unique_ptr<QMasterBase> res;
        std::unique_ptr<QMasterTableBase> wizard;
        if (b741) {
            res = std::make_unique<QMasterV741>();
            wizard = std::make_unique<QMasterTableV741>();
        } else {
            res = std::make_unique<QMaster>();
            wizard = std::make_unique<QMasterTable>();
        }
        presetMasterOptions(*res);
        copyMasterResults(*res, *wizard);
        wizard->iMaxFlowmeters = b741 ? 5 : 6;
        wizard->iMaxTermometers = b741 ? 4 : 6;
        wizard->iMaxPressuremeters = b741 ? 4 : 6;
        if (!wizard->fillFromMaster(parser.value(tables).split(QLatin1Char(','))))
            return 1;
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
