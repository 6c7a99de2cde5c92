// Settings files the program cannot use do not keep it from starting: named
// pipes nobody writes to, or loops of symbolic links, in place of
// "cfg/connection.ini", "cfg/ui.ini" and "cfg/organization.ini" are not
// read, the defaults are used and the log says why (mended, a file read at
// start is read by the next start); an editor opened then reads and stores
// its arrangement in "cfg/ui.ini" without waiting either, and says why too
// (the next editor reads it again).
#include "app/mainwindow.h"
#include "damagedini.h"
#include "documents/qorganizationinfo.h"
#include "editors/qmanualconfig741.h"
#include "images/globals.h"
#include "namedpipe.h"
#include "scriptedui.h"
#include "store/programdir.h"
#include "tempprogramdir.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>
#include <memory>

class TestStartSettings : public QObject
{
    Q_OBJECT

private slots:
    void unusableSettings_data();
    void unusableSettings();
    void damagedValues_data();
    void damagedValues();
    void valuesOfAnotherTool_data();
    void valuesOfAnotherTool();
};

void TestStartSettings::unusableSettings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");       // what the log says of each file at start
    QTest::addColumn<QString>("editorReason"); // what the editor says of "cfg/ui.ini"
    const QString sNotAFile =
        QStringLiteral("a folder, a named pipe or a device stands where the file should be: move it aside, ");
    QTest::newRow("named pipes") << "named pipe" << sNotAFile + "then start the program again"
                                 << sNotAFile + "then try again";
    QTest::newRow("folders") << "folder" << sNotAFile + "then start the program again"
                             << sNotAFile + "then try again";
    const QString sLoop =
        QStringLiteral("the name is a symbolic link that leads round in a loop of links: remove the link or "
                       "point it at a file, ");
    QTest::newRow("symlink loops") << "symlink loop" << sLoop + "then start the program again"
                                   << sLoop + "then try again";
}

void TestStartSettings::unusableSettings()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, editorReason);
    TTempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    // The directory's own connection settings give way.
    QFile::remove(programdir::file(QStringLiteral("cfg/connection.ini")));
    QScriptedUi scripted;
    const QStringList files{programdir::file(QStringLiteral("cfg/connection.ini")),
                            programdir::file(QStringLiteral("cfg/ui.ini")),
                            programdir::file(QStringLiteral("cfg/organization.ini"))};
    std::vector<std::unique_ptr<TNamedPipe>> pipes;
    for (const QString &sPath : files) {
        if (kind == "named pipe") {
            pipes.emplace_back(new TNamedPipe(sPath));
            QVERIFY(pipes.back()->isMade());
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(sPath));
        } else {
            QVERIFY(QFile::link(QFileInfo(sPath).fileName(), sPath));
        }
    }
    g_connParam.sPort = QStringLiteral("COM7");
    g_systColor = Qt::black;

    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QManualConfig741> editor;
    auto start = [&] {
        // Restarted: no port probe.
        w.reset(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
        editor.reset(new QManualConfig741);
    };
    QList<const TNamedPipe *> waited;
    for (const auto &pipe : pipes)
        waited << pipe.get();
    QVERIFY2(returnsWithoutWriters(waited, start), "the start waited for a writer of a named pipe");
    QSignalSpy editorInfo(editor.get(), &QManualConfigBase::sigInfo);
    QSignalSpy editorError(editor.get(), &QManualConfigBase::sigError);

    QCOMPARE(g_connParam.sPort, QStringLiteral("COM1"));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("pbConnection"))->text(),
             QStringLiteral("COM1:19200:1"));
    QCOMPARE(g_systColor, QColor(74, 212, 9));
    QCOMPARE(w->findChild<QOrganizationInfo *>()->sName, QStringLiteral("Name Organization"));
    const QString sLog = w->findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText();
    for (const QString &sPath : files)
        QVERIFY2(sLog.contains(QStringLiteral("Settings file %1 cannot be read: %2; the defaults are used")
                                   .arg(QDir::toNativeSeparators(sPath), reason)),
                 qPrintable(sLog));
    // The editor's arrangement: the designed one, said as an error once the
    // main window would listen.
    QTRY_COMPARE(editorError.count(), 1);
    QVERIFY(editorError.first().first().toString().contains(QDir::toNativeSeparators(files.at(1))));
    QVERIFY(editorError.first().first().toString().endsWith(
        QStringLiteral(": %1; the defaults are used").arg(editorReason)));
    QCOMPARE(editorInfo.count(), 0);
    // Left as they were.
    for (const QString &sPath : files) {
        const QFileInfo after(sPath);
        QVERIFY(!after.isFile());
        QCOMPARE(after.isSymLink(), kind == "symlink loop");
    }
}

void TestStartSettings::damagedValues_data()
{
    QTest::addColumn<int>("kind"); // damagedini::kinds()
    const QList<damagedini::TKind> kinds = damagedini::kinds();
    for (int i = 0; i < kinds.size(); ++i)
        QTest::newRow(kinds[i].sName) << i;
}

