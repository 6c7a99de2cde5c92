// Primary-device catalogues: reading rules, encodings, broken and missing
// files, and the sample catalogues shipped with the program.
#include "images/globals.h"
#include "store/catalogues.h"
#include "store/filewrite.h"

#include "namedpipe.h"
#include "russian.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cerrno>
#include <unistd.h>

namespace {

// Builds the path of a test data file under the source tree; VELOR_SOURCE_DIR is pasted onto the
// literal at compile time. fixture("flowmeters.xml") names a file in tests/store/data, while
// fixture("") names the data folder itself, which brokenFiles uses as a folder standing where a
// file should be.
QString fixture(const char *name)
{
    return QStringLiteral(VELOR_SOURCE_DIR "/tests/store/data/") + QLatin1String(name);
}

} // namespace

// Each private slot is one Qt Test case, run in the order declared; a slot ending in _data fills
// the table of rows its namesake then runs once per row. readPrimaryDevices fills the global lists
// g_listFlowmeters, g_listTermometers and g_listPressMeters, which stay set from one case to the
// next.
class TestCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void flowmeters();
    void termometers_data();
    void termometers();
    void pressMeters();
    void brokenFiles_data();
    void brokenFiles();
    void outsideFiles_data();
    void outsideFiles();
    void unreadableInWords();
    void pipeDoesNotBlock();
    void notAFileInRussian();
    void primaryDevicesFromFolder();
    void shippedCatalogues();

private:
    // One temporary folder for the whole run, removed when the test object is destroyed; cases
    // write into it under fixed names, so a later row overwrites what an earlier one left at the
    // same name.
    QTemporaryDir m_dir;
};

void TestCatalogues::flowmeters()
{
    QList<TFlowmeter> list;
    // Each reader fills the list through the pointer and returns its log lines; an empty log is
    // how a clean read shows.
    QVERIFY(readFlowmeters(fixture("flowmeters.xml"), &list).isEmpty());

    QCOMPARE(list.size(), 4);
    const TFlowmeter &a = list.at(0);
    QCOMPARE(a.sName, QStringLiteral("FLOW-A"));
    QCOMPARE(a.listDU.size(), 2);
    // Cast to int because QCOMPARE needs both sides of one type.
    QCOMPARE(int(a.listDU.at(0).iDU), 25);
    const QList<TNomFlow> &flows = a.listDU.at(0).listNomFlow;
    QCOMPARE(flows.size(), 2);
    // Pulse weights stay text and are compared as a QStringList.
    QCOMPARE(flows.at(0).listPulseWeight, QStringList({"1", "10"}));
    QCOMPARE(flows.at(0).dMin, 0.1);
    QCOMPARE(flows.at(0).dMax, 16.0);
    QCOMPARE(flows.at(0).dFlow, 8.0);
    // The second entry gives no minimum: it keeps the entry before's; its
    // pulse weights are its own.
    QCOMPARE(flows.at(1).listPulseWeight, QStringList({"100"}));
    QCOMPARE(flows.at(1).dMin, 0.1);
    QCOMPARE(flows.at(1).dMax, 9.6);
    // A diameter without "nameDU" keeps 25; its flow entries start empty.
    QCOMPARE(int(a.listDU.at(1).iDU), 25);
    QVERIFY(a.listDU.at(1).listNomFlow.isEmpty());

    // Two "endDev" in a row: two devices without diameters.
    QCOMPARE(list.at(1).sName, QStringLiteral("FLOW-B"));
    QVERIFY(list.at(1).listDU.isEmpty());
    QCOMPARE(list.at(2).sName, QStringLiteral("FLOW-C"));
    QVERIFY(list.at(2).listDU.isEmpty());

    // Text that is no number reads as 0 (decimal comma included); what the
    // entry leaves out comes from the device before.
    const TFlowmeterDU &d = list.at(3).listDU.at(0);
    QCOMPARE(int(d.iDU), 0);
    QCOMPARE(d.listNomFlow.at(0).dMin, 0.0);
    QCOMPARE(d.listNomFlow.at(0).dMax, 9.6);
    QCOMPARE(d.listNomFlow.at(0).dFlow, 4.8);
    QVERIFY(d.listNomFlow.at(0).listPulseWeight.isEmpty());
}

