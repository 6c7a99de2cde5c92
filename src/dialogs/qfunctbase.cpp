/*
 * Shared behaviour of the per-model formula dialogs. init() stores the model's widgets and image
 * slots, shows the operand columns the mode uses and fills their combos. Argument and range modes
 * fill them from grouped name lists, the other modes from one flat list. Accepting writes the
 * chosen slots back into the image and rebuilds sFormula, while declining rebuilds it from the
 * stored slots unchanged. init() must run before the dialog is shown, since it makes the button
 * connections, and show and resize events keep the average's fraction bar as wide as its first two
 * combos.
 */
#include "qfunctbase.h"

#include "rules/formula.h"
#include "images/globals.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStandardItemModel>

using namespace formula;

namespace {

/// Captions of the operand columns by mode; the sum and the average keep "K1".."K6".
QList<const char *> captionsOf(int iMode)
{
    // Modes without captions return an empty list, and setUpWidgets() then labels every column
    // "K1".."K6".
    switch (iMode) {
    case modeHeat:
        return {QT_TRANSLATE_NOOP("QFunctBase", "Mass"), QT_TRANSLATE_NOOP("QFunctBase", "Temperature\nof feeding pipe"),
                QT_TRANSLATE_NOOP("QFunctBase", "Temperature\nof return pipe"), QT_TRANSLATE_NOOP("QFunctBase", "Pressure\nof feeding pipe"),
                QT_TRANSLATE_NOOP("QFunctBase", "Pressure\nof return pipe")};
    case modeMass:
    case modeVTP:
        return {QT_TRANSLATE_NOOP("QFunctBase", "Volumes"), QT_TRANSLATE_NOOP("QFunctBase", "Temperatures"), QT_TRANSLATE_NOOP("QFunctBase", "Pressures")};
    case modeDpPT:
        return {QT_TRANSLATE_NOOP("QFunctBase", "Pressure\ndrop"), QT_TRANSLATE_NOOP("QFunctBase", "Pressure"), QT_TRANSLATE_NOOP("QFunctBase", "Temperature")};
    case modeRange:
        return {QT_TRANSLATE_NOOP("QFunctBase", "Range1"), QT_TRANSLATE_NOOP("QFunctBase", "Range2"), QT_TRANSLATE_NOOP("QFunctBase", "Range3")};
    default:
        return {};
    }
}

} // namespace

QFunctBase::QFunctBase(QWidget *parent) : QDialog(parent) {}

QString QFunctBase::trText(const char *sText) const
{
    // The dialogs of every model share the texts of their common behaviour.
    return QCoreApplication::translate("QFunctBase", sText);
}

void QFunctBase::init(const TFunctWidgets &widgets, const TFunctModel &model, int iModeArg,
                      uchar iNumChannelArg, int iTypeTableArg, QStringList listParams, uchar bReplace)
{
    m_w = widgets;
    m_model = model;
    iMode = iModeArg;
    iNumChannel = iNumChannelArg;
    iTypeTable = iTypeTableArg;
    // For a mode that isn't known, no combo is filled, and slotAccept() writes nothing and leaves
    // sFormula empty.
    m_bKnownMode = isKnownMode(iMode, m_model.b743);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
    setWindowTitle(tr("Formula"));

    // True only for a sum on the mass table opened with bReplace == 1; it also locks all but two
    // combos in setUpWidgets().
    const bool bReplaceSum = iMode == modeSum && iTypeTable == typeTableMass && bReplace == 1;
    if (m_bKnownMode) {
        setUpWidgets(bReplaceSum);
        if (isArgumentMode(iMode) || iMode == modeRange) {
            splitGroups(listParams);
            fillArgumentCombos();
        } else {
            // The Old-rules set-up of a "Replace" mass sum offers one added and one
            // subtracted mass; the locked combos show "Not selected" and are stored so.
            if (bReplaceSum && !m_model.b743 && g_iDevType == typeDev742Old)
                m_clearedSlots = {false, true, true, false, true, true};
            // Prepending "Not selected" shifts every entry down by one, so the row greyed below is
            // iNumChannel + 1.
            listParams.prepend(tr("Not selected"));
            fillOperandCombos(listParams, iNumChannel + 1);
        }
    }
    // sFormula has a value from the stored slots even if the dialog is closed without a choice.
    sFormula = escapeText(iMode, QTypeTable(iTypeTable), readSlots(m_model.pSources));

    connect(m_w.pbApply, &QPushButton::clicked, this, &QFunctBase::slotAccept);
    connect(m_w.pbDecline, &QPushButton::clicked, this, &QFunctBase::slotDecline);
}

