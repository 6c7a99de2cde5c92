// The Modbus answer parser: an input names a request of a model's read or
// write sequence and the slave address, and the rest is what came down the
// line after it. Wherever findAnswer places an answer, it lies inside the
// bytes received; an answer classified good is one the request accepts.
#include "fuzzinput.h"

#include "link/linkerrors.h"
#include "link/modbusrtu.h"
#include "link/registermap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using fuzzinput::require;
    fuzzinput::TInput in(data, size);
    const quint8 iSelector = in.byte();
    const int iModel = fuzzinput::modelOf(iSelector);
    const bool bWrite = iSelector & 0x04;
    const QVector<TBlockStep> plan = bWrite ? writePlan(iModel, iSelector & 0x08) : readPlan(iModel);
    require(!plan.isEmpty(), "every model has its sequences");
    const TBlockStep &step = plan.at(in.byte() % plan.size());
    const quint8 iAddress = in.byte();
    const QByteArray received = in.rest();

    const QByteArray request = bWrite ? modbus::writeRequest(iAddress, step.iRegister, QByteArray(step.iLength, '\0'))
                                      : modbus::readRequest(iAddress, step.iRegister, quint16(step.iRegisters));
    const QVector<int> answerBytes = bWrite ? QVector<int>() : step.answerBytes;
    // A read that finds the line's place again takes no exception but busy.
    const modbus::TExceptions exceptions =
        iSelector & 0x10 ? modbus::TExceptions::BusyOnly : modbus::TExceptions::All;
    const modbus::TAnswerScan scan = modbus::findAnswer(received, request, answerBytes, exceptions);
    const int n = received.size();
    switch (scan.state) {
    case modbus::TAnswerScan::None:
        break;
    case modbus::TAnswerScan::Partial:
        require(scan.iStart >= 0 && scan.iStart < n, "a partial answer starts among the bytes");
        break;
    case modbus::TAnswerScan::Whole:
    case modbus::TAnswerScan::Damaged: {
        require(scan.iStart >= 0 && scan.iLength >= modbus::kExceptionLen && scan.iStart + scan.iLength <= n,
                "an answer lies inside the bytes received");
        const QByteArray answer = received.mid(scan.iStart, scan.iLength);
        require(quint8(answer.at(0)) == iAddress, "an answer comes from the slave asked");
        if (scan.state == modbus::TAnswerScan::Damaged) {
            require(modbus::calcCrc(answer) != 0, "a damaged answer has a bad CRC");
            break;
        }
        const int iCode =
            bWrite ? modbus::writeAnswerCode(answer, iAddress) : modbus::readAnswerCode(answer, iAddress);
        if (iCode == errOk && !bWrite) {
            const QByteArray payload = modbus::answerData(answer);
            require(answerBytes.contains(payload.size()), "a good read answer states a count its block gives");
            require(payload.size() <= modbus::kMaxReadAnswerBytes, "a read answer holds at most 125 registers");
            require(modbus::readPayload(step.iRegister, answer).size() <= payload.size() + 1,
                    "a block contributes at most its data");
        }
        if (modbus::isBusyAnswer(answer))
            require(answer.size() == modbus::kExceptionLen, "busy is an exception answer");
        if (exceptions == modbus::TExceptions::BusyOnly && (quint8(answer.at(1)) & 0x80))
            require(modbus::isBusyAnswer(answer), "a read finding the line's place takes busy alone");
        break;
    }
    }

    // The rest of the helpers on whatever came, whole or not.
    modbus::readAnswerCode(received, iAddress);
    modbus::writeAnswerCode(received, iAddress);
    modbus::isBusyAnswer(received);
    require(modbus::answerData(received).size() <= qMax(0, n - 3), "answer data lie inside the answer");
    modbus::readPayload(step.iRegister, received);
    modbus::frameLogText(received);
    return 0;
}
