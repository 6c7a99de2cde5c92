#pragma once
/// \file historymodel.h
/// The history's table model: `devices` as the main window shows it, read a
/// page at a time, every cell edit written at once.

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QVector>

/// The table `devices` (columns id, number, devType, date, comment) in the
/// order of one column, ties by id; the dates in the order of the moments
/// they name, a value not of their form before every date
/// (`cfgdb::kDateOrderKey`). Only the rows on screen are read: the
/// row count is counted, a page of rows is read when the view first asks
/// for one of them (from the nearer end of the order), and a row is found
/// by its id with a count over the sort column's index. So opening, sorting
/// and selecting cost the same with a hundred stored configurations as with
/// a hundred thousand.
///
/// A cell edit is one bound UPDATE of that row; it fails when the database
/// refuses it, may not be written, or changes no row (another running copy
/// of the program removed the configuration), and the cell keeps what is
/// stored.
class QHistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum { kColumns = 5, kPageRows = 128 };

    explicit QHistoryModel(QObject *parent = nullptr);

    /// Reads the table again in the current order: the rows are counted and
    /// the pages read before are dropped. False when the count failed (the
    /// history is then empty; `readFailed` tells).
    bool select();
    /// The order of the next `select`: by `iColumn` (0 to 4), ties by id.
    /// The order before the first call is that of the ids.
    void setSort(int iColumn, Qt::SortOrder order);
    /// `setSort` and `select`.
    void sort(int iColumn, Qt::SortOrder order) override;

    /// The id of row `iRow`; -1 outside the rows or when it cannot be read.
    int idAt(int iRow) const;
    /// The row of configuration `id` in the current order; -1 when it is not stored.
    int rowOfId(int id) const;
    /// The id of the newest stored configuration; -1 when there is none.
    int newestId() const;
    /// Row `iRow` as a record with the column names.
    QSqlRecord record(int iRow) const;

    /// The error of the last failed read or refused edit.
    QSqlError lastError() const { return m_lastError; }
    /// The user's words for the last refused cell edit, once; empty when
    /// none. `*pDetail` gets the database's own text of it, if any.
    QString takeRefusedEdit(QString *pDetail = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

signals:
    /// A page or the count could not be read (sent once per `select`, from the event loop).
    void readFailed(const QSqlError &error);

private:
    using TRow = QVector<QVariant>;
    QString orderBy(bool bReversed) const;
    const QVector<TRow> &page(int iPage) const;
    void noteReadFailure(const QSqlError &error) const;

    int m_iRows = 0;
    int m_iSortColumn = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    QVariant m_headers[kColumns];
    mutable QHash<int, QVector<TRow>> m_pages;
    mutable QSqlError m_lastError;
    mutable bool m_bReadFailureSent = false;
    QString m_sRefusedEdit;
    QString m_sRefusedDetail;
};
