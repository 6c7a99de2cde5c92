/*
 * Helpers that put known bytes into the global device images, read images and floats back as byte
 * arrays, say where two byte arrays first differ and capture everything a loader may change, so a
 * test can compare before and after. The rest turn a short flag string into wizard options and
 * write text into fixed-size name fields.
 */
#include "imagefixtures.h"

#include <limits>

namespace fixtures {

// Bytes from offset 2 get (i * 13 + iSeed) % 256, so byte 2 is 26 with seed 0 and 27 with seed 1.
// Bytes 0 and 1 then hold the type low byte first: 741 (0x2E5) gives 0xE5, 0x02.
void fillImage(int iDevType, int iSeed)
{
    const TImageBytes img = imageBytes(iDevType);
    for (int i = 2; i < img.iSize; ++i)
        img.pData[i] = quint8((i * 13 + iSeed) % 256);
    img.pData[0] = quint8(iDevType & 0xFF);
    img.pData[1] = quint8(iDevType >> 8);
}

QByteArray imageOf(int iDevType)
{
    const TImageBytes img = imageBytes(iDevType);
    return QByteArray(reinterpret_cast<const char *>(img.pData), img.iSize);
}

QByteArray bytesOf(float f)
{
    return QByteArray(reinterpret_cast<const char *>(&f), int(sizeof(f)));
}

QList<TNamedFloat> extremeFloats()
{
    const float fMax = std::numeric_limits<float>::max();
    return {{"FLT_MAX", fMax},   {"-FLT_MAX", -fMax}, {"1e30", 1e30f},   {"-1e30", -1e30f}, {"1e-40", 1e-40f},
            {"-1e-40", -1e-40f}, {"1e-7", 1e-7f},     {"-1e20", -1e20f}, {"-0", -0.0f}};
}

// Only the common prefix is compared, so an image that is a longer copy of the other reports
// "sizes differ". The offset is padded to three hex digits: byte 26 shows as "0x01a".
QString firstDifference(const QByteArray &stored, const QByteArray &expected)
{
    for (int i = 0; i < qMin(stored.size(), expected.size()); ++i)
        if (stored.at(i) != expected.at(i))
            return QStringLiteral("byte 0x%1: %2 stored, %3 expected")
                .arg(i, 3, 16, QLatin1Char('0'))
                .arg(quint8(stored.at(i)), 2, 16, QLatin1Char('0'))
                .arg(quint8(expected.at(i)), 2, 16, QLatin1Char('0'));
    return stored.size() == expected.size() ? QString() : QStringLiteral("sizes differ");
}

QByteArray snapshot()
{
    QByteArray s;
    // The '|' after each comment keeps one model's comment from running into the next image. The
    // model order is fixed, so two snapshots compare byte for byte.
    for (int t : {741, 742, 7421, 743})
        s += imageOf(t) + cfgComment(t)->toUtf8() + '|';
    return s + QByteArray::number(g_iDevType);
}

// Each code is a plain substring test, so "QM TD", "TDQM" and "QMTD" all give the same flags.
TWizardFlags wizardFlags(const QString &sFlags)
{
    TWizardFlags f;
    f.bAddQMinMax = sFlags.contains(QLatin1String("QM"));
    f.bAddVMinMax = sFlags.contains(QLatin1String("VM"));
    f.bTempDiffContr = sFlags.contains(QLatin1String("TD"));
    f.bMassDiffContr = sFlags.contains(QLatin1String("MD"));
    return f;
}

// The field is zeroed first and at most `len` bytes are copied. A text of `len` bytes or more
// fills the field with no zero after it.
void setName(char *field, int len, const char *text)
{
    std::memset(field, 0, size_t(len));
    std::memcpy(field, text, qMin(size_t(len), strlen(text)));
}

} // namespace fixtures