void TestCatalogues::termometers_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("declared windows-1251") << fixture("termometers.xml");
    QTest::newRow("undeclared device codepage") << fixture("termometers-nodecl.xml");

    // Saved as "Unicode" by a Windows editor: the byte-order mark names the encoding.
    QFile in(fixture("termometers-nodecl.xml"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Decoded as Windows-1251, the codepage the first row declares, so the Cyrillic names reach
    // the UTF-16 copy as text and all three rows can expect the same six devices.
    const QString sText = QTextCodec::codecForName("Windows-1251")->toUnicode(in.readAll());
    const QString sPath = m_dir.filePath(QStringLiteral("termometers-utf16.xml"));
    QFile out(sPath);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QTextStream stream(&out);
    // Written as UTF-16LE with a byte-order mark and no XML declaration, since the source has
    // none, so only the mark tells the reader the encoding.
    stream.setCodec("UTF-16LE");
    stream.setGenerateByteOrderMark(true);
    stream << sText;
    // flush moves the buffered text into the file; the QFile closes when this function returns,
    // before termometers runs any row.
    stream.flush();
    QTest::newRow("UTF-16 with byte-order mark") << sPath;
}

void TestCatalogues::termometers()
{
    QFETCH(QString, file);
    QList<TTermometer> list;
    // Every row must give the same list, so the encoding the file used never shows in the result.
    QVERIFY(readTermometers(file, &list).isEmpty());
    QCOMPARE(list.size(), 6);

    struct Want {
        QString sName;
        int iNSCInd;
        double dMin, dMax;
        QStringList classes;
        QList<qint16> dips;
    };
    // A value an entry leaves out keeps the entry before's; lists start empty.
    const Want want[] = {
        {QStringLiteral("Тхи"), 6, -50, 150, {"B"}, {60}},
        {QStringLiteral("ТС-2"), 1, -50, 150, {QStringLiteral("А")}, {qint16(70000 - 65536)}},
        {QStringLiteral("NO NAME"), 1, 1.5, 150, {}, {}},
        {QStringLiteral("T-4"), 6, 1.5, 99, {}, {}},
        {QStringLiteral("T-5"), 5, 1.5, 99, {}, {}},
        {QStringLiteral("T-6"), 5, 1.5, 99, {}, {}},
    };
    // The second device's dip is expected as 70000 − 65536 = 4464: 70000 does not fit a qint16,
    // and the test expects it wrapped into 16 bits.
    for (int i = 0; i < 6; ++i) {
        const TTermometer &t = list.at(i);
        QCOMPARE(t.sName, want[i].sName);
        QCOMPARE(int(t.iNSCInd), want[i].iNSCInd);
        QCOMPARE(t.dMin, want[i].dMin);
        QCOMPARE(t.dMax, want[i].dMax);
        QCOMPARE(t.listClassPrecc, want[i].classes);
        QCOMPARE(t.listLenghtDip, want[i].dips);
    }
}

void TestCatalogues::pressMeters()
{
    QList<TPressMeter> list;
    // The log is kept although the read succeeds: a bad range index is remarked on without
    // refusing the file.
    const QStringList log = readPressMeters(fixture("pressuremeters.xml"), &list);
    QCOMPARE(list.size(), 5);
    // P-4 gives no range: it keeps P-2's.
    const QStringList names = {QStringLiteral("Рхи"), "P-1", "P-2", "P-4", "P-3"};
    // Expected range indexes in file order; P-3's index lies outside the ranges 0, 1 and 2 and is
    // read as 0, and the single log line names it.
    const int limits[] = {0, 1, 2, 2, 0};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(list.at(i).sName, names.at(i));
        QCOMPARE(int(list.at(i).iLimitsInd), limits[i]);
    }
    // Only the index outside the editors' three ranges is remarked on.
    QCOMPARE(log.size(), 1);
    QVERIFY(log.first().contains(QStringLiteral("P-3")));
}

// Each row gives a path and a phrase its one log line must hold; the row "loop" carries a marker
// instead of a path, and brokenFiles makes the link when that row runs.
void TestCatalogues::brokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("logPart");
    QTest::newRow("malformed") << fixture("malformed.xml") << "is malformed";
    QTest::newRow("missing") << fixture("nosuchfile.xml") << "not found";
    // Read only at start: mended, it is read by the next start.
    QTest::newRow("a folder") << fixture("")
                              << "cannot be read: a folder, a named pipe or a device stands where the file "
                                 "should be: move it aside, then start the program again";
    // Looks missing to a plain look; said as what it is, and a catalogue is
    // read only at start.
    QTest::newRow("a loop of symbolic links") << QString("loop")
                                              << "cannot be read: the name is a symbolic link that leads "
                                                 "round in a loop of links: remove the link or point it at "
                                                 "a file, then start the program again";
}

