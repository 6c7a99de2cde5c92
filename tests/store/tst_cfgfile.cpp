// "*.dat" configuration files: format, checks on load, save failures, the
// widening of the older 743 image and the proposed file name.
#include "store/cfgfile.h"
#include "images/globals.h"
#include "fullfilesystem.h"
#include "imagefixtures.h"
#include "namedpipe.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace {

using fixtures::fillImage;
using fixtures::imageOf;

/// Everything the loader may change, `g_sIdCfg` included.
QByteArray snapshot()
{
    // Appends `g_sIdCfg` after a '|' separator, so a load that changes only the configuration id
    // still makes the two snapshots differ.
    return fixtures::snapshot() + '|' + g_sIdCfg.toUtf8();
}

// Succeeds only if the file opens and every byte is written; a short write counts as a failure.
// Opening with WriteOnly truncates a file left by an earlier row.
bool writeFile(const QString &sPath, const QByteArray &bytes)
{
    QFile f(sPath);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing or unreadable file gives an empty array. fullDiskKeepsTheFile relies on this: with no
// earlier file, both the before and after reads are empty and compare equal.
QByteArray readFile(const QString &sPath)
{
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The values cycle from 1 to 250 (i = 0 gives 1, i = 249 gives 250, i = 250 gives 1 again), so
// neighbouring bytes differ and a zero inserted at the wrong offset shows up in
// legacy743FromFile's comparison.
QByteArray legacy743Image()
{
    QByteArray image(kImage743LegacySize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(1 + i % 250); // no zero byte anywhere
    // The type word is stored low byte first: 743 is 0x02E7, so byte 0 is 0xE7 and byte 1 is 0x02.
    image[0] = char(743 & 0xFF);
    image[1] = char(743 >> 8);
    return image;
}

} // namespace

// Qt Test runs each private slot as a test, calling init before every row; each `_data` slot
// supplies the rows of the slot with the same name.
class TestCfgFile : public QObject
{
    Q_OBJECT
private slots:
    // Gives every row a known starting state. `g_sIdCfg` is set to "17" so that a load's reset to
    // "-1" is visible, and each model gets its own comment so a test can see which comments a load
    // clears.
    void init();
    void roundTrip_data();
    void roundTrip();
    void rejected_data();
    void rejected();
    void countAndLengthDoNotDecide_data();
    void countAndLengthDoNotDecide();
    void onlyRegularFiles();
    void tooLargeRefusedUnread_data();
    void tooLargeRefusedUnread();
    void suffix_data();
    void suffix();
    void typeWordZeroIsOldRules();
    void legacy743FromFile();
    void unwritableTarget_data();
    void unwritableTarget();
    void missingFileSaysWhy();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void dirOfFile_data();
    void dirOfFile();
    void proposedName_data();
    void proposedName();

private:
    // One directory serves every test for the object's lifetime, so rows reuse names such as
    // rt.dat and overwrite each other's files.
    QTemporaryDir m_dir;
};

void TestCfgFile::init()
{
    QVERIFY(m_dir.isValid());
    clearVelorConfig();
    g_iDevType = 0;
    g_sIdCfg = QStringLiteral("17");
    for (int t : {741, 742, 7421, 743})
        *cfgComment(t) = QStringLiteral("comment %1").arg(t);
}

// The file is always the image plus 20 bytes. keepsComment tells whether loading that model leaves
// the comment held before the load untouched or empties it.
void TestCfgFile::roundTrip_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<bool>("keepsComment");
    QTest::newRow("741") << 741 << 3351 << true;
    QTest::newRow("742 Old rules") << 742 << 3601 << false;
    QTest::newRow("742 New Rules") << 7421 << 3541 << true;
    QTest::newRow("743") << 743 << 4323 << false;
}

// Checks the file layout: a 4-byte big-endian count equal to the image size plus 16, then the
// image, then its 16-byte MD5. The test then loads the file back into a cleared state.
void TestCfgFile::roundTrip()
{
    QFETCH(int, devType);
    QFETCH(int, imageSize);
    QFETCH(bool, keepsComment);

    fillImage(devType, devType);
    const QByteArray image = imageOf(devType);
    const QString sPath = m_dir.filePath(QStringLiteral("rt.dat"));
    QVERIFY(saveCfgFile(sPath, devType).ok());

    const QByteArray file = readFile(sPath);
    QCOMPARE(file.size(), imageSize + 20);
    const quint32 count = quint32(imageSize + 16);
    // The count is built as 8 hex digits and then decoded, which gives its big-endian bytes
    // whatever the host's byte order is.
    QCOMPARE(file.left(4), QByteArray::fromHex(QByteArray::number(count, 16).rightJustified(8, '0')));
    QCOMPARE(file.mid(4, imageSize), image);
    QCOMPARE(file.right(16), QCryptographicHash::hash(image, QCryptographicHash::Md5));
    // For 7421 the count is 3541 + 16 = 3557 = 0x0DE5, and the whole file is 3561 bytes.
    if (devType == 7421)
        QCOMPARE(file.left(4).toHex(), QByteArray("00000de5"));

    clearVelorConfig();
    // Except in the 741 row, the load must replace this current model with the file's own.
    g_iDevType = 741;
    *cfgComment(devType) = QStringLiteral("before");
    const TCfgFileResult r = loadCfgFile(sPath);
    QVERIFY2(r.ok(), qPrintable(r.sMessage));
    QCOMPARE(r.iDevType, devType);
    QCOMPARE(r.sMessage, QStringLiteral("File %1 loaded successfull").arg(sPath));
    QCOMPARE(imageOf(devType), image);
    QCOMPARE(g_iDevType, devType);
    // A configuration loaded from a file always has the id "-1", replacing the "17" set in init.
    QCOMPARE(g_sIdCfg, QStringLiteral("-1"));
    QCOMPARE(*cfgComment(devType), keepsComment ? QStringLiteral("before") : QString());
}

// Every row except the two type-word rows is a valid 7421 file that has been damaged. The rows are
// built here from a cleared configuration rather than from whatever earlier tests left behind.
void TestCfgFile::rejected_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");

    clearVelorConfig();
    fillImage(7421, 1);
    const QByteArray good = packCfgFile(imageOf(7421));
    const int corrupted = int(TCfgFileStatus::Corrupted);

    QByteArray flipped = good;
    // The offset 4 skips the count, so this flips image byte 1000 and the digest no longer
    // matches.
    flipped[4 + 1000] = char(flipped[4 + 1000] ^ 0x01);
    QTest::newRow("one image byte flipped") << flipped << corrupted;
    QByteArray badDigest = good;
    badDigest[badDigest.size() - 1] = char(badDigest[badDigest.size() - 1] ^ 0x80);
    QTest::newRow("digest byte flipped") << badDigest << corrupted;
    QTest::newRow("last byte missing") << good.left(good.size() - 1) << corrupted;
    QTest::newRow("image cut in half") << good.left(good.size() / 2) << corrupted;
    // 19 bytes is one byte short of the 20-byte frame made of the count and the digest.
    QTest::newRow("shorter than the frame") << good.left(19) << corrupted;
    QTest::newRow("empty") << QByteArray() << corrupted;
    QTest::newRow("trailing garbage") << good + "x" << corrupted;
    // The frame and digest are intact, but 3000 bytes is not 7421's 3541, so this must be
    // Corrupted rather than an unknown model.
    QTest::newRow("intact but short image") << packCfgFile(imageOf(7421).left(3000)) << corrupted;
    // The widened 743 image is the legacy size plus 6 bytes, so the legacy size plus 3 matches
    // neither of them.
    QTest::newRow("intact, 743 of odd length") << packCfgFile(legacy743Image() + "abc") << corrupted;

    QByteArray zero = imageOf(7421);
    zero[0] = zero[1] = '\0';
    // The image has 7421's size of 3541 bytes, not 742 Old rules' 3601, so a zero type word does
    // not select 742 here.
    QTest::newRow("type word 0, not an Old-rules size") << packCfgFile(zero) << int(TCfgFileStatus::UnknownModel);
    QByteArray other = imageOf(7421);
    // Read low byte first, 0x0F and 0x27 give 0x270F, which is 9999.
    other[0] = char(0x0F);
    other[1] = char(0x27);
    QTest::newRow("type word 9999") << packCfgFile(other) << int(TCfgFileStatus::UnknownModel);
}

