#include "historymodel.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

QHistoryModel::QHistoryModel(QObject *parent, const QSqlDatabase &db) : QSqlTableModel(parent, db) {}

bool QHistoryModel::updateRowInTable(int row, const QSqlRecord &values)
{
    // The same statement the base class sends, with every value bound, run
    // here so that the number of rows it changed can be seen.
    QSqlRecord rec(values);
    emit beforeUpdate(row, rec);
    const QSqlRecord whereValues = primaryValues(row);
    QSqlDriver *pDriver = database().driver();
    const QString sSet = pDriver->sqlStatement(QSqlDriver::UpdateStatement, tableName(), rec, true);
    const QString sWhere = pDriver->sqlStatement(QSqlDriver::WhereStatement, tableName(), whereValues, true);
    if (sSet.isEmpty() || sWhere.isEmpty() || row < 0 || row >= rowCount()) {
        setLastError(QSqlError(QString(), tr("No fields to update"), QSqlError::StatementError));
        return false;
    }
    QSqlQuery query(database());
    if (!query.prepare(sSet + QLatin1Char(' ') + sWhere)) {
        setLastError(query.lastError());
        return false;
    }
    for (int i = 0; i < rec.count(); ++i)
        if (rec.isGenerated(i))
            query.addBindValue(rec.value(i));
    for (int i = 0; i < whereValues.count(); ++i)
        if (whereValues.isGenerated(i) && !whereValues.isNull(i))
            query.addBindValue(whereValues.value(i));
    if (!query.exec()) {
        setLastError(query.lastError());
        return false;
    }
    if (query.numRowsAffected() == 0) {
        setLastError(QSqlError(QString(), tr("The configuration is no longer in the database"),
                               QSqlError::StatementError));
        return false;
    }
    return true;
}
