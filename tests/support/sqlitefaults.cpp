/*
 * Wraps SQLite's default file layer in a second layer that passes every call on unchanged, except
 * where the fault set through setFault refuses it. With NoJournal, creating a new main journal
 * fails to open. With DatabaseWrites, writes to and truncations of a main database file fail. The
 * constructor builds the wrapper once, around the default found on first use, and registers it as
 * the new default; the destructor makes the real layer the default again and unregisters the
 * wrapper. Each open file of the wrapper is a TFaultFile with the real layer's file right behind
 * it in the same allocation, and the fault is a process-wide atomic read on each call.
 */
#include "sqlitefaults.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace {

// The current fault, held as an int. Every open, write and truncate reads it, so a change through
// setFault takes effect on the next such call on any connection of the wrapper.
std::atomic<int> g_fault{TSqliteFaults::None};
/// SQLite's own default layer. Kept once found: a connection opened through
/// the failing layer goes on using it after the object is gone.
sqlite3_vfs *g_pReal = nullptr;
sqlite3_vfs g_vfs;      ///< the failing layer around it
bool g_bActive = false; ///< an object has made it the default

/// A file of the failing layer: SQLite's own file follows it in the same
/// allocation, and every call but a refused write goes to it.
struct TFaultFile {
    // First member, so the sqlite3_file pointer SQLite hands over and the TFaultFile pointer are
    // one address, which real() and the casts rely on.
    sqlite3_file base;
    // Points just past this struct, into the bytes that szOsFile reserves for the real layer's
    // file.
    sqlite3_file *pReal;
    // Set at open from SQLITE_OPEN_MAIN_DB. Only such files have their writes and truncations
    // refused; journals and other files always pass.
    bool bDatabase;
};

sqlite3_file *real(sqlite3_file *pFile)
{
    return reinterpret_cast<TFaultFile *>(pFile)->pReal;
}

int fileClose(sqlite3_file *f)
{
    return real(f)->pMethods->xClose(real(f));
}
int fileRead(sqlite3_file *f, void *p, int n, sqlite3_int64 off)
{
    return real(f)->pMethods->xRead(real(f), p, n, off);
}
int fileWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 off)
{
    // A refused write never reaches the real file, so the file keeps its old bytes.
    if (g_fault == TSqliteFaults::DatabaseWrites && reinterpret_cast<TFaultFile *>(f)->bDatabase)
        return SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), p, n, off);
}
int fileTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    if (g_fault == TSqliteFaults::DatabaseWrites && reinterpret_cast<TFaultFile *>(f)->bDatabase)
        return SQLITE_IOERR_TRUNCATE;
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file *f, int flags)
{
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file *f, sqlite3_int64 *pSize)
{
    return real(f)->pMethods->xFileSize(real(f), pSize);
}
int fileLock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int fileUnlock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int fileCheckReservedLock(sqlite3_file *f, int *pResOut)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), pResOut);
}
int fileControl(sqlite3_file *f, int op, void *pArg)
{
    return real(f)->pMethods->xFileControl(real(f), op, pArg);
}
int fileSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int fileDeviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int fileShmMap(sqlite3_file *f, int iPg, int pgsz, int bExtend, void volatile **pp)
{
    return real(f)->pMethods->xShmMap(real(f), iPg, pgsz, bExtend, pp);
}
int fileShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file *f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int fileShmUnmap(sqlite3_file *f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int fileFetch(sqlite3_file *f, sqlite3_int64 off, int n, void **pp)
{
    return real(f)->pMethods->xFetch(real(f), off, n, pp);
}
int fileUnfetch(sqlite3_file *f, sqlite3_int64 off, void *p)
{
    return real(f)->pMethods->xUnfetch(real(f), off, p);
}

// A version 3 table, so SQLite may also call the shared-memory and memory-map members; each of
// them is forwarded like the rest.
const sqlite3_io_methods kMethods = {
    3,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    fileFetch,
    fileUnfetch,
};

int vfsOpen(sqlite3_vfs *, const char *zName, sqlite3_file *pFile, int flags, int *pOutFlags)
{
    auto *p = reinterpret_cast<TFaultFile *>(pFile);
    // Cleared first. SQLite calls xClose on a file whose open failed only when pMethods is set, so
    // a refused journal leaves nothing to close.
    p->base.pMethods = nullptr;
    // As on a disk without a free inode: a new journal cannot be made.
    if (g_fault == TSqliteFaults::NoJournal && (flags & SQLITE_OPEN_MAIN_JOURNAL) &&
        (flags & SQLITE_OPEN_CREATE))
        return SQLITE_CANTOPEN;
    // The real file sits directly after this struct. Because sizeof(TFaultFile) is a multiple of
    // its alignment, p + 1 keeps pointer alignment.
    p->pReal = reinterpret_cast<sqlite3_file *>(p + 1);
    p->bDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = g_pReal->xOpen(g_pReal, zName, p->pReal, flags, pOutFlags);
    // Methods are set only when the real layer set its own. After a failed open SQLite sees no
    // file; otherwise every call goes through kMethods.
    if (p->pReal->pMethods)
        p->base.pMethods = &kMethods;
    return rc;
}

int vfsDelete(sqlite3_vfs *, const char *zName, int syncDir)
{
    return g_pReal->xDelete(g_pReal, zName, syncDir);
}
int vfsAccess(sqlite3_vfs *, const char *zName, int flags, int *pResOut)
{
    return g_pReal->xAccess(g_pReal, zName, flags, pResOut);
}
int vfsFullPathname(sqlite3_vfs *, const char *zName, int nOut, char *zOut)
{
    return g_pReal->xFullPathname(g_pReal, zName, nOut, zOut);
}
void *vfsDlOpen(sqlite3_vfs *, const char *zFilename)
{
    return g_pReal->xDlOpen(g_pReal, zFilename);
}
void vfsDlError(sqlite3_vfs *, int nByte, char *zErrMsg)
{
    g_pReal->xDlError(g_pReal, nByte, zErrMsg);
}
void (*vfsDlSym(sqlite3_vfs *, void *pHandle, const char *zSymbol))(void)
{
    return g_pReal->xDlSym(g_pReal, pHandle, zSymbol);
}
void vfsDlClose(sqlite3_vfs *, void *pHandle)
{
    g_pReal->xDlClose(g_pReal, pHandle);
}
int vfsRandomness(sqlite3_vfs *, int nByte, char *zOut)
{
    return g_pReal->xRandomness(g_pReal, nByte, zOut);
}
int vfsSleep(sqlite3_vfs *, int microseconds)
{
    return g_pReal->xSleep(g_pReal, microseconds);
}
int vfsCurrentTime(sqlite3_vfs *, double *pTime)
{
    return g_pReal->xCurrentTime(g_pReal, pTime);
}
int vfsGetLastError(sqlite3_vfs *, int n, char *z)
{
    return g_pReal->xGetLastError(g_pReal, n, z);
}
int vfsCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *pTime)
{
    return g_pReal->xCurrentTimeInt64(g_pReal, pTime);
}

} // namespace