void TestCfgFile::rejected()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);

    const QString sPath = m_dir.filePath(QStringLiteral("bad.dat"));
    QVERIFY(writeFile(sPath, file));
    // Filling every image with 77 first means a partial load of any model would show up in the
    // snapshot.
    for (int t : {741, 742, 7421, 743})
        fillImage(t, 77);
    const QByteArray before = snapshot();

    const TCfgFileResult r = loadCfgFile(sPath);
    QCOMPARE(int(r.status), status);
    // Only the Corrupted message is checked word for word; any other status only has to name the
    // path.
    if (r.status == TCfgFileStatus::Corrupted)
        QCOMPARE(r.sMessage, QStringLiteral("File %1 is corrupted.\nLoad aborted").arg(sPath));
    else
        QVERIFY(r.sMessage.contains(sPath));
    QCOMPARE(snapshot(), before);
}

void TestCfgFile::countAndLengthDoNotDecide_data()
{
    QTest::addColumn<QByteArray>("file");
    clearVelorConfig();
    fillImage(7421, 3);
    const QByteArray image = imageOf(7421);
    const QByteArray good = packCfgFile(image);
    QByteArray bigCount = good;
    // Setting the top byte makes the count 0x01000DE5, far beyond the file's size, yet the load
    // still succeeds.
    bigCount[0] = char(0x01);
    QTest::newRow("count larger than the file") << bigCount;
    QByteArray smallCount = good;
    // Lowers the count by one, to 3556.
    smallCount[3] = char(smallCount[3] - 1);
    QTest::newRow("count smaller than the file") << smallCount;
    QTest::newRow("count zero") << QByteArray(4, '\0') + good.mid(4);
    // The digest covers all 3544 bytes, so the file is intact; the load keeps only the first 3541.
    QTest::newRow("intact, longer image") << packCfgFile(image + "xyz");
}