void QFunctBase::setUpWidgets(bool bReplaceSum)
{
    const int n = operandCount(iMode);
    const QList<const char *> captions = captionsOf(iMode);
    for (int k = 0; k < kSourceSlots; ++k) {
        m_w.cbK[k]->setVisible(k < n);
        // Columns 0-2 are added and 3-5 subtracted (see the signs below), so a "Replace" sum
        // leaves only the first added and the first subtracted combo editable.
        m_w.cbK[k]->setEnabled(!bReplaceSum || k == 0 || k == 3);
        m_w.labK[k]->setVisible(k < n);
        m_w.labK[k]->setText(k < captions.size() ? trText(captions.at(k)) : QStringLiteral("K%1").arg(k + 1));
    }
    // Sign label i stands between operand columns i and i+1: "+" "+" "-" "-" "-"
    // in a sum, emptied where the arguments of a function only stand apart.
    QList<QLabel *> signs;
    signs << m_w.labPlus[0] << m_w.labPlus[1] << m_w.labMinus[0] << m_w.labMinus[1] << m_w.labMinus[2];
    for (int i = 0; i < signs.size(); ++i) {
        // Sign i shows only when column i + 1 does: with n = 3, signs 0 and 1 ("+", "+") show.
        signs[i]->setVisible(i + 1 < n);
        signs[i]->setText(isArgumentMode(iMode) || iMode == modeRange ? QString()
                                                                      : QString(i < 2 ? "+" : "-"));
    }
    m_w.line->setVisible(iMode == modeAvg);
    m_w.labelDiv->setVisible(iMode == modeAvg);
}

// Example: names {"V1", "", "T1", "T2", ""} with groups {volume, temperature} give volumes {Not
// selected, V1} and temperatures {Not selected, T1, T2}. A group with no closing empty entry keeps
// only "Not selected".
void QFunctBase::splitGroups(const QStringList &listParams)
{
    // Each group of names is closed by an empty entry; every group list starts
    // with "Not selected" once.
    const QList<QTypeTable> groups = argumentGroups(iMode);
    QList<QStringList> lists;
    QStringList current;
    for (const QString &s : listParams) {
        // Entries after the last group the mode needs are ignored.
        if (lists.size() == groups.size())
            break;
        if (s.isEmpty()) {
            lists << current;
            current.clear();
        } else {
            current << s;
        }
    }
    while (lists.size() < groups.size())
        lists << QStringList();
    for (int i = 0; i < groups.size(); ++i) {
        const QStringList list = QStringList(tr("Not selected")) + lists.at(i);
        switch (groups.at(i)) {
        case typeTableVol:
            listVolumes = list;
            break;
        case typeTableTemp:
            listTemperatures = list;
            break;
        case typeTablePress:
            listPressures = list;
            break;
        case typeTableMass:
            listMasses = list;
            break;
        default:
            break;
        }
    }
}

