/*
 * Drives the shared measuring-system dialog on one model's subsystem image. init() splits the
 * image's stream into listSysts, builds listItems from mapParams and sets the buttons;
 * loadSystToForm() then maps the edited group's codes back to table rows through positionOfCode().
 * Cells are edited through a combo placed on double click. Accept checks the rows, codes them,
 * places the group in a copy of listSysts, checks for repeats across subsystems and packs the
 * stream, restoring listSysts on every refusal.
 */
#include "qsystconfbase.h"

#include "widgets/uiservice.h"
#include "dialogs/schemeview.h"
#include "images/globals.h"
#include "rules/tariffs.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>

namespace {

constexpr int kParamColumn = 0;
constexpr int kDescrColumn = 1;
/// Shown for a position without a description.
const char *const kNoDescr = "***";

/// Index of a code's kind among the five headers (volumes, temperatures,
/// pressures, masses, energies); -1 for a code of no parameter.
int kindIndex(quint8 iCode)
{
    // The high nibble of a code names its kind; for example 0x35 gives 3 and so index 1, the
    // temperatures. Nibbles 1 and 6 to 9 all count as volumes.
    switch (iCode >> 4) {
    case 1:
    case 6:
    case 7:
    case 8:
    case 9:
        return 0;
    case 3:
        return 1;
    case 4:
        return 2;
    case 2:
        return 3;
    case 5:
        return 4;
    default:
        return -1;
    }
}

} // namespace

QSystConfBase::QSystConfBase(int iDevType, uchar iNumSystArg, const QString &sNameSyst,
                             const QMap<int, QString> &mapParamsArg, QMap<int, QString> &mapDescrArg,
                             const QList<uchar> &listKindPosArg, QWidget *parent)
    : QDialog(parent), iNumSyst(iNumSystArg), mapParams(mapParamsArg), mapDescr(mapDescrArg),
      listKindPos(listKindPosArg), m_img(subsyst::systImageOf(iDevType)), m_sNameSyst(sNameSyst)
{
}