void TestCfgFile::countAndLengthDoNotDecide()
{
    // The digest and the model's image size decide; the count in front is
    // not compared, and a longer image gives the model's first bytes.
    QFETCH(QByteArray, file);
    // The expected image is the model's image size taken after the count, which drops "xyz" in the
    // longer row.
    const QByteArray image = file.mid(4, imageSizeOf(7421));
    clearVelorConfig();
    const QString sPath = m_dir.filePath(QStringLiteral("other.dat"));
    QVERIFY(writeFile(sPath, file));
    const TCfgFileResult r = loadCfgFile(sPath);
    QVERIFY2(r.ok(), qPrintable(r.sMessage));
    QCOMPARE(g_iDevType, 7421);
    QCOMPARE(imageOf(7421), image);
}

void TestCfgFile::onlyRegularFiles()
{
    // Opening a named pipe for reading can wait for a writer indefinitely, so the load must decide
    // from the file type before it opens the pipe.
    const TNamedPipe pipe(m_dir.filePath(QStringLiteral("pipe.dat")));
    QVERIFY(pipe.isMade());
    for (int t : {741, 742, 7421, 743})
        fillImage(t, 9);
    const QByteArray before = snapshot();
    // The result is declared outside so that the lambda can fill it by reference.
    TCfgFileResult r;
    QVERIFY2(pipe.returnsWithoutWriter([&] { r = loadCfgFile(pipe.path()); }),
             "loading a named pipe waited for a writer");
    QCOMPARE(r.status, TCfgFileStatus::ReadFailed);
    QCOMPARE(r.sMessage, QStringLiteral("File %1 is not a regular file.\nLoad aborted").arg(pipe.path()));
    QCOMPARE(snapshot(), before);
}

void TestCfgFile::tooLargeRefusedUnread_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("status");
    // Sparse files: their size costs no disk and no time to make.
    QTest::newRow("1.2 GB") << qint64(1200) * 1000 * 1000 << int(TCfgFileStatus::TooLarge);
    QTest::newRow("one byte past the bound") << qint64(kMaxCfgFileSize) + 1 << int(TCfgFileStatus::TooLarge);
    // A file exactly at the bound is read; its content does not pass the checks, so the result is
    // Corrupted, not TooLarge.
    QTest::newRow("at the bound: read and judged") << qint64(kMaxCfgFileSize) << int(TCfgFileStatus::Corrupted);
}

void TestCfgFile::tooLargeRefusedUnread()
{
    QFETCH(qint64, size);
    QFETCH(int, status);
    const QString sPath = m_dir.filePath(QStringLiteral("disk image.dat"));
    {
        QFile f(sPath);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(size));
    }
    for (int t : {741, 742, 7421, 743})
        fillImage(t, 11);
    const QByteArray before = snapshot();
    const TCfgFileResult r = loadCfgFile(sPath);
    QCOMPARE(int(r.status), status);
    if (r.status == TCfgFileStatus::TooLarge)
        QCOMPARE(r.sMessage, QStringLiteral("File %1 is too large for a configuration file: %2 bytes (a "
                                            "configuration file has a few kilobytes).\nLoad aborted")
                                 .arg(sPath)
                                 .arg(size));
    QCOMPARE(snapshot(), before);
    // Removing the file keeps the large file from staying in the shared directory for later rows.
    QFile::remove(sPath);
}

