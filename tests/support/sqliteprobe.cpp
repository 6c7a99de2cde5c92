/*
 * Reaches the sqlite3 handle behind Qt's default connection and attaches SQLite callbacks to it
 * for an object's life. TSqliteSteps counts virtual-machine steps through a progress handler, and
 * TSqliteBusyHandler answers lock waits through a test's function. Both take the handle at
 * construction, so the connection must already be open; without it they stay invalid and do
 * nothing.
 */
#include "sqliteprobe.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace {

/// The driver's own busy wait (its QSQLITE_BUSY_TIMEOUT default).
constexpr int kDriverBusyMsec = 5000;

sqlite3 *defaultHandle()
{
    // The false argument looks the connection up without opening it.
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The driver's handle is a QVariant holding a sqlite3 pointer; any other type name means a
    // different driver, and no handle is returned.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

int countStep(void *pCount)
{
    ++*static_cast<long long *>(pCount);
    return 0;
}

} // namespace

TSqliteSteps::TSqliteSteps() : m_pDb(defaultHandle())
{
    // A period of 1 runs countStep after every instruction. It returns 0, so no statement is ever
    // interrupted.
    if (m_pDb)
        sqlite3_progress_handler(m_pDb, 1, &countStep, &m_iSteps);
}

TSqliteSteps::~TSqliteSteps()
{
    if (m_pDb)
        sqlite3_progress_handler(m_pDb, 0, nullptr, nullptr);
}

TSqliteBusyHandler::TSqliteBusyHandler(std::function<bool(int)> handler)
    : m_pDb(defaultHandle()), m_handler(std::move(handler))
{
    if (m_pDb)
        sqlite3_busy_handler(m_pDb, &TSqliteBusyHandler::call, this);
}

TSqliteBusyHandler::~TSqliteBusyHandler()
{
    // Installing SQLite's busy timeout replaces this object's handler, so call is not reached
    // after the object goes.
    if (m_pDb)
        sqlite3_busy_timeout(m_pDb, kDriverBusyMsec);
}

int TSqliteBusyHandler::call(void *pThis, int iCalls)
{
    auto *self = static_cast<TSqliteBusyHandler *>(pThis);
    ++self->m_iCalls;
    // Nonzero tells SQLite to try the lock again; zero fails the statement as busy.
    return self->m_handler(iCalls) ? 1 : 0;
}
