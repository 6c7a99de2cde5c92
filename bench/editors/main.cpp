// Benchmark of the manual editors on a full configuration: for each model,
// sixteen rows in every parameter table and every passport row described;
// opening the editor (construction, loading the record into the form,
// showing the window) and OK (the checks, the form read and written into
// the record, the store into a temporary database), each timed on its own.
//
//     bench_editors [runs] [--model 741|742old|742new|743]
//
// runs defaults to 15 (median reported). QT_QPA_PLATFORM=offscreen unless
// set. Every OK must store the configuration without a question or a
// message: one that asks, or fails, ends the benchmark with an error.
#include "docfixtures.h"
#include "windowcatalogue.h"
#include "editors/qmanualconfig741.h"
#include "editors/qmanualconfig742new.h"
#include "editors/qmanualconfig742old.h"
#include "editors/qmanualconfig743.h"
#include "images/globals.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"
#include "widgets/uiservice.h"

#include "../benchclock.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <memory>

namespace {

QTextStream out(stdout);

// Rows per parameter table; the five tables (volume, temperature, pressure, mass, energy) are each
// filled to this count, so the form must show 5 * 16 = 80 rows in all.
constexpr int kRows = 16;
// The one name shared by every flowmeter set in fillFull and by the catalogue entry built in main.
const QString kFlowmeterName = QStringLiteral("Расходомер");

// Gives the names used in the report and matched by --model; any type not listed falls to "743".
QString modelName(int iDevType)
{
    switch (iDevType) {
    case typeDev741:
        return QStringLiteral("741");
    case typeDev742Old:
        return QStringLiteral("742old");
    case typeDev742New:
        return QStringLiteral("742new");
    default:
        return QStringLiteral("743");
    }
}

/// Every box an OK could show is a fault of the fixture: it is counted and
/// answered No.
class QCountingUi : public QUiService
{
public:
    // Every box an OK shows lands here: its title and text are recorded and No is returned, and
    // main counts any recorded box as a failed run.
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &sTitle,
                                        const QString &sText, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        asked << sTitle + QStringLiteral(": ") + sText;
        return QMessageBox::No;
    }
    QStringList asked;
};