// ".dat" is added only when the file name has no suffix of its own. A dot in a folder name does
// not count, a trailing dot gains only "dat", and an empty path (a cancelled dialog) stays empty.
void TestCfgFile::suffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no suffix") << "/tmp/74210001"
                               << "/tmp/74210001.dat";
    QTest::newRow("dotted folder") << "/tmp/v1.2/cfg"
                                   << "/tmp/v1.2/cfg.dat";
    QTest::newRow("ends in a dot") << "/tmp/cfg."
                                   << "/tmp/cfg.dat";
    QTest::newRow("with .dat") << "/tmp/cfg.dat"
                               << "/tmp/cfg.dat";
    QTest::newRow("another suffix") << "/tmp/cfg.bak"
                                    << "/tmp/cfg.bak";
    QTest::newRow("cancelled") << ""
                               << "";
}

void TestCfgFile::suffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(cfgFileWithSuffix(typed), saved);
}

void TestCfgFile::typeWordZeroIsOldRules()
{
    // A 742 Old-rules row of the database may carry the type word 0 and is
    // saved as it is; its file must load back.
    fillImage(742, 5);
    // The type word is zeroed after filling and before the image is taken, so the saved image
    // really carries the zero.
    g_cfg742Old.iTypeDev = 0;
    const QByteArray image = imageOf(742);
    const QString sPath = m_dir.filePath(QStringLiteral("zero.dat"));
    QVERIFY(saveCfgFile(sPath, 742).ok());
    clearVelorConfig();
    QVERIFY(loadCfgFile(sPath).ok());
    QCOMPARE(g_iDevType, 742);
    QCOMPARE(imageOf(742), image);
}

void TestCfgFile::legacy743FromFile()
{
    const QByteArray legacy = legacy743Image();
    QByteArray expected = legacy;
    // Each 41-byte legacy record starting at 1049 gains a zero after its 25th byte. The offsets
    // are in widened coordinates, 42 apart: 1074 = 1049 + 25 and 1116 = 1049 + 42 + 25.
    for (int off : {1074, 1116, 1158, 1200, 1242, 1284})
        expected.insert(off, '\0');

    const QString sPath = m_dir.filePath(QStringLiteral("old743.dat"));
    QVERIFY(writeFile(sPath, packCfgFile(legacy)));
    const TCfgFileResult r = loadCfgFile(sPath);
    QVERIFY2(r.ok(), qPrintable(r.sMessage));
    QCOMPARE(g_iDevType, 743);
    QCOMPARE(imageOf(743), expected);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(quint8(g_cfg743.flowmeters[i].iDU), quint8(legacy.at(1049 + 41 * i + 24)));

    QByteArray other = expected;
    // An image that is already widened is refused and left unchanged.
    QVERIFY(!widenLegacy743(other));
    QCOMPARE(other, expected);
}

void TestCfgFile::unwritableTarget_data()
{
    QTest::addColumn<QString>("relPath");
    QTest::addColumn<QString>("reason"); // the user's words for the system's error; empty: not looked at
    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/a.dat") << "does not exist";
    QTest::newRow("target is a folder") << QStringLiteral("folder") << QString();
    // "plain" is a regular file, so nothing can be created under it; the message calls this a
    // folder that does not exist.
    QTest::newRow("parent is a file") << QStringLiteral("plain/a.dat") << "does not exist";
}

void TestCfgFile::unwritableTarget()
{
    QFETCH(QString, relPath);
    QFETCH(QString, reason);
    // Every row makes both obstacles; mkpath also succeeds when the folder already exists.
    QDir(m_dir.path()).mkpath(QStringLiteral("folder"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("plain")), "x"));
    const QString sPath = m_dir.filePath(relPath);

    const TCfgFileResult r = saveCfgFile(sPath, 7421);
    QCOMPARE(r.status, TCfgFileStatus::WriteFailed);
    QVERIFY(r.sMessage.startsWith(QStringLiteral("File %1 cannot be written").arg(sPath)));
    QVERIFY(r.sMessage.endsWith(QStringLiteral("Configuration has not been saved")));
    QVERIFY(!r.sDetail.isEmpty()); // the system's own text, for the log
    // When a reason is given, the message must carry the user's words but not the system's text,
    // which goes only into sDetail.
    if (!reason.isEmpty()) {
        QVERIFY2(r.sMessage.contains(reason), qPrintable(r.sMessage));
        QVERIFY2(!r.sMessage.contains(r.sDetail), qPrintable(r.sMessage));
    }
}

void TestCfgFile::missingFileSaysWhy()
{
    // The folder "gone" is never created.
    const QString sPath = m_dir.filePath(QStringLiteral("gone/a.dat"));
    const TCfgFileResult r = loadCfgFile(sPath);
    QCOMPARE(r.status, TCfgFileStatus::ReadFailed);
    QVERIFY2(r.sMessage.startsWith(
                 QStringLiteral("File %1 cannot be read (the file or its folder does not exist").arg(sPath)),
             qPrintable(r.sMessage));
    QVERIFY(!r.sDetail.isEmpty());
    QVERIFY(!r.sMessage.contains(r.sDetail)); // the system's words go to the log
}

