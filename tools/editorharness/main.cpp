// Opens a manual editor on a cleared image so that its layout can be looked at.
//
//   editorharness [741|7421] [--rows N] [--grab FILE.png]
//
// --rows adds N rows to every parameter table; --grab saves a picture of the
// window and quits instead of running the window.
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "images/globals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPushButton>
#include <QTimer>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("model", "741 or 7421 (742 under New Rules)", "[model]");
    QCommandLineOption rows("rows", "Rows added to every parameter table.", "N", "0");
    QCommandLineOption grab("grab", "Save a picture of the window and quit.", "FILE");
    parser.addOption(rows);
    parser.addOption(grab);
    parser.process(app);

    clearVelorConfig();
    const int iModel = parser.positionalArguments().value(0, "7421").toInt();
    g_iDevType = iModel == typeDev741 ? typeDev741 : typeDev742New;
    std::unique_ptr<QManualConfigBase> editor;
    if (g_iDevType == typeDev741)
        editor = std::make_unique<QManualConfig741>();
    else
        editor = std::make_unique<QManualConfig742New>();
    editor->loadCfgToForm();
    const int nRows = parser.value(rows).toInt();
    for (const char *add : {"pbAddCons", "pbAddTemp", "pbAddPess", "pbAddMass", "pbAddEnerg"})
        for (int i = 0; i < nRows; ++i)
            editor->findChild<QPushButton *>(add)->click();
    editor->show();
    if (parser.isSet(grab)) {
        QTimer::singleShot(0, [&] {
            editor->grab().save(parser.value(grab));
            app.quit();
        });
    }
    return app.exec();
}
