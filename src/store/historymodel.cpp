#include "historymodel.h"

#include "dbhealth.h"

#include <QSqlField>
#include <QSqlQuery>
#include <algorithm>

namespace {

const char *const kColumnNames[QHistoryModel::kColumns] = {"id", "number", "devType", "date", "comment"};
/// Pages kept; the view shows one or two at a time.
constexpr int kMaxPages = 16;

QString column(int i)
{
    return QLatin1String(kColumnNames[i]);
}

/// What column `i` is sorted by: its value, or for the dates the moment
/// they name (stored as "dd.MM.yyyy hh:mm:ss", whose text order is not the
/// dates' order).
QString sortKey(int i)
{
    return i == 3 ? QLatin1String(cfgdb::kDateOrderKey) : column(i);
}

} // namespace

QHistoryModel::QHistoryModel(QObject *parent) : QAbstractTableModel(parent) {}

QString QHistoryModel::orderBy(bool bReversed) const
{
    const bool bDesc = (m_order == Qt::DescendingOrder) != bReversed;
    const QString sDir = bDesc ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    if (m_iSortColumn == 0)
        return QStringLiteral(" ORDER BY id") + sDir;
    return QStringLiteral(" ORDER BY ") + sortKey(m_iSortColumn) + sDir + QStringLiteral(", id") + sDir;
}

bool QHistoryModel::select()
{
    beginResetModel();
    m_pages.clear();
    m_iRows = 0;
    m_bReadFailureSent = false;
    QSqlQuery q;
    const bool bOk = q.exec(QStringLiteral("SELECT COUNT(*) FROM devices")) && q.next();
    if (bOk)
        m_iRows = q.value(0).toInt();
    else
        noteReadFailure(q.lastError());
    endResetModel();
    return bOk;
}

void QHistoryModel::setSort(int iColumn, Qt::SortOrder order)
{
    m_iSortColumn = iColumn >= 0 && iColumn < kColumns ? iColumn : 0;
    m_order = order;
}

void QHistoryModel::sort(int iColumn, Qt::SortOrder order)
{
    setSort(iColumn, order);
    select();
}

void QHistoryModel::noteReadFailure(const QSqlError &error) const
{
    m_lastError = error;
    if (m_bReadFailureSent)
        return;
    m_bReadFailureSent = true;
    // Told from the event loop: a read fails inside painting, where no box may open.
    QMetaObject::invokeMethod(
        const_cast<QHistoryModel *>(this),
        [this, error] { emit const_cast<QHistoryModel *>(this)->readFailed(error); }, Qt::QueuedConnection);
}

const QVector<QHistoryModel::TRow> &QHistoryModel::page(int iPage) const
{
    auto it = m_pages.constFind(iPage);
    if (it != m_pages.constEnd())
        return *it;
    if (m_pages.size() >= kMaxPages)
        m_pages.clear();
    const int iFirst = iPage * kPageRows;
    const int iEnd = qMin(m_iRows, iFirst + kPageRows);
    QVector<TRow> rows;
    // OFFSET steps over the rows before the page: from the nearer end of the
    // order, so the newest rows cost as little as the first ones.
    const bool bFromEnd = m_iRows - iEnd < iFirst;
    QSqlQuery q;
    q.setForwardOnly(true);
    const bool bOk = q.exec(
        QStringLiteral("SELECT id, number, devType, date, comment FROM devices") + orderBy(bFromEnd) +
        QStringLiteral(" LIMIT %1 OFFSET %2").arg(iEnd - iFirst).arg(bFromEnd ? m_iRows - iEnd : iFirst));
    if (bOk) {
        while (q.next()) {
            TRow row(kColumns);
            for (int c = 0; c < kColumns; ++c)
                row[c] = q.value(c);
            rows << row;
        }
    }
    if (!bOk || q.lastError().isValid()) {
        noteReadFailure(q.lastError());
        rows.clear();
    }
    if (bFromEnd)
        std::reverse(rows.begin(), rows.end());
    // Rows another copy removed meanwhile leave the page short: the rest shows empty.
    rows.resize(iEnd - iFirst);
    for (TRow &row : rows)
        if (row.isEmpty())
            row.resize(kColumns);
    return *m_pages.insert(iPage, rows);
}

int QHistoryModel::idAt(int iRow) const
{
    if (iRow < 0 || iRow >= m_iRows)
        return -1;
    const QVariant id = page(iRow / kPageRows).at(iRow % kPageRows).at(0);
    return id.isNull() ? -1 : id.toInt();
}

