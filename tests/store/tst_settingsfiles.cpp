// The steel list of "cfg/tech.ini", as the 743 editor's calculation banks
// and the programming map read it; the connection parameters' address
// check; settings writes that fail keep the old file and say why, and need
// room for the new file alone, beside the file a link leads to; a settings
// file that is no regular file is neither read nor written (nor waited on).
#include "damagedini.h"
#include "fullfilesystem.h"
#include "images/globals.h"
#include "inireadback.h"
#include "namedpipe.h"
#include "russian.h"
#include "store/filewrite.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "systemtempfolder.h"
#include "unprivileged.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString &sPath)
{
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The settings file `sPath` with `keys`, as the settings object (an older
/// version of the program) wrote it.
void writeOld(const QString &sPath, const QVariantMap &keys, const char *pCodec = nullptr)
{
    QSettings ini(sPath, QSettings::IniFormat);
    if (pCodec)
        ini.setIniCodec(pCodec);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        ini.setValue(it.key(), it.value());
}

/// Every file and folder in `sDir`, links too.
QStringList entriesOf(const QString &sDir)
{
    return QDir(sDir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

/// A full disk, said of a settings file.
QString noRoom()
{
    return filewrite::systemReason(ENOSPC, QString(), filewrite::TPlace::ProgramFile);
}

/// A value with the name of its kind: an empty text is not nothing.
QPair<QString, QVariant> kindAndValue(const QVariant &v)
{
    return {QString::fromLatin1(v.typeName()), v};
}

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void steelList_data();
    void steelList();
    void address_data();
    void address();
    void failedWriteKeepsTheFile();
    void nearlyFullDisk_data();
    void nearlyFullDisk();
    void throughALink_data();
    void throughALink();
    void notAFileInRussian();
    void unusableTemporaryFolder_data();
    void unusableTemporaryFolder();
    void unusableFile_data();
    void unusableFile();
    void unreadableSaysWhy();
    void damagedValues_data();
    void damagedValues();
    void readAsTheSettingsObject_data();
    void readAsTheSettingsObject();
    void sizeLimit_data();
    void sizeLimit();
    void limitAsDocumented();
    void storeOfOneChangedKey_data();
    void storeOfOneChangedKey();
    void zonedDateNotDecoded();
    void unchangedStoreWritesNothing_data();
    void unchangedStoreWritesNothing();
    void behindAFolderNotEntered();
};

void TestSettingsFiles::steelList_data()
{
    QTest::addColumn<QString>("ini"); // written in Windows-1251; "-" for no file at all
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no file") << "-" << QStringList();
    QTest::newRow("no group") << "[main]\na=1\n" << QStringList();
    QTest::newRow("blanks, code page") << QString::fromUtf8("[steelType]\ntype01=35L\ntype02=Сталь 20 X\n")
                                       << QStringList{"1-35L", QString::fromUtf8("2-Сталь, 20, X")};
    // Three keys are three entries, read by number whatever the keys are called.
    QTest::newRow("entries by number") << "[steelType]\ntype01=A\nfoo=B\ntype04=D\n"
                                       << QStringList{"1-A", "2-No value", "3-No value"};
    QString twelve = "[steelType]\n";
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        twelve += QString("type%1=S%2\n").arg(i, 2, 10, QChar('0')).arg(i);
        expected << QString("%1-S%1").arg(i);
    }
    QTest::newRow("two digits") << twelve << expected;
    // Keys of a group below it are none of its own.
    QTest::newRow("a group below it") << "[steelType]\ntype01=A\ntype02=B\nold\\type01=C\n"
                                      << QStringList{"1-A", "2-B"};
}

void TestSettingsFiles::steelList()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, expected);
    g_pCodecName = "Windows-1251";
    QTemporaryDir dir;
    const QString sPath = dir.filePath("tech.ini");
    if (ini != "-") {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QTextCodec::codecForName("Windows-1251")->fromUnicode(ini));
    }
    QCOMPARE(settingsfiles::readSteelTypes(sPath, "No value"), expected);
}

void TestSettingsFiles::address_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("addr");
    QTest::addColumn<bool>("warned");
    QTest::newRow("lowest") << "1" << 1 << false;
    QTest::newRow("highest") << "247" << 247 << false;
    QTest::newRow("0") << "0" << 1 << true;
    QTest::newRow("248") << "248" << 1 << true;
    QTest::newRow("300") << "300" << 1 << true;
    QTest::newRow("-1") << "-1" << 1 << true;
    // Narrowed to 32 bits it would read as 1 or 5 and pass.
    QTest::newRow("4294967297") << "4294967297" << 1 << true;
    QTest::newRow("4294967301") << "4294967301" << 1 << true;
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << 1 << true;
    QTest::newRow("no number") << "abc" << 1 << true;
    QTest::newRow("fraction") << "5.5" << 1 << true;
}

void TestSettingsFiles::address()
{
    QFETCH(QString, stored);
    QFETCH(int, addr);
    QFETCH(bool, warned);
    QTemporaryDir dir;
    const QString sPath = dir.filePath("connection.ini");
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[main]\nsPort=/dev/ttyS1\niAddr=" + stored.toLatin1() + "\n");
    }
    QString sWarning;
    const QConnParam par = settingsfiles::readConnParam(sPath, &sWarning);
    QCOMPARE(par.iAddr, addr);
    QCOMPARE(par.sPort, QStringLiteral("/dev/ttyS1"));
    QCOMPARE(!sWarning.isEmpty(), warned);
    if (warned)
        QCOMPARE(sWarning,
                 QStringLiteral("The device address %1 in %2 is not one of 1 to 247; address 1 is used")
                     .arg(stored, sPath));
}

