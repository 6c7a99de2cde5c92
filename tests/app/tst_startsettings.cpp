// Settings files that are no regular files do not keep the program from
// starting: named pipes nobody writes to in place of "cfg/connection.ini",
// "cfg/ui.ini" and "cfg/organization.ini" are not read, the defaults are
// used and the log says so; an editor opened then reads and stores its
// arrangement in "cfg/ui.ini" without waiting either.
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
    void namedPipesInsteadOfSettings();
};

void TestStartSettings::namedPipesInsteadOfSettings()
{
    TTempProgramDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cfg")));
    // The directory's own connection settings give way to the pipe.
    QFile::remove(programdir::file(QStringLiteral("cfg/connection.ini")));
    QScriptedUi scripted;
    const TNamedPipe connection(programdir::file(QStringLiteral("cfg/connection.ini")));
    const TNamedPipe uiIni(programdir::file(QStringLiteral("cfg/ui.ini")));
    const TNamedPipe organization(programdir::file(QStringLiteral("cfg/organization.ini")));
    QVERIFY(connection.isMade() && uiIni.isMade() && organization.isMade());
    g_connParam.sPort = QStringLiteral("COM7");
    g_systColor = Qt::black;

    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QManualConfig741> editor;
    auto start = [&] {
        // Restarted: no port probe.
        w.reset(new MainWindow(QStringList{"velorconfigurator", "restart", "1"}));
        editor.reset(new QManualConfig741);
    };
    QVERIFY2(returnsWithoutWriters({&connection, &uiIni, &organization}, start),
             "the start waited for a writer of a named pipe");
    QSignalSpy editorInfo(editor.get(), &QManualConfigBase::sigInfo);
    QSignalSpy editorError(editor.get(), &QManualConfigBase::sigError);

    QCOMPARE(g_connParam.sPort, QStringLiteral("COM1"));
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("pbConnection"))->text(),
             QStringLiteral("COM1:19200:1"));
    QCOMPARE(g_systColor, QColor(74, 212, 9));
    QCOMPARE(w->findChild<QOrganizationInfo *>()->sName, QStringLiteral("Name Organization"));
    const QString sLog = w->findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText();
    for (const TNamedPipe *pipe : {&connection, &uiIni, &organization})
        QVERIFY2(sLog.contains(QStringLiteral("Settings file %1 cannot be read: not a regular file; the "
                                              "defaults are used")
                                   .arg(QDir::toNativeSeparators(pipe->path()))),
                 qPrintable(sLog));
    // The editor's arrangement: the designed one, said as an error once the
    // main window would listen.
    QTRY_COMPARE(editorError.count(), 1);
    QVERIFY(editorError.first().first().toString().contains(QDir::toNativeSeparators(uiIni.path())));
    QCOMPARE(editorInfo.count(), 0);
    // The pipes are left as they were.
    for (const TNamedPipe *pipe : {&connection, &uiIni, &organization})
        QVERIFY(QFileInfo::exists(pipe->path()) && !QFileInfo(pipe->path()).isFile());
}

QTEST_MAIN(TestStartSettings)
#include "tst_startsettings.moc"
