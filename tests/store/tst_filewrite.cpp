// Whole-file writes: a full disk (or a file-size limit, which fails the same
// way, or a disk that reports its failure only at the sync) never replaces a
// good file with a cut one, never leaves a partial file, and is reported; the
// ini writer changes only the lines of the keys it sets, so that the settings
// object reads them back as set and every other key as it read it. A folder
// or a named pipe in the file's place is refused at once and left alone;
// every reason is given in the user's words, the system's own text kept for
// the log, with advice the user can follow where the file lies: only a file
// the user chose may go elsewhere, and one read only at start is read again
// by the next start.
#include "store/filewrite.h"

#include "fullfilesystem.h"
#include "inireadback.h"
#include "namedpipe.h"
#include "russian.h"
#include "unprivileged.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QVector>
#include <QtTest>
#include <cerrno>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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
    void iniValuesReadBack_data();
    void iniValuesReadBack();
    void iniEdits_data();
    void iniEdits();
    void iniFolderNotMade_data();
    void iniFolderNotMade();
    void iniOnFullDiskKeepsTheOldFile();
    void iniGrownPastTheLimitIsRefused();
    void keepsOwnerGroupAndMode_data();
    void keepsOwnerGroupAndMode();
    void keepsTheGroupOfASharedFile_data();
    void keepsTheGroupOfASharedFile();
    void noRoomThroughALinkNamesItsFolder_data();
    void noRoomThroughALinkNamesItsFolder();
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

void TestFileWrite::iniValuesReadBack_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("utf8"); // the ini codec is UTF-8, or none
    const struct {
        const char *sName;
        QVariant value;
    } values[] = {
        {"plain", QStringLiteral("COM4")},
        {"empty", QString()},
        {"blanks at the ends", QStringLiteral("  two blanks  ")},
        {"a blank at the end only", QStringLiteral("x ")},
        {"a blank at the start only", QStringLiteral(" x")},
        {"separators", QStringLiteral("a;b,c=d")},
        {"quotes and backslashes", QStringLiteral(R"(C:\dir\"q"\)")},
        {"backslash at an end of line", QStringLiteral("a\\\nb\\")},
        {"control characters", QStringLiteral("tab\there\nnew\rline\a\b\f\v\x1b")},
        // A digit after a numbered character is not taken as part of it.
        {"digits after numbered characters",
         QString(QChar(0x01)) + QStringLiteral("7") + QChar(0x1f) + QStringLiteral("a") + QChar(0x1b) + "F"},
        {"nul character", QStringLiteral("a") + QChar(0) + QStringLiteral("1")},
        {"at signs", QStringLiteral("@Variant(x)")},
        {"at sign alone", QStringLiteral("@")},
        {"brackets and hash", QStringLiteral("[main] #no comment")},
        {"Cyrillic", QString::fromUtf8("ООО «Ромашка», г. Москва")},
        {"Latin-1 and delete", QString::fromUtf8("\x7f é ÿ")},
        {"beyond 16 bits", QString::fromUcs4(U"a\U0001F600b")},
        {"half a surrogate pair", QString(QChar(0xD800)) + QStringLiteral("x")},
        {"byte-order mark after an escape", QStringLiteral("a\t") + QChar(0xFEFF) + QStringLiteral("b")},
        {"number", 247},
        {"negative number", -17},
    };
    for (const bool bUtf8 : {false, true})
        for (const auto &v : values)
            QTest::addRow("%s, %s", v.sName, bUtf8 ? "UTF-8" : "no codec") << v.value << bUtf8;
}