void TestSettingsFiles::failedWriteKeepsTheFile()
{
    // A long port name makes the file larger than the limit, as a full disk
    // refuses the rewrite of a file that was written before.
    QTemporaryDir dir;
    programdir::setOverride(dir.path());
    const QString sConn = dir.filePath("cfg/connection.ini");
    QConnParam par;
    par.sPort = QString(3000, QLatin1Char('p'));
    par.iAddr = 17;
    QVERIFY(settingsfiles::writeConnParam(sConn, par).bOk);
    QVERIFY(settingsfiles::writeSystColor(QColor(1, 2, 3)).bOk);
    const QByteArray oldConn = [&] {
        QFile f(sConn);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    par.iAddr = 18;
    filewrite::TWriteResult conn;
    filewrite::TWriteResult color;
    {
        TFileSizeLimit limit(20);
        conn = settingsfiles::writeConnParam(sConn, par);
        color = settingsfiles::writeSystColor(QColor(4, 5, 6));
    }
    QVERIFY(!conn.bOk);
    QVERIFY(!color.bOk);
    // Both files stay where the program keeps them: no other disk is offered.
    const QString sNoRoom = QStringLiteral("no room is left for the file on the disk: free some space on it, "
                                           "then try again");
    QCOMPARE(conn.sError, sNoRoom);
    QCOMPARE(color.sError, sNoRoom);
    QFile f(sConn);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), oldConn);
    QCOMPARE(settingsfiles::readConnParam(sConn).iAddr, 17);
    QCOMPARE(settingsfiles::readSystColor(), QColor(1, 2, 3));
    programdir::setOverride(QString());
}

void TestSettingsFiles::nearlyFullDisk_data()
{
    QTest::addColumn<QString>("store"); // what is stored, as the program stores it
    QTest::addColumn<bool>("room");     // room for the new file (not for a second copy), or none
    for (const char *sStore : {"connection", "colour", "arrangement", "organization"})
        for (const bool bRoom : {true, false})
            QTest::addRow("%s, %s", sStore, bRoom ? "room for the new file" : "no room") << sStore << bRoom;
}

void TestSettingsFiles::nearlyFullDisk()
{
    // A store needs room for the new file alone: the old one stays until the
    // new one is whole. Without that room, the user reads that the disk is
    // full, and the old file is kept.
    QFETCH(QString, store);
    QFETCH(bool, room);
    TTinyFilesystem fs(64);
    if (!fs.isMounted())
        QSKIP("no right to mount a filesystem here (needs root)");
    programdir::setOverride(fs.path());
    QVERIFY(QDir(fs.path()).mkdir(QStringLiteral("cfg")));
    const QString sFile = store == "connection"     ? QStringLiteral("connection.ini")
                          : store == "organization" ? QStringLiteral("organization.ini")
                                                    : QStringLiteral("ui.ini");
    const QString sPath = fs.filePath(QStringLiteral("cfg/") + sFile);
    const char *pCodec = store == "connection" ? "UTF-8" : nullptr;
    const QVariantMap colour{{"main/systColor_red", 1},
                             {"main/systColor_green", 2},
                             {"main/systColor_blue", 3},
                             {"main/lineUpManualconfig", 1}};
    const QVariantMap old =
        store == "connection"     ? QVariantMap{{"main/sPort", "COM1"},
                                            {"main/sBaudRate", "19200"},
                                            {"main/iIndexBaudrate", 4},
                                            {"main/iAddr", 1},
                                            {"notes/bench", QString::fromUtf8("стенд №2")}}
        : store == "organization" ? QVariantMap{{"main/name", QString::fromUtf8("ООО «Старое»")},
                                                {"main/address", "old"},
                                                {"main/tel", "1"},
                                                {"main/email", "a@b"}}
                                  : colour;
    writeOld(sPath, old, pCodec);
    QVariantMap expected = iniKeysOf(sPath, pCodec);
    QCOMPARE(expected.size(), old.size());
    const QByteArray oldBytes = readFile(sPath);
    fs.fill();
    const qint64 iBlock = QStorageInfo(fs.path()).blockSize();
    if (room) {
        // One block, no more: the new file fits, a copy of the old one beside it would not.
        QFile filler(fs.filePath(QStringLiteral("filler")));
        QVERIFY(filler.resize(filler.size() - iBlock));
    }
    QCOMPARE(QStorageInfo(fs.path()).bytesAvailable(), room ? iBlock : 0);

    filewrite::TWriteResult r;
    if (store == "connection") {
        QConnParam par;
        par.sPort = QString::fromUtf8("/dev/ttyUSB0 (стенд)");
        par.sBaudRate = QStringLiteral("9600");
        par.iIndexBaudrate = 3;
        par.iAddr = 17;
        r = settingsfiles::writeConnParam(sPath, par);
        expected["main/sPort"] = par.sPort;
        expected["main/sBaudRate"] = par.sBaudRate;
        expected["main/iIndexBaudrate"] = "3";
        expected["main/iAddr"] = "17";
    } else if (store == "colour") {
        r = settingsfiles::writeSystColor(QColor(10, 200, 30));
        expected["main/systColor_red"] = "10";
        expected["main/systColor_green"] = "200";
        expected["main/systColor_blue"] = "30";
    } else if (store == "arrangement") {
        // As an editor stores its arrangement.
        r = filewrite::writeIniValues(sPath, {{"main/lineUpManualconfig", 0}},
                                      filewrite::TPlace::ProgramFile);
        expected["main/lineUpManualconfig"] = "0";
    } else {
        // As the organization info is stored: texts of every kind.
        const QList<QPair<QString, QVariant>> values{
            {"main/name", QString::fromUtf8("ООО \"Тепло; Учёт\", филиал = 2")},
            {"main/address", QString::fromUtf8("  г. Москва, ул. Ленина, д. 1  ")},
            {"main/tel", QString::fromUtf8("@+7 (495) 123-45-67; доб. 5")},
            {"main/email", QStringLiteral("C:\\inbox\\ info@example.ru\\")}};
        r = filewrite::writeIniValues(sPath, values, filewrite::TPlace::ProgramFile);
        for (const auto &value : values)
            expected[value.first] = value.second;
    }
    programdir::setOverride(QString());
    if (room) {
        QVERIFY2(r.bOk, qPrintable(r.sError + " / " + r.sDetail));
        QCOMPARE(iniKeysOf(sPath, pCodec), expected);
    } else {
        QVERIFY(!r.bOk);
        QCOMPARE(r.sError, noRoom());
        QCOMPARE(r.sDetail, qt_error_string(ENOSPC)); // the system's own words, for the log
        QCOMPARE(readFile(sPath), oldBytes);
    }
    QCOMPARE(entriesOf(fs.filePath(QStringLiteral("cfg"))), QStringList{sFile});
}

