#pragma once
/// \file firmware.h
/// What the interface firmware update sends, apart from the port: which
/// image a device gets, the frames that put a 741 into its boot loader, the
/// boot loader's greeting, the framing of an image into records, and the two
/// blocks a 742 leaving the Old rules receives after its new firmware.
///
/// The images themselves are the calculators' own firmware and are not part
/// of the sources. The build embeds whichever of them are present under
/// resources/firmware/ as ":/firmware/<name>"; `defaultDirectory()` is that
/// place. An image is a run of records, each a type byte, a little-endian
/// data length L and L data bytes; the boot loader receives it record by
/// record and acknowledges each with two bytes, 00 00 meaning accepted.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace firmware {

/// Word the 741 firmware takes in register 0x3001 as the order to start its
/// boot loader. Defined by the device firmware; kept here, in one place.
constexpr quint16 kBootEntryWord = 0xB007;
/// Guard word a 742 leaving the Old rules receives last (register 263), after
/// which its New-Rules firmware takes the configuration as migrated. Defined
/// by the device firmware; kept here, in one place.
constexpr quint16 kGuardWord = 0xC2C2;

constexpr char kBootCommand = 'S';  ///< asks the boot loader for its greeting
constexpr int kBootStringLen = 14;  ///< bytes of the greeting
constexpr int kAckLen = 2;          ///< bytes of a record acknowledgement
constexpr int kRecordHeaderLen = 3; ///< type byte and data length
constexpr int kMaxAttempts = 4;     ///< sends of one record before the transfer gives up
constexpr int kHoursDescriptionLen = 60;
constexpr int kGuardBlockLen = 8;

/// The embedded images (":/firmware").
QString defaultDirectory();

/// Name of the image a device gets, or an empty text for a type that has
/// none: "741"; for 742 and 7421 "742(old)" when the Old-rules image is asked
/// for, else "742(TU2010)" up to interface version 1.9 (265) and
/// "742(TU2015)" from 1.10 (266) on; "742(TU2010)" and "742(TU2015)" for the
/// blank-configuration variants 7422 and 7423; "743".
QString imageName(int iDevType, bool bOldRules, quint16 iVerInterface);

/// The boot loader's greeting for a device type: "Velor741 v1.1 " for a 741,
/// "Velor742 v1.1 " for every 742 and 743 type; empty for another type.
QByteArray expectedBootString(int iDevType);

/// The two raw frames that start a 741's boot loader, both to slave address 1
/// whatever address the connection uses: A, 231 bytes (a function-16 header
/// for register 0x3001, the boot-entry word, 221 zero bytes, CRC) and B, the
/// 11-byte function-16 write of the boot-entry word to register 0x3001.
QByteArray bootEntryFrameA();
QByteArray bootEntryFrameB();

/// The three bytes that end a transfer: 00 07 02.
QByteArray endSequence();

/// Why an image cannot be sent.
enum class TImageStatus {
    Ok,
    Missing, ///< no such file, or it cannot be read
    Damaged, ///< empty, or its last record runs past its end
};

/// Splits `image` into its records (header included). `Damaged` when the
/// image is empty or does not end exactly with a record; `*pRecords` then
/// holds nothing.
TImageStatus splitRecords(const QByteArray &image, QVector<QByteArray> *pRecords);

/// Reads and splits the image at `sPath`.
TImageStatus loadImage(const QString &sPath, QVector<QByteArray> *pRecords);

/// The 60 bytes of register 400, the hours description: records 0 to 4 hold
/// their index, four Windows-1251 characters ("Tmin", "Tmax", "Tdt ",
/// "Tф  ", "Tэп ") and a zero byte; records 5 to 9 are zero.
QByteArray hoursDescription();

/// The 8 bytes of the guard block: `kGuardWord` little-endian, then zeros.
QByteArray guardBlock();

} // namespace firmware