void QFunctBase::fillArgumentCombos()
{
    // Combo k takes the list of the table named by letter k. Combos past the last letter, or whose
    // letter names another table, stay empty, and slotAccept() stores unusedSlot() for them.
    const QString letters = argumentLetters(iMode);
    const TSlots operands = readSlots(m_model.pSources);
    for (int k = 0; k < kSourceSlots; ++k)
        m_w.cbK[k]->clear();
    for (int k = 0; k < letters.size(); ++k) {
        const QStringList *list = nullptr;
        switch (tableOfLetter(letters.at(k))) {
        case typeTableVol:
            list = &listVolumes;
            break;
        case typeTableTemp:
            list = &listTemperatures;
            break;
        case typeTablePress:
            list = &listPressures;
            break;
        case typeTableMass:
            list = &listMasses;
            break;
        default:
            continue;
        }
        m_w.cbK[k]->addItems(*list);
        // In range mode the edited channel is greyed in each list too, at the same shifted row.
        if (iMode == modeRange)
            greyEntry(m_w.cbK[k], iNumChannel + 1);
        m_w.cbK[k]->setCurrentIndex(indexOfSlot(iMode, operands[k]));
    }
}

void QFunctBase::fillOperandCombos(const QStringList &list, int iRow)
{
    const TSlots operands = readSlots(m_model.pSources);
    for (int k = 0; k < kSourceSlots; ++k) {
        QComboBox *cb = m_w.cbK[k];
        cb->clear();
        cb->addItems(list);
        greyEntry(cb, iRow);
        // The combo index is derived from the stored slot by indexOfSlot(), and slotOfIndex()
        // reverses it on accept.
        cb->setCurrentIndex(m_clearedSlots[k] ? 0 : indexOfSlot(iMode, operands[k]));
    }
}

// Only a QStandardItemModel is touched, which is the default model of a QComboBox. A row outside
// the list changes nothing, and since the item stays, indexes still match slots.
void QFunctBase::greyEntry(QComboBox *cb, int iRow)
{
    // The entry stays in the list, greyed, so that a channel cannot be its own operand.
    if (auto *model = qobject_cast<QStandardItemModel *>(cb->model()))
        if (QStandardItem *item = model->item(iRow))
            item->setFlags(Qt::NoItemFlags);
}

void QFunctBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitFractionBar();
}

void QFunctBase::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitFractionBar();
}

void QFunctBase::fitFractionBar()
{
    // The bar exists only for the average and needs the line and the first two combos.
    if (iMode != modeAvg || !m_w.line || !m_w.cbK[0] || !m_w.cbK[1])
        return;
    // Activating the layout first makes the combo positions current before they are measured.
    if (layout())
        layout()->activate();
    // The bar spans from the left edge of cbK[0] to the right edge of cbK[1]: left at 20 and right
    // at 260 gives 240.
    const int iLeft = m_w.cbK[0]->mapTo(this, QPoint(0, 0)).x();
    const int iRight = m_w.cbK[1]->mapTo(this, QPoint(m_w.cbK[1]->width(), 0)).x();
    // The width is set only when it differs and the span is positive.
    if (iRight > iLeft && m_w.line->width() != iRight - iLeft)
        m_w.line->setFixedWidth(iRight - iLeft);
}

void QFunctBase::slotAccept()
{
    if (m_bKnownMode) {
        TSlots operands{};
        for (int k = 0; k < kSourceSlots; ++k) {
            const QComboBox *cb = m_w.cbK[k];
            // An empty combo means the column isn't used by this mode.
            operands[k] = cb->count() == 0 ? unusedSlot(iMode) : slotOfIndex(iMode, cb->currentIndex());
        }
        writeSlots(m_model.pSources, operands);
        sFormula = formulaText(iMode, QTypeTable(iTypeTable), operands);
    } else {
        sFormula.clear();
    }
    accept();
}

void QFunctBase::slotDecline()
{
    // Nothing is written: the formula is rebuilt from the slots as the image still holds them.
    sFormula = formulaText(iMode, QTypeTable(iTypeTable), readSlots(m_model.pSources));
    reject();
}
