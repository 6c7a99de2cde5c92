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
#include "fixture743.h"
#include "images/derived.h"
#include "images/globals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <cstring>
#include <memory>

namespace {

void put(char *field, int len, const QString &text)
{
    const QByteArray bytes = QTextCodec::codecForName("Windows-1251")->fromUnicode(text);
    memset(field, 0, size_t(len));
    memcpy(field, bytes.constData(), size_t(qMin(len, bytes.size())));
}

/// A boiler room: heating with two flowmeters, thermometers and pressure
/// meters, hot water with its own flowmeter, an electricity meter.
template <typename Cfg> void sample(Cfg &cfg, int model)
{
    auto &img = cfg.image();
    img.iTypeDev = quint16(model);
    cfg.sComment = QString::fromUtf8("Котельная №2");
    memcpy(img.sHardwareNumber, "00012345", 8);
    img.iHeatPeriodDay = 15;
    img.iHeatPeriodMonth = 10;
    img.iColdPeriodDay = 15;
    img.iColdPeriodMonth = 4;
    img.fTColdHeatPeriod = 5;
    img.fTColdColdPeriod = 15;
    img.iReportDay = 25;
    if constexpr (form::THasUnits<std::decay_t<decltype(img)>>::value) {
        img.iUnitsP = unitsKgfSm2;
        img.iUnitsQ = unitsGCal;
    }
    const quint8 stream[] = {0x10, 0x11, 0x30, 0x31, 0x40, 0x41, 0x20, 0x21, 0x50,
                             0xB0, 0x12, 0x32, 0x22, 0x51, 0xB0, 0x63, 0xB0, 0xFF};
    memset(img.systDescription, 0xFF, sizeof(img.systDescription));
    memcpy(img.systDescription, stream, sizeof(stream));
    put(img.systNames[0], kSystNameLen, QString::fromUtf8("Отопление"));
    put(img.systNames[1], kSystNameLen, QString::fromUtf8("ГВС"));
    put(img.systNames[2], kSystNameLen, QString::fromUtf8("Электро"));
    img.iCountSyst = 3;
    const char *const flowNames[] = {"SKS-3", "SKS-3", "VSKM-25", "Merkury-230"};
    for (int i = 0; i < 4; ++i) {
        auto &f = img.flowmeters[i];
        put(f.sName, 14, QString::fromLatin1(flowNames[i]));
        put(f.sNumber, 10, QString::number(104500 + i));
        f.iDU = i < 2 ? 50 : 25;
        f.fMin = 0.5f;
        f.fMax = i < 2 ? 40 : 7;
        f.fPulseWeight = i == 3 ? 1000 : 10;
        f.iCheckDay = 12;
        f.iCheckMonth = 3;
        f.iCheckYear = 23;
        f.iPulseOutNumber = 1;
    }
    for (int i = 0; i < 3; ++i) {
        auto &t = img.termometers[i];
        put(t.sName, 15, "KTPTR-01");
        put(t.sNumber, 10, QString::number(2201 + i));
        t.iNSC = nscPt100;
        t.fMin = 0;
        t.fMax = 180;
        t.sClass = 'A';
        t.iLdip = 80;
        t.iCheckDay = 1;
        t.iCheckMonth = 9;
        t.iCheckYear = 22;
    }
    for (int i = 0; i < 2; ++i) {
        auto &p = img.pressuremeters[i];
        put(p.sName, 15, "PD-100");
        put(p.sNumber, 10, QString::number(7700 + i));
        p.fMinCurrent = 4;
        p.fMaxCurrent = 20;
        p.iCheckDay = 20;
        p.iCheckMonth = 5;
        p.iCheckYear = 24;
    }
    img.iMaxFlowmeters = model == typeDev741 ? 5 : 6;
    img.iMaxTermometers = model == typeDev741 ? 4 : 6;
    img.iMaxPressuremeters = model == typeDev741 ? 4 : 6;
    const QStringList vol{QString::fromUtf8("Vпод"), QString::fromUtf8("Vобр"), QString::fromUtf8("Vгвс"),
                          QString::fromUtf8("Эл.энерг")};
    for (int i = 0; i < 4; ++i) {
        auto &v = img.volParams[i];
        put(v.sName, kParamNameLen, vol.at(i));
        v.iType = i == 3 ? flowElectIn : flowPulseIn;
        v.sources[0] = quint8(i);
        v.fPulseWeight = i == 3 ? 1000 : 10;
        v.iTimeAveraging = avg3min;
        v.iEmergency = i == 0 ? emergControl : emergNotProcessed;
        v.fStartMarkES = 0.5f;
        v.fEndMarkES = 40;
    }
    const QStringList temp{QString::fromUtf8("Tпод"), QString::fromUtf8("Tобр"), QString::fromUtf8("Tгвс"),
                           QString::fromUtf8("Tхв")};
    for (int i = 0; i < 4; ++i) {
        auto &t = img.tempParams[i];
        put(t.sName, kParamNameLen, temp.at(i));
        t.iType = i == 3 ? quint8(tempConst) : quint8(nscPt100);
        t.sources[0] = quint8(i);
        t.fConst = 5;
        t.fEndMarkES = 150;
    }
    for (int i = 0; i < 2; ++i) {
        auto &p = img.pressParams[i];
        put(p.sName, kParamNameLen, i ? QString::fromUtf8("Pобр") : QString::fromUtf8("Pпод"));
        p.sources[0] = quint8(i);
        p.fEndMarkES = 16;
        p.fAtMaxCurrent = 16;
    }
    const quint8 massArgs[3][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 0}};
    for (int i = 0; i < 3; ++i) {
        auto &g = img.massParams[i];
        put(g.sName, kParamNameLen, QString::fromUtf8("M") + QString::number(i + 1));
        memcpy(g.sources, massArgs[i], 3);
    }
    put(img.energyParams[0].sName, kParamNameLen, QString::fromUtf8("Qот"));
    const quint8 heat[] = {0, 0, 1, 0, 1};
    memcpy(img.energyParams[0].sources, heat, sizeof(heat));
    put(img.energyParams[1].sName, kParamNameLen, QString::fromUtf8("Qгвс"));
    const quint8 water[] = {2, 2, 3, 0xFF, 0xFF};
    memcpy(img.energyParams[1].sources, water, sizeof(water));
    img.iStructUseV = structUseWord(4, true);
    img.iStructUseT = structUseWord(4, true);
    img.iStructUseP = structUseWord(2, true);
    img.iStructUseG = structUseWord(3, true);
    img.iStructUseQ = structUseWord(2, true);
    recalcCfgCounters(img);
}

} // namespace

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
        if (g_iDevType == typeDev741)
            sample(g_cfg741, typeDev741);
        else if (g_iDevType == typeDev742Old)
            sample(g_cfg742Old, typeDev742Old);
        else if (g_iDevType == typeDev743)
            fixture743::rich(g_cfg743);
        else
            sample(g_cfg742New, typeDev742New);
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
