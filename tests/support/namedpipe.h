#pragma once
/// A named pipe that nobody writes to or reads from, for the readers (and
/// writers) that must refuse it rather than wait for the other end:
///
///     TNamedPipe pipe(dir.filePath("cfg/termometers.xml"));
///     QVERIFY2(pipe.returnsWithoutWriter([&] { log = readPrimaryDevices(dir.path()); }), "...");
///
/// A window is made in the GUI thread: `returnsWithoutWriters` runs the
/// reading there, with a watchdog beside it.

#include <QList>
#include <QString>
#include <functional>

class TNamedPipe
{
public:
    explicit TNamedPipe(const QString &sPath);
    bool isMade() const { return m_bMade; }
    QString path() const { return m_sPath; }
    /// Runs `read` in a thread; true when it returned within ten seconds. If
    /// not, the pipe is opened for a moment so that the read ends.
    bool returnsWithoutWriter(const std::function<void()> &read) const;

private:
    QString m_sPath;
    bool m_bMade = false;
};

/// Runs `read` in this thread while a watchdog waits for it to return; true
/// when it did within a minute (the watchdog's limit, not a wait: it returns
/// as soon as `read` does). If not, the watchdog opens each of `pipes` for
/// a moment, again and again until `read` returns, so that every reading
/// (or writing) of them ends and the test fails instead of hanging.
bool returnsWithoutWriters(const QList<const TNamedPipe *> &pipes, const std::function<void()> &read);