void TestStartSettings::damagedValues()
{
    // A damaged value of the settings object's binary form in each file read
    // at start stops nothing: its key reads as its default, every other key
    // as stored, the log names the file and the key, and the files are left
    // as they are. An editor, which reads another key of "cfg/ui.ini", says
    // nothing of it.
    QFETCH(int, kind);
    const QByteArray damaged = damagedini::value(damagedini::kinds().at(kind));
    TTempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    QScriptedUi scripted;
    const struct {
        const char *sFile;
        QByteArray bytes;
        const char *sKey; ///< the damaged one
    } files[] = {
        {"cfg/connection.ini", "[main]\nsPort=COM4\niAddr=" + damaged + "\nsBaudRate=9600\n", "main/iAddr"},
        {"cfg/ui.ini",
         "[main]\nsystColor_red=10\nsystColor_green=20\nsystColor_blue=" + damaged +
             "\nlineUpManualconfig=1\n",
         "main/systColor_blue"},
        {"cfg/organization.ini", "[main]\nname=" + damaged + "\ntel=123\n", "main/name"},
    };
    for (const auto &f : files) {
        QFile file(programdir::file(QLatin1String(f.sFile)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(f.bytes), qint64(f.bytes.size()));
    }
    g_systColor = Qt::black;

    const MainWindow w(QStringList{"velorconfigurator", "restart", "1"});
    const QManualConfig741 editor;
    QSignalSpy editorError(&editor, &QManualConfigBase::sigError);

    QCOMPARE(g_connParam.sPort, QStringLiteral("COM4"));
    QCOMPARE(g_connParam.sBaudRate, QStringLiteral("9600"));
    QCOMPARE(g_connParam.iAddr, 1);
    QCOMPARE(g_systColor, QColor(10, 20, 9));
    const QOrganizationInfo *info = w.findChild<QOrganizationInfo *>();
    QCOMPARE(info->sName, QStringLiteral("Name Organization"));
    QCOMPARE(info->sTel, QStringLiteral("123"));
    QVERIFY(editor.findChild<QAction *>(QStringLiteral("actionSmallMonitor"))->isChecked());
    const QString sLine =
        QStringLiteral("Settings file %1 cannot be read whole: the value of %2 is not in a form "
                       "the program reads; its default is used");
    const QString sLog = w.findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText();
    for (const auto &f : files) {
        const QString sPath = QDir::toNativeSeparators(programdir::file(QLatin1String(f.sFile)));
        QVERIFY2(sLog.contains(sLine.arg(sPath, QLatin1String(f.sKey))), qPrintable(sLog));
    }
    QCoreApplication::processEvents(); // where the editor would say it
    QCOMPARE(editorError.count(), 0);
    // Left as they were: the editor's arrangement read is the one it stores.
    for (const auto &f : files) {
        QFile file(programdir::file(QLatin1String(f.sFile)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == f.bytes);
    }
}

void TestStartSettings::valuesOfAnotherTool_data()
{
    QTest::addColumn<QString>("own"); // what the editor's own key holds
    QTest::newRow("under a key the program never reads") << "number";
    QTest::newRow("under the editors' key too") << "colour";
    QTest::newRow("a number cut short under the editors' key") << "damaged";
}

void TestStartSettings::valuesOfAnotherTool()
{
    // Another tool stored a colour in "cfg/ui.ini" in the settings object's
    // binary form, a kind the program does not read. Under a key the program
    // never reads it is no error, at start nor in an editor; under the key
    // an editor reads, that editor says so, naming the file and the key, and
    // takes the default arrangement. So it does for a number whose bytes end
    // before the number does, which the settings object reads as 0.
    QFETCH(QString, own);
    const bool ownKey = own != "number";
    TTempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    QScriptedUi scripted;
    const QString sUi = programdir::file(QStringLiteral("cfg/ui.ini"));
    {
        QSettings other(sUi, QSettings::IniFormat);
        other.setValue(QStringLiteral("main/systColor_red"), 10);
        other.setValue(QStringLiteral("main/favourite"), QColor(1, 2, 3));
        if (own == "colour")
            other.setValue(QStringLiteral("main/lineUpManualconfig"), QColor(4, 5, 6));
        else
            other.setValue(QStringLiteral("main/lineUpManualconfig"), 1);
    }
    QByteArray bytes;
    {
        QFile f(sUi);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
        QVERIFY(bytes.contains("favourite=@Variant("));
    }
    if (own == "damaged") {
        // A number (kind 2) of two bytes and the closing ')', of the four it takes.
        const QByteArray line = "\nlineUpManualconfig=1\n";
        QVERIFY(bytes.contains(line));
        bytes.replace(line, "\nlineUpManualconfig=@Variant(\\0\\0\\0\\x2\\0\\x5)\n");
        QFile f(sUi);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }
    g_systColor = Qt::black;

    const MainWindow w(QStringList{"velorconfigurator", "restart", "1"});
    const QManualConfig741 editor;
    QSignalSpy editorError(&editor, &QManualConfigBase::sigError);
    QCOMPARE(g_systColor, QColor(10, 212, 9));
    const QString sLog = w.findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText();
    QVERIFY2(!sLog.contains(QStringLiteral("cannot be read")), qPrintable(sLog));
    // The small monitor's arrangement (1) or the designed one (the default),
    // never the big monitor's (0).
    QCOMPARE(editor.findChild<QAction *>(QStringLiteral("actionSmallMonitor"))->isChecked(), !ownKey);
    QVERIFY(!editor.findChild<QAction *>(QStringLiteral("actionViewBigMonitor"))->isChecked());
    if (ownKey) {
        QTRY_COMPARE(editorError.count(), 1);
        QCOMPARE(
            editorError.first().first().toString(),
            QStringLiteral("Settings file %1 cannot be read whole: the value of main/lineUpManualconfig is "
                           "not in a form the program reads; its default is used")
                .arg(QDir::toNativeSeparators(sUi)));
    } else {
        QCoreApplication::processEvents(); // where the editor would say it
        QCOMPARE(editorError.count(), 0);
    }
}

QTEST_MAIN(TestStartSettings)
#include "tst_startsettings.moc"
