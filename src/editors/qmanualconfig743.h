#pragma once
/// \file qmanualconfig743.h
/// Manual editor of model 743: its form over the shared editor, on the
/// record `g_cfg743`, with what only the 743 has: the gas and vapour
/// calculation banks on the page "Appendix papameters" (one column of
/// `tableAppendixParams` per bank, editorbanks.cpp, rules in
/// images/bankrules.h), the bank combos of the gas and vapour rows and the
/// atmospheric pressure `lePatm`.

#include "editors/qmanualconfigbase.h"

namespace Ui {
class QManualConfig743;
}

class QComboBox;

class QManualConfig743 : public QManualConfigBase
{
    Q_OBJECT

public:
    explicit QManualConfig743(QWidget *parent = nullptr);
    ~QManualConfig743() override;

    /// What the model brings to the shared editor.
    static const TManualConfigLayout &layout743();

    /// Calculation banks shown, one per column after the two label columns.
    int bankCount() const;
    /// The steel list of "cfg/tech.ini" under the program directory; a file
    /// that is no regular file gives none and is said on `sigError`.
    QStringList steelTypes();

protected:
    void loadBeforeRows(const loadrules::TLoadPlan &plan) override;
    void loadAfterRows(const loadrules::TLoadPlan &plan) override;
    void readModelForm(form::TFormState &f) const override;
    bool checkModelForm() override;
    void pressureUnitChanged(int iFrom, int iTo) override;
    void makeBankCombo(QTableWidget *table, QTypeTable typeTable, int iRow) override;

private slots:
    void on_pbAddAppendixBank_clicked();
    void on_pbRemoveAppendixBank_clicked();
    void on_lePatm_textChanged(QString str);
    void cellDblClicked_appendixPArams(int iRow, int iCol);
    void cbAppendixTableActivated(int index);
    void cbAppendixBankDroppeddown();
    void tableAppendixParams_cellActivated(int iRow, int iCol);
    void tableAppendixParams_currentIemChanged(QTableWidgetItem *twiCurrent);

private:
    /// The labels of the bank table and its connections.
    void prepareBankTable();
    void setBankHeaders();
    void fitBankRows();
    /// Writes a bank column's cells without testing them, and gives every
    /// cell the look its row has for the bank's kind.
    void setBankColumn(int iColumn, const QStringList &cells);
    void setBankCell(int iRow, int iColumn, const QString &sText);
    void updateBankButtons();
    /// Shows a pressure in `lePatm` as the editor gives it, not filtered as typed.
    void setPatmText(const QString &sText);
    /// The bank combos of the volume and mass rows: (table, row, combo).
    QList<QPair<QTypeTable, QComboBox *>> rowBankCombos() const;
    /// Fills a row's bank combo with the banks there are, keeping its choice.
    void refillBankCombo(QComboBox *combo);

    Ui::QManualConfig743 *ui;
    /// Text of the bank cell clicked last.
    QString sPrevCellText;
};