void TestFileWrite::iniValuesReadBack()
{
    QFETCH(QVariant, value);
    QFETCH(bool, utf8);
    const char *pCodec = utf8 ? "UTF-8" : nullptr;
    QTemporaryDir tmp;
    const QString sText = value.toString();

    // A new file reads back the value; where the settings object keeps the
    // value itself, its bytes are the ones it writes.
    const QString sNew = tmp.filePath(QStringLiteral("new.ini"));
    QVERIFY(filewrite::writeIniValues(sNew, {{"main/v", value}}, kProgramFile, pCodec).bOk);
    QCOMPARE(iniKeysOf(sNew, pCodec), (QVariantMap{{"main/v", sText}}));
    const QString sOwn = tmp.filePath(QStringLiteral("own.ini"));
    {
        QSettings own(sOwn, QSettings::IniFormat);
        if (pCodec)
            own.setIniCodec(pCodec);
        own.setValue("main/v", value);
    }
    if (iniKeysOf(sOwn, pCodec).value("main/v") == sText)
        QCOMPARE(readFile(sNew), readFile(sOwn));

    // Into a file of every shape that holds the key already, and a new key
    // into a section it has: those two read back as set, every other key as
    // it read before.
    const QString sOld = tmp.filePath(QStringLiteral("old.ini"));
    QVERIFY(writePlain(sOld, "; kept by hand\n"
                             "top=outside any section\n"
                             "[General]\n"
                             "g=\"quoted, with a comma\"\n"
                             "[main]\n"
                             "a = spaced ; a comment after it\n"
                             "v=old value\n"
                             "w=\"two\n"
                             "lines\"\n"
                             "x=goes\\\n"
                             "  on\n"
                             "list=one, two\n"
                             "name=\xD0\x98\xD0\xBC\xD1\x8F\n"
                             "[other]\n"
                             "v=another section's\n"
                             "[main]\n"
                             "late=a second [main]\n"));
    QVariantMap expected = iniKeysOf(sOld, pCodec);
    QVERIFY(expected.contains("main/v"));
    QVERIFY(
        filewrite::writeIniValues(sOld, {{"main/v", value}, {"other/new", value}}, kProgramFile, pCodec).bOk);
    expected["main/v"] = sText;
    expected["other/new"] = sText;
    QCOMPARE(iniKeysOf(sOld, pCodec), expected);
}

void TestFileWrite::iniEdits_data()
{
    // A store writes the file afresh, each key in the section its first
    // part names, unless the file already reads as every value set.
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QStringList>("values"); // key=value
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("a key held gets its value")
        << QByteArray("[main]\na=1\nb=2\n") << QStringList{"main/a=3"} << QByteArray("[main]\na=3\nb=2\n");
    QTest::newRow("a value held is left as it is")
        << QByteArray("[main]\na = \"1\"  ; kept\n") << QStringList{"main/a=1"}
        << QByteArray("[main]\na = \"1\"  ; kept\n");
    QTest::newRow("comments and spacing go")
        << QByteArray("; top\n[main]\n; about a\na = 1 ; note\n\n[other]\nx=1\n")
        << QStringList{"main/a=2", "main/c=q"} << QByteArray("[main]\na=2\nc=q\n\n[other]\nx=1\n");
    QTest::newRow("a value over several lines replaced whole")
        << QByteArray("[main]\na=\"x\ny\"\nb=1\\\n2\nc=3\n") << QStringList{"main/a=q", "main/b=r"}
        << QByteArray("[main]\na=q\nb=r\nc=3\n");
    QTest::newRow("a key there twice: the line read counts")
        << QByteArray("[main]\na=1\nb=1\n[other]\nx=1\n[main]\na=2\n") << QStringList{"main/b=3"}
        << QByteArray("[main]\na=2\nb=3\n\n[other]\nx=1\n");
    // A read by name looks in the one section the name leads to: a line
    // elsewhere is never read, and goes.
    QTest::newRow("a key in its own section and in [General]")
        << QByteArray("[main]\na=1\n[General]\nmain\\a=2\nmain\\b=5\n") << QStringList{"main/a=3"}
        << QByteArray("[main]\na=3\n");
    QTest::newRow("keys of its section in [General] only")
        << QByteArray("[General]\nmain\\a=1\nmain\\c=9\n[main]\nb=2\n") << QStringList{"main/a=3"}
        << QByteArray("[main]\nb=2\na=3\n");
    QTest::newRow("keys of its section before any header")
        << QByteArray("main\\a=1\n[main]\nb=2\n") << QStringList{"main/a=3"}
        << QByteArray("[main]\nb=2\na=3\n");
    QTest::newRow("a key behind a section that sorts before it")
        << QByteArray("[main]\na=1\n[main\\a]\nx=1\n") << QStringList{"main/b=2"}
        << QByteArray("[main]\na=1\na\\x=1\nb=2\n");
    QTest::newRow("a new key after its section's last")
        << QByteArray("[main]\na=1\n\n[other]\nx=1\n") << QStringList{"main/b=2"}
        << QByteArray("[main]\na=1\nb=2\n\n[other]\nx=1\n");
    QTest::newRow("a new section at the end") << QByteArray("[main]\na=1\n") << QStringList{"other/x=y"}
                                              << QByteArray("[main]\na=1\n\n[other]\nx=y\n");
    QTest::newRow("no end of line at the end, after a comment")
        << QByteArray("[main]\na=1 ; c") << QStringList{"main/b=2"} << QByteArray("[main]\na=1\nb=2\n");
    QTest::newRow("Windows ends of line")
        << QByteArray("[main]\r\na=1\r\n") << QStringList{"main/b=2", "other/c=3"}
        << QByteArray("[main]\na=1\nb=2\n\n[other]\nc=3\n");
    QTest::newRow("keys of no section") << QByteArray("x=1\n[main]\na=1\n") << QStringList{"x=2", "y=3"}
                                        << QByteArray("[General]\nx=2\ny=3\n\n[main]\na=1\n");
    QTest::newRow("a [General] section") << QByteArray("[main]\na=1\n[General]\nx=1\n") << QStringList{"y=2"}
                                         << QByteArray("[main]\na=1\n\n[General]\nx=1\ny=2\n");
    QTest::newRow("keys spelled another way")
        << QByteArray("[m%61in]\n%62=2\n") << QStringList{"main/a=3"} << QByteArray("[main]\nb=2\na=3\n");
    QTest::newRow("an empty file") << QByteArray("") << QStringList{"main/a=1"}
                                   << QByteArray("[main]\na=1\n");
    QTest::newRow("a UTF-8 mark: kept, and raw UTF-8")
        << QByteArray("\xEF\xBB\xBF; c\n[main]\na=\xD0\x96\n[General]\nmain\\a=1\n")
        << QStringList{QString::fromUtf8("main/b=Ж")}
        << QByteArray("\xEF\xBB\xBF[main]\na=\xD0\x96\nb=\xD0\x96\n");
    QTest::newRow("an open quotation at the end")
        << QByteArray("; lost\n[main]\nlist=, x\na=\"x\n") << QStringList{"main/b=1"}
        << QByteArray("[main]\nlist=, x\na=x\\n\nb=1\n");
    // Blanks after a quoted part are the value's own, in a list too; an
    // unquoted item after it loses its own.
    QTest::newRow("a quoted part with blanks after it")
        << QByteArray("[main]\nx=\"a\" b \nl=\"c\" d , e \n") << QStringList{"main/y=1"}
        << QByteArray("[main]\nx=\"ab \"\nl=\"cd \", e\ny=1\n");
    // The settings object would write "[%General]", which reads back as
    // another section.
    QTest::newRow("a section named general")
        << QByteArray("[%general]\nx=1\n[main]\na=1\n") << QStringList{"main/b=1"}
        << QByteArray("[%general]\nx=1\n\n[main]\na=1\nb=1\n");
}

