// Runs one test executable as several processes side by side, each with its
// share of the rows (VELOR_TEST_SHARE, tests/support/testshare.h), and
// stands for them as one CTest entry:
//
//     velor_sharerunner <processes> <test executable> [arguments...]
//
// The suites that wait on the line spend their time idle. Run as one entry
// per share they would hold a CTest slot each while they wait; run here
// they hold one slot together, and the other slots stay free for the suites
// that work. The entry's own VELOR_TEST_SHARE=k/n (if any) is split further:
// its processes run shares (k-1)*m+1 ... k*m of n*m. Every process's output
// is printed whole, one after the other; the entry fails when any process
// fails, crashes or does not start.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct TShare {
    int iK = 1;
    int iN = 1;
};

/// The share this entry was given, 1/1 when none.
TShare entryShare(const QProcessEnvironment &env)
{
    const QStringList parts = env.value(QStringLiteral("VELOR_TEST_SHARE")).split(QLatin1Char('/'));
    bool okK = false;
    bool okN = false;
    TShare s;
    s.iK = parts.value(0).toInt(&okK);
    s.iN = parts.value(1).toInt(&okN);
    if (parts.size() != 2 || !okK || !okN || s.iN < 1 || s.iK < 1 || s.iK > s.iN)
        return TShare();
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    bool ok = false;
    const int iProcesses = args.value(1).toInt(&ok);
    if (args.size() < 3 || !ok || iProcesses < 1) {
        std::fprintf(stderr, "usage: %s <processes> <test executable> [arguments...]\n", argv[0]);
        return 2;
    }
    const QString sProgram = args.at(2);
    const QStringList programArgs = args.mid(3);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const TShare entry = entryShare(env);
    const int iTotal = entry.iN * iProcesses;

    // The processes' output is read as it comes (the event loop serves every
    // pipe, so none fills and stalls its process) and printed at the end.
    // Each process runs to its end: the entry's own CTest time-out is the
    // limit, as it is for a test run alone.
    std::vector<QByteArray> outputs(static_cast<size_t>(iProcesses));
    std::vector<std::unique_ptr<QProcess>> processes;
    QStringList shares;
    int iRunning = iProcesses;
    auto oneEnded = [&app, &iRunning] {
        if (--iRunning == 0)
            app.quit();
    };
    for (int j = 1; j <= iProcesses; ++j) {
        const QString share = QStringLiteral("%1/%2").arg((entry.iK - 1) * iProcesses + j).arg(iTotal);
        QProcessEnvironment childEnv = env;
        childEnv.insert(QStringLiteral("VELOR_TEST_SHARE"), share);
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(childEnv);
        p->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(p.get(), qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &app, oneEnded);
        QObject::connect(p.get(), &QProcess::errorOccurred, &app, [oneEnded](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                oneEnded();
        });
        QObject::connect(p.get(), &QProcess::readyRead, &app, [&outputs, i = j - 1, q = p.get()] {
            outputs[size_t(i)] += q->readAll();
        });
        processes.push_back(std::move(p));
        shares << share;
    }
    for (auto &p : processes)
        p->start(sProgram, programArgs);
    // A process that could not even be started may have been counted
    // already; the loop would then wait for an end that came before it.
    if (iRunning > 0)
        app.exec();

    int iFailed = 0;
    QTextStream out(stdout);
    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess &p = *processes[i];
        outputs[i] += p.readAll();
        out << "==== " << QFileInfo(sProgram).fileName() << ", share " << shares.at(int(i)) << " ====\n";
        out << QString::fromLocal8Bit(outputs[i]);
        QString sFailure;
        if (p.error() == QProcess::FailedToStart)
            sFailure = QStringLiteral("did not start: ") + p.errorString();
        else if (p.exitStatus() != QProcess::NormalExit)
            sFailure = QStringLiteral("crashed");
        else if (p.exitCode() != 0)
            sFailure = QStringLiteral("failed (exit code %1)").arg(p.exitCode());
        if (!sFailure.isEmpty()) {
            ++iFailed;
            out << "==== share " << shares.at(int(i)) << " " << sFailure << " ====\n";
        }
    }
    out << "==== " << (iProcesses - iFailed) << " of " << iProcesses << " shares passed ====\n";
    return iFailed == 0 ? 0 : 1;
}
