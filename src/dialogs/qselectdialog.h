#pragma once
/// \file qselectdialog.h
/// The device-type chooser of a new configuration: one combo box of the
/// models the caller offers. Accepting it marks the configuration as new
/// (`g_sIdCfg` = "-1") and leaves the chosen type in `iTypeDev`.

#include <QDialog>
#include <QList>

namespace Ui {
class QSelectDialog;
}

class QSelectDialog : public QDialog
{
    Q_OBJECT

public:
    /// Offers the codes of `listTypes` (741, 742, 7421, 743) in their order;
    /// other codes are left out. The first entry is current.
    explicit QSelectDialog(QList<int> listTypes, QWidget *parent = nullptr);
    ~QSelectDialog() override;

    /// Makes entry `iIndex` current.
    void setDevTypeIndex(uchar iIndex);

    /// The chosen device type; set only when the dialog is accepted.
    int iTypeDev = 0;

    /// The entry text of a device type; empty for a code the chooser does not offer.
    static QString entryText(int iType);

private slots:
    void on_cbDevType_activated(int index);
    void on_pbAccept_clicked();
    void on_pbDecline_clicked();

private:
    Ui::QSelectDialog *ui;
};
