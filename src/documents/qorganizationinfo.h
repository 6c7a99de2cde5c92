#pragma once
/// \file qorganizationinfo.h
/// Organisation details printed in the passport appendix: name, address,
/// phone number and e-mail. One dialog object lives as long as the main
/// window and holds the texts; "cfg/organization.ini" under the program
/// directory keeps them between runs.

#include <QDialog>
#include <QString>
#include <QStringList>

namespace Ui {
class QOrganizationInfo;
}

class QOrganizationInfo : public QDialog
{
    Q_OBJECT

public:
    explicit QOrganizationInfo(QWidget *parent);
    ~QOrganizationInfo() override;

    QString sName;
    QString sAddress;
    QString sTel;
    QString sEmail;

    /// Path of the settings file.
    static QString settingsPath();
    /// Sets the four texts from the settings file; a missing file or key
    /// gives the default text ("Name Organization", ...), and so does a file
    /// that is no regular file, which `*pLog` is told of. Writes nothing.
    void readSettings(QStringList *pLog = nullptr);
    /// Shows the four texts in the line edits.
    void loadInfoToForm();

signals:
    /// The texts could not be written to the settings file (the box has
    /// said so): `sMsg` as the box says it, `sDetail` the system's own text
    /// of the failure, for the log.
    void sigError(QString sMsg, QString sDetail);

private slots:
    /// Takes the line edits, writes all four keys and accepts.
    void on_pbAccept_clicked();
    void on_pbDecline_clicked();

private:
    Ui::QOrganizationInfo *ui;
};
