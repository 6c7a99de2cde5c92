#pragma once
/// \file dbhealth.h
/// What the store knows about the health of the open database: whether it
/// may be written, whether it was found damaged, and the check of the whole
/// file that runs in a thread of its own. Shared by cfgdatabase.cpp and
/// historymodel.cpp; callers outside the store use cfgdatabase.h.

#include "cfgdatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QThread>
#include <memory>

namespace cfgdb {

/// The check of the whole file on a connection of its own: SQLite's
/// quick_check, stopped at the first fault; when the file is sound and
/// writable, the history's indexes are made after it.
class QIntegrityCheck : public QThread
{
public:
    QIntegrityCheck(const QString &sPath, bool bMakeIndexes);
    bool bSound = false;                   ///< quick_check said "ok"
    TDbProblem problem = TDbProblem::None; ///< why it is not sound
    QString sDetail;                       ///< SQLite's own text of a fault
    qint64 iMsec = 0;                      ///< time of quick_check

protected:
    void run() override;

private:
    void check(QSqlDatabase &db);

    QString m_sPath;
    bool m_bMakeIndexes;
};

/// The open database, GUI thread only.
struct TDbState {
    QString sPath;                         ///< native path; empty when none is open
    bool bForceReadOnly = false;           ///< the test seam of setForceReadOnly
    TDbProblem blocked = TDbProblem::None; ///< ReadOnly, Damaged, why it did not open: no store
    QString sBlockedDetail;                ///< SQLite's or the system's text of that
    QString sOpenError;                    ///< why the database did not open, in the user's words
    bool bDamageAnnounced = false;
    std::unique_ptr<QIntegrityCheck> check;
    bool bCheckApplied = false;
    TCheckOutcome checked;
};
TDbState &dbState();
/// Forgets everything about the database that was open.
void resetDbState();

/// Begins a transaction on `db` that takes the write lock at once (BEGIN
/// IMMEDIATE), so that it waits for another copy of the program that is
/// storing, as a single write does. A transaction begun as a reader could
/// not wait once it wants to write: SQLite refuses it at once rather than
/// let two copies wait for each other. The error when it could not begin.
QSqlError beginWrite(const QSqlDatabase &db);

} // namespace cfgdb
