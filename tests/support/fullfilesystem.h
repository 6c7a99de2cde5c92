#pragma once
/// Ways to make a file write fail as on a full disk, for the tests of
/// everything the program writes.
///
///     { TFileSizeLimit limit(2048); ... }  // writes past 2048 bytes of a file fail
///     TTinyFilesystem fs(16);              // a 16 KiB filesystem (needs the right to mount)
///     if (!fs.isMounted()) QSKIP(...);
///
/// The size limit is the process's file-size resource limit: it runs
/// everywhere without privileges, and a write past it fails as a write to a
/// full disk does, at the write or at the flush of a buffered file. It holds
/// for every file the process writes while it is set (the test's own output
/// too), so keep its scope to the call under test.

#include <QString>
#include <QTemporaryDir>

class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(qint64 iBytes);
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
    qint64 m_iOld = -1;
    bool m_bSet = false;
    void (*m_oldHandler)(int) = nullptr;
};

/// A tmpfs of `iKiB` kibibytes mounted on a temporary folder for the
/// object's life; really full once filled (ENOSPC). Mounting needs root
/// (or a mount namespace): without it `isMounted()` is false.
class TTinyFilesystem
{
public:
    explicit TTinyFilesystem(int iKiB);
    ~TTinyFilesystem();
    TTinyFilesystem(const TTinyFilesystem &) = delete;
    TTinyFilesystem &operator=(const TTinyFilesystem &) = delete;

    bool isMounted() const { return m_bMounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &sName) const { return m_dir.filePath(sName); }
    /// Fills what is left of the filesystem with one file ("filler").
    void fill();

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
};
