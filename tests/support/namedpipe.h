#pragma once
/// A named pipe that nobody writes to, for the readers that must refuse it
/// rather than wait for a writer:
///
///     TNamedPipe pipe(dir.filePath("cfg/termometers.xml"));
///     QVERIFY2(pipe.returnsWithoutWriter([&] { log = readPrimaryDevices(dir.path()); }), "...");

#include <QString>
#include <functional>

class TNamedPipe
{
public:
    explicit TNamedPipe(const QString &sPath);
    bool isMade() const { return m_bMade; }
    QString path() const { return m_sPath; }
    /// Runs `read` in a thread; true when it returned within ten seconds. If
    /// not, a writer is opened for a moment so that the read ends.
    bool returnsWithoutWriter(const std::function<void()> &read) const;

private:
    QString m_sPath;
    bool m_bMade = false;
};
