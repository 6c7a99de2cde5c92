#include "qorganizationinfo.h"
#include "ui_qorganizationinfo.h"

#include "store/filewrite.h"
#include "store/programdir.h"
#include "store/settingsfiles.h"
#include "widgets/uiservice.h"

#include <QCoreApplication>
#include <QDir>

namespace {

/// Each detail once: its member, its line edit, its key and its default.
struct TField {
    QString QOrganizationInfo::*pMember;
    QLineEdit *Ui::QOrganizationInfo::*pEdit;
    const char *sKey;
    const char *sDefault; ///< translated in the main window's context
};

const TField kFields[] = {
    {&QOrganizationInfo::sName, &Ui::QOrganizationInfo::leName, "main/name",
     QT_TRANSLATE_NOOP("MainWindow", "Name Organization")},
    {&QOrganizationInfo::sAddress, &Ui::QOrganizationInfo::leAddress, "main/address",
     QT_TRANSLATE_NOOP("MainWindow", "Address Organization")},
    {&QOrganizationInfo::sTel, &Ui::QOrganizationInfo::leTel, "main/tel",
     QT_TRANSLATE_NOOP("MainWindow", "Phone Number Organization")},
    {&QOrganizationInfo::sEmail, &Ui::QOrganizationInfo::leMail, "main/email",
     QT_TRANSLATE_NOOP("MainWindow", "Email Organization")},
};

} // namespace

QOrganizationInfo::QOrganizationInfo(QWidget *parent) : QDialog(parent), ui(new Ui::QOrganizationInfo)
{
    ui->setupUi(this);
    setWindowTitle(tr("Organization info"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint);
}

QOrganizationInfo::~QOrganizationInfo()
{
    delete ui;
}

QString QOrganizationInfo::settingsPath()
{
    return programdir::file(QStringLiteral("cfg/organization.ini"));
}

void QOrganizationInfo::readSettings(QStringList *pLog)
{
    // Read only at start: a refused file is mended for the next start.
    const settingsfiles::TIniReader ini(settingsPath(), filewrite::TPlace::ReadAtStart);
    for (const TField &f : kFields)
        this->*f.pMember =
            ini.value(QLatin1String(f.sKey), QCoreApplication::translate("MainWindow", f.sDefault))
                .toString();
    // Once the keys are read: it names those that could not be.
    if (pLog && !ini.logLine().isEmpty())
        *pLog << ini.logLine();
}

void QOrganizationInfo::loadInfoToForm()
{
    for (const TField &f : kFields)
        (ui->*f.pEdit)->setText(this->*f.pMember);
}

void QOrganizationInfo::on_pbAccept_clicked()
{
    QList<QPair<QString, QVariant>> values;
    for (const TField &f : kFields) {
        this->*f.pMember = (ui->*f.pEdit)->text();
        values.append({QLatin1String(f.sKey), this->*f.pMember});
    }
    // The texts hold for this run either way; the user learns that the next
    // start will not have them (the file keeps the details it had).
    const filewrite::TWriteResult written =
        filewrite::writeIniValues(settingsPath(), values, filewrite::TPlace::ProgramFile);
    if (!written.bOk) {
        const QString sText = tr("The organization info has not been saved to %1")
                                  .arg(QDir::toNativeSeparators(settingsPath())) +
                              QStringLiteral("\n") + written.sError;
        ui::warning(this, tr("Warning"), sText);
        emit sigError(sText, written.sDetail);
    }
    accept();
}

void QOrganizationInfo::on_pbDecline_clicked()
{
    reject();
}
