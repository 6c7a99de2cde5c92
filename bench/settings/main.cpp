// Benchmark of the settings files at the longest they are read (just under
// settingsfiles::TIniReader::kMaxBytes), each of a shape that costs the
// reading most: many keys, many sections, headers without their ']', a value
// of escapes, of quotes, of commas. Reading it (the reader made, a key and a
// group looked up) and a store of one key into it (the file read, made
// afresh and written) are timed on their own, processor time of this thread.
//
//     bench_settings [runs]
//
// runs defaults to 5 (median reported). Every store must succeed or be
// refused with its reason (a file whose store would grow past the limit):
// an outcome other than the one expected ends the benchmark with an error.
#include "store/filewrite.h"
#include "store/settingsfiles.h"

#include "../benchclock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream out(stdout);

struct TShape {
    const char *sName;
    QByteArray (*make)(int iBytes);
    bool bStored; ///< the store succeeds; otherwise it is refused as too long
};

/// `unit` again and again after `head`, to `iBytes`.
QByteArray repeated(const QByteArray &head, const QByteArray &unit, int iBytes)
{
    QByteArray bytes = head;
    bytes.reserve(iBytes);
    while (bytes.size() + unit.size() <= iBytes)
        bytes += unit;
    return bytes;
}

const TShape kShapes[] = {
    {"many keys",
     [](int n) {
         QByteArray bytes = "[main]\n";
         for (int i = 0; bytes.size() < n - 16; ++i)
             bytes += 'k' + QByteArray::number(i) + "=1\n";
         return bytes;
     },
     true},
    {"many sections",
     [](int n) {
         QByteArray bytes;
         for (int i = 0; bytes.size() < n - 24; ++i)
             bytes += "[s" + QByteArray::number(i) + "]\nk=1\n";
         return bytes;
     },
     false},
    {"headers without ']'", [](int n) { return repeated(QByteArray(), "[\n", n - 3) + "a]\n"; }, true},
    {"a value of escapes", [](int n) { return repeated("[main]\nx=", "\\t", n - 1) + "\n"; }, true},
    {"a value of quotes", [](int n) { return repeated("[main]\nx=", "\"", n - 1) + "\n"; }, true},
    {"a value of commas", [](int n) { return repeated("[main]\nx=", ",", n - 1) + "\n"; }, false},
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int iRuns = qMax(1, QCoreApplication::arguments().value(1, QStringLiteral("5")).toInt());
    const int iBytes = int(settingsfiles::TIniReader::kMaxBytes) - 64;
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("settings.ini"));
    out << "Settings files of " << iBytes << " bytes, median of " << iRuns << " runs, processor ms\n\n"
        << "| File | read, ms | store, ms |\n|---|---|---|\n";
    for (const TShape &shape : kShapes) {
        const QByteArray bytes = shape.make(iBytes);
        QList<double> reads;
        QList<double> stores;
        for (int i = 0; i < iRuns; ++i) {
            QFile file(sPath);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                out << "cannot write " << sPath << '\n';
                return 1;
            }
            file.close();
            double dStart = bench::cpuMs();
            {
                const settingsfiles::TIniReader reader(sPath, filewrite::TPlace::ProgramFile);
                if (!reader.reason().isEmpty()) {
                    out << shape.sName << ": not read: " << reader.reason() << '\n';
                    return 1;
                }
                reader.value(QStringLiteral("main/x"));
                reader.childKeys(QStringLiteral("main"));
            }
            reads << bench::cpuMs() - dStart;
            dStart = bench::cpuMs();
            const filewrite::TWriteResult r = filewrite::writeIniValues(
                sPath, {{QStringLiteral("main/y"), 1}}, filewrite::TPlace::ProgramFile);
            stores << bench::cpuMs() - dStart;
            if (r.bOk != shape.bStored) {
                out << shape.sName << ": the store " << (r.bOk ? "succeeded" : "failed: " + r.sError) << '\n';
                return 1;
            }
        }
        out << "| " << shape.sName << " | " << QString::number(bench::median(reads), 'f', 0) << " | "
            << QString::number(bench::median(stores), 'f', 0) << " |\n";
        out.flush();
    }
    return 0;
}
