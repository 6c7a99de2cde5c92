#pragma once
/// \file historymodel.h
/// The history's table model: `devices` as the main window shows it, every
/// cell edit written at once.

#include <QSqlTableModel>

/// A `QSqlTableModel` whose row update fails when the row is gone: another
/// running copy of the program may have removed the configuration, and an
/// update that changes no row must not pass for a stored edit.
class QHistoryModel : public QSqlTableModel
{
    Q_OBJECT

public:
    explicit QHistoryModel(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase());

protected:
    bool updateRowInTable(int row, const QSqlRecord &values) override;
};