void TestSettingsFiles::throughALink_data()
{
    QTest::addColumn<bool>(
        "linkOnFullDisk");           // the link's disk is full, its file's has room; or the other way
    QTest::addColumn<bool>("chain"); // two links, each relative; or one, to the file's whole path
    for (const bool bLinkOnFull : {true, false})
        for (const bool bChain : {false, true})
            QTest::addRow("%s, %s", bLinkOnFull ? "full disk holds the link" : "full disk holds the file",
                          bChain ? "chain of relative links" : "one link")
                << bLinkOnFull << bChain;
}

void TestSettingsFiles::throughALink()
{
    // A settings file that is a symbolic link to a file on another disk:
    // only the disk of the file it leads to matters, the link stays a link,
    // and a failure for want of room names that file's folder (the user
    // reads the link's path).
    QFETCH(bool, linkOnFullDisk);
    QFETCH(bool, chain);
    TTinyFilesystem full(64);
    if (!full.isMounted())
        QSKIP("no right to mount a filesystem here (needs root)");
    QTemporaryDir roomy;
    const QString sProgramDir = linkOnFullDisk ? full.path() : roomy.path();
    const QString sLinkDir = sProgramDir + QStringLiteral("/cfg");
    const QString sFileDir = (linkOnFullDisk ? roomy.path() : full.path()) + QStringLiteral("/kept");
    QVERIFY(QDir().mkpath(sLinkDir));
    QVERIFY(QDir().mkpath(sFileDir));
    const QString sFile = sFileDir + QStringLiteral("/ui.ini");
    const QString sLink = sLinkDir + QStringLiteral("/ui.ini");
    writeOld(sFile, {{"main/systColor_red", 1}, {"main/lineUpManualconfig", 1}});
    const QByteArray oldBytes = readFile(sFile);
    QStringList links{"ui.ini"};
    if (chain) {
        QVERIFY(QFile::link(QStringLiteral("hop.ini"), sLink));
        QVERIFY(QFile::link(QDir(sLinkDir).relativeFilePath(sFile), sLinkDir + QStringLiteral("/hop.ini")));
        links.prepend(QStringLiteral("hop.ini"));
    } else {
        QVERIFY(QFile::link(sFile, sLink));
    }
    full.fill();

    programdir::setOverride(sProgramDir);
    const filewrite::TWriteResult r = settingsfiles::writeSystColor(QColor(10, 200, 30));
    programdir::setOverride(QString());
    if (linkOnFullDisk) {
        QVERIFY2(r.bOk, qPrintable(r.sError));
        QCOMPARE(iniKeysOf(sFile), (QVariantMap{{"main/systColor_red", "10"},
                                                {"main/systColor_green", "200"},
                                                {"main/systColor_blue", "30"},
                                                {"main/lineUpManualconfig", "1"}}));
    } else {
        QVERIFY(!r.bOk);
        QCOMPARE(r.sError,
                 noRoom() + QStringLiteral(" (the name is a symbolic link to a file in %1: the disk "
                                           "meant is the one that folder is on)")
                                .arg(QDir::toNativeSeparators(sFileDir)));
        QCOMPARE(r.sDetail, qt_error_string(ENOSPC));
        QCOMPARE(readFile(sFile), oldBytes);
    }
    // The links stay links to the file, and nothing is left beside them or it.
    QVERIFY(QFileInfo(sLink).isSymLink());
    QCOMPARE(QFileInfo(sLink).canonicalFilePath(), QFileInfo(sFile).canonicalFilePath());
    QCOMPARE(entriesOf(sLinkDir), links);
    QCOMPARE(entriesOf(sFileDir), QStringList{"ui.ini"});
}

void TestSettingsFiles::unreadableSaysWhy()
{
    // A settings file this user may not read: the defaults, and the log says why.
    if (::geteuid() == 0)
        QSKIP("the superuser reads a file whatever its permissions");
    QTemporaryDir dir;
    programdir::setOverride(dir.path());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    const QString sPath = dir.filePath(QStringLiteral("cfg/connection.ini"));
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[main]\nsPort=ttyS7\n");
    }
    QVERIFY(QFile::setPermissions(sPath, QFileDevice::WriteOwner));
    QStringList log;
    QString sWarning;
    QCOMPARE(settingsfiles::readConnParam(sPath, &sWarning, &log).sPort, QStringLiteral("COM1"));
    // Read only at start: mended, it is read by the next start.
    QCOMPARE(log, QStringList(
                      QStringLiteral("Settings file %1 cannot be read: %2; the defaults are used")
                          .arg(QDir::toNativeSeparators(sPath),
                               filewrite::systemReason(EACCES, QString(), filewrite::TPlace::ReadAtStart))));
    // Nor is it written over: its other keys could not be kept.
    QCOMPARE(filewrite::writeIniValues(sPath, {{"main/iAddr", 2}}, filewrite::TPlace::ProgramFile).sError,
             filewrite::systemReason(EACCES, QString(), filewrite::TPlace::ProgramFile));
    programdir::setOverride(QString());
}

