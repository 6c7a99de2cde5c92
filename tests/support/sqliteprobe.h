#pragma once
/// What SQLite itself does on the application's default connection, seen
/// through its own interface (the driver's handle): how much of the file a
/// look-up reads, and when a statement waits for a lock another program
/// holds.
///
///     TSqliteSteps steps;            // counts from here
///     model.rowOfId(model.newestId());
///     QVERIFY(steps.count() < 1000); // a walk of the table takes more than one per row
///
///     TSqliteBusyHandler busy([&](int iCalls) { ...; return true; }); // true: try again

#include <functional>

struct sqlite3;

/// The steps SQLite's virtual machine takes on the default connection while
/// the object lives: a look-up over an index takes some dozens, a walk over
/// a table at least one per row it passes.
class TSqliteSteps
{
public:
    TSqliteSteps();
    ~TSqliteSteps();
    TSqliteSteps(const TSqliteSteps &) = delete;
    TSqliteSteps &operator=(const TSqliteSteps &) = delete;

    bool isValid() const { return m_pDb != nullptr; }
    long long count() const { return m_iSteps; }

private:
    sqlite3 *m_pDb = nullptr;
    long long m_iSteps = 0;
};

/// While the object lives, a statement on the default connection that finds
/// the database locked calls `handler` instead of waiting: with the number
/// of times it was called before for the same lock; true tries the lock
/// again, false gives up (the statement fails as busy). SQLite calls it only
/// where waiting cannot deadlock: a transaction that has read may not wait
/// to write. Afterwards the driver's busy wait is back.
class TSqliteBusyHandler
{
public:
    explicit TSqliteBusyHandler(std::function<bool(int)> handler);
    ~TSqliteBusyHandler();
    TSqliteBusyHandler(const TSqliteBusyHandler &) = delete;
    TSqliteBusyHandler &operator=(const TSqliteBusyHandler &) = delete;

    bool isValid() const { return m_pDb != nullptr; }
    /// How often SQLite called the handler.
    int calls() const { return m_iCalls; }

private:
    static int call(void *pThis, int iCalls);
    sqlite3 *m_pDb = nullptr;
    std::function<bool(int)> m_handler;
    int m_iCalls = 0;
};
