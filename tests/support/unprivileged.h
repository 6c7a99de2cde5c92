#pragma once
/// File access bound by permissions, for the tests of a refusal that the
/// permissions of a file or folder make, which must hold when the tests run
/// as the superuser too (the superuser passes every permission).
///
///     { TUnprivilegedFiles asUser; QVERIFY(asUser.isBound()); ... }
///
/// Run as the superuser, the calling thread's file access is nobody's
/// (filesystem user and group 65534) for the object's life: the filesystem
/// capabilities leave the thread's effective set with the change and come
/// back with the change back, whatever the test's outcome. Other threads and
/// the process's own identity stay as they are, and so does a folder's
/// search: a folder on the way that only the superuser may enter is refused
/// too. Run as any other user, nothing changes: permissions bind it already.
/// Keep its scope to the call under test.
class TUnprivilegedFiles
{
public:
    TUnprivilegedFiles();
    ~TUnprivilegedFiles();
    TUnprivilegedFiles(const TUnprivilegedFiles &) = delete;
    TUnprivilegedFiles &operator=(const TUnprivilegedFiles &) = delete;

    /// True when permissions bind this thread's file access now.
    bool isBound() const { return m_bBound; }

private:
    bool m_bSwitched = false;
    bool m_bBound = false;
    unsigned m_iOldUser = 0;
    unsigned m_iOldGroup = 0;
};