void QSystConfBase::init(const TSystConfWidgets &widgets)
{
    scheme::initPictures();
    m_w = widgets;
    // The title wraps the subsystem name in guillemets after the translated prefix.
    setWindowTitle(tr("Subsyst ") + QStringLiteral("«") + m_sNameSyst + QStringLiteral("»"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint);
    m_w.tableWidget->setHorizontalHeaderLabels({tr("Parameter"), tr("Description")});
    // This must run before updateButtons(), because calcFreeRoom() reads listSysts.
    listSysts = subsyst::splitSystems(m_img.pStream);
    // Only keys 0 to size-1 are read, so a key at or past the map's size is not listed. A missing
    // key in that range shows as the no-description mark, which keeps the combo index equal to the
    // position.
    for (int pos = 0; pos < mapParams.size(); ++pos)
        listItems << mapParams.value(pos, QString::fromLatin1(kNoDescr));
    // The tariffs of this configuration, and only those, expand an electric input.
    if (m_img.isValid())
        tariffs::rebuildElectChannels(m_img.pModel->iDevType);
    updateButtons();
}

void QSystConfBase::setElectInputCheck(std::function<bool(uchar)> isElectInput)
{
    m_isElectInput = std::move(isElectInput);
}

QString QSystConfBase::cellText(int iRow, int iCol) const
{
    const QTableWidgetItem *item = m_w.tableWidget->item(iRow, iCol);
    return item ? item->text() : QString();
}

bool QSystConfBase::isHeader(int iPos) const
{
    // The range is checked before the narrowing to uchar, so a position such as 256 cannot wrap to
    // header 0.
    return iPos >= 0 && iPos <= 0xFF && listKindPos.contains(uchar(iPos));
}

// ---- loading -----------------------------------------------------------------------

void QSystConfBase::loadSystToForm()
{
    // A subsystem past the stored groups has no codes yet, so the table stays empty.
    if (iNumSyst < listSysts.size()) {
        for (const subsyst::TStoredParam &p : subsyst::groupParams(listSysts[iNumSyst]))
            showStoredParam(addRow(), p.iCode);
    }
    m_w.tableWidget->resizeColumnsToContents();
}

int QSystConfBase::positionOfCode(quint8 iCode) const
{
    // A code of no kind, or of a kind without a header in listKindPos, has no position.
    const int k = kindIndex(iCode);
    if (k < 0 || k >= listKindPos.size())
        return -1;
    // A parameter sits after its kind's header, offset by the low nibble. With listKindPos {0, 5,
    // 9, 12, 15}, code 0x32 gives 5 + 1 + 2 = 8, which is below the next header 9, so the position
    // is 8; code 0x34 would give 10 and so -1.
    const int pos = listKindPos[k] + 1 + (iCode & 0x0F);
    // The last kind runs up to the end of listItems.
    const int end = k + 1 < listKindPos.size() ? int(listKindPos[k + 1]) : listItems.size();
    return pos < end ? pos : -1;
}

void QSystConfBase::showParam(int iRow, int iPos)
{
    // An out-of-range position yields an empty parameter cell.
    m_w.tableWidget->setItem(iRow, kParamColumn, new QTableWidgetItem(listItems.value(iPos)));
    m_w.tableWidget->setItem(iRow, kDescrColumn,
                             new QTableWidgetItem(mapDescr.value(iPos, QString::fromLatin1(kNoDescr))));
}

void QSystConfBase::showStoredParam(int iRow, quint8 iCode)
{
    const int pos = positionOfCode(iCode);
    if (pos >= 0) {
        showParam(iRow, pos);
        return;
    }
    // A channel the editor's tables no longer have: shown by its name, so
    // that the user sees it and removes the row (Accept refuses it).
    m_w.tableWidget->setItem(iRow, kParamColumn, new QTableWidgetItem(paramNameByCode(iCode)));
    m_w.tableWidget->setItem(iRow, kDescrColumn, new QTableWidgetItem(QString::fromLatin1(kNoDescr)));
}

// ---- editing rows --------------------------------------------------------------------

int QSystConfBase::addRow()
{
    QTableWidget *table = m_w.tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    // The blank placeholder trims to empty, so Accept drops a row whose parameter was never
    // chosen, and the combo opened on it starts with no current entry.
    table->setItem(row, kParamColumn, new QTableWidgetItem(QStringLiteral(" ")));
    table->setItem(row, kDescrColumn, new QTableWidgetItem(QStringLiteral(" ")));
    // The new row becomes current, so Remove takes it out next.
    table->setCurrentCell(row, kParamColumn);
    updateButtons();
    return row;
}

void QSystConfBase::updateButtons()
{
    const int rows = m_w.tableWidget->rowCount();
    // Add stays enabled only while the rows are fewer than the room left; with an invalid image
    // the room is 0.
    m_w.pbAddSyst->setEnabled(rows < calcFreeRoom());
    m_w.pbRemoveSyst->setEnabled(rows > 0);
}

void QSystConfBase::on_pbAddSyst_clicked()
{
    addRow();
}

void QSystConfBase::on_pbRemoveSyst_clicked()
{
    const int row = m_w.tableWidget->currentRow();
    // With no current row, only the buttons are refreshed.
    if (row >= 0)
        m_w.tableWidget->removeRow(row);
    updateButtons();
}

void QSystConfBase::on_tableWidget_doubleClicked(QModelIndex index)
{
    if (!index.isValid() || index.column() != kParamColumn)
        return;
    const int row = index.row();
    auto *cb = new QComboBox(this);
    cb->setObjectName(QStringLiteral("cbSystParam%1").arg(row));
    // The row number travels in whatsThis; cbSystParamIndexChanged() reads it back to find the
    // cell it edits.
    cb->setWhatsThis(QString::number(row));
    cb->addItems(listItems);
    if (auto *model = qobject_cast<QStandardItemModel *>(cb->model())) {
        // Kind headers are centred and get no flags, so they cannot be chosen.
        for (uchar pos : listKindPos) {
            if (QStandardItem *item = model->item(pos)) {
                item->setTextAlignment(Qt::AlignCenter);
                item->setFlags(Qt::NoItemFlags);
            }
        }
    }
    // The combo preselects the cell's current text; -1 leaves it blank.
    cb->setCurrentIndex(listItems.indexOf(cellText(row, kParamColumn)));
    m_w.tableWidget->setCellWidget(row, kParamColumn, cb);
    connect(cb, QOverload<int>::of(&QComboBox::activated), this, &QSystConfBase::cbSystParamIndexChanged);
    m_w.tableWidget->resizeColumnsToContents();
}

void QSystConfBase::cbSystParamIndexChanged(int index)
{
    auto *cb = qobject_cast<QComboBox *>(sender());
    if (!cb)
        return;
    bool bOk = false;
    const int row = cb->whatsThis().toInt(&bOk);
    // A missing or out-of-range row number leaves the table unchanged.
    if (!bOk || row < 0 || row >= m_w.tableWidget->rowCount())
        return;
    // The text is taken before the combo leaves the cell.
    const QString sText = cb->currentText();
    cb->hidePopup();
    cb->setObjectName(QString());
    m_w.tableWidget->removeCellWidget(row, kParamColumn);
    m_w.tableWidget->setItem(row, kParamColumn, new QTableWidgetItem(sText));
    // The combo index is the listItems position, so it keys mapDescr in the same way showParam()
    // does.
    m_w.tableWidget->setItem(row, kDescrColumn,
                             new QTableWidgetItem(mapDescr.value(index, QString::fromLatin1(kNoDescr))));
    m_w.tableWidget->resizeColumnsToContents();
}

// ---- accepting -------------------------------------------------------------------------

int QSystConfBase::calcFreeRoom()
{
    return m_img.isValid() ? subsyst::freeRoom(listSysts, iNumSyst, *m_img.pModel) : 0;
}

subsyst::TCodeStatus QSystConfBase::addParamToCurSyst(QByteArray &ba, const QString &sParam)
{
    const subsyst::TParamRef ref = subsyst::parseParam(sParam);
    bool bElect = false;
    // Only volume parameters ('f') can be electric inputs. Their channel is 1-based, so "f3" asks
    // about row 2.
    if (ref.isValid() && ref.cKind == 'f') {
        const uchar iRow = uchar(ref.iChannel - 1);
        // The caller's check wins; without one, the row's stored type of source decides.
        bElect = m_isElectInput ? m_isElectInput(iRow) : subsyst::volumeIsElectInput(m_img, iRow);
    }
    // paramCodes() reports NoTariffs when an electric input finds no tariff channel; Accept
    // refuses on that status.
    return subsyst::paramCodes(sParam, bElect, g_listElectChannels, &ba);
}

int QSystConfBase::findRepeatedParam(QString &sValue, QStringList &listNames)
{
    const subsyst::TRepeat repeat = subsyst::findRepeated(listSysts);
    if (!repeat.found())
        return 0;
    sValue = paramNameByCode(repeat.iCode);
    listNames << subsyst::systName(m_img, repeat.iFirst) << subsyst::systName(m_img, repeat.iSecond);
    // The first repeat found is reported, by its parameter name and the names of the two
    // subsystems holding it.
    return -1;
}

QString QSystConfBase::paramNameByCode(uchar code) const
{
    return subsyst::paramNameByCode(code);
}

int QSystConfBase::packSystems()
{
    if (!m_img.isValid() || !subsyst::packStream(listSysts, m_img.pStream))
        return -1;
    *m_img.pChanged = 1;
    return 0;
}

void QSystConfBase::on_pbAccept_clicked()
{
    // Without a valid image, Accept does nothing and the dialog stays open.
    if (!m_img.isValid())
        return;
    QTableWidget *table = m_w.tableWidget;
    // Rows whose parameter was never chosen go without a word.
    for (int r = table->rowCount() - 1; r >= 0; --r)
        if (cellText(r, kParamColumn).trimmed().isEmpty())
            table->removeRow(r);
    updateButtons();

    const int rows = table->rowCount();
    // Every pair of rows is compared by exact text; one duplicate aborts before anything is coded.
    for (int i = 0; i < rows; ++i) {
        for (int k = i + 1; k < rows; ++k) {
            if (cellText(i, kParamColumn) == cellText(k, kParamColumn)) {
                ui::warning(this, tr("Warning"), tr("Some repeated cells fonded.\nSave proccess is broken"));
                return;
            }
        }
    }
    for (int r = 0; r < rows; ++r) {
        const QString s = cellText(r, kParamColumn);
        const int pos = listItems.indexOf(s);
        // A row must name a listed position that is not a kind header and must parse as a
        // parameter. This refuses names shown by showStoredParam() for channels that are gone.
        if (pos < 0 || isHeader(pos) || !subsyst::parseParam(s).isValid()) {
            ui::warning(this, tr("Warning"),
                        tr("\"%1\" in row %2 is none of the parameters of the configuration.\n"
                           "Save proccess is broken")
                            .arg(s)
                            .arg(r + 1));
            return;
        }
    }

    QByteArray codes;
    QMap<QString, QString> descriptions;
    // Codes and descriptions are gathered for all rows first, so a refused row leaves listSysts
    // and the image untouched.
    for (int r = 0; r < rows; ++r) {
        const QString s = cellText(r, kParamColumn);
        if (addParamToCurSyst(codes, s) == subsyst::TCodeStatus::NoTariffs) {
            ui::warning(this, tr("Warning"),
                        tr("Parameter %1 is an electric input, but the configuration sets no tariff.\n"
                           "Set the tariffs of electric energy first.\nSave proccess is broken")
                            .arg(s));
            return;
        }
        descriptions.insert(s, cellText(r, kDescrColumn));
    }

    const subsyst::TSystModel &model = *m_img.pModel;
    // The group is placed in a copy, so that a failed placement leaves listSysts as it was.
    QList<QByteArray> groups = listSysts;
    if (!subsyst::placeGroup(&groups, iNumSyst, subsyst::closeGroup(codes, model), model)) {
        ui::critical(this, tr("Error"),
                     tr("Subsystem %1 can not be stored: a configuration holds at most %2 subsystems.")
                         .arg(iNumSyst + 1)
                         .arg(model.iMaxSubsystems));
        return;
    }
    // findRepeatedParam() reads listSysts, so the new groups are installed first and the saved
    // copy is put back on a repeat.
    const QList<QByteArray> before = listSysts;
    listSysts = groups;
    QString sValue;
    QStringList listNames;
    if (findRepeatedParam(sValue, listNames) < 0) {
        listSysts = before;
        QString sText = tr("Value ") + sValue + tr(" are founded in folowing systems:\n");
        for (const QString &sName : listNames)
            sText += sName + QStringLiteral("\n");
        sText += tr("One parameter can`t repeating in different subsystems\nSave proccess is broken");
        ui::warning(this, tr("Warning"), sText);
        return;
    }
    // A stream that does not fit is not written, and the dialog stays open
    // so that the user can take parameters out.
    if (packSystems() < 0) {
        listSysts = before;
        ui::critical(this, tr("Error"), tr("To many parameters"));
        return;
    }
    // mapParamDescr is filled only here, after every check has passed and the stream is written.
    mapParamDescr = descriptions;
    accept();
}

void QSystConfBase::on_pbDecline_clicked()
{
    reject();
}
