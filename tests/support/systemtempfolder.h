#pragma once
// The system's temporary folder (TMPDIR) pointed at `sPath` for the object's
// life, as a user or an administrator may have set it, and put back after,
// whatever the test's outcome.
//
//     { TSystemTempFolder tmp(sFull); ... }

#include <QByteArray>
#include <QFile>
#include <QString>

class TSystemTempFolder
{
public:
    explicit TSystemTempFolder(const QString &sPath)
        : m_bWasSet(qEnvironmentVariableIsSet("TMPDIR")), m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(sPath));
    }
    ~TSystemTempFolder()
    {
        if (m_bWasSet)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }
    TSystemTempFolder(const TSystemTempFolder &) = delete;
    TSystemTempFolder &operator=(const TSystemTempFolder &) = delete;

private:
    bool m_bWasSet;
    QByteArray m_old;
};
