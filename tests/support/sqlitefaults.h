#pragma once
/// SQLite's files failing as a disk makes them fail, on every connection
/// opened while faults may be set (the driver's among them: it uses the
/// system's SQLite library, whose default file layer this one wraps):
///
///     TSqliteFaults faults;                 // before the database is opened
///     QVERIFY(faults.isValid());
///     faults.setFault(TSqliteFaults::NoJournal);  // SQLite cannot make its journal
///     ... a store fails as on a disk without a free inode ...
///     faults.setFault(TSqliteFaults::None);
///
/// SQLite says only what it could not do ("unable to open database file",
/// "disk I/O error"); what the system answers when asked why is the
/// store's own seam (cfgdb::setSystemWriteAnswer).

class TSqliteFaults
{
public:
    enum TFault {
        None,
        NoJournal,      ///< the journal beside the database cannot be made (SQLITE_CANTOPEN)
        DatabaseWrites, ///< every write into the database file fails (SQLITE_IOERR_WRITE)
    };
    /// Makes the failing file layer SQLite's default, for connections opened
    /// from now on; it fails nothing until `setFault`. SQLite's own layer is
    /// the default again when the object goes.
    TSqliteFaults();
    ~TSqliteFaults();
    TSqliteFaults(const TSqliteFaults &) = delete;
    TSqliteFaults &operator=(const TSqliteFaults &) = delete;

    bool isValid() const { return m_bValid; }
    void setFault(TFault fault);

private:
    bool m_bValid = false;
};
