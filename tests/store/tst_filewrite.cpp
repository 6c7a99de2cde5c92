// Whole-file writes: a full disk (or a file-size limit, which fails the same
// way, or a disk that reports its failure only at the sync) never replaces a
// good file with a cut one, never leaves a partial file, and is reported; the
// ini writer keeps the keys it does not set. A folder or a named pipe in the
// file's place is refused at once and left alone; every reason is given in
// the user's words, the system's own text kept for the log.
#include "store/filewrite.h"

#include "fullfilesystem.h"
#include "namedpipe.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <memory>

namespace {

QByteArray readFile(const QString &sPath)
{
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writePlain(const QString &sPath, const QByteArray &bytes)
{
    QFile f(sPath);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

/// Where the write fails: a full tmpfs, the file-size limit, or the sync to
/// disk (a network share or a failing disk that takes every write and
/// reports the full disk or the lost write only there).
enum TFull { TinyFilesystem, SizeLimit, SyncFails };

} // namespace

class TestFileWrite : public QObject
{
    Q_OBJECT
private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void systemReasons_data();
    void systemReasons();
    void noRegularFileInPlace_data();
    void noRegularFileInPlace();
    void iniKeepsOtherKeys();
    void iniOnFullDiskKeepsTheOldFile();
    void iniGrownPastTheLimitIsRefused();
};

void TestFileWrite::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("full");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("size");
    // 3 KiB stay in the file's buffer until the flush; 40 KiB are written at once.
    for (int full : {int(TinyFilesystem), int(SizeLimit), int(SyncFails)}) {
        const char *sFull = full == TinyFilesystem ? "full filesystem"
                            : full == SizeLimit    ? "file-size limit"
                                                   : "sync fails";
        for (bool existing : {true, false}) {
            for (int size : {3000, 40000})
                QTest::addRow("%s, %s, %d bytes", sFull, existing ? "over a file" : "new file", size)
                    << full << existing << size;
        }
    }
}

void TestFileWrite::fullDiskKeepsTheOldFile()
{
    QFETCH(int, full);
    QFETCH(bool, existing);
    QFETCH(int, size);

    std::unique_ptr<TTinyFilesystem> fs;
    QTemporaryDir tmp;
    QString sDir = tmp.path();
    if (full == TinyFilesystem) {
        fs.reset(new TTinyFilesystem(64));
        if (!fs->isMounted())
            QSKIP("no right to mount a filesystem here; the file-size rows test the same");
        sDir = fs->path();
    }
    const QString sPath = sDir + QStringLiteral("/target.dat");
    const QByteArray old(5000, 'o');
    if (existing)
        QVERIFY(writePlain(sPath, old));
    const QStringList before = QDir(sDir).entryList(QDir::Files | QDir::Hidden);
    const QByteArray bytes(size, 'n');

    filewrite::TWriteResult r;
    if (full == TinyFilesystem) {
        fs->fill();
        r = filewrite::writeWhole(sPath, bytes);
        QFile::remove(fs->filePath(QStringLiteral("filler")));
    } else if (full == SizeLimit) {
        TFileSizeLimit limit(1000);
        r = filewrite::writeWhole(sPath, bytes);
    } else {
        filewrite::setSyncFault(size > 10000 ? EIO : ENOSPC);
        r = filewrite::writeWhole(sPath, bytes);
        filewrite::setSyncFault(0);
    }
    QVERIFY(!r.bOk);
    // Said in the user's words; the system's own text is kept for the log.
    const bool bIoError = full == SyncFails && size > 10000;
    QVERIFY2(r.sError.startsWith(bIoError ? QStringLiteral("the disk reported an input/output error")
                                          : QStringLiteral("no room is left")),
             qPrintable(r.sError));
    QVERIFY(!r.sDetail.isEmpty());
    if (existing)
        QCOMPARE(readFile(sPath), old);
    else
        QVERIFY(!QFileInfo::exists(sPath));
    QCOMPARE(QDir(sDir).entryList(QDir::Files | QDir::Hidden), before); // no scratch file left

    // With room again the same write goes through.
    QVERIFY(filewrite::writeWhole(sPath, bytes).bOk);
    QCOMPARE(readFile(sPath), bytes);
}

void TestFileWrite::systemReasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("words"); // empty: the system's own text
    QTest::newRow("no space") << ENOSPC << "no room is left for the file on the disk";
    QTest::newRow("quota") << EDQUOT << "no room is left for the file on the disk";
    QTest::newRow("file too large") << EFBIG << "no room is left for the file on the disk";
    QTest::newRow("access") << EACCES << "access was refused";
    QTest::newRow("not permitted") << EPERM << "access was refused";
    QTest::newRow("read-only filesystem") << EROFS << "access was refused";
    QTest::newRow("input/output") << EIO << "the disk reported an input/output error";
    QTest::newRow("no such file") << ENOENT << "the file or its folder does not exist";
    QTest::newRow("not a folder") << ENOTDIR << "the file or its folder does not exist";
    QTest::newRow("a folder") << EISDIR
                              << "a folder, a named pipe or a device stands where the file should be";
    QTest::newRow("a loop of links") << ELOOP
                                     << "the name is a symbolic link that leads round in a loop of links";
    // The system's own text (in its language) is for the log only.
    QTest::newRow("another error") << EINVAL << "the system refused the file (the log holds its own words)";
    QTest::newRow("none known") << 0 << "the system refused the file (the log holds its own words)";
}

