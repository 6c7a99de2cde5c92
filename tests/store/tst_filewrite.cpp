// Whole-file writes: a full disk (or a file-size limit, which fails the same
// way, or a disk that reports its failure only at the sync) never replaces a
// good file with a cut one, never leaves a partial file, and is reported; the
// ini writer keeps the keys it does not set. A folder or a named pipe in the
// file's place is refused at once and left alone; every reason is given in
// the user's words, the system's own text kept for the log, with advice the
// user can follow where the file lies: only a file the user chose may go
// elsewhere, and one read only at start is read again by the next start.
#include "store/filewrite.h"

#include "fullfilesystem.h"
#include "namedpipe.h"
#include "russian.h"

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

/// Settings are the program's own files.
constexpr filewrite::TPlace kProgramFile = filewrite::TPlace::ProgramFile;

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
    void iniBehindAFileInPlaceOfItsFolder();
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
        r = filewrite::writeWhole(sPath, bytes, filewrite::TPlace::UserChosen);
        QFile::remove(fs->filePath(QStringLiteral("filler")));
    } else if (full == SizeLimit) {
        TFileSizeLimit limit(1000);
        r = filewrite::writeWhole(sPath, bytes, filewrite::TPlace::UserChosen);
    } else {
        filewrite::setSyncFault(size > 10000 ? EIO : ENOSPC);
        r = filewrite::writeWhole(sPath, bytes, filewrite::TPlace::UserChosen);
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
    QVERIFY(filewrite::writeWhole(sPath, bytes, filewrite::TPlace::UserChosen).bOk);
    QCOMPARE(readFile(sPath), bytes);
}

void TestFileWrite::systemReasons_data()
{
    QTest::addColumn<bool>("russian");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("words");  // what happened
    QTest::addColumn<QString>("advice"); // what the user can do where the file lies
    using filewrite::TPlace;
    // What happened, and what to do with a file the user chose and with one
    // of the program's own, in English and in Russian.
    const struct {
        QList<QPair<int, const char *>> errors;
        const char *sWords[2];
        const char *sChosen[2];
        const char *sProgram[2];
    } kinds[] = {
        {{{ENOSPC, "no space"}, {EDQUOT, "quota"}, {EFBIG, "file too large"}},
         {"no room is left for the file on the disk: ", "на диске не осталось места для файла: "},
         {"free some space or choose another disk", "освободите место или выберите другой диск"},
         {"free some space on it", "освободите на нём место"}},
        {{{EACCES, "access"}, {EPERM, "not permitted"}, {EROFS, "read-only filesystem"}},
         {"access was refused: the file or its folder is read-only or may not be used by this user; ",
          "в доступе отказано: файл или его папка доступны только для чтения или недоступны этому "
          "пользователю; "},
         {"choose another place or ask for access to it", "выберите другое место или получите к нему доступ"},
         {"allow this user to read and write the file and its folder, or ask for access to them",
          "разрешите этому пользователю чтение и запись файла и его папки или получите к ним доступ"}},
        {{{EIO, "input/output"}},
         {"the disk reported an input/output error: ", "диск сообщил об ошибке ввода-вывода: "},
         {"check the disk (or the removable or network drive and its connection)",
          "проверьте диск (или съёмный либо сетевой диск и его подключение)"},
         {"check the disk (or the removable or network drive and its connection)",
          "проверьте диск (или съёмный либо сетевой диск и его подключение)"}},
        {{{ENOENT, "no such file"}, {ENOTDIR, "not a folder"}},
         {"the file or its folder does not exist: ", "файл или его папка не существует: "},
         {"check the path", "проверьте путь"},
         {"make sure that the folders on its path exist and are folders, not files",
          "убедитесь, что папки на его пути существуют и являются папками, а не файлами"}},
        {{{EISDIR, "a folder"}},
         {"a folder, a named pipe or a device stands where the file should be: ",
          "на месте файла находится папка, именованный канал или устройство: "},
         {"move it aside or choose another name", "переместите его или выберите другое имя"},
         {"move it aside", "переместите его"}},
        {{{ELOOP, "a loop of links"}},
         {"the name is a symbolic link that leads round in a loop of links: ",
          "это имя — символическая ссылка, замкнутая в кольцо ссылок: "},
         {"remove the link or point it at a file", "удалите ссылку или направьте её на файл"},
         {"remove the link or point it at a file", "удалите ссылку или направьте её на файл"}},
        // The system's own text (in its language) is for the log only.
        {{{EINVAL, "another error"}, {0, "none known"}},
         {"the system refused the file (the log holds its own words): ",
          "система отказала в работе с файлом (её собственное сообщение записано в журнал): "},
         {"check the file, its folder and the disk", "проверьте файл, его папку и диск"},
         {"check the file, its folder and the disk", "проверьте файл, его папку и диск"}},
    };
    const struct {
        const char *sName;
        TPlace place;
        const char *sThen[2];
    } places[] = {
        {"chosen file", TPlace::UserChosen, {", then try again", ", затем повторите попытку"}},
        {"program's file", TPlace::ProgramFile, {", then try again", ", затем повторите попытку"}},
        {"read at start",
         TPlace::ReadAtStart,
         {", then start the program again", ", затем запустите программу снова"}},
    };
    for (const bool bRussian : {false, true})
        for (const auto &p : places)
            for (const auto &k : kinds)
                for (const auto &e : k.errors) {
                    const int i = bRussian ? 1 : 0;
                    const char *sAdvice = p.place == TPlace::UserChosen ? k.sChosen[i] : k.sProgram[i];
                    QTest::addRow("%s, %s, %s", bRussian ? "Russian" : "English", p.sName, e.second)
                        << bRussian << int(p.place) << e.first << QString::fromUtf8(k.sWords[i])
                        << QString::fromUtf8(sAdvice) + QString::fromUtf8(p.sThen[i]);
                }
}