TSqliteFaults::TSqliteFaults()
{
    // A second object made while one is active stays invalid and changes nothing, and its
    // destructor then does nothing either.
    if (g_bActive || sqlite3_initialize() != SQLITE_OK)
        return; // one at a time
    // Done once per process. A later object reuses the wrapper and the real layer found the first
    // time.
    if (!g_pReal) {
        sqlite3_vfs *pDefault = sqlite3_vfs_find(nullptr);
        // The wrapper forwards xCurrentTimeInt64, a version 2 member, so a default layer without
        // it is not wrapped.
        if (!pDefault || pDefault->iVersion < 2 || !pDefault->xCurrentTimeInt64)
            return;
        g_pReal = pDefault;
        // Zeroed so the version 3 system-call members stay null; with iVersion 2, SQLite does not
        // look at them.
        std::memset(&g_vfs, 0, sizeof(g_vfs));
        g_vfs.iVersion = 2;
        // Each open file needs room for the TFaultFile header plus the real layer's own file.
        g_vfs.szOsFile = int(sizeof(TFaultFile)) + g_pReal->szOsFile;
        g_vfs.mxPathname = g_pReal->mxPathname;
        g_vfs.zName = "velor-faults";
        g_vfs.xOpen = vfsOpen;
        g_vfs.xDelete = vfsDelete;
        g_vfs.xAccess = vfsAccess;
        g_vfs.xFullPathname = vfsFullPathname;
        g_vfs.xDlOpen = vfsDlOpen;
        g_vfs.xDlError = vfsDlError;
        g_vfs.xDlSym = vfsDlSym;
        g_vfs.xDlClose = vfsDlClose;
        g_vfs.xRandomness = vfsRandomness;
        g_vfs.xSleep = vfsSleep;
        g_vfs.xCurrentTime = vfsCurrentTime;
        g_vfs.xGetLastError = vfsGetLastError;
        g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    }
    // A new object starts with no fault, even if an earlier one left one set.
    g_fault = None;
    // The second argument 1 makes the wrapper SQLite's default for connections opened from now on.
    m_bValid = g_bActive = sqlite3_vfs_register(&g_vfs, 1) == SQLITE_OK;
}

TSqliteFaults::~TSqliteFaults()
{
    if (!m_bValid)
        return;
    g_fault = None;
    // Connections still open keep using the layer (it only passes calls on
    // now); new ones get SQLite's own again.
    sqlite3_vfs_register(g_pReal, 1);
    // Unregistered only after the real layer is the default again. g_vfs stays in static storage
    // for connections that still hold it.
    sqlite3_vfs_unregister(&g_vfs);
    g_bActive = false;
}

void TSqliteFaults::setFault(TFault fault)
{
    // Takes effect on the next open, write or truncate of any file of the wrapper.
    g_fault = fault;
}
