/*
 * Builds what an interface firmware update sends: image names per device and rule set, boot-loader
 * greetings, the two Modbus frames that start a 741's boot loader, the end sequence, the record
 * split of an image file, and the hours-description and guard blocks. defaultDirectory registers
 * the embedded resources on its first call, so ":/firmware" paths resolve once it has run.
 */
#include "firmware.h"

#include "images/imagecommon.h"
#include "modbusrtu.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

// The generated resource of the embedded images lives in the static library:
// it has to be referenced or the linker drops it. Not inside a namespace.
static void initFirmwareResources()
{
    Q_INIT_RESOURCE(velorfirmware);
}

namespace firmware {

namespace {

constexpr quint16 kBootEntryRegister = 0x3001;
constexpr int kFrameALen = 231;
// As major times 256 plus minor, 265 is 0x0109.
constexpr quint16 kLastTu2010Version = 265; // 1.9

QByteArray le16(quint16 v)
{
    // Low byte first.
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8));
}

/// 01 10 30 01 00 01: slave 1, function 16, register 0x3001, one register.
QByteArray bootEntryHeader()
{
    QByteArray h;
    h.append(char(1)).append(char(modbus::kFnWrite));
    h.append(char(kBootEntryRegister >> 8)).append(char(kBootEntryRegister & 0xFF));
    h.append(char(0)).append(char(1));
    return h;
}

} // namespace

QString defaultDirectory()
{
    // A function-local static is initialised once, so the resources are registered on the first
    // call only.
    static const bool bInit = (initFirmwareResources(), true);
    Q_UNUSED(bInit);
    return QStringLiteral(":/firmware");
}

QString imageName(int iDevType, bool bOldRules, quint16 iVerInterface)
{
    switch (iDevType) {
    case typeDev741:
        return QStringLiteral("741");
    case typeDev742Old:
    case typeDev742New:
        if (bOldRules)
            return QStringLiteral("742(old)");
        // With bOldRules false, interface 0x0109 (265) gets TU2010 and 0x010A (266) gets TU2015.
        return iVerInterface <= kLastTu2010Version ? QStringLiteral("742(TU2010)")
                                                   : QStringLiteral("742(TU2015)");
    case typeDev742Tu2010:
        return QStringLiteral("742(TU2010)");
    case typeDev742Tu2015:
        return QStringLiteral("742(TU2015)");
    case typeDev743:
        return QStringLiteral("743");
    default:
        return QString();
    }
}

QByteArray expectedBootString(int iDevType)
{
    switch (iDevType) {
    case typeDev741:
        return QByteArrayLiteral("Velor741 v1.1 ");
    case typeDev742Old:
    case typeDev742New:
    case typeDev742Tu2010:
    case typeDev742Tu2015:
    case typeDev743:
        return QByteArrayLiteral("Velor742 v1.1 ");
    default:
        return QByteArray();
    }
}

QByteArray bootEntryFrameA()
{
    QByteArray f = bootEntryHeader() + le16(kBootEntryWord);
    // Header 6 bytes plus the word 2 make 8; 221 zero bytes bring the frame to 229, and the CRC
    // makes 231.
    f.append(QByteArray(kFrameALen - 2 - f.size(), '\0'));
    return modbus::withCrc(f);
}

QByteArray bootEntryFrameB()
{
    QByteArray f = bootEntryHeader();
    // The byte count 2, so 6 + 1 + 2 = 9 bytes before the CRC, 11 in all.
    f.append(char(2));
    f += le16(kBootEntryWord);
    return modbus::withCrc(f);
}

QByteArray endSequence()
{
    return QByteArray::fromHex("000702");
}

TImageStatus splitRecords(const QByteArray &image, QVector<QByteArray> *pRecords)
{
    QVector<QByteArray> records;
    int pos = 0;
    while (pos < image.size()) {
        if (image.size() - pos < kRecordHeaderLen)
            break;
        // Three header bytes plus the little-endian length in bytes 1 and 2: a header 01 04 00
        // gives a 7-byte record.
        const int iLen = kRecordHeaderLen + (quint8(image.at(pos + 1)) | (quint8(image.at(pos + 2)) << 8));
        if (image.size() - pos < iLen)
            break;
        records.append(image.mid(pos, iLen));
        pos += iLen;
    }
    // An empty image or a trailing partial record gives Damaged and an emptied *pRecords; records
    // are handed back only when the image ends exactly on a record.
    const bool bOk = !image.isEmpty() && pos == image.size();
    if (pRecords)
        *pRecords = bOk ? records : QVector<QByteArray>();
    return bOk ? TImageStatus::Ok : TImageStatus::Damaged;
}

TImageStatus loadImage(const QString &sPath, QVector<QByteArray> *pRecords)
{
    // Cleared first, so every failure below leaves no records.
    if (pRecords)
        pRecords->clear();
    // Only a regular file is read: a named pipe in the image's place would
    // hold the caller until some writer came.
    if (!QFileInfo(sPath).isFile())
        return TImageStatus::Missing;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return TImageStatus::Missing;
    const QByteArray image = file.readAll();
    // A read error after opening also counts as Missing.
    if (file.error() != QFileDevice::NoError)
        return TImageStatus::Missing;
    return splitRecords(image, pRecords);
}

QByteArray hoursDescription()
{
    static const char *const kNames[] = {"Tmin", "Tmax", "Tdt ", "Tф  ", "Tэп "};
    QTextCodec *codec = QTextCodec::codecForName("Windows-1251");
    QByteArray block;
    for (int i = 0; i < 5; ++i) {
        // Each record is 6 bytes (index, four single-byte characters, zero), so 5 records take 30
        // bytes, padded here to 60. Without the codec, toLatin1 turns ф and э into '?'.
        block.append(char(i));
        const QString sName = QString::fromUtf8(kNames[i]);
        block.append(codec ? codec->fromUnicode(sName) : sName.toLatin1());
        block.append('\0');
    }
    block.append(QByteArray(kHoursDescriptionLen - block.size(), '\0'));
    return block;
}

QByteArray guardBlock()
{
    // 0xC2C2 low byte first, then 6 zero bytes, for 8 in all.
    QByteArray block = le16(kGuardWord);
    block.append(QByteArray(kGuardBlockLen - block.size(), '\0'));
    return block;
}

} // namespace firmware
