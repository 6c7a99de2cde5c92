/*
 * Conversions that the form writers use to turn cell texts into image fields. Numbers and integers
 * fall back to 0. Texts are encoded in the device code page and laid into fixed fields, padded
 * with zeros, spaces or dashes. Formula cells become operand slots, and the archive stream is
 * closed at its end marker.
 */
#include "formwriters.h"

#include "images/floatcast.h"
#include "images/globals.h"

#include <QTextCodec>
#include <cmath>

namespace formwriters {

float number(const QString &sText)
{
    return floatcast::floatOfText(sText).value_or(0.0f);
}

qint64 integer(const QString &sText)
{
    bool bOk = false;
    const qint64 i = sText.toLongLong(&bOk);
    return bOk ? i : 0;
}

QByteArray deviceBytes(const QString &sText)
{
    QTextCodec *codec = deviceCodec();
    // Without a device codec, the text is encoded as Latin-1.
    return codec ? codec->fromUnicode(sText) : sText.toLatin1();
}

void putText(char *pField, int iLen, const QString &sText)
{
    const QByteArray bytes = deviceBytes(sText);
    // The field is zeroed first, so a shorter text leaves none of the old bytes behind; a longer
    // text is cut at iLen.
    std::memset(pField, 0, size_t(iLen));
    std::memcpy(pField, bytes.constData(), size_t(qMin(iLen, bytes.size())));
}

void putName(char *pField, int iLen, const QString &sText)
{
    QByteArray bytes = deviceBytes(sText);
    // A name shorter than four bytes is padded with spaces, so "T" is stored as "T   ".
    while (bytes.size() < 4)
        bytes.append(' ');
    std::memset(pField, 0, size_t(iLen));
    std::memcpy(pField, bytes.constData(), size_t(qMin(iLen, bytes.size())));
}

void putHardwareNumber(char *pField, int iLen, const QString &sText)
{
    const QByteArray bytes = deviceBytes(sText);
    for (int i = 0; i < iLen; ++i)
        pField[i] = i < bytes.size() ? bytes.at(i) : '-';
}

void putSystName(char *pField, int iLen, const QString &sText)
{
    const QByteArray bytes = deviceBytes(sText);
    for (int i = 0; i < iLen; ++i)
        pField[i] = (i < bytes.size() && bytes.at(i) != '\0') ? bytes.at(i) : ' ';
}

float replaceValue(const QString &sText)
{
    const int iBreak = sText.indexOf(QLatin1Char('\n'));
    const std::optional<float> f = floatcast::floatOfText(sText.mid(iBreak + 1).trimmed());
    // Only the text after the first line break counts. With no break, iBreak is -1 and the whole
    // text is parsed, but the check rejects it. "Replace\n12.5" gives 12.5.
    if (iBreak >= 0 && f)
        return *f;
    // Fallback: the digits and points in order, so "x1.5y" reads 1.5.
    QString sDigits;
    for (QChar c : sText)
        if (c.isDigit() || c == QLatin1Char('.'))
            sDigits += c;
    return number(sDigits);
}

formula::TSlots cellSlots(int iMode, QTypeTable table, const QString &sText)
{
    formula::TSlots s = formula::parseFormula(iMode, table, sText);
    if (!formula::isArgumentMode(iMode))
        return s;
    // Arguments the text leaves out are "Not selected": a cell nobody
    // filled in must not name channel 1 of every table.
    const QString letters = formula::argumentLetters(iMode);
    int iFound = 0;
    // Counts argument letters directly followed by a digit. In a heat text "F(g1,t3)" the count is
    // 2, so slots 2-4 become 0xFF.
    for (int i = 0; i + 1 < sText.size(); ++i)
        if (letters.contains(sText.at(i)) && sText.at(i + 1).isDigit())
            ++iFound;
    for (int k = iFound; k < letters.size() && k < kSourceSlots; ++k)
        s[k] = 0xFF;
    return s;
}

quint8 ldipByte(const QString &sText)
{
    return floatcast::saturated<quint8>(double(number(sText)));
}

void closeStream(quint8 (&systDescription)[kSystDescriptionLen])
{
    bool bEnd = false;
    for (quint8 &b : systDescription) {
        // From the first archEnd byte on, every byte is set to archEnd.
        bEnd = bEnd || b == archEnd;
        if (bEnd)
            b = archEnd;
    }
}

int inputRow(int iSource, int iDeviceRows)
{
    // A 1-based source maps to a 0-based row; 0 or a source past the table gives -1.
    return (iSource >= 1 && iSource <= iDeviceRows) ? iSource - 1 : -1;
}

} // namespace formwriters
