/*
 * Turns the device link's numeric outcomes into the texts the main window shows. errorText() looks
 * a code up in kErrorTexts, and commandFailedText() builds a sentence from it and from per-command
 * tables indexed by TDeviceCommand. Every table is marked with QT_TRANSLATE_NOOP under the
 * "MainWindow" context and translated only when read, which keeps lookup and translation in the
 * same context.
 */
#include "statustexts.h"

#include <QCoreApplication>

namespace {

// Index = -code - 1.
const char *const kErrorTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Open an non-existing device."),
    QT_TRANSLATE_NOOP("MainWindow", "Open an already opened device"),
    QT_TRANSLATE_NOOP("MainWindow", "Open an already opened device in this object."),
    QT_TRANSLATE_NOOP("MainWindow", "Parity error detected by the hardware while reading data."),
    QT_TRANSLATE_NOOP("MainWindow", "Framing error detected by the hardware while reading data."),
    QT_TRANSLATE_NOOP("MainWindow", "Break condition detected by the hardware on the input line."),
    QT_TRANSLATE_NOOP("MainWindow", "Error writing the data."),
    QT_TRANSLATE_NOOP("MainWindow", "Error reading the data."),
    QT_TRANSLATE_NOOP("MainWindow", "Resource becomes unavailable, e.g. the device removed from the system."),
    QT_TRANSLATE_NOOP("MainWindow",
                      "The operation is not supported or prohibited by the running operating system."),
    QT_TRANSLATE_NOOP("MainWindow", "An unidentified error occurred."),
    QT_TRANSLATE_NOOP("MainWindow", "A timeout error occurred."),
    QT_TRANSLATE_NOOP("MainWindow", "Operation is executed that can only be successfully performed if "
                                    "the device is open."),
    QT_TRANSLATE_NOOP("MainWindow", "Thread request is finished."),
    QT_TRANSLATE_NOOP("MainWindow", "Error CRC."),
    QT_TRANSLATE_NOOP("MainWindow", "Error exchange in thread."),
    QT_TRANSLATE_NOOP("MainWindow", "Invalid function code in write function"),
    QT_TRANSLATE_NOOP("MainWindow", "Invalid start register in write function"),
    QT_TRANSLATE_NOOP("MainWindow", "Invalid count registers in write function"),
    QT_TRANSLATE_NOOP("MainWindow", "Try configure device in work mode. Check that device in TEST mode"),
    QT_TRANSLATE_NOOP("MainWindow", "Try to change calibration constants"),
    QT_TRANSLATE_NOOP("MainWindow", "Array transmited too small"),
    QT_TRANSLATE_NOOP("MainWindow", "Try to write in extern flash memory in work mode"),
    QT_TRANSLATE_NOOP("MainWindow", "A device is not identified"),
    QT_TRANSLATE_NOOP("MainWindow", "Block firmware writing error"),
    QT_TRANSLATE_NOOP("MainWindow", "Invalid boot string"),
    QT_TRANSLATE_NOOP("MainWindow",
                      "Too many parameters in subsystems. Subsystems parameters has not been written"),
};
// The static_assert ties this count to the lowest code, so a new code without a text, or a text
// without a code, fails to compile; -27 needs exactly 27 entries.
constexpr int kTextCount = int(sizeof(kErrorTexts) / sizeof(kErrorTexts[0]));
static_assert(kTextCount == -errTooManyParams, "one text for every code from -1 to -27");

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the stored source texts would
// not find their translations.
QString translated(const char *sText)
{
    return QCoreApplication::translate("MainWindow", sText);
}

} // namespace

QString errorText(int iErrCode)
{
    if (iErrCode == errOk)
        return QStringLiteral("OK");
    // Codes map to index -code - 1: -1 gives entry 0 ("Open an non-existing device."), -27 gives
    // entry 26. Positive codes and codes below -27 fall through to an empty text.
    if (iErrCode < 0 && iErrCode >= -kTextCount)
        return translated(kErrorTexts[-iErrCode - 1]);
    return QString();
}

