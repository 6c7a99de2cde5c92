// Opens a resource wizard on one of its pages so that its layout can be
// looked at.
//
//   wizardharness [741|7421] [--page device|request|heating|hws] [--variant N] [--grab FILE.png]
//
// The wizard starts with the options the main window presets. --variant
// chooses the device variant (0, 1, 2 in the order of the form) on the way
// to a later page; --grab saves a picture of the window and quits instead
// of running the window.
#include "wizards/masterhandover.h"
#include "wizards/qmaster.h"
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
    parser.addOption(page);
    parser.addOption(variant);
    parser.addOption(grab);
    parser.process(app);

    std::unique_ptr<QMasterBase> wizard;
    if (parser.positionalArguments().value(0, "7421") == QLatin1String("741"))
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