void TestFileWrite::iniEdits()
{
    QFETCH(QByteArray, old);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, expected);
    QTemporaryDir tmp;
    const QString sPath = tmp.filePath(QStringLiteral("some.ini"));
    QVERIFY(writePlain(sPath, old));
    QStringList setKeys;
    QList<QPair<QString, QVariant>> set;
    for (const QString &sValue : values) {
        const int iEquals = sValue.indexOf('=');
        set.append({sValue.left(iEquals), sValue.mid(iEquals + 1)});
        setKeys << sValue.left(iEquals);
    }
    QVariantMap keys = iniKeysOf(sPath, nullptr, setKeys);
    for (const auto &value : set)
        keys[value.first] = value.second;
    const filewrite::TWriteResult r = filewrite::writeIniValues(sPath, set, kProgramFile);
    QVERIFY2(r.bOk, qPrintable(r.sError));
    QCOMPARE(readFile(sPath), expected);
    // Read key by key as a fresh start reads it: the keys set as set, the
    // others as they were.
    QCOMPARE(iniKeysOf(sPath, nullptr, keys.keys()), keys);
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"some.ini"});
}

void TestFileWrite::iniFolderNotMade_data()
{
    QTest::addColumn<QString>("file");    // under the test's folder
    QTest::addColumn<bool>("permission"); // the folder may not be made; otherwise a file is in its way
    QTest::addColumn<int>("error");
    QTest::newRow("a file in place of its folder") << "cfg/some.ini" << false << ENOTDIR;
    QTest::newRow("a file in place of a folder on its way") << "cfg/deeper/some.ini" << false << ENOTDIR;
    QTest::newRow("a folder this user may not make") << "locked/cfg/some.ini" << true << EACCES;
}