void TestCfgFile::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("over a valid file") << true;
    QTest::newRow("new file") << false;
}

void TestCfgFile::fullDiskKeepsTheFile()
{
    // The image fits the file's buffer, so the disk's refusal comes only at
    // the flush: the save must see it, keep the old file and say so.
    QFETCH(bool, existing);
    const QString sPath = m_dir.filePath(QStringLiteral("full.dat"));
    // Removes the file left by an earlier row, so that the "new file" row starts without one.
    QFile::remove(sPath);
    fillImage(741, 1);
    if (existing)
        QVERIFY(saveCfgFile(sPath, 741).ok());
    const QByteArray old = readFile(sPath);

    fillImage(7421, 2);
    TCfgFileResult r;
    {
        // The 7421 file is 3561 bytes, well over the 1000-byte limit.
        TFileSizeLimit limit(1000);
        r = saveCfgFile(sPath, 7421);
    }
    QCOMPARE(r.status, TCfgFileStatus::WriteFailed);
    // A file the user chose may go to another disk.
    QVERIFY2(
        r.sMessage.startsWith(QStringLiteral("File %1 cannot be written (no room is left for the file on the "
                                             "disk: free some space or choose another disk, then try again)")
                                  .arg(sPath)),
        qPrintable(r.sMessage));
    QVERIFY(r.sMessage.endsWith(QStringLiteral("Configuration has not been saved")));
    QVERIFY(!r.sDetail.isEmpty());
    QCOMPARE(QFileInfo::exists(sPath), existing);
    QCOMPARE(readFile(sPath), old);
    // Counting hidden entries too, exactly the old file, or nothing at all, may remain; no partial
    // or extra file may be left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.dat*")}, QDir::Files | QDir::Hidden).size(),
             existing ? 1 : 0);
}

void TestCfgFile::dirOfFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dir");
    // The result is the part before the last '/': a root file gives "" rather than "/", a trailing
    // separator drops only the last one, and "a//b.dat" keeps one '/'.
    QTest::newRow("drive") << "C:/cfg/a.dat" << "C:/cfg";
    QTest::newRow("no separator") << "a.dat" << "";
    QTest::newRow("root") << "/a.dat" << "";
    QTest::newRow("trailing separator") << "/home/u/" << "/home/u";
    QTest::newRow("double separator") << "a//b.dat" << "a/";
}

void TestCfgFile::dirOfFile()
{
    QFETCH(QString, path);
    QFETCH(QString, dir);
    // The '::' calls the free function rather than the test slot of the same name.
    QCOMPARE(::dirOfFile(path), dir);
}

void TestCfgFile::proposedName_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("name");
    // Each serial is exactly 8 bytes. The name stops at the first zero, and every '/', '\\', ':',
    // '*', control character and the dots in these rows become '_'.
    QTest::newRow("digits") << QByteArray("12345678") << "12345678";
    QTest::newRow("cut at zero") << QByteArray("1234\0\0\0\0", 8) << "1234";
    QTest::newRow("parent folder") << QByteArray("../../x\0", 8) << "______x";
    QTest::newRow("dot dot only") << QByteArray("..\0\0\0\0\0\0", 8) << "__";
    QTest::newRow("separators") << QByteArray("a/b\\c:d*") << "a_b_c_d_";
    QTest::newRow("control characters") << QByteArray("\x01\x1f\x7f\t12\r\n") << "____12__";
    QTest::newRow("absolute") << QByteArray("/etc/pas") << "_etc_pas";
    QTest::newRow("empty") << QByteArray(8, '\0') << "";
}

void TestCfgFile::proposedName()
{
    QFETCH(QByteArray, serial);
    QFETCH(QString, name);

    // Exactly 8 bytes are copied from each row's serial into the 741 hardware number.
    memcpy(g_cfg741.sHardwareNumber, serial.constData(), 8);
    QCOMPARE(cfgFileBaseName(741), name);
    const QString sProposal = cfgFileProposal(m_dir.path(), 741);
    const QFileInfo info(sProposal);
    // The proposal must sit directly in the given folder and carry the base name built from the
    // serial.
    QCOMPARE(QDir::cleanPath(info.absolutePath()), QDir::cleanPath(m_dir.path()));
    QCOMPARE(info.fileName(), name);
}

// Qt Test's main, run with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestCfgFile)
#include "tst_cfgfile.moc"
