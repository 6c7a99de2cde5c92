#include "imagefixtures.h"

namespace fixtures {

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

QByteArray snapshot()
{
    QByteArray s;
    for (int t : {741, 742, 7421, 743})
        s += imageOf(t) + cfgComment(t)->toUtf8() + '|';
    return s + QByteArray::number(g_iDevType);
}

TWizardFlags wizardFlags(const QString &sFlags)
{
    TWizardFlags f;
    f.bAddQMinMax = sFlags.contains(QLatin1String("QM"));
    f.bAddVMinMax = sFlags.contains(QLatin1String("VM"));
    f.bTempDiffContr = sFlags.contains(QLatin1String("TD"));
    f.bMassDiffContr = sFlags.contains(QLatin1String("MD"));
    return f;
}

void setName(char *field, int len, const char *text)
{
    std::memset(field, 0, size_t(len));
    std::memcpy(field, text, qMin(size_t(len), strlen(text)));
}

} // namespace fixtures