/// The documents' fixture (two subsystems, sums, banks on the 743) with
/// every table filled up to sixteen rows by rows on physical inputs, and
/// every passport row described.
template <typename Image> void fillFull(Image &img, int iDevType)
{
    using docfixtures::setMeter;
    using docfixtures::setSlots;
    using docfixtures::setText;
    // The documents' fixture is laid down first; the tables below only add rows after those it
    // already filled.
    docfixtures::fill(img, iDevType);
    // Counts come from the array sizes, so every meter slot the image type has gets described,
    // whatever the model.
    const int nFlow = int(sizeof(img.flowmeters) / sizeof(img.flowmeters[0]));
    const int nTerm = int(sizeof(img.termometers) / sizeof(img.termometers[0]));
    const int nPress = int(sizeof(img.pressuremeters) / sizeof(img.pressuremeters[0]));
    for (int i = 0; i < nFlow; ++i) {
        setMeter(img.flowmeters[i], kFlowmeterName, QStringLiteral("10%1").arg(i + 1));
        img.flowmeters[i].iDU = 50;
        img.flowmeters[i].fMin = 0.5f;
        img.flowmeters[i].fMax = 40;
        img.flowmeters[i].iPulseOutNumber = 1;
    }
    for (int i = 0; i < nTerm; ++i) {
        setMeter(img.termometers[i], QStringLiteral("Термометр Pt100"), QStringLiteral("20%1").arg(i + 1));
        img.termometers[i].iNSC = nscPt100;
        img.termometers[i].fMin = 0;
        img.termometers[i].fMax = 180;
        img.termometers[i].sClass = 'A';
        img.termometers[i].iLdip = 80;
    }
    for (int i = 0; i < nPress; ++i) {
        setMeter(img.pressuremeters[i], QStringLiteral("Датчик давления"), QStringLiteral("30%1").arg(i + 1));
        img.pressuremeters[i].fMinCurrent = 4;
        img.pressuremeters[i].fMaxCurrent = 20;
    }
    // The maxima equal the array sizes, so each slot filled above is counted.
    img.iMaxFlowmeters = quint8(nFlow);
    img.iMaxTermometers = quint8(nTerm);
    img.iMaxPressuremeters = quint8(nPress);

    // Number of leading rows that already have a name, capped at kRows: with two fixture volume
    // rows it gives 2, and rows 3 to 16 are added as V3 to V16.
    const auto firstFree = [](const auto &rows) {
        int n = 0;
        while (n < kRows && rows[n].sName[0])
            ++n;
        return n;
    };
    for (int i = firstFree(img.volParams); i < kRows; ++i) {
        auto &v = img.volParams[i];
        v.iType = flowPulseIn;
        setText(v.sName, QStringLiteral("V%1").arg(i + 1));
        // Rows cycle over the flowmeters: with four of them, row index 5 takes meter 5 % 4 = 1.
        setSlots(v, {i % nFlow});
        v.fPulseWeight = 10;
        v.iTimeAveraging = avg3min;
        // Odd rows are controlled and even rows not processed, so both settings pass through the
        // editor.
        v.iEmergency = i % 2 ? emergControl : emergNotProcessed;
        v.fStartMarkES = 0.5f;
        v.fEndMarkES = 40;
    }
    for (int i = firstFree(img.tempParams); i < kRows; ++i) {
        auto &t = img.tempParams[i];
        t.iType = nscPt100;
        setText(t.sName, QStringLiteral("T%1").arg(i + 1));
        setSlots(t, {i % nTerm});
        t.iEmergency = emergControl;
        t.fStartMarkES = 0;
        t.fEndMarkES = 150;
    }
    for (int i = firstFree(img.pressParams); i < kRows; ++i) {
        auto &p = img.pressParams[i];
        p.iType = pressPhis4_20;
        setText(p.sName, QStringLiteral("P%1").arg(i + 1));
        setSlots(p, {i % nPress});
        p.fAtMinCurrent = 0;
        p.fAtMaxCurrent = 16;
        p.fStartMarkES = 0;
        p.fEndMarkES = 16;
    }
    for (int i = firstFree(img.massParams); i < kRows; ++i) {
        auto &g = img.massParams[i];
        g.iType = massPhisIn;
        setText(g.sName, QStringLiteral("M%1").arg(i + 1));
        g.iEmergency = emergControl;
        g.fSetpointMB = 2.5f;
        g.iControlType = massCtrlAbsGreater;
        // Three slots, each set to the row's own index i.
        setSlots(g, {i, i, i});
    }
    for (int i = firstFree(img.energyParams); i < kRows; ++i) {
        auto &q = img.energyParams[i];
        q.iType = energyPhisIn;
        setText(q.sName, QStringLiteral("Q%1").arg(i + 1));
        // The wrap keeps slots in range: for the last row, i = 15, (i + 1) % 16 gives 0.
        setSlots(q, {i, i, (i + 1) % kRows, i, (i + 1) % kRows});
    }
    // Each of the five tables gets the same use word, built from kRows.
    img.iStructUseV = structUseWord(kRows, true);
    img.iStructUseT = structUseWord(kRows, true);
    img.iStructUseP = structUseWord(kRows, true);
    img.iStructUseG = structUseWord(kRows, true);
    img.iStructUseQ = structUseWord(kRows, true);
    // Checked at compile time, so image types without fPatm still build; only the 743 gets a
    // value.
    if constexpr (std::is_same<Image, TImage743>::value)
        img.fPatm = 1.033f;
    recalcCfgCounters(img);
}

