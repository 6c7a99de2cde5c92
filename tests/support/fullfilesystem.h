#pragma once
/// Ways to make a file write fail as on a full disk (or on a file nobody may
/// change), for the tests of everything the program writes.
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
/// object's life; really full once filled (ENOSPC). With `iInodes`, it
/// holds at most that many files and folders (its root among them): once
/// they are used up (`useUpInodes`) no file can be made (ENOSPC) although
/// space is left. Mounting needs root (or a mount namespace): without it
/// `isMounted()` is false.
class TTinyFilesystem
{
public:
    explicit TTinyFilesystem(int iKiB, int iInodes = 0);
    ~TTinyFilesystem();
    TTinyFilesystem(const TTinyFilesystem &) = delete;
    TTinyFilesystem &operator=(const TTinyFilesystem &) = delete;

    bool isMounted() const { return m_bMounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &sName) const { return m_dir.filePath(sName); }
    /// Fills what is left of the filesystem with one file ("filler").
    void fill();
    /// Makes empty files ("inode1", "inode2", ...) until no file can be
    /// made; returns how many.
    int useUpInodes();

private:
    QTemporaryDir m_dir;
    bool m_bMounted = false;
};

/// `sPath` made immutable (chattr +i) for the object's life: nobody, the
/// superuser neither, may write, rename or remove it (EPERM), as a file an
/// administrator or a backup tool locked. Needs the right to
/// (CAP_LINUX_IMMUTABLE) and a filesystem that keeps the flag: without them
/// `isSet()` is false. The flag is set and cleared through a handle of the
/// file, whose closing drops every lock this process holds on it: make and
/// end the object between statements of a database on it.
class TImmutableFile
{
public:
    explicit TImmutableFile(const QString &sPath);
    ~TImmutableFile();
    TImmutableFile(const TImmutableFile &) = delete;
    TImmutableFile &operator=(const TImmutableFile &) = delete;

    bool isSet() const { return m_bSet; }

private:
    QString m_sPath;
    bool m_bSet = false;
};
