// The printed documents: the first byte picks the model, the second the
// kind of appendix, the rest is the image. The programming map and the
// passport appendix are built as HTML from the image, as the history's
// "Documentation" page builds them before printing.
#include "fuzzinput.h"

#include "documents/docimage.h"
#include "documents/passportappendix.h"
#include "documents/programmingmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzinput::TInput in(data, size);
    const int iModel = fuzzinput::modelOf(in.byte());
    const bool bComplex = in.byte() & 1;
    fuzzinput::withRecord(iModel, in, [&](auto &rec) {
        const docs::TDocImage doc = docs::docImage(rec.image());
        fuzzinput::require(doc.pModel && doc.pModel->iDevType == iModel, "the view is of the image's model");
        const QConnParam conn{4, 1, QStringLiteral("COM1"), QStringLiteral("19200")};
        const QStringList steels{QStringLiteral("1-St20"), QStringLiteral("2-12X18H10T")};
        const QString sMap = docs::QProgrammingMap::html(doc, conn, steels);
        const docs::TOrganizationTexts org{QStringLiteral("<Org & Co>"), QStringLiteral("Street 1"),
                                           QStringLiteral("+7 000"), QStringLiteral("a@b.c")};
        const QString sAppendix = docs::QPassportAppendix::html(doc, bComplex, org, QStringLiteral("01.02.2024"));
        fuzzinput::require(!sMap.contains(QLatin1String("<Org")) && !sAppendix.contains(QLatin1String("<Org")),
                           "texts are escaped");
        fuzzinput::require(sAppendix.contains(QLatin1String("&lt;Org &amp; Co&gt;")),
                           "the organisation is printed escaped");
    });
    return 0;
}