void TestSettingsFiles::damagedValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind"); // damagedini::kinds()
    const QList<damagedini::TKind> kinds = damagedini::kinds();
    for (const char *sFile : {"connection.ini", "ui.ini", "tech.ini", "organization.ini"})
        for (int i = 0; i < kinds.size(); ++i)
            QTest::addRow("%s, %s", sFile, kinds[i].sName) << sFile << i;
}

void TestSettingsFiles::damagedValues()
{
    // A damaged value of the binary form stops nothing: its key reads as its
    // default, the others as they are, the log names it, and the file is
    // left as it is until a store, which keeps every key that reads and
    // the damaged value's text (it may be mended by hand).
    QFETCH(QString, file);
    QFETCH(int, kind);
    const QByteArray damaged = damagedini::value(damagedini::kinds().at(kind));
    g_pCodecName = "Windows-1251";
    QTemporaryDir dir;
    programdir::setOverride(dir.path());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    const QString sPath = dir.filePath(QStringLiteral("cfg/") + file);
    // The second key is one a store sets, the last one no store sets.
    const QByteArray old = file == "connection.ini"
                               ? "[main]\nsPort=COM4\nsBaudRate=" + damaged + "\niAddr=9\nx=" + damaged + "\n"
                           : file == "ui.ini" ? "[main]\nsystColor_red=10\nsystColor_green=" + damaged +
                                                    "\nsystColor_blue=30\nx=" + damaged + "\n"
                           : file == "tech.ini"
                               ? "[steelType]\ntype01=A\ntype02=" + damaged + "\n"
                               : "[main]\nname=N\naddress=" + damaged + "\nx=" + damaged + "\n";
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), qint64(old.size()));
    }
    // Only the keys read are named: "x" is read by no one, and is no error.
    const QString sDamaged =
        QStringLiteral("Settings file %1 cannot be read whole: the value of %2 is not in "
                       "a form the program reads; its default is used")
            .arg(QDir::toNativeSeparators(sPath));
    QStringList log;
    if (file == "connection.ini") {
        const QConnParam par = settingsfiles::readConnParam(sPath, nullptr, &log);
        QCOMPARE(QStringList({par.sPort, par.sBaudRate, QString::number(par.iAddr)}),
                 QStringList({"COM4", "19200", "9"}));
        QCOMPARE(log, QStringList{sDamaged.arg("main/sBaudRate")});
    } else if (file == "ui.ini") {
        QCOMPARE(settingsfiles::readSystColor(&log), QColor(10, 212, 30));
        QCOMPARE(log, QStringList{sDamaged.arg("main/systColor_green")});
    } else if (file == "tech.ini") {
        QCOMPARE(settingsfiles::readSteelTypes(sPath, "No value", &log), QStringList({"1-A", "2-No value"}));
        QCOMPARE(log, QStringList{sDamaged.arg("steelType/type02")});
    } else {
        const settingsfiles::TIniReader ini(sPath, filewrite::TPlace::ReadAtStart);
        QCOMPARE(ini.value("main/name", "-").toString(), QStringLiteral("N"));
        QCOMPARE(ini.logLine(), QString());
        QCOMPARE(ini.value("main/address", "-").toString(), QStringLiteral("-"));
        QCOMPARE(ini.value("main/x", "-").toString(), QStringLiteral("-"));
        QCOMPARE(ini.logLine(), QStringLiteral("Settings file %1 cannot be read whole: the values of "
                                               "main/address, main/x are not in a form the program reads; "
                                               "their defaults are used")
                                    .arg(QDir::toNativeSeparators(sPath)));
    }
    const auto bytes = [&] { return readFile(sPath); };
    QCOMPARE(bytes(), old);
    if (file == "tech.ini")
        return; // never stored

    // A store, as each file is stored: the damaged value it sets is
    // replaced, the other kept.
    filewrite::TWriteResult r;
    QMap<QString, QString> expected;
    if (file == "connection.ini") {
        QConnParam par;
        par.sPort = QStringLiteral("COM5");
        par.sBaudRate = QStringLiteral("9600");
        par.iIndexBaudrate = 3;
        par.iAddr = 10;
        r = settingsfiles::writeConnParam(sPath, par);
        expected = {{"main/sPort", "COM5"},
                    {"main/sBaudRate", "9600"},
                    {"main/iIndexBaudrate", "3"},
                    {"main/iAddr", "10"}};
    } else if (file == "ui.ini") {
        r = settingsfiles::writeSystColor(QColor(1, 2, 3));
        expected = {{"main/systColor_red", "1"}, {"main/systColor_green", "2"}, {"main/systColor_blue", "3"}};
    } else {
        r = filewrite::writeIniValues(sPath, {{"main/address", "A"}}, filewrite::TPlace::ProgramFile);
        expected = {{"main/name", "N"}, {"main/address", "A"}};
    }
    programdir::setOverride(QString());
    QVERIFY2(r.bOk, qPrintable(r.sError));
    const settingsfiles::TIniReader after(sPath, filewrite::TPlace::ReadAtStart);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(after.value(it.key()).toString(), it.value());
    QCOMPARE(after.logLine(), QString());
    QVERIFY(!after.value("main/x").isValid());
    QCOMPARE(after.logLine(), sDamaged.arg("main/x"));
    QTextCodec *const pCodec = file == "connection.ini" ? QTextCodec::codecForName("UTF-8") : nullptr;
    const settingsfiles::TIniText before(old, pCodec);
    const settingsfiles::TIniText now(bytes(), pCodec);
    QVERIFY(before.find("main/x") && now.find("main/x"));
    QVERIFY(*now.find("main/x") == *before.find("main/x"));
}