void TestCatalogues::brokenFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, logPart);
    if (file == "loop") {
        file = m_dir.filePath(QStringLiteral("termometers.xml"));
        // A relative link target is resolved in the link's own folder, so a link named
        // termometers.xml pointing at "termometers.xml" points at itself and never reaches a file.
        QVERIFY(QFile::link(QStringLiteral("termometers.xml"), file));
    }
    // The list starts with one entry so the case shows a failed read empties the list instead of
    // leaving it as it was.
    QList<TTermometer> list = {TTermometer()};
    const QStringList log = readTermometers(file, &list);
    QVERIFY(list.isEmpty());
    QCOMPARE(log.size(), 1);
    // The log line must name the file and the cause; on failure the line itself is printed.
    QVERIFY2(log.first().contains(file) && log.first().contains(logPart), qPrintable(log.first()));
}

// Columns: the file's bytes or a sparse marker, the names expected in order, the range index
// expected for the first device, and the log phrase expected, empty for a silent read.
void TestCatalogues::outsideFiles_data()
{
    // A pressure-meter catalogue as anyone may have put it in "cfg/": what it
    // gives and what the log says.
    QTest::addColumn<QByteArray>("file"); // "sparse:N": a sparse file of N bytes
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("limitsInd");
    QTest::addColumn<QString>("logPart");

    QTextCodec *cp1251 = QTextCodec::codecForName("Windows-1251");
    // The name is held as Windows-1251 bytes, which are not valid UTF-8, so a UTF-8 declaration is
    // false for this body.
    const QByteArray nameCp1251 = cp1251->fromUnicode(QStringLiteral("Рхи"));
    // Two devices: the first gives range index 1, P-2 gives none.
    const QByteArray body = "<pressuremeters><dev name=\"" + nameCp1251 + "\"><limitsInd>1</limitsInd><endDev/></dev>"
                            "<dev name=\"P-2\"><endDev/></dev></pressuremeters>";
    const QStringList names{QStringLiteral("Рхи"), "P-2"};

    // The false declaration is remarked on, yet the name is expected as the Cyrillic one;
    // outsideFiles sets g_pCodecName to Windows-1251 before every read.
    QTest::newRow("declares UTF-8, holds Windows-1251")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body << names << 1
        << "is not in the encoding \"UTF-8\" it declares";
    QTest::newRow("unknown encoding") << "<?xml version=\"1.0\" encoding=\"x-velor-8\"?>\n" + body << names << 1
                                      << "declares the unknown encoding \"x-velor-8\"";
    QTest::newRow("declared Windows-1251: no remark")
        << "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n" + body << names << 1 << "";
    QTest::newRow("range index no number")
        << QByteArray("<pressuremeters><dev name=\"P-1\"><limitsInd>abc</limitsInd><endDev/></dev></pressuremeters>")
        << QStringList{"P-1"} << 0 << "pressure meter P-1 has the range index \"abc\", 0 (4-20 mA) is used";

    // One device, then 50,000 nested <a> elements; the expected list is empty, so even the device
    // read before the deep part is dropped and the whole catalogue refused.
    QByteArray deep = "<pressuremeters><dev name=\"P-1\"><endDev/></dev>";
    for (int i = 0; i < 50000; ++i)
        deep += "<a>";
    for (int i = 0; i < 50000; ++i)
        deep += "</a>";
    QTest::newRow("50,000 nested elements") << deep + "</pressuremeters>" << QStringList() << 0
                                            << "nests its elements deeper than 64 levels";
    // Counting <p>, 61 <a>, <dev> and <endDev/> gives 1 + 61 + 1 + 1 = 64 levels, the deepest
    // accepted; the next row adds one <a> for 65 and expects the refusal, with the line where it
    // was met.
    QTest::newRow("64 levels are read") << "<p>" + QByteArray("<a>").repeated(61) + "<dev name=\"P\"><endDev/></dev>" +
                                               QByteArray("</a>").repeated(61) + "</p>"
                                        << QStringList{"P"} << 0 << "";
    QTest::newRow("65 levels are refused")
        << "<p>" + QByteArray("<a>").repeated(62) + "<dev name=\"P\"><endDev/></dev>" +
               QByteArray("</a>").repeated(62) + "</p>"
        << QStringList() << 0 << "nests its elements deeper than 64 levels (line 1)";
    // The file is grown by resize without writing, so its 5,000,000 bytes need no data written;
    // the remark gives the size and the limit of 4,194,304 bytes, which is 4 × 1024 × 1024.
    QTest::newRow("5 MB") << QByteArray("sparse:5000000") << QStringList() << 0
                          << "is too large (5000000 bytes, a catalogue has at most 4194304)";
}