QString commandFailedText(TDeviceCommand command, const QString &sStep, int iErrCode, bool bPartial)
{
    // Entries follow the order of TDeviceCommand, so kFailed[int(command)] names the command;
    // reordering the enum without this table mislabels failures.
    static const char *const kFailed[] = {
        QT_TRANSLATE_NOOP("MainWindow", "Reading the configuration failed"),
        QT_TRANSLATE_NOOP("MainWindow", "Writing the configuration failed"),
        QT_TRANSLATE_NOOP("MainWindow", "Clearing the device failed"),
        QT_TRANSLATE_NOOP("MainWindow", "Setting the float byte order failed"),
        QT_TRANSLATE_NOOP("MainWindow", "Reading the calibration constants failed"),
        QT_TRANSLATE_NOOP("MainWindow", "Updating the user interface failed"),
    };
    // Firmware is the last enumerator, so Firmware + 1 is the command count, six.
    static_assert(sizeof(kFailed) / sizeof(kFailed[0]) == int(TDeviceCommand::Firmware) + 1,
                  "one text for every command");
    // What the user does about a device that may hold part of a configuration.
    static const char *const kPartial[] = {
        nullptr,
        QT_TRANSLATE_NOOP(
            "MainWindow",
            "The device may now hold a partial configuration: repeat the write before using it."),
        QT_TRANSLATE_NOOP("MainWindow",
                          "The device may now hold a partial configuration: repeat the clearing "
                          "before using it."),
        nullptr,
        nullptr,
        QT_TRANSLATE_NOOP("MainWindow", "The device may now hold a partial configuration: write a "
                                        "configuration to it before using it."),
    };
    static_assert(sizeof(kPartial) / sizeof(kPartial[0]) == int(TDeviceCommand::Firmware) + 1,
                  "one entry for every command");
    // errOk here, or a code with no text, gets the unidentified-error text, so the sentence never
    // ends in an empty reason.
    QString sReason = iErrCode == errOk ? QString() : errorText(iErrCode);
    if (sReason.isEmpty())
        sReason = errorText(errUnknown);
    const QString sCommand = translated(kFailed[int(command)]);
    // Without a step the result is e.g. "Writing the configuration failed: A timeout error
    // occurred."; with step "block 3" it is "Writing the configuration failed at step "block 3": A
    // timeout error occurred."
    QString sText = sStep.isEmpty() ? sCommand + QStringLiteral(": ") + sReason
                                    : QCoreApplication::translate("MainWindow", "%1 at step \"%2\": %3")
                                          .arg(sCommand, sStep, sReason);
    if (bPartial && kPartial[int(command)])
        sText += QLatin1Char(' ') + translated(kPartial[int(command)]);
    return sText;
}

QString interfaceMayBePartialText()
{
    return QCoreApplication::translate(
        "MainWindow",
        "The device's user interface may now be incomplete: repeat the update before using it.");
}

// A successful write never counts as partial, whatever the record holds.
bool writeMayBePartial(const TWriteRecord &written, int iErrCode)
{
    return iErrCode != errOk && written.mayBePartial();
}

// Splits milliseconds with no hour unit: 125250 gives m = 2, s = 5, r = 250, that is "2min 5sec
// 250msec". Minutes keep growing past 59.
QString elapsedToString(quint32 iMsec)
{
    const quint32 m = iMsec / 60000;
    const quint32 s = (iMsec % 60000) / 1000;
    const quint32 r = iMsec % 1000;
    return QString::number(m) + QCoreApplication::translate("MainWindow", "min") + QLatin1Char(' ') +
           QString::number(s) + QCoreApplication::translate("MainWindow", "sec") + QLatin1Char(' ') +
           QString::number(r) + QCoreApplication::translate("MainWindow", "msec");
}
