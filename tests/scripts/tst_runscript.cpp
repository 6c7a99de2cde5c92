// scripts/run.sh on a machine without a display: it says so in one line,
// with the README's two lines that start one, before it builds anything, and
// ends with a failing status; where a display answers, it goes on to build.
// The build tool and the package query are stand-ins here, so that nothing
// is installed or built.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>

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

/// A Unix socket listening as a local X server's does: at the path `sName`
/// in the file system, or, when `sName` begins with '@', as the abstract
/// socket of the name after it. It closes, and its file goes, with it; a
/// name already taken is left alone.
class TListeningSocket
{
public:
    explicit TListeningSocket(const QString &sName)
    {
        const bool bAbstract = sName.startsWith(QLatin1Char('@'));
        const QByteArray name = QFile::encodeName(bAbstract ? sName.mid(1) : sName);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // An abstract name follows a zero byte; a path ends with one.
        const size_t iNameAt = bAbstract ? 1 : 0;
        if (iNameAt + size_t(name.size()) + 1 > sizeof(addr.sun_path)) {
            m_sError = QStringLiteral("the name is too long for a socket");
            return;
        }
        memcpy(addr.sun_path + iNameAt, name.constData(), size_t(name.size()));
        const auto len =
            socklen_t(offsetof(sockaddr_un, sun_path) + iNameAt + size_t(name.size()) + (bAbstract ? 0 : 1));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&addr), len) != 0) {
            m_sError = QString::fromLocal8Bit(strerror(errno));
            return;
        }
        if (!bAbstract)
            m_file = name;
        if (::listen(m_fd, 1) != 0)
            m_sError = QString::fromLocal8Bit(strerror(errno));
    }
    ~TListeningSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_file.isEmpty())
            ::unlink(m_file.constData());
    }
    TListeningSocket(const TListeningSocket &) = delete;
    TListeningSocket &operator=(const TListeningSocket &) = delete;

    /// Empty when the socket listens.
    QString error() const { return m_sError; }

private:
    int m_fd = -1;
    QByteArray m_file; ///< the socket's file, once this made it
    QString m_sError;
};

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
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("x11"))));
    // Every package counts as installed; the build tool notes that it ran.
    QVERIFY(writeScript(sBin + QStringLiteral("/dpkg-query"), "printf 'install ok installed'\n"));
    QVERIFY(writeScript(sBin + QStringLiteral("/cmake"),
                        "echo built >> \"" + m_dir.filePath(QStringLiteral("cmake.log")).toUtf8() +
                            "\"\nexit 3\n"));
}

void TestRunScript::display_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("sSocket"); ///< listening while the script runs (TListeningSocket); empty: none
    QTest::addColumn<bool>("bRefused");

    const QString sAbsent = absentDisplay();
    QVERIFY(!sAbsent.isEmpty());
    QTest::newRow("no display at all") << QStringList{} << QString() << true;
    QTest::newRow("a local display nobody serves")
        << QStringList{QStringLiteral("DISPLAY=") + sAbsent} << QString() << true;
    QTest::newRow("the same, screen named")
        << QStringList{QStringLiteral("DISPLAY=") + sAbsent + ".0"} << QString() << true;
    // A desktop's own display: its server's socket in the folder of the X
    // sockets, or only its abstract socket of the same name, as in a sandbox
    // with a /tmp of its own. The script is told to look in a folder of the
    // test's own: no real server's socket is touched, and no other run of
    // this test sees this one's.
    const QString sSocketDir = m_dir.filePath(QStringLiteral("x11"));
    const QString sSocket = sSocketDir + QStringLiteral("/X") + sAbsent.mid(1);
    const QString sInDir = QStringLiteral("VELOR_X11_SOCKET_DIR=") + sSocketDir;
    QTest::newRow("a local display that answers")
        << QStringList{QStringLiteral("DISPLAY=") + sAbsent, sInDir} << sSocket << false;
    QTest::newRow("the same, as unix: with a screen")
        << QStringList{QStringLiteral("DISPLAY=unix") + sAbsent + ".0", sInDir} << sSocket << false;
    QTest::newRow("a local display on its abstract socket")
        << QStringList{QStringLiteral("DISPLAY=") + sAbsent, sInDir} << QLatin1Char('@') + sSocket << false;
    QTest::newRow("X asked for, no display")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << QString() << true;
    QTest::newRow("offscreen chosen")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << QString() << false;
    // The toolkit speaks X unless told otherwise: a Wayland session is one
    // only when it is asked for.
    QTest::newRow("a Wayland session, X used")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0")} << QString() << true;
    QTest::newRow("a Wayland session, Wayland asked for")
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("QT_QPA_PLATFORM=wayland")}
        << QString() << false;
    QTest::newRow("Wayland asked for, no session")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << QString() << true;
    QTest::newRow("a display on another host")
        << QStringList{QStringLiteral("DISPLAY=otherhost:0")} << QString() << false;
}

void TestRunScript::display()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, sSocket);
    QFETCH(bool, bRefused);

    std::unique_ptr<TListeningSocket> socket;
    if (!sSocket.isEmpty()) {
        socket = std::make_unique<TListeningSocket>(sSocket);
        QVERIFY2(socket->error().isEmpty(), qPrintable(sSocket + ": " + socket->error()));
    }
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
