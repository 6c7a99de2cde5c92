// The table wizard's column of scheme pictures, from the resource codes or
// from the stored scheme code.
#include "qmastertablebase.h"

#include "dialogs/schemeview.h"
#include "rules/wizardscheme.h"

#include <QTableWidget>

namespace {

// Returns each row's vertical header text in row order, with an empty string for a row without a
// header item. The list's length therefore always equals the row count.
QStringList headerTexts(const QTableWidget *tbl)
{
    QStringList texts;
    for (int r = 0; r < tbl->rowCount(); ++r)
        texts << (tbl->verticalHeaderItem(r) ? tbl->verticalHeaderItem(r)->text() : QString());
    return texts;
}

} // namespace

void QMasterTableBase::drawSchemeFromMaster(QStringList listCodes)
{
    const scheme::TWizardTables tables{headerTexts(m_w.tableTemperatures), headerTexts(m_w.tablePressures),
                                       listTUsed, listPUsed};
    // One caption per code, empty for a text that names no resource.
    const QList<tablegen::TCaption> known = tablegen::captionsOf(listCodes);
    QStringList captions;
    // j counts only codes that name a resource, so the k-th resource code takes known's k-th
    // caption and any other code gets an empty one. For example, codes {A, x, B} with x naming
    // none give {cap0, "", cap1}. known.value yields a default caption if j passes its end.
    int j = 0;
    for (const QString &sCode : listCodes)
        captions << (scheme::descrOfResource(sCode) != 0 ? captionText(known.value(j++)) : QString());
    scheme::appendSchemeButtons(
        m_w.schemeColumn, scheme::wizardSchemeFromCodes(listCodes, captions, tables, m_layout.iDevType));
}

// Builds the same tables as drawSchemeFromMaster. The scheme, however, comes from the stored
// scheme number and the image's subsystem names for each of the kDigits positions, not from a code
// list.
void QMasterTableBase::drawSchemeFromImage(uint iNumScheme)
{
    const scheme::TWizardTables tables{headerTexts(m_w.tableTemperatures), headerTexts(m_w.tablePressures),
                                       listTUsed, listPUsed};
    QStringList names;
    for (int k = 0; k < scheme::kDigits; ++k)
        names << m_image->systName(k);
    scheme::appendSchemeButtons(m_w.schemeColumn,
                                scheme::wizardSchemeFromImage(iNumScheme, names, tables, m_layout.iDevType));
}
