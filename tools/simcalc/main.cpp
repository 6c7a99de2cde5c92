// velor-simcalc: one simulated calculator on a pseudo-terminal.
// The first line on standard output is "PTY <path>"; commands are read from
// standard input (see README.md).

#include "simcalculator.h"
#include "simfault.h"
#include "simmodbus.h"
#include "simptyserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Self-pipe for the signal handlers: onSignal writes one byte into the write end [1], and a
// QSocketNotifier on the read end [0] turns that byte into a quit inside the event loop, not
// inside the handler. It stays {-1, -1} until main creates the pipe, and main installs the
// handlers only after that.
int g_signalPipe[2] = {-1, -1};

// It only calls write(), which may be called from a signal handler. The result is dropped because
// one byte in the pipe is enough to wake the notifier.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

// Flushes after every line. A process reading stdout through a pipe then gets the "PTY <path>"
// line and each command answer as soon as it is written, not when the buffer fills.
void say(const QString &line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Fails when the file cannot be opened or fewer bytes are written than given. *error then holds
// the path and QFile's error text. An empty array truncates the file and succeeds.
bool writeFile(const QString &path, const QByteArray &data, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Writes one line per logged write, in log order: time to the millisecond, register in decimal,
// payload byte count, then the payload through simmodbus::hex. A 4-byte write to register 257
// gives "<time> 257 4 <hex>".
QByteArray writeLogText(const SimCalculator &calc)
{
    QByteArray text;
    for (const SimWriteRecord &w : calc.writeLog()) {
        text += w.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1() + ' '
                + QByteArray::number(w.reg) + ' ' + QByteArray::number(w.payload.size()) + ' '
                + simmodbus::hex(w.payload) + '\n';
    }
    return text;
}

// The targets of --dump-image, --dump-writes and --dump-firmware. An empty path means that dump is
// skipped.
struct Dumps {
    QString imagePath;
    QString writesPath;
    QString firmwarePath;

    /// Writes the requested dumps; \a imageOverride replaces the image path.
    bool run(const SimCalculator &calc, const QString &imageOverride, QString *error) const
    {
        // The "dump FILE" command passes FILE here. The exit dump passes an empty string, so the
        // --dump-image path is used.
        const QString image = imageOverride.isEmpty() ? imagePath : imageOverride;
        // Writes in the order image, firmware, write log and stops at the first failure, so a
        // failed image write leaves the other two unwritten for this call.
        if (!image.isEmpty() && !writeFile(image, calc.image(), error))
            return false;
        if (!firmwarePath.isEmpty() && !writeFile(firmwarePath, calc.bootLoader().image(), error))
            return false;
        return writesPath.isEmpty() || writeFile(writesPath, writeLogText(calc), error);
    }
};

// Counts requests per register. QMap keeps the registers in ascending order, so three requests to
// 257 and one to 786 give "STATS requests=4 writes=W 257:3 786:1".
QString statsText(const SimCalculator &calc)
{
    QMap<quint16, int> counts;
    for (const SimRequestRecord &r : calc.requestLog())
        ++counts[r.reg];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    return QStringLiteral("STATS requests=%1 writes=%2 %3")
        .arg(calc.requestLog().size())
        .arg(calc.writeLog().size())
        .arg(parts.join(QLatin1Char(' ')));
}

/// One command line from standard input; false when the program should end.
bool runCommand(const QString &line, SimCalculator &calc, const Dumps &dumps)
{
    // The first space-separated word, lowercased, is the command, and the words after it are its
    // argument. "DUMP out.bin" is therefore the dump command with "out.bin".
    const QString cmd = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toLower();
    const QString arg = line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
    QString error;
    // A blank line gets no answer. Every other line except quit/exit gets exactly one line
    // starting OK, ERR or STATS.
    if (cmd.isEmpty())
        return true;
    if (cmd == QLatin1String("quit") || cmd == QLatin1String("exit"))
        return false;
    if (cmd == QLatin1String("dump")) {
        say(dumps.run(calc, arg, &error) ? QStringLiteral("OK dump") : QStringLiteral("ERR ") + error);
    } else if (cmd == QLatin1String("fault")) {
        SimFault fault;
        if (SimFault::parse(arg, &fault, &error)) {
            calc.addFault(fault);
            say(QStringLiteral("OK fault ") + fault.toString());
        } else {
            say(QStringLiteral("ERR ") + error);
        }
    } else if (cmd == QLatin1String("clearfaults")) {
        calc.clearFaults();
        say(QStringLiteral("OK clearfaults"));
    } else if (cmd == QLatin1String("clear")) {
        calc.clearRecords();
        say(QStringLiteral("OK clear"));
    } else if (cmd == QLatin1String("stats")) {
        say(statsText(calc));
    } else if (cmd == QLatin1String("reset")) {
        // Only arms the boot loader. The greeting is sent later, when the boot command arrives on
        // the line.
        calc.bootLoader().arm();
        say(QStringLiteral("OK reset: the boot loader answers the next boot command"));
    } else {
        say(QStringLiteral("ERR unknown command \"%1\" (dump [FILE], fault FAULT, clearfaults, clear, stats, "
                           "reset, quit)")
                .arg(cmd));
    }
    return true;
}

// Exit code 2 covers every bad option and setup failure. A failing exit dump gives 2 as well.
int fail(const QString &text)
{
    std::fprintf(stderr, "velor-simcalc: %s\n", text.toLocal8Bit().constData());
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velor-simcalc"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "Simulated heat-metering calculator: a Modbus RTU slave on a pseudo-terminal.\n"
            "Prints \"PTY <path>\" first; reads commands on standard input: dump [FILE], fault FAULT,\n"
            "clearfaults, clear, stats, reset, quit. FAULT: ") +
        QStringLiteral(
            "kind=%1,reg=N|any,fc=3|16,attempts=N|N-M|N-|all,code=N,value=N,ms=N,size=N,gap=N,seed=N")
            .arg(SimFault::kindNames().join(QLatin1Char('|'))));
    parser.addHelpOption();
    const QCommandLineOption modelOpt(QStringLiteral("model"), QStringLiteral("741, 742old, 742new or 743 (default 742new)."),
                                      QStringLiteral("model"), QStringLiteral("742new"));
    const QCommandLineOption addrOpt(QStringLiteral("addr"), QStringLiteral("Slave address (default 1)."),
                                     QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption imageOpt(QStringLiteral("image"), QStringLiteral("Raw image or *.dat file to start from."),
                                      QStringLiteral("file"));
    const QCommandLineOption versionOpt(QStringLiteral("version"), QStringLiteral("Interface version MAJ.MIN."),
                                        QStringLiteral("maj.min"));
    const QCommandLineOption serialOpt(QStringLiteral("serial"), QStringLiteral("Serial number (8 characters)."),
                                       QStringLiteral("text"));
    const QCommandLineOption oldFwOpt(QStringLiteral("old-firmware"),
                                      QStringLiteral("Do not answer the model register (always so for 742old)."));
    const QCommandLineOption modelWordOpt(QStringLiteral("model-word"), QStringLiteral("Model word to report."),
                                          QStringLiteral("N"));
    const QCommandLineOption calibrBytesOpt(
        QStringLiteral("calibr-bytes"),
        QStringLiteral("Bytes the calibration block (257) is answered with: 54, or 58 on a 743."),
        QStringLiteral("N"));
    const QCommandLineOption floatBytesOpt(
        QStringLiteral("float-order-bytes"),
        QStringLiteral(
            "Data bytes the float-order read of no registers is answered with, 0 to 250 (default 2)."),
        QStringLiteral("N"));
    const QCommandLineOption termoBytesOpt(
        QStringLiteral("termo-bytes"),
        QStringLiteral(
            "742new: bytes the thermometer passports (786) are answered with, 234 (default) or 240."),
        QStringLiteral("N"));
    const QCommandLineOption crcOpt(QStringLiteral("calibr-crc"), QStringLiteral("Calibration checksum (register 263)."),
                                    QStringLiteral("N"));
    const QCommandLineOption floatOpt(QStringLiteral("float-order"), QStringLiteral("Float byte order code."),
                                      QStringLiteral("N"));
    const QCommandLineOption baudOpt(QStringLiteral("baud"), QStringLiteral("Baud rate for wire timing (default 19200)."),
                                     QStringLiteral("N"), QStringLiteral("19200"));
    const QCommandLineOption wireOpt(QStringLiteral("wire-timing"), QStringLiteral("Hold answers as long as a real line would."));
    const QCommandLineOption latencyOpt(
        QStringLiteral("latency"),
        QStringLiteral("Answer every request this many milliseconds later than it would (default 0)."),
        QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption latencyRangeOpt(
        QStringLiteral("latency-range"),
        QStringLiteral("Answer each request a latency drawn anew between MIN and MAX milliseconds."),
        QStringLiteral("MIN-MAX"));
    const QCommandLineOption latencySeedOpt(
        QStringLiteral("latency-seed"),
        QStringLiteral("Seed of the latencies --latency-range draws (default 1)."), QStringLiteral("N"),
        QStringLiteral("1"));
    const QCommandLineOption latencyAlternateOpt(
        QStringLiteral("latency-alternate"),
        QStringLiteral("Answer requests alternately SHORT and LONG milliseconds late."),
        QStringLiteral("SHORT,LONG"));
    const QCommandLineOption faultOpt(QStringLiteral("fault"), QStringLiteral("Inject a fault (repeatable)."),
                                      QStringLiteral("spec"));
    const QCommandLineOption dumpImageOpt(QStringLiteral("dump-image"), QStringLiteral("Write the image here on exit and on \"dump\"."),
                                          QStringLiteral("file"));
    const QCommandLineOption dumpWritesOpt(QStringLiteral("dump-writes"),
                                           QStringLiteral("Write the log of writes here on exit and on \"dump\"."),
                                           QStringLiteral("file"));
    const QCommandLineOption bootReadyOpt(
        QStringLiteral("boot-ready"),
        QStringLiteral("Start in the boot loader's reach, as after the operator's reset."));
    const QCommandLineOption bootStringOpt(
        QStringLiteral("boot-string"),
        QStringLiteral("Greeting of the boot loader (default Velor741/Velor742 v1.1 )."),
        QStringLiteral("text"));
    const QCommandLineOption restartOpt(QStringLiteral("restart-ms"),
                                        QStringLiteral("Silence after a firmware transfer (default 2000)."),
                                        QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption afterUpdateOpt(
        QStringLiteral("after-update"),
        QStringLiteral("Model the device answers as after new firmware (default its own)."),
        QStringLiteral("model"));
    const QCommandLineOption dumpFirmwareOpt(
        QStringLiteral("dump-firmware"),
        QStringLiteral("Write the firmware records received here on exit and on \"dump\"."),
        QStringLiteral("file"));
    const QCommandLineOption noStdinOpt(QStringLiteral("no-stdin"),
                                        QStringLiteral("Ignore standard input; run until SIGINT or SIGTERM."));
    parser.addOptions(
        {modelOpt,        addrOpt,        imageOpt,           versionOpt,      serialOpt,     oldFwOpt,
         modelWordOpt,    calibrBytesOpt, floatBytesOpt,      termoBytesOpt,   crcOpt,        floatOpt,
         baudOpt,         wireOpt,        faultOpt,           dumpImageOpt,    dumpWritesOpt, bootReadyOpt,
         bootStringOpt,   restartOpt,     afterUpdateOpt,     dumpFirmwareOpt, noStdinOpt,    latencyOpt,
         latencyRangeOpt, latencySeedOpt, latencyAlternateOpt});
    parser.process(app);

    SimModel model;
    if (!simModelFromText(parser.value(modelOpt), &model))
        return fail(QStringLiteral("unknown model \"%1\"").arg(parser.value(modelOpt)));
    bool ok = false;
    // Base 0 accepts C-style prefixes, so --addr 0x10 means 16. The range 1 to 247 is the Modbus
    // slave address range, since 0 is broadcast.
    const int addr = parser.value(addrOpt).toInt(&ok, 0);
    if (!ok || addr < 1 || addr > 247)
        return fail(QStringLiteral("address must be 1 to 247"));
    SimCalculator calc(model, quint8(addr));
    QString error;
    // The image is loaded before any of the setters below, so those options are applied after it.
    if (parser.isSet(imageOpt) && !calc.loadImageFile(parser.value(imageOpt), &error))
        return fail(error);
    if (parser.isSet(versionOpt)) {
        // "3.12" gives major 3 and minor 12. "3" fails because it has one part, and "3.1.2" fails
        // because it has three.
        const QStringList parts = parser.value(versionOpt).split(QLatin1Char('.'));
        bool okMinor = false;
        const int major = parts.value(0).toInt(&ok);
        const int minor = parts.value(1).toInt(&okMinor);
        if (parts.size() != 2 || !ok || !okMinor || major < 0 || major > 255 || minor < 0 || minor > 255)
            return fail(QStringLiteral("version must be MAJ.MIN, each 0 to 255"));
        calc.setInterfaceVersion(quint8(major), quint8(minor));
    }
    if (parser.isSet(serialOpt))
        calc.setSerialNumber(parser.value(serialOpt));
    if (parser.isSet(oldFwOpt))
        calc.setAnswersModelRegister(false);
    // Each numeric option is checked against its own range and then passed to its setter. They are
    // parsed with base 0, so 0xFFFF is accepted for the model word. The float order takes the
    // signed 16-bit range.
    const struct {
        const QCommandLineOption &opt;
        int min;
        int max;
        void (*apply)(SimCalculator &, int);
    } numbers[] = {
        {modelWordOpt, 0, 0xFFFF, [](SimCalculator &c, int v) { c.setModelWord(quint16(v)); }},
        {crcOpt, 0, 0xFFFF, [](SimCalculator &c, int v) { c.setCalibrationCrc(quint16(v)); }},
        {floatOpt, -32768, 32767, [](SimCalculator &c, int v) { c.setFloatOrder(qint16(v)); }},
    };
    for (const auto &n : numbers) {
        if (!parser.isSet(n.opt))
            continue;
        const int v = parser.value(n.opt).toInt(&ok, 0);
        if (!ok || v < n.min || v > n.max)
            return fail(QStringLiteral("--%1 must be %2 to %3").arg(n.opt.names().first()).arg(n.min).arg(n.max));
        n.apply(calc, v);
    }
    // The answer lengths a device may choose itself.
    const struct {
        const QCommandLineOption &opt;
        // For these options the setter itself decides which lengths are allowed and returns its
        // reason in error. Parsing here is decimal only.
        bool (SimCalculator::*set)(int, QString *);
    } lengths[] = {
        {calibrBytesOpt, &SimCalculator::setCalibrationAnswerBytes},
        {floatBytesOpt, &SimCalculator::setFloatOrderAnswerBytes},
        {termoBytesOpt, &SimCalculator::setTermoPassportAnswerBytes},
    };
    for (const auto &l : lengths) {
        if (!parser.isSet(l.opt))
            continue;
        const int v = parser.value(l.opt).toInt(&ok);
        // A non-number is reported as "not a number". Otherwise the setter's own reason is shown.
        if (!ok || !(calc.*l.set)(v, &error))
            return fail(QStringLiteral("--%1: %2")
                            .arg(l.opt.names().first(), ok ? error : QStringLiteral("not a number")));
    }
    // --baud has a default of 19200, so it is always validated and passed, even when --wire-timing
    // is off.
    const int baud = parser.value(baudOpt).toInt(&ok);
    if (!ok || baud <= 0)
        return fail(QStringLiteral("bad baud rate"));
    calc.setWireTiming(parser.isSet(wireOpt), baud);
    const int latencyMs = parser.value(latencyOpt).toInt(&ok);
    if (!ok || latencyMs < 0)
        return fail(QStringLiteral("--latency must be 0 or more"));
    calc.setAnswerLatency(latencyMs);
    // Two milliseconds values, 0 or more, apart at `separator`.
    auto msPair = [](const QString &text, QChar separator, int *pFirst, int *pSecond) {
        const QStringList parts = text.split(separator);
        bool okFirst = false;
        bool okSecond = false;
        *pFirst = parts.value(0).toInt(&okFirst);
        *pSecond = parts.value(1).toInt(&okSecond);
        return parts.size() == 2 && okFirst && okSecond && *pFirst >= 0 && *pSecond >= 0;
    };
    int firstMs = 0;
    int secondMs = 0;
    if (parser.isSet(latencyRangeOpt)) {
        // "40-10" passes msPair but is rejected because MIN > MAX.
        if (!msPair(parser.value(latencyRangeOpt), QLatin1Char('-'), &firstMs, &secondMs) ||
            firstMs > secondMs)
            return fail(QStringLiteral("--latency-range must be MIN-MAX, 0 <= MIN <= MAX"));
        // --latency-seed has a default of 1, so it is always parsed. It is read in base 0 but only
        // when --latency-range is given.
        const uint seed = parser.value(latencySeedOpt).toUInt(&ok, 0);
        if (!ok)
            return fail(QStringLiteral("--latency-seed must be a number"));
        calc.setAnswerLatencyRange(firstMs, secondMs, seed);
    }
    if (parser.isSet(latencyAlternateOpt)) {
        // firstMs and secondMs are reused from the range check. Both --latency-range and
        // --latency-alternate may be given, and then both setters are called, range first.
        if (!msPair(parser.value(latencyAlternateOpt), QLatin1Char(','), &firstMs, &secondMs))
            return fail(QStringLiteral("--latency-alternate must be SHORT,LONG, each 0 or more"));
        calc.setAlternatingLatency(firstMs, secondMs);
    }
    // Faults from the command line are added in the order given. They use the same parser as the
    // "fault" command.
    for (const QString &spec : parser.values(faultOpt)) {
        SimFault fault;
        if (!SimFault::parse(spec, &fault, &error))
            return fail(QStringLiteral("--fault %1: %2").arg(spec, error));
        calc.addFault(fault);
    }
    SimBootLoader &boot = calc.bootLoader();
    if (parser.isSet(bootReadyOpt))
        boot.arm();
    if (parser.isSet(bootStringOpt))
        boot.setBootString(parser.value(bootStringOpt).toLatin1());
    // --restart-ms has a default of 2000, so it is always validated and applied.
    const int restartMs = parser.value(restartOpt).toInt(&ok);
    if (!ok || restartMs < 0)
        return fail(QStringLiteral("--restart-ms must be 0 or more"));
    boot.setRestartMs(restartMs);
    if (parser.isSet(afterUpdateOpt)) {
        SimModel installed;
        if (!simModelFromText(parser.value(afterUpdateOpt), &installed))
            return fail(QStringLiteral("unknown model \"%1\"").arg(parser.value(afterUpdateOpt)));
        boot.setInstalledModel(installed);
    }
    const Dumps dumps{parser.value(dumpImageOpt), parser.value(dumpWritesOpt), parser.value(dumpFirmwareOpt)};

    // The PTY line is printed only after the server has started. If the start fails, the program
    // exits with code 2 and prints no PTY line.
    SimPtyServer server(calc);
    if (!server.start(&error))
        return fail(error);
    say(QStringLiteral("PTY ") + server.slavePath());

    // The pipe exists before the handlers are installed, so onSignal never writes to -1.
    if (::pipe(g_signalPipe) != 0)
        return fail(QStringLiteral("pipe failed"));
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    // Quitting leaves app.exec(), so the exit dumps below still run after SIGINT or SIGTERM.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    // Holds an unfinished line between reads.
    QByteArray pending;
    QSocketNotifier stdinNotifier(STDIN_FILENO, QSocketNotifier::Read);
    // With --no-stdin only a signal ends the program. Otherwise end of input (read returns 0) or a
    // read error also ends it.
    stdinNotifier.setEnabled(!parser.isSet(noStdinOpt));
    QObject::connect(&stdinNotifier, &QSocketNotifier::activated, &app, [&]() {
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            stdinNotifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        // One read may bring part of a line or several lines. Each complete line runs in turn, and
        // the tail stays in pending.
        pending.append(buf, int(n));
        int eol;
        while ((eol = pending.indexOf('\n')) >= 0) {
            // trimmed() drops a trailing '\r' and surrounding spaces, so CRLF input works.
            const QString line = QString::fromLocal8Bit(pending.left(eol)).trimmed();
            pending.remove(0, eol + 1);
            // After quit or exit, the lines still in pending are not run.
            if (!runCommand(line, calc, dumps)) {
                stdinNotifier.setEnabled(false);
                QCoreApplication::quit();
                return;
            }
        }
    });

    app.exec();
    // The server is stopped first. The dumps are then written once more, with the --dump-image
    // path.
    server.stop();
    if (!dumps.run(calc, QString(), &error))
        return fail(error);
    return 0;
}
