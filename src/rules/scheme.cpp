/*
 * Handles scheme codes packed as one 4-bit digit per subsystem, converts them to and from
 * per-subsystem descriptor bytes and resource codes, and lays out scheme pictures with their
 * labels. A descriptor byte keeps the subsystem kind in its high nibble and, for heating and hot
 * water, the digit in its low nibble. schemeLayout reads the code from the highest digit down. It
 * gives each picture the next temperature, pressure and flowmeter numbers, so the labels number on
 * without a break across pictures. The 742 New-Rules specs override the 741 specs for some digits
 * and fall back to them for the rest.
 */
#include "scheme.h"

#include "images/codetables.h"
#include "images/globals.h"

#include <QTextCodec>

namespace scheme {

namespace {

/// What a label shows: P, T and the flowmeter number, P and T alone, or the
/// flowmeter number alone.
enum TLabelKind : char { labelPTV = 'L', labelPT = 'T', labelV = 'V' };

struct TLabelSpec {
    TLabelKind kind;
    const char *sSepPT; ///< between P and T
    const char *sSepTV; ///< between T and "V"
    int x;
    int y;
};

// The labels are listed in the order they take channels.
struct TDigitSpec {
    QPoint title;
    QList<TLabelSpec> labels;
};

TLabelSpec ptv(const char *sepPT, const char *sepTV, int x, int y)
{
    return {labelPTV, sepPT, sepTV, x, y};
}
TLabelSpec pt(int x, int y)
{
    return {labelPT, " ", "", x, y};
}
TLabelSpec v(int x, int y)
{
    return {labelV, "", "", x, y};
}

/// Digit 1 … 0xB of the 741 editor.
TDigitSpec spec741(int d)
{
    const QPoint title(75, 0);
    switch (d) {
    case 1:
        return {title, {ptv(" ", "", 55, 32), ptv(" ", "", 55, 95)}};
    case 2:
        return {title, {ptv(" ", "  ", 55, 32), ptv(" ", "  ", 55, 95)}};
    case 3:
        return {title, {ptv(" ", " ", 55, 32), pt(55, 95)}};
    case 4:
        return {title, {pt(55, 32), ptv(" ", "", 55, 95)}};
    case 5:
        return {title, {ptv(" ", " ", 50, 35), ptv(" ", " ", 50, 97)}};
    // Under the title, above the pipe or the meter.
    case 6:
        return {title, {v(135, 30)}};
    case 7:
        return {title, {v(100, 30)}};
    case 8:
        return {title, {ptv("  ", "  ", 65, 30)}};
    case 9:
    case 0xA:
        return {title, {ptv(" ", " ", 45, 40), ptv(" ", " ", 45, 97), ptv(" ", " ", 165, 65)}};
    default:
        // Covers digit 0xB and any other digit.
        return {title, {ptv(" ", " ", 40, 35), ptv(" ", " ", 40, 97), v(135, 150)}};
    }
}

/// Digit 1 … 0xB of the 742 New-Rules editor: every flowmeter label is
/// separated by one blank, and some labels sit a little lower.
TDigitSpec spec742New(int d)
{
    const QPoint title(75, 0);
    switch (d) {
    case 1:
    case 2:
        return {title, {ptv(" ", " ", 55, 35), ptv(" ", " ", 55, 97)}};
    case 3:
        return {title, {ptv(" ", " ", 55, 35), pt(55, 97)}};
    case 4:
        return {title, {pt(55, 35), ptv(" ", " ", 55, 97)}};
    case 5:
        return {QPoint(70, 0), {ptv(" ", " ", 65, 35), ptv(" ", " ", 70, 97)}};
    case 8:
        return {title, {ptv("  ", " ", 65, 30)}};
    case 9:
    case 0xA:
        return {title, {ptv(" ", " ", 40, 45), ptv(" ", " ", 40, 97), ptv(" ", " ", 170, 70)}};
    case 0xB:
        return {title, {ptv(" ", " ", 40, 40), ptv(" ", " ", 40, 97), v(135, 150)}};
    default:
        // Digits 6 and 7 look as they do on the 741.
        return spec741(d);
    }
}

// An index outside the list gives an empty name.
QString nameAt(const QList<QByteArray> &names, int i)
{
    return i >= 0 && i < names.size() ? labelName(names[i]) : QString();
}

} // namespace

int digitAt(quint32 iCode, int iPos)
{
    if (iPos < 0 || iPos >= kDigits)
        return 0;
    // Position 0 is the lowest nibble: for 0x19, digit 0 is 9 and digit 1 is 1.
    return int((iCode >> (4 * iPos)) & 0x0F);
}

quint32 withDigit(quint32 iCode, int iPos, int iDigit)
{
    if (iPos < 0 || iPos >= kDigits)
        return iCode;
    const quint32 mask = 0x0Fu << (4 * iPos);
    // Only the digit's low 4 bits are kept: withDigit(0x19, 1, 2) gives 0x29.
    return (iCode & ~mask) | ((quint32(iDigit) & 0x0F) << (4 * iPos));
}

QList<int> subsystemDigits(quint32 iCode)
{
    QList<int> digits;
    // Starts at the highest position and skips zeros: 0x109 gives {1, 9}.
    for (int i = kDigits - 1; i >= 0; --i)
        if (const int d = digitAt(iCode, i))
            digits << d;
    return digits;
}

QString codeText(quint32 iCode)
{
    // Upper-case hex: 0x1A reads "1A", and 0 reads "0".
    return QString::number(iCode, 16).toUpper();
}

int digitOfDescr(quint8 iDescr)
{
    // The high nibble selects the kind; any other kind gives digit 0.
    switch (iDescr >> 4) {
    case subsystHeating:
    case subsystHotWater:
        return iDescr & 0x0F;
    case subsystColdWater:
        return 6;
    case subsystElectPower:
        return 7;
    default:
        return 0;
    }
}

quint8 descrOfDigit(int iDigit, quint8 iOld)
{
    switch (iDigit) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 0xA:
    case 0xB:
        return quint8((subsystHeating << 4) | iDigit);
    case 6:
        return 0x36;
    case 7:
        return 0x47;
    case 8:
        return 0x28;
    default:
        // Digit 0 and digits not listed keep the old byte.
        return iOld;
    }
}