void TestCatalogues::outsideFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(int, limitsInd);
    QFETCH(QString, logPart);
    // The codepage with which the rows expect the Windows-1251 name to read as Cyrillic.
    g_pCodecName = "Windows-1251";
    const QString sPath = m_dir.filePath(QStringLiteral("pressuremeters.xml"));
    {
        QFile f(sPath);
        // Truncate clears what an earlier row left at the same path.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (file.startsWith("sparse:"))
            QVERIFY(f.resize(file.mid(7).toLongLong()));
        else
            QCOMPARE(f.write(file), qint64(file.size()));
    }
    // As in brokenFiles, the seeded entry shows the read replaces the list.
    QList<TPressMeter> list = {TPressMeter()};
    const QStringList log = readPressMeters(sPath, &list);
    QStringList got;
    for (const TPressMeter &p : list)
        got << p.sName;
    QCOMPARE(got, names);
    // The range index is checked on the first device only, and only when the catalogue was read at
    // all.
    if (!list.isEmpty())
        QCOMPARE(int(list.first().iLimitsInd), limitsInd);
    if (logPart.isEmpty()) {
        QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));
    } else {
        QCOMPARE(log.size(), 1);
        // A remark is the only log line and starts with the word Catalogue and the file's path.
        QVERIFY2(log.first().startsWith("Catalogue " + sPath) && log.first().contains(logPart),
                 qPrintable(log.first()));
    }
}

void TestCatalogues::unreadableInWords()
{
    // The system's own words ("Permission denied") stand on a line of their
    // own; the cause is said in the program's language.
    if (::geteuid() == 0)
        QSKIP("the superuser reads a file whatever its permissions");
    const QString sPath = m_dir.filePath(QStringLiteral("pressuremeters.xml"));
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only the owner's write bit is left, so opening for reading fails with EACCES while the
        // file still exists.
        QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
    }
    QList<TPressMeter> list = {TPressMeter()};
    const QStringList log = readPressMeters(sPath, &list);
    QVERIFY(list.isEmpty());
    // The first line is compared whole against filewrite::systemReason for EACCES at ReadAtStart,
    // so the wording is kept in one place; the second need only start with its prefix, since the
    // system's text differs between systems.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0),
             QStringLiteral("Catalogue %1 cannot be read: %2")
                 .arg(sPath, filewrite::systemReason(EACCES, QString(), filewrite::TPlace::ReadAtStart)));
    QVERIFY2(log.at(1).startsWith(QStringLiteral("The system said: ")), qPrintable(log.at(1)));
}

// A named pipe stands as cfg/termometers.xml in a fresh base folder; opening a pipe for reading
// can wait until a writer appears, and the case fails if readPrimaryDevices does so.
void TestCatalogues::pipeDoesNotBlock()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    const TNamedPipe pipe(dir.filePath(QStringLiteral("cfg/termometers.xml")));
    QVERIFY(pipe.isMade());
    QStringList log;
    QVERIFY2(pipe.returnsWithoutWriter([&] { log = readPrimaryDevices(dir.path()); }),
             "reading the catalogues waited for a writer of a named pipe");
    QVERIFY(g_listTermometers.isEmpty());
    // One line per catalogue: flowmeters and pressure meters are missing, and the pipe's line sits
    // between them at index 1, in the EISDIR wording also used for a folder.
    QCOMPARE(log.size(), 3);
    QCOMPARE(log.at(1), QStringLiteral("Catalogue %1 cannot be read: %2")
                            .arg(pipe.path(),
                                 filewrite::systemReason(EISDIR, QString(), filewrite::TPlace::ReadAtStart)));
}