void TestFileWrite::iniFolderNotMade()
{
    // The settings' folder is made when missing: what keeps it from being
    // made is said as such, and left alone.
    QFETCH(QString, file);
    QFETCH(bool, permission);
    QFETCH(int, error);
    QTemporaryDir tmp;
    const QString sLocked = tmp.filePath(QStringLiteral("locked"));
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (permission) {
        // Every folder on the way may be entered by anyone: only the making
        // of the settings' own folder is refused.
        QVERIFY(QFile::setPermissions(tmp.path(), readOnly | QFileDevice::WriteOwner));
        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("locked")));
        QVERIFY(QFile::setPermissions(sLocked, readOnly));
    } else {
        QVERIFY(writePlain(tmp.filePath(QStringLiteral("cfg")), "not a folder"));
    }
    filewrite::TWriteResult r;
    {
        std::unique_ptr<TUnprivilegedFiles> asUser(permission ? new TUnprivilegedFiles : nullptr);
        QVERIFY(!asUser || asUser->isBound());
        if (permission && QDir(sLocked).mkdir(QStringLiteral("probe"))) {
            QDir(sLocked).rmdir(QStringLiteral("probe"));
            QSKIP("this user may make a folder whatever its parent's permissions");
        }
        r = filewrite::writeIniValues(tmp.filePath(file), {{"main/a", 1}}, kProgramFile);
    }
    QVERIFY(!r.bOk);
    QCOMPARE(r.sError, filewrite::systemReason(error, QString(), kProgramFile));
    if (permission) {
        QVERIFY(QDir(sLocked).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(QFile::setPermissions(sLocked, readOnly | QFileDevice::WriteOwner));
    } else {
        QCOMPARE(readFile(tmp.filePath(QStringLiteral("cfg"))), QByteArray("not a folder"));
    }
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
    // disk takes.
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
    // Said as the system said it, as a program's file is.
    QCOMPARE(r.sError, filewrite::systemReason(EFBIG, QString(), kProgramFile));
    QCOMPARE(readFile(sPath), old);
}

void TestFileWrite::keepsOwnerGroupAndMode_data()
{
    QTest::addColumn<bool>("link"); // the name is a symbolic link to the file, in another folder
    QTest::newRow("the file") << false;
    QTest::newRow("through a link") << true;
}

void TestFileWrite::keepsOwnerGroupAndMode()
{
    // A store made as the superuser (the program started with sudo, say) of
    // a user's settings: the file stays the user's, with its mode, so that
    // the user's own stores, and reads, go on.
    QFETCH(bool, link);
    if (::geteuid() != 0)
        QSKIP("only the superuser writes a file of another user");
    constexpr uid_t kUser = 65534; // the one TUnprivilegedFiles acts as
    QTemporaryDir tmp;
    const QString sFileDir = tmp.filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(sFileDir));
    const QString sFile = sFileDir + QStringLiteral("/some.ini");
    const QString sName = link ? tmp.filePath(QStringLiteral("some.ini")) : sFile;
    if (link)
        QVERIFY(QFile::link(sFile, sName));
    QVERIFY(writePlain(sFile, "[main]\na=1\n"));
    for (const QString &sPath : {tmp.path(), sFileDir, sFile})
        QCOMPARE(::chown(QFile::encodeName(sPath).constData(), kUser, kUser), 0);
    QCOMPARE(::chmod(QFile::encodeName(sFile).constData(), 0600), 0);
    const auto owned = [&] {
        struct stat st;
        return ::stat(QFile::encodeName(sFile).constData(), &st) == 0 && st.st_uid == kUser &&
               st.st_gid == kUser && (st.st_mode & 07777) == 0600;
    };

    QVERIFY(filewrite::writeIniValues(sName, {{"main/a", 2}}, kProgramFile).bOk);
    QVERIFY(owned());
    QVERIFY(QFileInfo(sName).isSymLink() == link);
    filewrite::TWriteResult r;
    {
        TUnprivilegedFiles asUser;
        QVERIFY(asUser.isBound());
        r = filewrite::writeIniValues(sName, {{"main/a", 3}}, kProgramFile);
    }
    QVERIFY2(r.bOk, qPrintable(r.sError));
    QVERIFY(owned());
    QCOMPARE(readFile(sFile), QByteArray("[main]\na=3\n"));
}

void TestFileWrite::keepsTheGroupOfASharedFile_data()
{
    QTest::addColumn<bool>("own"); // the storing user owns the file; else another user does
    QTest::newRow("another user's file") << false;
    QTest::newRow("the storing user's file") << true;
}

