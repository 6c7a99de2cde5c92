// Full identify + read and full write of every model against the simulated
// calculator on a pseudo-terminal with wire timing, at 19200 and 115200 baud,
// with the program's own waits. Prints the measured time, the floor and their
// ratio, and the time per request beyond the floor: on average, and the
// median request's (from its arrival at the simulator to the next one's),
// which a busy machine's odd hold-up leaves alone. Time from setting a
// request flag to seeing it cleared, as the main window waits.
//
// The floor is what the line itself takes: every request and answer byte at
// ten bits a byte, the silence of 3.5 characters (1.75 ms above 19200 baud)
// that Modbus RTU asks before each request and again before each answer, and
// the waits the link must make: the settle time after opening the port and
// the echo test's listening time.
//
// Usage: bench_link [--baud 19200|115200] [--runs N] [model ...]
//        (741 742old 742new 743; default every model at both rates, one run)

#include "images/globals.h"
#include "link/qrequest.h"

#include "../benchclock.h"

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

/// Milliseconds a logged request and its answer need on the line, with the
/// silence before each of them.
double requestFloorMs(SimModel model, const SimRequestRecord &r, int baud)
{
    const SimBlock *b = SimRegisterMap::find(model, r.reg);
    if (!b)
        return 0;
    int request = 8;
    int answer = 8;
    if (r.function == 3)
        answer = 5 + b->answerLength();
    else
        request = 9 + r.byteCount;
    return 2 * simmodbus::interFrameGapMs(baud) + simmodbus::wireMs(request, baud) +
           simmodbus::wireMs(answer, baud);
}

double wireFloorMs(SimModel model, const QVector<SimRequestRecord> &log, int baud)
{
    double ms = 0;
    for (const SimRequestRecord &r : log)
        ms += requestFloorMs(model, r, baud);
    return ms;
}

/// The median of what each request took beyond its floor, from its arrival
/// at the simulator to the next one's: the link's own time per request, apart
/// from the odd request a busy machine holds up (and the echo test between
/// two operations).
double medianBeyondMs(SimModel model, const QVector<SimRequestRecord> &log, int baud)
{
    QList<double> beyond;
    for (int i = 0; i + 1 < log.size(); ++i)
        beyond << log[i + 1].atMs - log[i].atMs - requestFloorMs(model, log[i], baud);
    return bench::median(beyond);
}

struct TResult {
    QList<double> measured;
    QList<double> medianBeyond;
    double floor = 0;
    int requests = 0;
    bool ok = true;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<SimModel> models;
    QList<QPair<int, int>> rates;
    int runs = 1;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        SimModel m;
        if (args[i] == QLatin1String("--baud") && i + 1 < args.size()) {
            const int baud = args[++i].toInt();
            if (baud == 19200 || baud == 115200)
                rates << qMakePair(baud == 19200 ? 4 : 7, baud);
        } else if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) {
            runs = qMax(1, args[++i].toInt());
        } else if (simModelFromText(args[i], &m)) {
            models << m;
        } else {
            fprintf(stderr, "usage: bench_link [--baud 19200|115200] [--runs N] [model ...]\n");
            return 2;
        }
    }
    if (models.isEmpty())
        models = {SimModel::M741, SimModel::M742Old, SimModel::M742New, SimModel::M743};
    if (rates.isEmpty())
        rates = {{4, 19200}, {7, 115200}};
    const TLinkTiming timing; // the program's own waits

    QTextStream out(stdout);
    out << "| Model | Baud | Operation | Requests | Measured, ms | Floor, ms | Ratio "
           "| Beyond the floor, ms per request | Median request beyond its floor, ms |\n";
    out << "|---|---|---|---|---|---|---|---|---|\n";
    out.flush();
    bool allOk = true;
    for (SimModel model : models) {
        for (const auto &rate : rates) {
            TResult read, write;
            for (int run = 0; run < runs; ++run) {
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
                t.start();
                read.ok = read.ok && runFlag(request.bIdentify) && request.iLastError == 0 &&
                          runFlag(request.bReadCfg) && request.iLastError == 0;
                read.measured << t.nsecsElapsed() / 1e6;
                // One port opening, two echo tests (identification and read).
                read.requests = sim.requestLog().size();
                read.medianBeyond << medianBeyondMs(model, sim.requestLog(), rate.second);
                read.floor = timing.iSettleMs + 2 * echoMs + wireFloorMs(model, sim.requestLog(), rate.second);

                sim.clearRecords();
                t.restart();
                write.ok = write.ok && runFlag(request.bWriteCfg) && request.iLastError == 0;
                write.measured << t.nsecsElapsed() / 1e6;
                write.requests = sim.requestLog().size();
                write.medianBeyond << medianBeyondMs(model, sim.requestLog(), rate.second);
                write.floor = timing.iSettleMs + wireFloorMs(model, sim.requestLog(), rate.second);

                request.stopThread();
                while (request.bAbort)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                request.wait();
                server.stop();
            }

            auto row = [&](const char *op, const TResult &r) {
                const double measured = bench::median(r.measured);
                out << "| " << simModelText(model) << " | " << rate.second << " | " << op << " | " << r.requests
                    << " | " << QString::number(measured, 'f', 0) << " | " << QString::number(r.floor, 'f', 0)
                    << " | ";
                if (r.ok)
                    out << QString::number(measured / r.floor, 'f', 3) << " | "
                        << QString::number((measured - r.floor) / qMax(1, r.requests), 'f', 2) << " | "
                        << QString::number(bench::median(r.medianBeyond), 'f', 2) << " |\n";
                else
                    out << "FAILED | | |\n";
                out.flush();
                allOk = allOk && r.ok;
            };
            row("identify + read", read);
            row("write", write);
        }
    }
    return allOk ? 0 : 1;
}
