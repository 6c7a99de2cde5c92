// scripts/run.sh on a machine without a display: it says so in one line,
// with the README's two lines that start one, before it builds anything, and
// ends with a failing status. The build tool and the package query are
// stand-ins here, so that nothing is installed or built.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const kStartDisplay = "Xvfb :99 -screen 0 1366x768x24 &";
const char *const kRunOnIt = "DISPLAY=:99 ./scripts/run.sh";

bool writeScript(const QString &sPath, const QByteArray &body)
{
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

/// A display number no X server on this machine listens on.
QString absentDisplay()
{
    QFile unixSockets(QStringLiteral("/proc/net/unix"));
    const QByteArray sockets = unixSockets.open(QIODevice::ReadOnly) ? unixSockets.readAll() : QByteArray();
    for (int n = 731; n < 1000; ++n) {
        const QString sSock = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        if (!QFile::exists(sSock) && !sockets.contains(sSock.toUtf8() + '\n'))
            return QStringLiteral(":%1").arg(n);
    }
    return QString();
}

} // namespace

class TestRunScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void display_data();
    void display();
    void readmeGivesTheSameLines();

private:
    QTemporaryDir m_dir;
};

void TestRunScript::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString sBin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(sBin));
    // Every package counts as installed; the build tool notes that it ran.
    QVERIFY(writeScript(sBin + QStringLiteral("/dpkg-query"), "printf 'install ok installed'\n"));
    QVERIFY(writeScript(sBin + QStringLiteral("/cmake"),
                        "echo built >> \"" + m_dir.filePath(QStringLiteral("cmake.log")).toUtf8() +
                            "\"\nexit 3\n"));
}

void TestRunScript::display_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("bRefused");

    const QString sAbsent = absentDisplay();
    QVERIFY(!sAbsent.isEmpty());
    QTest::newRow("no display at all") << QStringList{} << true;
    QTest::newRow("a local display nobody serves")
        << QStringList{QStringLiteral("DISPLAY=") + sAbsent} << true;
    QTest::newRow("the same, screen named")
        << QStringList{QStringLiteral("DISPLAY=") + sAbsent + ".0"} << true;
    QTest::newRow("X asked for, no display") << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << true;
    QTest::newRow("offscreen chosen") << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << false;
    // The toolkit speaks X unless told otherwise: a Wayland session is one
    // only when it is asked for.
    QTest::newRow("a Wayland session, X used")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0")} << true;
    QTest::newRow("a Wayland session, Wayland asked for")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("QT_QPA_PLATFORM=wayland")}
        << false;
    QTest::newRow("Wayland asked for, no session")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << true;
    QTest::newRow("a display on another host") << QStringList{QStringLiteral("DISPLAY=otherhost:0")} << false;
}

void TestRunScript::display()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, bRefused);

    const QString sLog = m_dir.filePath(QStringLiteral("cmake.log"));
    QFile::remove(sLog);
    QProcess run;
    run.setEnvironment(QStringList{QStringLiteral("PATH=") + m_dir.filePath(QStringLiteral("bin")) +
                                       QStringLiteral(":/usr/bin:/bin"),
                                   QStringLiteral("HOME=") + m_dir.path(),
                                   QStringLiteral("BUILD_DIR=") + m_dir.filePath(QStringLiteral("build"))} +
                       environment);
    run.start(QStringLiteral("/bin/bash"), {QStringLiteral(VELOR_SOURCE_DIR "/scripts/run.sh")});
    QVERIFY(run.waitForFinished(-1));
    const QString sErr = QString::fromUtf8(run.readAllStandardError());

    QVERIFY(run.exitStatus() == QProcess::NormalExit);
    QVERIFY(run.exitCode() != 0);
    if (bRefused) {
        QVERIFY2(!QFile::exists(sLog), "built before saying that a display is needed");
        QCOMPARE(sErr.count(QLatin1Char('\n')), 1);
        QVERIFY2(sErr.contains(QLatin1String(kStartDisplay)) && sErr.contains(QLatin1String(kRunOnIt)),
                 qPrintable(sErr));
    } else {
        QVERIFY2(QFile::exists(sLog), qPrintable(sErr));
        QCOMPARE(run.exitCode(), 3);
    }
}

void TestRunScript::readmeGivesTheSameLines()
{
    QFile readme(QStringLiteral(VELOR_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QByteArray text = readme.readAll();
    QVERIFY(text.contains(QByteArray("    ") + kStartDisplay + "\n    " + kRunOnIt + "\n"));
}

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