void fillRecord(int iDevType)
{
    // The record is cleared and rebuilt each run, so no run sees what the previous OK or form left
    // behind.
    clearVelorConfig();
    docfixtures::withImage(iDevType, [iDevType](auto &img) { fillFull(img, iDevType); });
    g_iDevType = iDevType;
    // The configuration id is set to "-1", as in the documents benchmark.
    g_sIdCfg = QStringLiteral("-1");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int iRuns = 15;
    QList<int> models{typeDev741, typeDev742Old, typeDev742New, typeDev743};
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // Only a model named exactly as modelName gives it survives; an unknown name empties the
        // list, and only the table header is printed.
        if (args.at(i) == QLatin1String("--model") && i + 1 < args.size()) {
            const QString sModel = args.at(++i);
            models.erase(
                std::remove_if(models.begin(), models.end(), [&](int t) { return modelName(t) != sModel; }),
                models.end());
        } else {
            // Any other argument is the run count; a non-number reads as 0 and is raised to 1.
            iRuns = qMax(1, args.at(i).toInt());
        }
    }

    // The program directory and the current one (the editors' layout mode
    // in cfg/ui.ini): a scratch directory, with the database in it.
    QTemporaryDir dir;
    // Both directories point at the scratch directory, so the editors' ui.ini and the database
    // stay out of the real program directory.
    programdir::setOverride(dir.path());
    QDir::setCurrent(dir.path());
    // Globals set before the database opens and any editor is built.
    g_pCodecName = "Windows-1251";
    g_iMaxCommentLen = 30;
    const cfgdb::TOpenResult opened = cfgdb::open(dir.filePath(QStringLiteral("db.sl3")));
    // Without a database, no OK could store, so the benchmark stops here.
    if (!opened.bOk) {
        out << "no database: " << opened.sError << "\n";
        return 1;
    }
    // The flowmeters' catalogue entry, which gives their nominal consumption.
    TNomFlow nomFlow;
    nomFlow.listPulseWeight << QStringLiteral("10");
    nomFlow.dMin = 0.5;
    nomFlow.dMax = 40;
    nomFlow.dFlow = 20;
    TFlowmeterDU du;
    du.iDU = 50;
    du.listNomFlow << nomFlow;
    // The single catalogue entry: DU 50 with pulse weight 10, range 0.5 to 40 and nominal flow 20,
    // matching the meters' values in fillFull.
    g_listFlowmeters = {TFlowmeter{kFlowmeterName, {du}}};
    QCountingUi ui;
    // Every message box goes to the counting service from here on; it is unset at the end, before
    // ui goes out of scope.
    QUiService::setInstance(&ui);

    out << "| Editor | Rows | construct, ms | load, ms | show, ms | open, ms | OK, ms | open, CPU ms | OK, "
           "CPU ms "
           "|\n";
    out << "|---|---|---|---|---|---|---|---|---|\n";
    for (int t : models) {
        // Per phase: wall time and this thread's processor time.
        QList<double> construct, load, show, open, accept, openCpu, acceptCpu;
        for (int r = 0; r < iRuns; ++r) {
            fillRecord(t);
            QElapsedTimer timer;
            timer.start();
            // Processor time is read beside wall time, so a busy machine's waits can be told apart
            // from the editors' own cost.
            const double c0 = bench::cpuMs();
            std::unique_ptr<QManualConfigBase> editor = windowcatalogue::makeEditor(t);
            const qint64 t1 = timer.nsecsElapsed();
            editor->loadCfgToForm();
            const qint64 t2 = timer.nsecsElapsed();
            // Processing events after show counts the work show leaves pending in the show phase.
            editor->show();
            QCoreApplication::processEvents();
            const qint64 t3 = timer.nsecsElapsed();
            const double c1 = bench::cpuMs();
            int iRows = 0;
            for (int n : editor->paramTableRowCounts())
                iRows += n;
            // A form that dropped or added rows would time a different load, so a mismatch ends
            // the benchmark.
            if (iRows != 5 * kRows) {
                out << modelName(t) << ": the form shows " << iRows << " rows\n";
                out.flush();
                return 1;
            }
            // Restarted so the OK time excludes opening and the row count.
            timer.restart();
            const double c2 = bench::cpuMs();
            // Zero means the configuration was stored; any other value, or any box recorded by ui,
            // ends the benchmark.
            const signed char iAccepted = editor->on_actionAccept_triggered();
            const qint64 t4 = timer.nsecsElapsed();
            const double c3 = bench::cpuMs();
            if (iAccepted != 0 || !ui.asked.isEmpty()) {
                out << modelName(t) << ": OK did not store the configuration\n";
                for (const QString &s : ui.asked)
                    out << "  " << s << "\n";
                out.flush();
                return 1;
            }
            // Each phase is the difference of consecutive readings; open is the sum of construct,
            // load and show.
            construct << t1 / 1e6;
            load << (t2 - t1) / 1e6;
            show << (t3 - t2) / 1e6;
            open << t3 / 1e6;
            accept << t4 / 1e6;
            // Processor time for open covers construction, loading and showing together; there is
            // no split per phase.
            openCpu << c1 - c0;
            acceptCpu << c3 - c2;
        }
        out << "| " << modelName(t) << " | " << 5 * kRows;
        // OK columns, wall and processor, get two decimals; the rest get one.
        for (const QList<double> *v : {&construct, &load, &show, &open, &accept, &openCpu, &acceptCpu})
            out << " | " << QString::number(bench::median(*v), 'f', v == &accept || v == &acceptCpu ? 2 : 1);
        out << " |\n";
        out.flush();
    }
    // Unset before ui is destroyed, so no box reaches a dead object.
    QUiService::setInstance(nullptr);
    cfgdb::close();
    return 0;
}