void TestSettingsFiles::readAsTheSettingsObject_data()
{
    QTest::addColumn<QByteArray>("value");  // as the file holds it
    QTest::addColumn<bool>("whole");        // read whole; or damaged, and not read
    QTest::addColumn<QVariant>("expected"); // what the settings object reads
    // The decoding takes the closing bracket for a byte of the value.
    QTest::newRow("a number whose last byte is the bracket")
        << QByteArray(R"ini(@Variant(\0\0\0\x2\0\0\0))ini") << true << QVariant(0x29);
    QTest::newRow("a text whose last byte is the bracket")
        << QByteArray(R"ini(@Variant(\0\0\0\xa\0\0\0\x2\0))ini") << true << QVariant(QStringLiteral(")"));
    QTest::newRow("a number cut short")
        << QByteArray(R"ini(@Variant(\0\0\0\x2\0\5))ini") << false << QVariant(0);
    // Nothing is followed by a text in the stream version of the form (here
    // an empty one), which the decoding reads too.
    QTest::newRow("nothing") << QByteArray(R"ini(@Variant(\0\0\0\0\0\0\0\0))ini") << true << QVariant();
    QTest::newRow("nothing without its text")
        << QByteArray(R"ini(@Variant(\0\0\0\0))ini") << false << QVariant();
    QTest::newRow("nothing in words") << QByteArray("@Invalid()") << true << QVariant();
    // Corrupt, not cut short: a text is two bytes a character.
    QTest::newRow("a text of an odd number of bytes")
        << QByteArray(R"ini(@Variant(\0\0\0\xa\0\0\0\x3\0a))ini") << false << QVariant(QString());
}

void TestSettingsFiles::readAsTheSettingsObject()
{
    // A value read whole is what the settings object reads, nothing as no
    // value and not as the key's default. A damaged one is not read: its
    // key reads as its default, and the log names it, where the settings
    // object keeps what the decoding left.
    QFETCH(QByteArray, value);
    QFETCH(bool, whole);
    QFETCH(QVariant, expected);
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("values.ini"));
    const QByteArray text = "[main]\nx=" + value + "\n";
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(text), qint64(text.size()));
    }
    const QVariant byDefault = QStringLiteral("default");
    QCOMPARE(kindAndValue(QSettings(sPath, QSettings::IniFormat).value("main/x", byDefault)),
             kindAndValue(expected));

    const settingsfiles::TIniText ini(text, nullptr);
    QVERIFY(ini.find("main/x"));
    bool bReadable = !whole;
    QCOMPARE(kindAndValue(settingsfiles::iniVariant(*ini.find("main/x"), &bReadable)),
             kindAndValue(whole ? expected : QVariant()));
    QCOMPARE(bReadable, whole);
    const settingsfiles::TIniReader reader(sPath, filewrite::TPlace::ReadAtStart);
    QCOMPARE(kindAndValue(reader.value("main/x", byDefault)), kindAndValue(whole ? expected : byDefault));
    QVERIFY2(whole ? reader.logLine().isEmpty() : reader.logLine().contains("main/x"),
             qPrintable(reader.logLine()));
}

void TestSettingsFiles::sizeLimit_data()
{
    QTest::addColumn<int>("over"); // bytes past the limit: 0 for a file exactly as long as it
    QTest::newRow("exactly the limit") << 0;
    QTest::newRow("a byte past it") << 1;
    QTest::newRow("far past it") << 40000 - int(settingsfiles::TIniReader::kMaxBytes);
}

void TestSettingsFiles::sizeLimit()
{
    // A file longer than settings files may be is not read (it would cost
    // the window's thread more than a settings file should), and not stored
    // into; one exactly as long is read, to its last byte. A store that
    // would make a file longer than that is refused; one that makes it
    // exactly as long is not.
    QFETCH(int, over);
    constexpr qint64 kMax = settingsfiles::TIniReader::kMaxBytes;
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("connection.ini"));
    const auto writeFile = [](const QString &sFile, const QByteArray &bytes) {
        QFile f(sFile);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    // The port's value ends at the file's last byte, with no end of line.
    const QByteArray head = "[main]\nx=";
    const QByteArray tail = "\nsPort=COM12";
    const QByteArray conn = head + QByteArray(int(kMax + over - head.size() - tail.size()), 'v') + tail;
    QCOMPARE(conn.size(), kMax + over);
    QVERIFY(writeFile(sPath, conn));
    QStringList log;
    const QString sReason =
        QStringLiteral("the file is %1 bytes long, longer than the %2 bytes a settings file "
                       "may hold: move it aside, ")
            .arg(kMax + over)
            .arg(kMax);
    QCOMPARE(settingsfiles::readConnParam(sPath, nullptr, &log).sPort,
             over ? QStringLiteral("COM1") : QStringLiteral("COM12"));
    QCOMPARE(settingsfiles::TIniReader(sPath, filewrite::TPlace::ReadAtStart).bytes(),
             over ? QByteArray() : conn);
    QCOMPARE(log,
             over ? QStringList{QStringLiteral("Settings file %1 cannot be read: %2; the defaults are used")
                                    .arg(QDir::toNativeSeparators(sPath), sReason + "then start the "
                                                                                    "program again")}
                  : QStringList());
    if (over) {
        QConnParam par;
        par.sPort = QStringLiteral("COM5");
        const filewrite::TWriteResult r = settingsfiles::writeConnParam(sPath, par);
        QVERIFY(!r.bOk);
        QCOMPARE(r.sError, sReason + "then try again");
        QVERIFY(r.sDetail.isEmpty()); // nothing the system said
        QCOMPARE(readFile(sPath), conn);
    }

    // A store that makes the file `over` bytes longer than the limit (no
    // more than the line it adds): the new file is the old one's section
    // with the key set after its key.
    if (over > 1)
        return;
    const QString sUi = dir.filePath(QStringLiteral("ui.ini"));
    const QByteArray uiHead = "[main]\nnote=";
    const QByteArray set = "systColor_red=12\n";
    const QByteArray ui = uiHead + QByteArray(int(kMax + over - uiHead.size() - 1 - set.size()), 'n') + '\n';
    QVERIFY(writeFile(sUi, ui));
    const filewrite::TWriteResult grown =
        filewrite::writeIniValues(sUi, {{"main/systColor_red", 12}}, filewrite::TPlace::ProgramFile);
    if (over) {
        QVERIFY(!grown.bOk);
        QCOMPARE(grown.sError,
                 QStringLiteral("the settings would be %1 bytes long, longer than the %2 bytes a "
                                "settings file may hold, so the file was left as it was: move it "
                                "aside (the program starts a new one), then try again")
                     .arg(kMax + over)
                     .arg(kMax));
        QVERIFY(grown.sDetail.isEmpty());
        QCOMPARE(readFile(sUi), ui);
    } else {
        QVERIFY2(grown.bOk, qPrintable(grown.sError));
        QCOMPARE(readFile(sUi), ui + set);
        const settingsfiles::TIniReader after(sUi, filewrite::TPlace::ProgramFile);
        QCOMPARE(after.value("main/systColor_red").toInt(), 12);
    }
}