void TestCatalogues::notAFileInRussian()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("termometers.xml"));
    // A folder made under the catalogue's name stands where the file should be.
    QVERIFY(QDir().mkpath(sPath));
    QList<TTermometer> list;
    QStringList log;
    {
        // The translation is in force only inside this block; the read happens there, and the log
        // is compared after it, whole, against the Russian form of the folder line from
        // brokenFiles.
        TRussian russian;
        QVERIFY(russian.isInstalled());
        log = readTermometers(sPath, &list);
    }
    QCOMPARE(log,
             QStringList{QString::fromUtf8("Справочник %1 не удалось прочитать: на месте файла находится "
                                           "папка, именованный канал или устройство: переместите его, затем "
                                           "запустите программу снова")
                             .arg(sPath)});
}

// Only flowmeters.xml is copied in, so the other two catalogues are missing; seeding
// g_listTermometers shows a missing catalogue leaves its global list empty, and each missing one
// gives one line, termometers before pressure meters.
void TestCatalogues::primaryDevicesFromFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    QVERIFY(QFile::copy(fixture("flowmeters.xml"), dir.filePath(QStringLiteral("cfg/flowmeters.xml"))));
    g_listTermometers = {TTermometer()};

    const QStringList log = readPrimaryDevices(dir.path());
    QCOMPARE(g_listFlowmeters.size(), 4);
    QVERIFY(g_listTermometers.isEmpty());
    QVERIFY(g_listPressMeters.isEmpty());
    QCOMPARE(log.size(), 2);
    QVERIFY(log.at(0).contains(QStringLiteral("termometers.xml")));
    QVERIFY(log.at(1).contains(QStringLiteral("pressuremeters.xml")));
}

// The catalogues shipped in the resources folder must read without a remark and hold values in
// plausible ranges.
void TestCatalogues::shippedCatalogues()
{
    const QStringList log = readPrimaryDevices(QStringLiteral(VELOR_SOURCE_DIR "/resources"));
    QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));

    QVERIFY(g_listFlowmeters.size() >= 3);
    for (const TFlowmeter &f : g_listFlowmeters) {
        QVERIFY(!f.sName.isEmpty() && !f.listDU.isEmpty());
        for (const TFlowmeterDU &du : f.listDU) {
            // Nominal diameters of shipped flowmeters lie between 15 and 200 inclusive.
            QVERIFY2(du.iDU >= 15 && du.iDU <= 200, qPrintable(f.sName));
            QVERIFY(!du.listNomFlow.isEmpty());
            for (const TNomFlow &n : du.listNomFlow) {
                // For each nominal flow entry: 0 < dMin < dFlow ≤ dMax.
                QVERIFY2(n.dMin > 0 && n.dMin < n.dFlow && n.dFlow <= n.dMax, qPrintable(f.sName));
                QVERIFY(!n.listPulseWeight.isEmpty());
            }
        }
    }

    // The first thermometer stands for a row without one of its own; the first
    // two pressure meters for the cold-source and a constant pressure.
    QVERIFY(g_listTermometers.size() >= 3);
    QCOMPARE(g_listTermometers.first().sName, QStringLiteral("Тхи"));
    for (const TTermometer &t : g_listTermometers) {
        // iNSCInd must be one of 1, 2, 5 and 6.
        QVERIFY2(QList<int>({1, 2, 5, 6}).contains(t.iNSCInd), qPrintable(t.sName));
        QVERIFY(t.dMin < t.dMax && !t.listClassPrecc.isEmpty() && !t.listLenghtDip.isEmpty());
    }
    QVERIFY(g_listPressMeters.size() >= 4);
    QCOMPARE(g_listPressMeters.at(0).sName, QStringLiteral("Рхи"));
    QCOMPARE(g_listPressMeters.at(1).sName, QStringLiteral("Конст"));
    QSet<int> ranges;
    for (const TPressMeter &p : g_listPressMeters)
        ranges << p.iLimitsInd;
    // Together the shipped pressure meters use each of the range indexes 0, 1 and 2, and no other.
    QCOMPARE(ranges, QSet<int>({0, 1, 2}));
}

// Runs the cases in a QCoreApplication with no GUI; the .moc include follows because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
