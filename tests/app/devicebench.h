#pragma once
// The main window against a simulated calculator on a pseudo-terminal: the
// program and current directory are a temporary one whose connection
// settings name the simulator's port, and the window starts as a restarted
// copy does (no port probe). Every box is answered by a scripted UI service.

#include "../link/linkharness.h"

#include "app/mainwindow.h"
#include "link/qrequest.h"
#include "firmwarefixtures.h"
#include "scriptedui.h"
#include "store/cfgdatabase.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

/// The bench's timing for a device with `sFault` (a SimFault's text; empty
/// for none): the short answer time-out for a fault that leaves requests
/// unanswered (silence, a dead device), as every attempt it hits waits that
/// time-out out; the roomy one otherwise.
inline TLinkTiming timingFor(const QString &sFault)
{
    SimFault f;
    const bool bUnanswered = !sFault.isEmpty() && SimFault::parse(sFault, &f) &&
                             (f.kind == SimFaultKind::Silence || f.kind == SimFaultKind::Dead);
    return firmwareTiming(bUnanswered ? kShortTimeoutMs : kRoomyTimeoutMs);
}

class TDeviceBench
{
public:
    explicit TDeviceBench(SimModel model) : sim(model), server(sim)
    {
        sim.bootLoader().setRestartMs(0);
        programdir::setOverride(dir.path());
        QDir::setCurrent(dir.path());
        g_bRestart = false;
        g_bLogToFile = false;
        resetGlobals();
    }
    ~TDeviceBench()
    {
        w.reset();
        server.stop();
        QDir::setCurrent(QDir::tempPath());
        programdir::setOverride(QString());
    }

    /// Stores the record of `iDevType` as a configuration before the window
    /// opens (the window selects the newest row); its id.
    int store(int iDevType)
    {
        cfgdb::open(programdir::file(QStringLiteral("db.sl3")));
        const int id = cfgdb::storeCfg(iDevType, QStringLiteral("-1")).iId;
        cfgdb::close();
        return id;
    }

    /// Opens the window on the simulator's port with `timing`: the roomy
    /// answer time-out unless the row waits out unanswered attempts
    /// (timingFor).
    bool open(const TLinkTiming &timing = firmwareTiming())
    {
        if (!server.start())
            return false;
        QConnParam par;
        par.sPort = server.slavePath();
        par.iIndexBaudrate = 7;
        par.sBaudRate = QStringLiteral("115200");
        par.iAddr = 1;
        if (!settingsfiles::writeConnParam(settingsfiles::connectionIniInProgramDir(), par).bOk)
            return false;
        w.reset(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
        w->request()->setTiming(timing);
        w->request()->setClock([] { return testClock(); });
        w->request()->setFirmwareDirectory(testFirmwareDirectory());
        return true;
    }

    /// As open(), with `line` in place of the pseudo-terminal: the window's
    /// exchange thread talks to the simulator as the line's script says.
    bool openOn(TScriptedLine &line, const TLinkTiming &timing)
    {
        QConnParam par;
        par.sPort = QStringLiteral("scripted");
        par.iIndexBaudrate = 7;
        par.sBaudRate = QStringLiteral("115200");
        par.iAddr = 1;
        if (!settingsfiles::writeConnParam(settingsfiles::connectionIniInProgramDir(), par).bOk)
            return false;
        QRequest::setDefaultPortFactory([&line] { return line.makePort(); });
        w.reset(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
        QRequest::setDefaultPortFactory({});
        w->request()->setTiming(timing);
        w->request()->setClock([] { return testClock(); });
        return true;
    }

    template <typename T> T *child(const char *sName) const
    {
        T *p = w->findChild<T *>(QLatin1String(sName));
        if (!p)
            qFatal("no widget %s", sName);
        return p;
    }
    QString status() const { return child<QLabel>("labStatus")->text(); }
    /// Waits until the firmware update asked for has ended, the device
    /// answers again and the window is free.
    bool updateEnded()
    {
        QRequest *r = w->request();
        return TLinkHarness::waitFor(
            [&] {
                return !r->bWriteFirmware && !sim.bootLoader().holdsLine() &&
                       child<QPushButton>("btnReadDevice")->isEnabled();
            },
            30000);
    }
    QString log() const { return child<QTextEdit>("teLog")->toPlainText(); }

    /// The device once its line has stopped (`TLinkHarness::settledDevice`):
    /// the window's exchange thread ends, and the simulator takes what the
    /// line still held before its thread is joined. The window stays as the
    /// command left it, to read what it shows (it no longer hears the
    /// thread, whose end it would show); no command runs after this.
    SimState settledDevice()
    {
        if (QRequest *r = w ? w->request() : nullptr) {
            QObject::disconnect(r, nullptr, w.get(), nullptr);
            TLinkHarness::stopExchangeThread(*r);
        }
        server.drainAndStop();
        return sim.state();
    }

    QTemporaryDir dir;
    QScriptedUi ui;
    SimCalculator sim;
    SimPtyServer server;
    std::unique_ptr<MainWindow> w;
};