void TestSettingsFiles::limitAsDocumented()
{
    // The limit the README and the user's guide promise, in the words each
    // states it with.
    constexpr qint64 kMax = settingsfiles::TIniReader::kMaxBytes;
    QCOMPARE(kMax % 1024, qint64(0));
    const QString sKiB = QString::number(kMax / 1024) + QStringLiteral(" KiB");
    const struct {
        const char *sFile;
        QString sWords;
    } promises[] = {
        {"README.md", QStringLiteral("file longer than %1 is not read at all").arg(sKiB)},
        {"docs/usage.md", QStringLiteral("at most %1 (%2 bytes;").arg(sKiB, QLocale(QLocale::English).toString(kMax))},
    };
    for (const auto &p : promises) {
        QFile f(QStringLiteral(VELOR_SOURCE_DIR "/") + QLatin1String(p.sFile));
        QVERIFY2(f.open(QIODevice::ReadOnly), p.sFile);
        const QString sText = QString::fromUtf8(f.readAll()).simplified();
        QVERIFY2(sText.contains(p.sWords), qPrintable(QStringLiteral("%1 does not say: %2").arg(p.sFile, p.sWords)));
    }
}

void TestSettingsFiles::storeOfOneChangedKey_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>(
        "changed"); // the one key of those stored that changes, in the order they are stored
    for (int i = 0; i < 4; ++i)
        QTest::addRow("connection, key %d of 4", i + 1) << "connection" << i;
    for (int i = 0; i < 3; ++i)
        QTest::addRow("colour, key %d of 3", i + 1) << "colour" << i;
}

void TestSettingsFiles::storeOfOneChangedKey()
{
    // A store whose keys the file holds already, all but one: that one is
    // written, and the next start reads it.
    QFETCH(QString, store);
    QFETCH(int, changed);
    QTemporaryDir dir;
    programdir::setOverride(dir.path());
    const QString sConn = dir.filePath(QStringLiteral("cfg/connection.ini"));
    QConnParam par;
    par.sPort = QStringLiteral("COM4");
    par.sBaudRate = QStringLiteral("9600");
    par.iIndexBaudrate = 3;
    par.iAddr = 17;
    int rgb[] = {10, 20, 30};
    const auto doStore = [&] {
        return store == "connection" ? settingsfiles::writeConnParam(sConn, par)
                                     : settingsfiles::writeSystColor(QColor(rgb[0], rgb[1], rgb[2]));
    };
    QVERIFY(doStore().bOk);
    if (store == "connection") {
        switch (changed) {
        case 0:
            par.sPort = QStringLiteral("COM5");
            break;
        case 1:
            par.sBaudRate = QStringLiteral("4800");
            break;
        case 2:
            par.iIndexBaudrate = 2;
            break;
        default:
            par.iAddr = 18;
            break;
        }
    } else {
        ++rgb[changed];
    }
    const filewrite::TWriteResult r = doStore();
    QVERIFY2(r.bOk, qPrintable(r.sError));
    if (store == "connection") {
        const QConnParam read = settingsfiles::readConnParam(sConn);
        QCOMPARE(QStringList({read.sPort, read.sBaudRate, QString::number(read.iIndexBaudrate),
                              QString::number(read.iAddr)}),
                 QStringList({par.sPort, par.sBaudRate, QString::number(par.iIndexBaudrate),
                              QString::number(par.iAddr)}));
    } else {
        QCOMPARE(settingsfiles::readSystColor(), QColor(rgb[0], rgb[1], rgb[2]));
    }
    programdir::setOverride(QString());
}

void TestSettingsFiles::zonedDateNotDecoded()
{
    // A date with a time may name its time zone, which the toolkit looks up
    // as a file by that name: one that leads to a named pipe would keep the
    // start waiting for ever. Such a value is not decoded.
    QTemporaryDir dir;
    const TNamedPipe pipe(dir.filePath(QStringLiteral("zone")));
    QVERIFY(pipe.isMade());
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << quint32(QMetaType::QDateTime) << qint8(0) << qint64(2459000) << quint32(1000)
           << qint8(Qt::TimeZone) << (QStringLiteral("../../..") + pipe.path());
    QByteArray value = "@DateTime(";
    for (const char c : payload)
        value += '\\' + QByteArray::number(uchar(c), 8);
    value += ')';
    const QString sPath = dir.filePath(QStringLiteral("connection.ini"));
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[main]\nsPort=COM2\niAddr=" + value + "\n");
    }
    QConnParam par;
    QStringList log;
    QVERIFY2(pipe.returnsWithoutWriter([&] { par = settingsfiles::readConnParam(sPath, nullptr, &log); }),
             "the reading waited for a writer of a named pipe");
    QCOMPARE(par.sPort, QStringLiteral("COM2"));
    QCOMPARE(par.iAddr, 1);
    QCOMPARE(log,
             QStringList{QStringLiteral("Settings file %1 cannot be read whole: the value of main/iAddr is "
                                        "not in a form the program reads; its default is used")
                             .arg(QDir::toNativeSeparators(sPath))});
}