void TestFileWrite::systemReasons()
{
    QFETCH(bool, russian);
    QFETCH(int, place);
    QFETCH(int, error);
    QFETCH(QString, words);
    QFETCH(QString, advice);
    const QString sSystem = QStringLiteral("the system's text");
    QString sReason;
    {
        std::unique_ptr<TRussian> translation(russian ? new TRussian : nullptr);
        QVERIFY(!translation || translation->isInstalled());
        sReason = filewrite::systemReason(error, sSystem, filewrite::TPlace(place));
    }
    QCOMPARE(sReason, words + advice);
    QVERIFY(!sReason.contains(sSystem));
    // Only a file the user chose may be put elsewhere; one read only at
    // start is read again by the next start alone.
    if (place != int(filewrite::TPlace::UserChosen))
        QVERIFY2(!sReason.contains(russian ? QString::fromUtf8("выберите") : QStringLiteral("choose")),
                 qPrintable(sReason));
    if (place == int(filewrite::TPlace::ReadAtStart))
        QVERIFY2(
            !sReason.contains(russian ? QString::fromUtf8("повторите попытку") : QStringLiteral("try again")),
            qPrintable(sReason));
}

void TestFileWrite::noRegularFileInPlace_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("kind"); // what stands in the file's place
    QTest::addColumn<int>("error");    // what the user reads of it
    QTest::addColumn<int>("place");    // where the writer is told the file lies
    const char *const kWriters[] = {"whole file", "ini values", "appended line"};
    const struct {
        const char *sName;
        filewrite::TPlace place;
    } places[] = {{"chosen", filewrite::TPlace::UserChosen}, {"program's", filewrite::TPlace::ProgramFile}};
    for (int writer = 0; writer < 3; ++writer)
        for (const char *sKind : {"named pipe", "folder", "symlink loop"})
            for (const auto &p : places)
                QTest::addRow("%s, %s, %s file", kWriters[writer], sKind, p.sName)
                    << writer << sKind << (qstrcmp(sKind, "symlink loop") == 0 ? ELOOP : EISDIR)
                    << int(p.place);
}