quint32 codeOfDescrs(const quint8 (&descrs)[kDigits])
{
    quint32 code = 0;
    // descrs[i] gives digit i of the code.
    for (int i = kDigits - 1; i >= 0; --i)
        code = withDigit(code, i, digitOfDescr(descrs[i]));
    return code;
}

void descrsOfCode(quint32 iCode, quint8 (&descrs)[kDigits])
{
    // Where the code's digit is 0, the existing byte is kept, so this does not clear the array.
    for (int i = 0; i < kDigits; ++i)
        descrs[i] = descrOfDigit(digitAt(iCode, i), descrs[i]);
}

quint8 descrOfResource(const QString &sCode)
{
    // "C" and "P" give their kind with a zero low nibble; digitOfDescr still reads them as 6 and
    // 7.
    if (sCode == QLatin1String("C"))
        return subsystColdWater << 4;
    if (sCode == QLatin1String("P"))
        return subsystElectPower << 4;
    if (sCode.size() != 2)
        return 0;
    bool bOk = false;
    // The second character is read as hex; a code such as "Hx" gives 0.
    const int d = QString(sCode.at(1)).toInt(&bOk, 16);
    if (!bOk)
        return 0;
    if (sCode.at(0) == 'H' && ((d >= 1 && d <= 5) || d == 9 || d == 0xA || d == 0xB))
        return quint8((subsystHeating << 4) | d);
    if (sCode.at(0) == 'G' && (d == 6 || d == 8))
        return quint8((subsystHotWater << 4) | d);
    return 0;
}

void descrsOfResources(const QStringList &codes, quint8 (&descrs)[kDigits])
{
    // Cleared first, so positions without a code stay 0.
    std::fill(std::begin(descrs), std::end(descrs), quint8(0));
    const int n = qMin(int(codes.size()), kDigits);
    // The first code takes the highest used position. {"H1", "G8"} puts H1 at descrs[1] and G8 at
    // descrs[0], so the code reads in list order from the top. Codes beyond kDigits are dropped.
    for (int k = 0; k < n; ++k)
        descrs[n - 1 - k] = descrOfResource(codes[k]);
}