void TestSettingsFiles::unchangedStoreWritesNothing_data()
{
    QTest::addColumn<QString>("store");
    for (const char *sStore : {"connection", "colour", "arrangement", "organisation"})
        QTest::newRow(sStore) << sStore;
}

void TestSettingsFiles::unchangedStoreWritesNothing()
{
    // Values the file already holds are not written again: such a store
    // succeeds in a folder this user may not write, and the file is the same
    // file (an editor stores its arrangement each time it opens).
    QFETCH(QString, store);
    QTemporaryDir dir;
    // Every folder on the way may be entered by anyone.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    programdir::setOverride(dir.path());
    const QString sCfg = dir.filePath(QStringLiteral("cfg"));
    QVERIFY(QDir().mkpath(sCfg));
    const QString sPath = sCfg + (store == "connection"     ? "/connection.ini"
                                  : store == "organisation" ? "/organization.ini"
                                                            : "/ui.ini");
    QConnParam par;
    par.sPort = QString::fromUtf8("/dev/ttyUSB0 (стенд)");
    par.iAddr = 17;
    const QList<QPair<QString, QVariant>> organisation{{"main/name", QString::fromUtf8("ООО «Тепло»")},
                                                       {"main/address", "  a, b  "},
                                                       {"main/tel", "@1"},
                                                       {"main/email", "C:\\x\\"}};
    const auto doStore = [&] {
        if (store == "connection")
            return settingsfiles::writeConnParam(sPath, par);
        if (store == "colour")
            return settingsfiles::writeSystColor(QColor(1, 2, 3));
        if (store == "arrangement")
            return filewrite::writeIniValues(sPath, {{"main/lineUpManualconfig", 1}},
                                             filewrite::TPlace::ProgramFile);
        return filewrite::writeIniValues(sPath, organisation, filewrite::TPlace::ProgramFile);
    };
    QVERIFY(doStore().bOk);
    const QByteArray bytes = readFile(sPath);
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(sPath).constData(), &before), 0);
    QVERIFY(QFile::setPermissions(sCfg, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther));
    filewrite::TWriteResult r;
    {
        TUnprivilegedFiles asUser;
        QVERIFY(asUser.isBound());
        r = doStore();
    }
    QVERIFY(QFile::setPermissions(sCfg,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    programdir::setOverride(QString());
    QVERIFY2(r.bOk, qPrintable(r.sError));
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(sPath).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(readFile(sPath), bytes);
}

void TestSettingsFiles::behindAFolderNotEntered()
{
    // A settings file behind a folder this user may not enter looks to a
    // plain look as if something stood there that is no file: it is said
    // as the refused access it is, read and stored alike.
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("cfg/connection.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(sPath).absolutePath()));
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[main]\nsPort=COM4\n");
    }
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QStringList log;
    QConnParam par;
    filewrite::TWriteResult r;
    {
        TUnprivilegedFiles asUser;
        QVERIFY(asUser.isBound());
        struct stat st;
        if (::stat(QFile::encodeName(sPath).constData(), &st) == 0)
            QSKIP("this user may enter any folder");
        par = settingsfiles::readConnParam(sPath, nullptr, &log);
        r = settingsfiles::writeConnParam(sPath, par);
    }
    QCOMPARE(par.sPort, QStringLiteral("COM1"));
    QCOMPARE(log, QStringList{
                      QStringLiteral("Settings file %1 cannot be read: %2; the defaults are used")
                          .arg(QDir::toNativeSeparators(sPath),
                               filewrite::systemReason(EACCES, QString(), filewrite::TPlace::ReadAtStart))});
    QVERIFY(!r.bOk);
    QCOMPARE(r.sError, filewrite::systemReason(EACCES, QString(), filewrite::TPlace::ProgramFile));
    QCOMPARE(readFile(sPath), QByteArray("[main]\nsPort=COM4\n"));
}

void TestSettingsFiles::notAFileInRussian()
{
    // What to do, in the user's language too.
    QTemporaryDir dir;
    const QString sPath = dir.filePath(QStringLiteral("cfg/connection.ini"));
    QVERIFY(QDir().mkpath(sPath));
    QStringList log;
    {
        TRussian russian;
        QVERIFY(russian.isInstalled());
        settingsfiles::readConnParam(sPath, nullptr, &log);
    }
    QCOMPARE(log,
             QStringList{QString::fromUtf8("Файл настроек %1 не удалось прочитать: на месте файла находится "
                                           "папка, именованный канал или устройство: переместите его, затем "
                                           "запустите программу снова; используются значения по умолчанию")
                             .arg(QDir::toNativeSeparators(sPath))});
}

void TestSettingsFiles::unusableTemporaryFolder_data()
{
    QTest::addColumn<QString>("temporary"); // what the system's temporary folder is
    QTest::addColumn<QString>("store");
    for (const char *sTemporary : {"full", "a file", "missing"})
        for (const char *sStore : {"connection", "colour", "ini values"})
            QTest::addRow("temporary folder %s: %s", sTemporary, sStore) << sTemporary << sStore;
}

void TestSettingsFiles::unusableTemporaryFolder()
{
    // The settings are built in memory and written beside their file: a
    // temporary folder that can take no file keeps no settings from being
    // stored where there is room.
    QFETCH(QString, temporary);
    QFETCH(QString, store);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<TTinyFilesystem> fs;
    QString sTemporary;
    if (temporary == "full") {
        fs.reset(new TTinyFilesystem(64));
        if (!fs->isMounted())
            QSKIP("no right to mount a filesystem here; the other rows test the same");
        fs->fill();
        sTemporary = fs->path();
    } else if (temporary == "a file") {
        sTemporary = dir.filePath(QStringLiteral("tmp"));
        QFile file(sTemporary);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        sTemporary = dir.filePath(QStringLiteral("no/such/tmp"));
    }
    programdir::setOverride(dir.path());
    const QString sPath =
        dir.filePath(store == "colour" ? QStringLiteral("cfg/ui.ini") : QStringLiteral("cfg/connection.ini"));
    QConnParam par;
    par.sPort = QStringLiteral("COM4");
    par.sBaudRate = QStringLiteral("9600");
    par.iIndexBaudrate = 3;
    par.iAddr = 17;
    filewrite::TWriteResult written;
    {
        TSystemTempFolder tmp(sTemporary);
        if (temporary != "missing") // a missing one is no path at all to the toolkit
            QCOMPARE(QDir::tempPath(), sTemporary);
        if (store == "connection")
            written = settingsfiles::writeConnParam(sPath, par);
        else if (store == "colour")
            written = settingsfiles::writeSystColor(QColor(1, 2, 3));
        else
            written = filewrite::writeIniValues(sPath, {{"main/iAddr", 17}}, filewrite::TPlace::ProgramFile);
    }
    QVERIFY2(written.bOk, qPrintable(written.sError));
    if (store == "colour")
        QCOMPARE(settingsfiles::readSystColor(), QColor(1, 2, 3));
    else
        QCOMPARE(settingsfiles::readConnParam(sPath).iAddr, 17);
    programdir::setOverride(QString());
    // Nothing left beside it.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("cfg")))
                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QFileInfo(sPath).fileName()});
}

