// Full identify + read and full write of every model against the simulated
// calculator on a pseudo-terminal with wire timing, at 19200 and 115200 baud,
// with the program's own waits. Prints the measured time, the floor (bytes on
// the wire x 10 / baud, the gap between each request and its answer, and the
// waits the link must make: the settle time after opening the port and the
// echo test's listening time) and their ratio. Time from setting a request
// flag to seeing it cleared, as the main window waits.
//
// Usage: bench_link [model ...]   (741 742old 742new 743; default all)

#include "images/globals.h"
#include "link/qrequest.h"

#include "simcalculator.h"
#include "simmodbus.h"
#include "simptyserver.h"
#include "simregistermap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

bool runFlag(TRequestFlag &flag)
{
    flag = 1;
    QElapsedTimer t;
    t.start();
    while (flag) {
        if (t.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(100);
    }
    return true;
}

/// Milliseconds the logged requests and their answers need on the line.
double wireFloorMs(SimModel model, const QVector<SimRequestRecord> &log, int baud)
{
    double ms = 0;
    for (const SimRequestRecord &r : log) {
        const SimBlock *b = SimRegisterMap::find(model, r.reg);
        if (!b)
            continue;
        int request = 8;
        int answer = 8;
        if (r.function == 3) {
            answer = 5 + b->answerLength();
        } else {
            request = 9 + r.byteCount;
        }
        ms += simmodbus::wireMs(request, baud) + simmodbus::interFrameGapMs(baud) +
              simmodbus::wireMs(answer, baud);
    }
    return ms;
}

struct TResult {
    double measured = 0;
    double floor = 0;
    bool ok = false;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<SimModel> models;
    for (int i = 1; i < argc; ++i) {
        SimModel m;
        if (simModelFromText(QString::fromLocal8Bit(argv[i]), &m))
            models << m;
    }
    if (models.isEmpty())
        models = {SimModel::M741, SimModel::M742Old, SimModel::M742New, SimModel::M743};
    const QList<QPair<int, int>> rates = {{4, 19200}, {7, 115200}};
    const TLinkTiming timing; // the program's own waits

    QTextStream out(stdout);
    out << "| Model | Baud | Operation | Measured, ms | Floor, ms | Ratio |\n";
    out << "|---|---|---|---|---|---|\n";
    out.flush();
    bool allOk = true;
    for (SimModel model : models) {
        for (const auto &rate : rates) {
            SimCalculator sim(model);
            sim.setWireTiming(true, rate.second);
            SimPtyServer server(sim);
            if (!server.start()) {
                fprintf(stderr, "cannot start the simulator\n");
                return 1;
            }
            QConnParam par;
            par.sPort = server.slavePath();
            par.iIndexBaudrate = rate.first;
            par.iAddr = 1;
            QRequest request(par);
            request.setTiming(timing);
            request.start(QThread::LowPriority);
            while (!request.bRunning)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clearVelorConfig();
            request.iLastError = 0;

            // The echo test: the probe, then its listening time or, when
            // longer, the probe's own wire time and the gap that closes it.
            const double echoMs =
                qMax<double>(QRequest::echoListenMs(rate.second),
                             simmodbus::wireMs(8, rate.second) + simmodbus::interFrameGapMs(rate.second));
            QElapsedTimer t;
            TResult read, write;
            t.start();
            read.ok = runFlag(request.bIdentify) && request.iLastError == 0 && runFlag(request.bReadCfg) &&
                      request.iLastError == 0;
            read.measured = t.nsecsElapsed() / 1e6;
            // One port opening, two echo tests (identification and read).
            read.floor = timing.iSettleMs + 2 * echoMs + wireFloorMs(model, sim.requestLog(), rate.second);

            sim.clearRecords();
            t.restart();
            write.ok = runFlag(request.bWriteCfg) && request.iLastError == 0;
            write.measured = t.nsecsElapsed() / 1e6;
            write.floor = timing.iSettleMs + wireFloorMs(model, sim.requestLog(), rate.second);

            request.stopThread();
            while (request.bAbort)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            request.wait();
            server.stop();

            auto row = [&](const char *op, const TResult &r) {
                out << "| " << simModelText(model) << " | " << rate.second << " | " << op << " | "
                    << QString::number(r.measured, 'f', 0) << " | " << QString::number(r.floor, 'f', 0)
                    << " | "
                    << (r.ok ? QString::number(r.measured / r.floor, 'f', 3) : QStringLiteral("FAILED"))
                    << " |\n";
                out.flush();
                allOk = allOk && r.ok;
            };
            row("identify + read", read);
            row("write", write);
        }
    }
    return allOk ? 0 : 1;
}
