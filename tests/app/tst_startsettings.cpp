// Settings files the program cannot use do not keep it from starting: named
// pipes nobody writes to, or loops of symbolic links, in place of
// "cfg/connection.ini", "cfg/ui.ini" and "cfg/organization.ini" are not
// read, the defaults are used and the log says why (mended, a file read at
// start is read by the next start); an editor opened then reads and stores
// its arrangement in "cfg/ui.ini" without waiting either, and says why too
// (the next editor reads it again).
#include "app/mainwindow.h"
#include "documents/qorganizationinfo.h"
#include "editors/qmanualconfig741.h"
#include "images/globals.h"
#include "namedpipe.h"
#include "scriptedui.h"
#include "store/programdir.h"
#include "tempprogramdir.h"

#include <QDir>
#include <QPushButton>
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

QTEST_MAIN(TestStartSettings)
#include "tst_startsettings.moc"
