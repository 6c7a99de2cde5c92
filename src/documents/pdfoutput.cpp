#include "pdfoutput.h"

#include "docformat.h"

#include "store/filewrite.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cerrno>
#include <memory>

namespace docs {

namespace {

/// The documents break pages with an empty paragraph that breaks after
/// itself. When the table before it fills its page, that paragraph would
/// start the next page alone and leave it blank: the break is moved to what
/// follows it, and the paragraph made as low as a line can be.
void moveBreaksForward(QTextDocument &doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat format = b.blockFormat();
        const QTextBlock next = b.next();
        if (b.length() > 1 || !(format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) ||
            !next.isValid())
            continue;
        QTextCursor cursor(b);
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        format.setTopMargin(0);
        format.setBottomMargin(0);
        cursor.setBlockFormat(format);
        QTextCharFormat tiny;
        tiny.setFontPointSize(1);
        cursor.setBlockCharFormat(tiny);

        QTextCursor at(next);
        if (QTextTable *table = at.currentTable(); table && table->firstPosition() == next.position()) {
            QTextTableFormat tableFormat = table->format();
            tableFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(tableFormat);
        } else {
            QTextBlockFormat nextFormat = next.blockFormat();
            nextFormat.setPageBreakPolicy(nextFormat.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            at.setBlockFormat(nextFormat);
        }
    }
}

/// A PDF the printer finished: its header at the start, its end mark last.
bool isCompletePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

QString withPdfSuffix(const QString &sPath)
{
    return sPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? sPath : sPath + QLatin1String(".pdf");
}

TPdfResult printHtmlToPdf(const QString &sHtml, const QString &sPath, const TPdfPage &page)
{
    TPdfResult res;
    const QString sNative = QDir::toNativeSeparators(sPath);
    // The printer writes into a scratch folder made in the system's
    // temporary folder, which a failure names: it is not where the document
    // goes. One set to a folder that does not exist reads as no path at all.
    const QString sTemp = QDir::tempPath();
    const QString sTempShown =
        QDir::toNativeSeparators(sTemp.isEmpty() ? qEnvironmentVariable("TMPDIR") : sTemp);
    errno = 0;
    std::unique_ptr<QTemporaryDir> scratch;
    if (!sTemp.isEmpty())
        scratch.reset(new QTemporaryDir(sTemp + QStringLiteral("/velorconfigurator-print-XXXXXX")));
    if (!scratch || !scratch->isValid()) {
        const int iErrno = scratch ? errno : ENOENT;
        res.sDetail = scratch ? scratch->errorString() : qt_error_string(ENOENT);
        // The system's temporary folder is no place the user chose.
        res.sError = QDocuments::tr("No scratch folder for printing in %1: %2")
                         .arg(sTempShown,
                              filewrite::systemReason(iErrno, res.sDetail, filewrite::TPlace::ProgramFile));
        return res;
    }
    const QString sScratchPdf = scratch->filePath(QStringLiteral("document.pdf"));
    {
        QPrinter printer(QPrinter::PrinterResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (page.bSetPortrait)
            printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
        printer.setOutputFileName(sScratchPdf);

        QTextDocument doc;
        doc.setHtml(sHtml);
        moveBreaksForward(doc);
        doc.setPageSize(QSizeF(printer.width(), printer.height()));
        doc.print(&printer);
    }

    QFile printed(sScratchPdf);
    const QByteArray bytes = printed.open(QIODevice::ReadOnly) ? printed.readAll() : QByteArray();
    if (!isCompletePdf(bytes)) {
        // The printer keeps the reason to itself. Its likeliest cause, a
        // scratch disk that is full or refused, is asked of the disk by a
        // write larger than what the printer got written there.
        const filewrite::TWriteResult probe =
            filewrite::writeWhole(scratch->filePath(QStringLiteral("probe")),
                                  QByteArray(bytes.size() + 65536, ' '), filewrite::TPlace::ProgramFile);
        if (!probe.bOk) {
            res.sError = QDocuments::tr("The document could not be printed into the temporary folder %1: %2")
                             .arg(sTempShown, probe.sError);
            res.sDetail = probe.sDetail;
            return res;
        }
        res.sError = QDocuments::tr("The document could not be printed into %1").arg(sNative);
        return res;
    }
    const filewrite::TWriteResult written =
        filewrite::writeWhole(sPath, bytes, filewrite::TPlace::UserChosen);
    if (!written.bOk) {
        res.sError = QDocuments::tr("File %1 cannot be written: %2").arg(sNative, written.sError);
        res.sDetail = written.sDetail;
        return res;
    }
    res.bOk = true;
    return res;
}

} // namespace docs