void TestFileWrite::systemReasons()
{
    QFETCH(int, error);
    QFETCH(QString, words);
    const QString sSystem = QStringLiteral("the system's text");
    const QString sReason = filewrite::systemReason(error, sSystem);
    QVERIFY2(sReason.startsWith(words), qPrintable(sReason));
    QVERIFY(sReason.contains(QStringLiteral("then try again"))); // what the user can do
    QVERIFY(!sReason.contains(sSystem));
}

void TestFileWrite::noRegularFileInPlace_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("kind"); // what stands in the file's place
    QTest::addColumn<QString>("words");
    const char *const kWriters[] = {"whole file", "ini values", "appended line"};
    const QString sNotRegular =
        QStringLiteral("a folder, a named pipe or a device stands where the file should be");
    const QString sLoop = QStringLiteral("the name is a symbolic link that leads round in a loop of links");
    for (int writer = 0; writer < 3; ++writer)
        for (const char *sKind : {"named pipe", "folder", "symlink loop"})
            QTest::addRow("%s, %s", kWriters[writer], sKind)
                << writer << sKind << (qstrcmp(sKind, "symlink loop") == 0 ? sLoop : sNotRegular);
}

void TestFileWrite::noRegularFileInPlace()
{
    QFETCH(int, writer);
    QFETCH(QString, kind);
    QFETCH(QString, words);
    QTemporaryDir tmp;
    const QString sPath = tmp.filePath(QStringLiteral("target"));
    std::unique_ptr<TNamedPipe> fifo;
    if (kind == "named pipe") {
        fifo.reset(new TNamedPipe(sPath));
        QVERIFY(fifo->isMade());
    } else if (kind == "folder") {
        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("target")));
    } else {
        QVERIFY(QFile::link(QStringLiteral("target"), sPath));
    }
    filewrite::TWriteResult r;
    const auto write = [&] {
        if (writer == 0)
            r = filewrite::writeWhole(sPath, "bytes");
        else if (writer == 1)
            r = filewrite::writeIniValues(sPath, {{"main/a", 1}});
        else
            r = filewrite::append(sPath, "a line\n");
    };
    // Nobody reads the pipe: opened for writing it would wait for ever.
    if (fifo)
        QVERIFY2(returnsWithoutWriters({fifo.get()}, write), "the write waited for a reader of the pipe");
    else
        write();
    QVERIFY(!r.bOk);
    QVERIFY2(r.sError.startsWith(words), qPrintable(r.sError));
    QVERIFY(!r.sDetail.isEmpty());
    // Left as it was, and nothing beside it.
    const QFileInfo info(sPath);
    QVERIFY(!info.isFile());
    QCOMPARE(info.exists(), kind != "symlink loop");
    QCOMPARE(info.isSymLink(), kind == "symlink loop");
    QCOMPARE(
        QDir(tmp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"target"});
}

void TestFileWrite::iniKeepsOtherKeys()
{
    QTemporaryDir tmp;
    const QString sPath = tmp.filePath(QStringLiteral("cfg/some.ini")); // folder made on the way
    QVERIFY(filewrite::writeIniValues(sPath, {{"main/a", 1}, {"other/b", "text"}}).bOk);
    QVERIFY(filewrite::writeIniValues(sPath, {{"main/a", 2}, {"main/c", QString::fromUtf8("Имя")}}, "UTF-8").bOk);
    QSettings ini(sPath, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    QCOMPARE(ini.value("main/a").toInt(), 2);
    QCOMPARE(ini.value("other/b").toString(), QStringLiteral("text"));
    QCOMPARE(ini.value("main/c").toString(), QString::fromUtf8("Имя"));
    QCOMPARE(QDir(tmp.filePath("cfg")).entryList(QDir::Files | QDir::Hidden), QStringList{"some.ini"});
}

void TestFileWrite::iniOnFullDiskKeepsTheOldFile()
{
    QTemporaryDir tmp;
    const QString sPath = tmp.filePath(QStringLiteral("big.ini"));
    QList<QPair<QString, QVariant>> many;
    for (int i = 0; i < 100; ++i)
        many.append({QStringLiteral("main/key%1").arg(i), QString(40, QLatin1Char('v'))});
    QVERIFY(filewrite::writeIniValues(sPath, many).bOk);
    const QByteArray old = readFile(sPath);
    QVERIFY(old.size() > 4000);

    filewrite::TWriteResult r;
    {
        TFileSizeLimit limit(2000);
        r = filewrite::writeIniValues(sPath, {{"main/key0", "changed"}});
    }
    QVERIFY(!r.bOk);
    QCOMPARE(readFile(sPath), old);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.ini"});
}

void TestFileWrite::iniGrownPastTheLimitIsRefused()
{
    // The old file fits; the new value makes the settings larger than the
    // disk takes, which the settings object does not tell of its own write.
    QTemporaryDir tmp;
    const QString sPath = tmp.filePath(QStringLiteral("small.ini"));
    QVERIFY(filewrite::writeIniValues(sPath, {{"main/a", 1}}).bOk);
    const QByteArray old = readFile(sPath);

    filewrite::TWriteResult r;
    {
        TFileSizeLimit limit(2000);
        r = filewrite::writeIniValues(sPath, {{"main/long", QString(3000, QLatin1Char('v'))}});
    }
    QVERIFY(!r.bOk);
    QVERIFY2(r.sError.startsWith(QStringLiteral("no room is left")), qPrintable(r.sError));
    QCOMPARE(readFile(sPath), old);
}

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