void TestFileWrite::noRegularFileInPlace()
{
    QFETCH(int, writer);
    QFETCH(QString, kind);
    QFETCH(int, error);
    QFETCH(int, place);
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
        const filewrite::TPlace where = filewrite::TPlace(place);
        if (writer == 0)
            r = filewrite::writeWhole(sPath, "bytes", where);
        else if (writer == 1)
            r = filewrite::writeIniValues(sPath, {{"main/a", 1}}, where);
        else
            r = filewrite::append(sPath, "a line\n", where);
    };
    // Nobody reads the pipe: opened for writing it would wait for ever.
    if (fifo)
        QVERIFY2(returnsWithoutWriters({fifo.get()}, write), "the write waited for a reader of the pipe");
    else
        write();
    QVERIFY(!r.bOk);
    // With the advice that fits where the file lies.
    QCOMPARE(r.sError, filewrite::systemReason(error, QString(), filewrite::TPlace(place)));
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
    QVERIFY(filewrite::writeIniValues(sPath, {{"main/a", 1}, {"other/b", "text"}}, kProgramFile).bOk);
    QVERIFY(filewrite::writeIniValues(sPath, {{"main/a", 2}, {"main/c", QString::fromUtf8("Имя")}},
                                      kProgramFile, "UTF-8")
                .bOk);
    QSettings ini(sPath, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    QCOMPARE(ini.value("main/a").toInt(), 2);
    QCOMPARE(ini.value("other/b").toString(), QStringLiteral("text"));
    QCOMPARE(ini.value("main/c").toString(), QString::fromUtf8("Имя"));
    QCOMPARE(QDir(tmp.filePath("cfg")).entryList(QDir::Files | QDir::Hidden), QStringList{"some.ini"});
}

void TestFileWrite::iniBehindAFileInPlaceOfItsFolder()
{
    // The scratch copy is made in the settings' folder: a file where that
    // folder should be is said as such, and left alone.
    QTemporaryDir tmp;
    QVERIFY(writePlain(tmp.filePath(QStringLiteral("cfg")), "not a folder"));
    for (const char *sName : {"cfg/some.ini", "cfg/deeper/some.ini"}) {
        const filewrite::TWriteResult r =
            filewrite::writeIniValues(tmp.filePath(sName), {{"main/a", 1}}, kProgramFile);
        QVERIFY(!r.bOk);
        QCOMPARE(r.sError, filewrite::systemReason(ENOTDIR, QString(), kProgramFile));
    }
    QCOMPARE(readFile(tmp.filePath(QStringLiteral("cfg"))), QByteArray("not a folder"));
}

void TestFileWrite::iniOnFullDiskKeepsTheOldFile()
{
    QTemporaryDir tmp;
    const QString sPath = tmp.filePath(QStringLiteral("big.ini"));
    QList<QPair<QString, QVariant>> many;
    for (int i = 0; i < 100; ++i)
        many.append({QStringLiteral("main/key%1").arg(i), QString(40, QLatin1Char('v'))});
    QVERIFY(filewrite::writeIniValues(sPath, many, kProgramFile).bOk);
    const QByteArray old = readFile(sPath);
    QVERIFY(old.size() > 4000);

    filewrite::TWriteResult r;
    {
        TFileSizeLimit limit(2000);
        r = filewrite::writeIniValues(sPath, {{"main/key0", "changed"}}, kProgramFile);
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
    QVERIFY(filewrite::writeIniValues(sPath, {{"main/a", 1}}, kProgramFile).bOk);
    const QByteArray old = readFile(sPath);

    filewrite::TWriteResult r;
    {
        TFileSizeLimit limit(2000);
        r = filewrite::writeIniValues(sPath, {{"main/long", QString(3000, QLatin1Char('v'))}}, kProgramFile);
    }
    QVERIFY(!r.bOk);
    // Found by the writer's own probe, said as a program's file is.
    QCOMPARE(r.sError, filewrite::systemReason(EFBIG, QString(), kProgramFile));
    QCOMPARE(readFile(sPath), old);
}

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
