#pragma once
/// \file pdfoutput.h
/// Prints an HTML document to an A4 PDF file through the toolkit's
/// rich-text document and printer.
///
/// The printer writes into a scratch file first; only a complete PDF is
/// then written to the chosen path through `filewrite::writeWhole`, which
/// checks every write, the flush and the sync before it replaces a file. A
/// target that cannot be written, a full disk or a printer that produced
/// nothing is an error with its text (a scratch disk that refused the
/// printer's file, with the reason the disk gives), and an existing file at
/// the target is left as it was.

#include <QMarginsF>
#include <QString>

namespace docs {

/// Page set-up of a document.
struct TPdfPage {
    QMarginsF marginsMm; ///< left, top, right, bottom in millimetres
    bool bSetPortrait;   ///< set portrait explicitly (otherwise the printer's default)
};

/// The programming map: margins 15, 5, 5, 5 mm, default orientation.
constexpr TPdfPage kMapPage{QMarginsF(15, 5, 5, 5), false};
/// The passport appendix: portrait, margins 5 mm on every side.
constexpr TPdfPage kAppendixPage{QMarginsF(5, 5, 5, 5), true};

/// Outcome of printing.
struct TPdfResult {
    bool bOk = false;
    QString sError;  ///< why nothing was written, in the user's words; empty on success
    QString sDetail; ///< the system's own text of a failed write, for the log
};

/// Prints `sHtml` to the PDF file `sPath` on A4 paper.
TPdfResult printHtmlToPdf(const QString &sHtml, const QString &sPath, const TPdfPage &page);

/// `sPath` with ".pdf" appended unless it already ends in ".pdf" (any case).
QString withPdfSuffix(const QString &sPath);

} // namespace docs
