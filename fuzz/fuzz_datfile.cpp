// The "*.dat" loader: the input is the file. A first byte with its low bit
// set has the driver put the right digest at the end, so that the fuzzer
// also reaches what follows the digest check; with bit 1 set the bytes also
// go through the loader from a file, which must agree with the unpacking
// and, refusing, leave every record as it was.
#include "fuzzinput.h"

#include "images/globals.h"
#include "store/cfgfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray records()
{
    QByteArray s;
    for (int t : {typeDev741, typeDev742Old, typeDev742New, typeDev743}) {
        const TImageBytes b = imageBytes(t);
        s += QByteArray(reinterpret_cast<const char *>(b.pData), b.iSize) + cfgComment(t)->toUtf8() + '|';
    }
    return s + QByteArray::number(g_iDevType);
}

QString tempFile()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("fuzz.dat"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using fuzzinput::require;
    fuzzinput::TInput in(data, size);
    const quint8 iMode = in.byte();
    QByteArray file = in.rest();
    if ((iMode & 1) && file.size() >= 20) {
        file.chop(16);
        file += QCryptographicHash::hash(file.mid(4), QCryptographicHash::Md5);
    }

    QByteArray image;
    int iType = 0;
    const TCfgFileResult r = unpackCfgFile(file, QStringLiteral("fuzz.dat"), &image, &iType);
    if (r.ok()) {
        require(iType == r.iDevType, "the model returned is the one reported");
        require(imageBytes(iType).isValid(), "an accepted file is of a known model");
        require(image.size() == imageSizeOf(iType), "an accepted image fills its model's record exactly");
    } else {
        require(image.isEmpty() && iType == 0, "a refused file yields nothing");
        require(!r.sMessage.isEmpty(), "a refusal says why");
    }

    if (iMode & 2) {
        QFile f(tempFile());
        require(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(file) == file.size(),
                "the driver's scratch file is written");
        f.close();
        clearVelorConfig();
        const QByteArray before = records();
        const TCfgFileResult loaded = loadCfgFile(f.fileName());
        require(loaded.status == r.status, "the loader judges a file as its unpacking does");
        if (loaded.ok()) {
            const TImageBytes b = imageBytes(iType);
            require(g_iDevType == iType, "the loaded model is the current one");
            require(QByteArray(reinterpret_cast<const char *>(b.pData), b.iSize) == image,
                    "the record holds the file's image");
        } else {
            require(records() == before, "a refused file changes no record");
        }
    }
    return 0;
}