void TestFileWrite::keepsTheGroupOfASharedFile()
{
    // A file that a group shares, stored by a member of the group: it keeps
    // the group and the mode, and the other members can still read it. Only
    // the superuser gives a file away, so the new file is the storing
    // user's.
    QFETCH(bool, own);
    if (::geteuid() != 0)
        QSKIP("only the superuser makes a file of another user");
    constexpr uid_t kUser = 65534; // the one TUnprivilegedFiles acts as
    const uid_t kOwner = own ? kUser : 1;
    // The storing user is in this group besides its own: the process's
    // groups are the ones it belongs to, for the test's time.
    constexpr gid_t kGroup = 100;
    QVector<gid_t> groups(qMax(0, ::getgroups(0, nullptr)));
    groups.resize(qMax(0, ::getgroups(groups.size(), groups.data())));
    if (::setgroups(1, &kGroup) != 0)
        QSKIP("the process's groups cannot be set here");
    struct TRestore {
        const QVector<gid_t> &groups;
        ~TRestore() { (void)::setgroups(size_t(groups.size()), groups.data()); }
    } restore{groups};
    const gid_t group = kGroup;
    QTemporaryDir tmp;
    QCOMPARE(::chown(QFile::encodeName(tmp.path()).constData(), kUser, kUser), 0);
    const QString sFile = tmp.filePath(QStringLiteral("some.ini"));
    QVERIFY(writePlain(sFile, "[main]\na=1\n"));
    QCOMPARE(::chown(QFile::encodeName(sFile).constData(), kOwner, group), 0);
    QCOMPARE(::chmod(QFile::encodeName(sFile).constData(), 0664), 0);

    filewrite::TWriteResult r;
    {
        TUnprivilegedFiles asUser;
        QVERIFY(asUser.isBound());
        r = filewrite::writeIniValues(sFile, {{"main/a", 3}}, kProgramFile);
    }
    QVERIFY2(r.bOk, qPrintable(r.sError));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(sFile).constData(), &st), 0);
    QCOMPARE(st.st_uid, kUser);
    QCOMPARE(st.st_gid, group);
    QCOMPARE(st.st_mode & 07777, mode_t(0664));
    QCOMPARE(readFile(sFile), QByteArray("[main]\na=3\n"));
}

void TestFileWrite::noRoomThroughALinkNamesItsFolder_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("noRoom"); // said as a disk without room, which names the folder
    QTest::newRow("full disk") << ENOSPC << true;
    QTest::newRow("quota used up") << EDQUOT << true;
    QTest::newRow("file size limit") << EFBIG << true;
    QTest::newRow("input/output error") << EIO << false;
}

void TestFileWrite::noRoomThroughALinkNamesItsFolder()
{
    // Written through a link, the file lies on the disk of the file the link
    // leads to: every kind of "no room" names that file's folder.
    QFETCH(int, error);
    QFETCH(bool, noRoom);
    QTemporaryDir tmp;
    const QString sFileDir = tmp.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(sFileDir));
    const QString sFile = sFileDir + QStringLiteral("/some.ini");
    const QString sLink = tmp.filePath(QStringLiteral("some.ini"));
    QVERIFY(writePlain(sFile, "[main]\na=1\n"));
    QVERIFY(QFile::link(sFile, sLink));
    filewrite::TWriteResult r;
    if (error == EFBIG) {
        TFileSizeLimit limit(20);
        r = filewrite::writeIniValues(sLink, {{"main/a", QString(100, QLatin1Char('v'))}}, kProgramFile);
    } else {
        // A network share or a delayed-allocation disk says so at the sync.
        filewrite::setSyncFault(error);
        r = filewrite::writeIniValues(sLink, {{"main/a", 2}}, kProgramFile);
        filewrite::setSyncFault(0);
    }
    QVERIFY(!r.bOk);
    const QString sNote =
        QStringLiteral(" (the name is a symbolic link to a file in %1: the disk meant is the "
                       "one that folder is on)")
            .arg(QDir::toNativeSeparators(sFileDir));
    QCOMPARE(r.sError,
             filewrite::systemReason(error, QString(), kProgramFile) + (noRoom ? sNote : QString()));
    QCOMPARE(readFile(sFile), QByteArray("[main]\na=1\n"));
}

QTEST_GUILESS_MAIN(TestFileWrite)
#include "tst_filewrite.moc"