QString pictureResource(int iDigit)
{
    if (iDigit < 1 || iDigit > kMaxDigit)
        return QString();
    // For example, digit 0xA gives ":/schemeA0".
    return QStringLiteral(":/scheme%1").arg(QString::number(iDigit, 16).toUpper()) + QLatin1Char('0');
}

int labelCount(int iDigit)
{
    if (iDigit < 1 || iDigit > kMaxDigit)
        return 0;
    // Counted from the 741 specs, whatever the model.
    return spec741(iDigit).labels.size();
}

QString labelName(const QByteArray &field)
{
    QTextCodec *codec = deviceCodec();
    // Decoded with the device codec when there is one, otherwise as Latin-1. The text is cut at
    // the first NUL, and its whitespace is then collapsed.
    QString s = codec ? codec->toUnicode(field) : QString::fromLatin1(field);
    const int nul = s.indexOf(QChar(0));
    if (nul >= 0)
        s.truncate(nul);
    return s.simplified();
}

QString titleRichText(const QString &sTitle, int iSize)
{
    // The title is HTML-escaped so its characters cannot turn into markup.
    return QStringLiteral("<font face=\"Courier New\" size=%1><b>").arg(iSize) + sTitle.toHtmlEscaped() +
           QStringLiteral("</b></font>");
}

void skipSchemeRows(const TSchemeSource &src, int &t, int &p)
{
    auto skipTemp = [&](int i) {
        if (i >= src.tempTypes.size())
            return false;
        const QByteArray &name = src.tempNames.value(i);
        // A temperature is skipped when it is a cold-source type or when the second character of
        // its name is 'd'. Past the end of the type list nothing is skipped.
        return src.tempTypes[i] == tempTcs || (name.size() > 1 && name.at(1) == 'd');
    };
    while (t < kChannelsPerTable && skipTemp(t))
        ++t;
    while (p < kChannelsPerTable && p < src.pressTypes.size() && src.pressTypes[p] == pressPcs)
        ++p;
}

bool showsScheme(int iDevType)
{
    const int type = recordTypeOf(iDevType);
    return type == typeDev741 || type == typeDev742New;
}

QList<TSchemePicture> schemeLayout(const TSchemeSource &src, int iDevType)
{
    QList<TSchemePicture> pictures;
    if (!showsScheme(iDevType))
        return pictures;
    const int type = recordTypeOf(iDevType);
    // n is the next flowmeter number; t and p index the temperature and pressure rows; k counts
    // only nonzero digits, so it is the subsystem index.
    int n = 1;
    int t = 0;
    int p = 0;
    int k = -1;
    for (int i = kDigits - 1; i >= 0; --i) {
        const int d = digitAt(src.iNumScheme, i);
        if (d == 0)
            continue;
        ++k;
        TSchemePicture pic;
        pic.iDigit = d;
        pic.iSubsystem = k;
        // A digit above kMaxDigit still gives a picture, but with no resource, title or labels.
        if (d <= kMaxDigit) {
            const TDigitSpec spec = type == typeDev741 ? spec741(d) : spec742New(d);
            pic.sResource = pictureResource(d);
            pic.sTitle = nameAt(src.systNames, k);
            pic.titlePos = spec.title;
            for (const TLabelSpec &l : spec.labels) {
                QString sText;
                if (l.kind == labelV) {
                    sText = QStringLiteral("V") + QString::number(n++);
                } else {
                    // Each P/T label takes the next non-skipped pressure and temperature together,
                    // then moves past both.
                    skipSchemeRows(src, t, p);
                    const QString sP = nameAt(src.pressNames, p);
                    const QString sT = nameAt(src.tempNames, t);
                    sText = sP + QLatin1String(l.sSepPT) + sT;
                    if (l.kind == labelPTV)
                        sText += QLatin1String(l.sSepTV) + QStringLiteral("V") + QString::number(n++);
                    ++t;
                    ++p;
                }
                pic.labels << TSchemeLabel{sText, QPoint(l.x, l.y)};
            }
        }
        pictures << pic;
    }
    return pictures;
}

} // namespace scheme
