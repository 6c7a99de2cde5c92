#pragma once
/// \file modbusrtu.h
/// Pure Modbus RTU helpers of the device link: the checksum, the two request
/// frames the program sends, the classification of answers and the text of a
/// frame-log line. Nothing here touches a port, so all of it is tested alone.
///
/// Frame fields (register numbers, counts) are big-endian as Modbus has them;
/// register payloads are copies of device memory and stay little-endian.

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

namespace modbus {

constexpr quint8 kFnRead = 0x03;  ///< read holding registers
constexpr quint8 kFnWrite = 0x10; ///< write multiple registers
constexpr int kWriteAnswerLen = 8;
constexpr int kExceptionLen = 5;
/// Exception code of a device busy with something else: ask again later.
constexpr quint8 kExcBusy = 0x06;
constexpr int kMaxReadAnswerBytes = 250; ///< data bytes of the longest read answer (125 registers)

/// CRC-16/MODBUS (reflected 0xA001, initial 0xFFFF, table-driven) of `data`.
quint16 calcCrc(const QByteArray &data);
/// `frame` with its CRC appended, low byte first.
QByteArray withCrc(QByteArray frame);

/// Function-3 request: address, 0x03, first register, register count, CRC.
QByteArray readRequest(quint8 iAddress, quint16 iFirstRegister, quint16 iCount);
/// Function-16 request: address, 0x10, first register, a quantity field of
/// 0x0000 (the calculators ignore it and the program has always sent zero),
/// the byte count, the payload padded with one zero byte to an even length, CRC.
/// The byte count is the padded length, low 8 bits.
QByteArray writeRequest(quint8 iAddress, quint16 iFirstRegister, const QByteArray &payload);

/// Bytes a read of `iCount` registers expects: 2 x count + 5.
int readAnswerLength(int iCount);

/// Which exception frames answer a request.
enum class TExceptions {
    All, ///< every exception to the request's function
    /// Only "busy", which asks for the request again and answers nothing
    /// else: for a read sent to find the line's place, where any other
    /// exception could be an earlier request's refusal.
    BusyOnly,
};

/// Where the answer to a request lies among the bytes received after it.
struct TAnswerScan {
    enum State {
        None,    ///< no start of an answer yet (nothing, or bytes of no answer to this request)
        Partial, ///< an answer has started and is not whole yet
        Whole,   ///< a whole answer with a good CRC at `iStart`, `iLength` bytes
        Damaged, ///< an answer's start with its whole length there, but a bad CRC
    };
    State state = None;
    int iStart = -1;
    int iLength = 0;
};

/// Looks for the answer to `request` (a function-3 or function-16 frame) in
/// `received`. An answer is judged only from a start that carries the
/// request's slave address and its function or that function's exception:
/// bytes before it (the rest of a late answer, noise) are not the answer.
/// A read answer must state one of `answerBytes` as its byte count, a write
/// answer must name the register written; other frames are no answer to
/// this request. An exception answer is whole at 5 bytes.
/// The first whole answer wins; else a start still arriving; else a damaged one.
/// An exception that `exceptions` does not take is no answer to the request
/// but a frame like another slave's, passed over.
TAnswerScan findAnswer(const QByteArray &received, const QByteArray &request, const QVector<int> &answerBytes,
                       TExceptions exceptions = TExceptions::All);

/// Outcome of a read answer from slave `iAddress` (echo already removed):
/// `errTimeout` when empty; `errCrc` when the CRC over the whole answer is not
/// 0, or the answer is not from `iAddress`, not function 3 and not as long as
/// its byte count says (damaged frames, retried like a bad CRC);
/// `errExchange` for an exception answer; else `errOk`.
int readAnswerCode(const QByteArray &answer, quint8 iAddress);
/// Outcome of a write answer from slave `iAddress`: `errTimeout` when empty;
/// `errCrc` when the CRC is not 0, the answer is shorter than an exception
/// frame, comes from another address or carries a function other than 0x10
/// or its exception; `errOk` for 0x10; for an exception the code of its
/// exception byte (`writeExceptionCode`).
int writeAnswerCode(const QByteArray &answer, quint8 iAddress);

/// True for an exception answer whose code says the device is busy and the
/// request should be repeated later (it refuses nothing). Only with its
/// checksum right: one damaged on the way may not be "busy" at all.
bool isBusyAnswer(const QByteArray &answer);
/// True for an exception answer with any other code, its checksum right:
/// the device's refusal of the request it answers.
bool isRefusal(const QByteArray &answer);

/// The payload a good read answer of `iFirstRegister` contributes to the read
/// accumulator: nothing for the model register 1800; the first data byte for
/// 259, 1540 and 1541; the first data byte and a zero byte for the unit words
/// 535 and 536; the data bytes its byte count states for every other register.
QByteArray readPayload(quint16 iFirstRegister, const QByteArray &answer);

/// Data bytes of a good read answer (from its fourth byte, as many as its byte
/// count states and the answer holds).
QByteArray answerData(const QByteArray &answer);

/// Byte text of a frame-log line: two lowercase hex digits and a blank per
/// byte; after every sixteenth byte "\r\n" and "\t\t   " continue the frame on
/// an indented line.
QByteArray frameLogText(const QByteArray &buf);

} // namespace modbus
