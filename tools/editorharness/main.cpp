// Opens a manual editor so that its layout can be looked at.
//
//   editorharness [741|742|7421|743] [--rows N] [--sample] [--scheme HEX] [--layout 0|1]
//                 [--size WxH] [--tab N] [--grab FILE.png]
//
// --rows adds N rows to every parameter table of a cleared image; --sample
// loads a sample boiler-room configuration instead (for the 743 the rich
// configuration of its editor tests, tests/editors/fixture743.h); --scheme gives it a
// scheme code (167: heating on scheme 1, hot water on 6, electricity on 7),
// whose pictures the common page shows; --layout picks the
// big- or small-monitor arrangement; --size resizes the window (as on a
// 1366x768 screen); --tab shows page N of the main tab widget; --grab saves a
// picture of the window and quits instead of running it.
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "images/derived.h"
#include "images/globals.h"
#include "samplecfg.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("model", "741, 742 (Old rules), 7421 (742 under New Rules) or 743",
                                 "[model]");
    QCommandLineOption rows("rows", "Rows added to every parameter table.", "N", "0");
    QCommandLineOption sampleCfg("sample", "Load a sample configuration.");
    QCommandLineOption layout("layout", "Layout mode: 0 big monitor, 1 small monitor.", "MODE");
    QCommandLineOption size("size", "Window size.", "WxH");
    QCommandLineOption tab("tab", "Page of the main tab widget.", "N");
    QCommandLineOption grab("grab", "Save a picture of the window and quit.", "FILE");
    QCommandLineOption schemeCode("scheme", "Scheme code of the sample, hexadecimal.", "HEX");
    parser.addOptions({rows, sampleCfg, schemeCode, layout, size, tab, grab});
    parser.process(app);

    const QString sGrab = QFileInfo(parser.value(grab)).absoluteFilePath();
    // The layout mode lives in cfg/ui.ini of the current directory: a scratch one here.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    g_pCodecName = "Windows-1251";
    g_iMaxCommentLen = 30;
    g_systColor = QColor(74, 212, 9);
    clearVelorConfig();
    const int iModel = parser.positionalArguments().value(0, "7421").toInt();
    g_iDevType = (iModel == typeDev741 || iModel == typeDev742Old || iModel == typeDev743)
                     ? iModel
                     : int(typeDev742New);
    if (parser.isSet(sampleCfg)) {
        samplecfg::load(g_iDevType);
        const quint32 iScheme = parser.value(schemeCode).toUInt(nullptr, 16);
        if (g_iDevType == typeDev741)
            g_cfg741.iNumScheme = iScheme;
        else
            g_cfg742New.iNumScheme = iScheme;
    }
    std::unique_ptr<QManualConfigBase> editor;
    if (g_iDevType == typeDev741)
        editor = std::make_unique<QManualConfig741>();
    else if (g_iDevType == typeDev742Old)
        editor = std::make_unique<QManualConfig742Old>();
    else if (g_iDevType == typeDev743)
        editor = std::make_unique<QManualConfig743>();
    else
        editor = std::make_unique<QManualConfig742New>();
    editor->loadCfgToForm();
    if (parser.isSet(layout))
        editor->applyLineUp(parser.value(layout).toInt());
    const int nRows = parser.value(rows).toInt();
    for (const char *add : {"pbAddCons", "pbAddTemp", "pbAddPess", "pbAddMass", "pbAddEnerg"})
        for (int i = 0; i < nRows; ++i)
            editor->findChild<QPushButton *>(add)->click();
    if (parser.isSet(tab))
        editor->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(parser.value(tab).toInt());
    if (parser.isSet(size)) {
        const QStringList wh = parser.value(size).split('x');
        editor->resize(wh.value(0).toInt(), wh.value(1).toInt());
    }
    editor->show();
    if (parser.isSet(grab)) {
        QTimer::singleShot(300, [&] {
            editor->grab().save(sGrab);
            app.quit();
        });
    }
    return app.exec();
}