void TestSettingsFiles::unusableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    // The device is a link to /dev/null, which reads as empty and never
    // waits; it is not offered to the writer: a writer that took it for a
    // file would put a file in the device's place. A loop of symbolic links
    // looks like no file at all to a plain look.
    for (const char *sKind : {"folder", "named pipe", "device", "symlink loop", "two-link loop"}) {
        for (const char *sFile : {"connection.ini", "ui.ini", "tech.ini", "ini writer"}) {
            if (qstrcmp(sKind, "device") != 0 || qstrcmp(sFile, "ini writer") != 0)
                QTest::addRow("%s as %s", sKind, sFile) << sKind << sFile;
        }
    }
}

void TestSettingsFiles::unusableFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QTemporaryDir dir;
    programdir::setOverride(dir.path());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    const QString sPath = dir.filePath(QStringLiteral("cfg/") + (file == "ini writer" ? "ui.ini" : file));
    std::unique_ptr<TNamedPipe> pipe;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(sPath));
    } else if (kind == "named pipe") {
        pipe.reset(new TNamedPipe(sPath));
        QVERIFY(pipe->isMade());
    } else if (kind == "device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), sPath));
    } else if (kind == "symlink loop") {
        QVERIFY(QFile::link(QFileInfo(sPath).fileName(), sPath));
    } else {
        QVERIFY(QFile::link(QStringLiteral("other.ini"), sPath));
        QVERIFY(QFile::link(QFileInfo(sPath).fileName(), dir.filePath(QStringLiteral("cfg/other.ini"))));
    }
    const bool bLoop = kind.endsWith("loop");
    // The connection settings and the colour are read only at start; the
    // steel list each time it is needed.
    const filewrite::TPlace readAt =
        file == "tech.ini" ? filewrite::TPlace::ProgramFile : filewrite::TPlace::ReadAtStart;
    const QString sRefused = QStringLiteral("Settings file %1 cannot be read: %2; the defaults are used")
                                 .arg(QDir::toNativeSeparators(sPath),
                                      filewrite::systemReason(bLoop ? ELOOP : EISDIR, QString(), readAt));

    QStringList log;
    QVariant got;
    QVariant expected;
    filewrite::TWriteResult written;
    auto read = [&] {
        if (file == "connection.ini") {
            QString sWarning;
            const QConnParam par = settingsfiles::readConnParam(sPath, &sWarning, &log);
            got = QStringList{par.sPort, par.sBaudRate, QString::number(par.iIndexBaudrate),
                              QString::number(par.iAddr), sWarning};
            expected = QStringList{"COM1", "19200", "4", "1", ""};
        } else if (file == "ui.ini") {
            got = settingsfiles::readSystColor(&log).name(QColor::HexArgb);
            expected = QColor(74, 212, 9).name(QColor::HexArgb);
        } else if (file == "tech.ini") {
            got = settingsfiles::readSteelTypes(sPath, "No value", &log);
            expected = QStringList();
        } else {
            written = filewrite::writeIniValues(sPath, {{"main/a", 1}}, filewrite::TPlace::ProgramFile);
            log << written.sError;
        }
    };
    QList<const TNamedPipe *> pipes;
    if (pipe)
        pipes << pipe.get();
    QVERIFY2(returnsWithoutWriters(pipes, read), "the settings waited for a writer of a named pipe");
    programdir::setOverride(QString());
    QCOMPARE(got, expected);
    if (file == "ini writer") {
        QVERIFY(!written.bOk);
        // What stands there and what to do, in the user's words.
        if (bLoop) {
            QCOMPARE(log,
                     QStringList{"the name is a symbolic link that leads round in a loop of links: remove "
                                 "the link or point it at a file, then try again"});
            QCOMPARE(written.sDetail, qt_error_string(ELOOP));
        } else {
            QCOMPARE(log, QStringList{
                              "a folder, a named pipe or a device stands where the file should be: move it "
                              "aside, then try again"});
            QCOMPARE(written.sDetail, QStringLiteral("not a regular file"));
        }
    } else {
        QCOMPARE(log, QStringList{sRefused});
    }
    // Left as it was.
    const QFileInfo after(sPath);
    QCOMPARE(after.exists(), !bLoop);
    QVERIFY(!after.isFile());
    QCOMPARE(after.isDir(), kind == "folder");
    QCOMPARE(after.isSymLink(), kind == "device" || bLoop);
}

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
