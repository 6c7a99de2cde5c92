// The main window's document commands: the programming map and passport
// appendix A of the selected history row, printed to a PDF file.
#include "mainwindow.h"

#include "documents/docimage.h"
#include "documents/passportappendix.h"
#include "documents/pdfoutput.h"
#include "documents/programmingmap.h"
#include "documents/qorganizationinfo.h"
#include "images/globals.h"
#include "store/cfgdatabase.h"
#include "store/cfgfile.h"
#include "store/programdir.h"
#include "widgets/uiservice.h"

#include <QUrl>
#include <functional>

/// What tells the two documents apart in one run.
struct MainWindow::TDocumentRun {
    QString sCaption;  ///< file dialog caption
    QString sNotSaved; ///< cancelled, or nothing could be written
    QString sSaved;    ///< start of the success text
    docs::TPdfPage page;
    std::function<QString(const docs::TDocImage &)> build;
};

void MainWindow::on_pbSaveToPDF_clicked()
{
    if (checkRowSelected() == -1)
        return;
    saveDocument({tr("Select a file for programming map"), tr("Map of programming has not been saved"),
                  tr("Map of programming saved into "), docs::kMapPage, [this](const docs::TDocImage &img) {
                      QStringList lsLog;
                      const QStringList steels =
                          docs::readSteelTypes(programdir::file(QStringLiteral("cfg/tech.ini")), &lsLog);
                      for (const QString &sLine : lsLog)
                          this->log(sLine);
                      return docs::QProgrammingMap::html(img, g_connParam, steels);
                  }});
}

void MainWindow::on_pbSavePassportAppendix_clicked()
{
    if (checkRowSelected() == -1)
        return;
    // The roles place the buttons; Escape clicks the heat meter.
    const int iKind = QUiService::instance()->choice(
        this, QMessageBox::NoIcon, tr("Complex / heatmeter"), tr("Choose type of \"Appendix A\""),
        {tr("Cancel"), tr("Complex"), tr("Heatmeter")}, -1,
        {QMessageBox::ResetRole, QMessageBox::YesRole, QMessageBox::NoRole});
    if (iKind == 0)
        return;
    const bool bComplex = iKind == 1;
    const docs::TOrganizationTexts org{pOrganizationInfo->sName, pOrganizationInfo->sAddress,
                                       pOrganizationInfo->sTel, pOrganizationInfo->sEmail};
    saveDocument({tr("Select a file for passport appendix"), tr("Passport appendix has not been saved"),
                  tr("Passport appendix saved into "), docs::kAppendixPage,
                  [bComplex, org](const docs::TDocImage &img) {
                      return docs::QPassportAppendix::html(img, bComplex, org, g_sDateCfg);
                  }});
}

void MainWindow::saveDocument(const TDocumentRun &run)
{
    // A row that cannot be loaded stops here: the records still hold another
    // configuration, which must not be printed under this row's name.
    const cfgdb::TLoadResult loaded = cfgdb::loadCfg(selectedId());
    const std::optional<docs::TDocImage> img =
        loaded.bOk ? docs::docImageOf(g_iDevType) : std::optional<docs::TDocImage>();
    if (!img) {
        reportError(run.sNotSaved, loaded.sMessage, loaded.sDetail);
        return;
    }

    // The dialog knows the suffix, so that it asks about the file really
    // written; a name handed back without it is asked about before it
    // replaces anything.
    const QString sPath =
        ui::saveFileName(this, run.sCaption, cfgFileProposal(sLastDir, g_iDevType),
                         tr("PDF files(*.pdf)"), QStringLiteral("pdf"), docs::withPdfSuffix);
    if (sPath.isEmpty()) {
        tell(QMessageBox::Information, run.sNotSaved);
        return;
    }
    sLastDir = dirOfFile(sPath);

    const docs::TPdfResult printed = docs::printHtmlToPdf(run.build(*img), sPath, run.page);
    if (!printed.bOk) {
        reportFileError(run.sNotSaved, printed.sError, printed.sDetail);
        return;
    }
    showInfo(run.sSaved + sPath + tr(" file"));

    if (ui::question(this, tr("Conffirmation"), tr("Open file ") + sPath + QLatin1Char('?'),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!QUiService::instance()->openUrl(QUrl::fromLocalFile(sPath))) {
        ui::warning(this, tr("Warning"),
                    tr("File ") + sPath + QLatin1Char('\n') +
                        tr("has not been opened. Have not application associated with file type perhaps"));
        showInfo(tr("File ") + sPath +
                 tr(" has not been opened. Have not application associated with file type perhaps"));
        return;
    }
    showInfo(tr("File ") + sPath + tr(" opened successfull"));
}