int QHistoryModel::rowOfId(int id) const
{
    if (id < 0 || m_iRows == 0)
        return -1;
    // A look-up that fails on a damaged page is a read of the history like
    // any: said, and the damage kept, so that nothing is stored into the file.
    auto failed = [this](const QSqlQuery &query) {
        if (query.lastError().isValid())
            noteReadFailure(query.lastError());
    };
    // The rows after it in ascending order, counted over the sort column's
    // index: none for the newest row in the order of the ids.
    QSqlQuery q;
    QVariant after;
    if (m_iSortColumn == 0) {
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM devices WHERE id > ?"));
        q.addBindValue(id);
        if (q.exec() && q.next())
            after = q.value(0);
        else
            failed(q);
    } else {
        const QString sKey = sortKey(m_iSortColumn);
        q.prepare(QStringLiteral("SELECT ") + sKey + QStringLiteral(" FROM devices WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec() || !q.next()) {
            failed(q);
            return -1;
        }
        const QVariant value = q.value(0);
        QSqlQuery count;
        // Two ranges of the index, counted apart: the rows of a later value,
        // and those of the same value with a larger id. Counted as one
        // comparison of (value, id), every row of the same value would be
        // read (most rows share their device label).
        if (value.isNull()) {
            // Empty values come first in ascending order.
            count.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM devices WHERE %1 IS NOT NULL) + "
                                         "(SELECT COUNT(*) FROM devices WHERE %1 IS NULL AND id > ?)")
                              .arg(sKey));
            count.addBindValue(id);
        } else {
            count.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM devices WHERE %1 > ?) + "
                                         "(SELECT COUNT(*) FROM devices WHERE %1 = ? AND id > ?)")
                              .arg(sKey));
            count.addBindValue(value);
            count.addBindValue(value);
            count.addBindValue(id);
        }
        if (count.exec() && count.next())
            after = count.value(0);
        else
            failed(count);
    }
    if (after.isValid()) {
        const int iRow = m_order == Qt::AscendingOrder ? m_iRows - 1 - after.toInt() : after.toInt();
        if (idAt(iRow) == id)
            return iRow;
    }
    // The table changed since it was counted, or a value compares unlike its
    // order: the rows are walked.
    QSqlQuery walk;
    walk.setForwardOnly(true);
    if (!walk.exec(QStringLiteral("SELECT id FROM devices") + orderBy(false))) {
        failed(walk);
        return -1;
    }
    for (int iRow = 0; walk.next(); ++iRow)
        if (walk.value(0).toInt() == id)
            return iRow < m_iRows ? iRow : -1;
    failed(walk);
    return -1;
}

int QHistoryModel::newestId() const
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT MAX(id) FROM devices")) || !q.next() || q.value(0).isNull())
        return -1;
    return q.value(0).toInt();
}

QSqlRecord QHistoryModel::record(int iRow) const
{
    QSqlRecord rec;
    for (int c = 0; c < kColumns; ++c) {
        QSqlField field(column(c));
        if (iRow >= 0 && iRow < m_iRows)
            field.setValue(page(iRow / kPageRows).at(iRow % kPageRows).at(c));
        rec.append(field);
    }
    return rec;
}

QString QHistoryModel::takeRefusedEdit(QString *pDetail)
{
    if (pDetail)
        *pDetail = m_sRefusedDetail;
    m_sRefusedDetail.clear();
    QString s;
    s.swap(m_sRefusedEdit);
    return s;
}

int QHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_iRows;
}

int QHistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant QHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_iRows || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return page(index.row() / kPageRows).at(index.row() % kPageRows).at(index.column());
}

bool QHistoryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == 0 || index.row() >= m_iRows)
        return false;
    const int id = idAt(index.row());
    QString sDetail;
    QString sRefusal = cfgdb::writeRefusal(&sDetail);
    if (sRefusal.isEmpty()) {
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE devices SET ") + column(index.column()) +
                  QStringLiteral("=? WHERE id=?"));
        q.addBindValue(value);
        q.addBindValue(id);
        if (!q.exec()) {
            m_lastError = q.lastError();
            sDetail = cfgdb::originalText(m_lastError);
            const cfgdb::TDbProblem problem = cfgdb::noteWriteFailure(m_lastError);
            if (problem == cfgdb::TDbProblem::Damaged)
                cfgdb::announceDamage(); // told with the refusal
            sRefusal = cfgdb::problemText(problem, cfgdb::dbState().sPath, sDetail);
        } else if (q.numRowsAffected() == 0) {
            sRefusal = tr("The configuration is no longer in the database");
        }
    }
    if (!sRefusal.isEmpty()) {
        m_sRefusedEdit = sRefusal;
        m_sRefusedDetail = sDetail;
        return false;
    }
    TRow &row = m_pages[index.row() / kPageRows][index.row() % kPageRows];
    row[index.column()] = value;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags QHistoryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() != 0)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant QHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < kColumns &&
        (role == Qt::DisplayRole || role == Qt::EditRole))
        return m_headers[section].isValid() ? m_headers[section] : QVariant(column(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool QHistoryModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_headers[section] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}
