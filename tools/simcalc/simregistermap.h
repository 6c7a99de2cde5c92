#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

/// The calculator models the simulator can play. The image layout follows the
/// model; 742 exists as an Old-rules and a New-Rules device.
enum class SimModel { M741, M742Old, M742New, M743 };

/// Device type code of \a model as the program counts them (741, 742, 7421, 743).
int simTypeCode(SimModel model);
/// Bytes of the configuration image of \a model.
int simImageSize(SimModel model);
/// Accepts "741", "742old" (or "742"), "742new" (or "7421") and "743".
bool simModelFromText(const QString &text, SimModel *model);
QString simModelText(SimModel model);

/// What stands behind a register.
enum class SimBlockKind {
    Image,            ///< a stretch of the configuration image
    ModelWord,        ///< the 16-bit model word (little-endian)
    InterfaceVersion, ///< two bytes: major, then minor
    CalibrationCrc,   ///< eight bytes, the calibration checksum at offset 2
    FloatOrder,       ///< 16-bit float byte order code
    RecordOnly        ///< written, kept only in the write log
};

/// One register block of a model, as the device answers it.
struct SimBlock {
    quint16 reg = 0;
    SimBlockKind kind = SimBlockKind::Image;
    QString name;
    int offset = -1;       ///< image offset (Image blocks), else -1
    int length = 0;        ///< bytes the device holds for the block
    int readRegs = -1;     ///< registers a read asks for; -1: not readable
    bool zeroCountRead = false; ///< a read with a register count of 0 is answered in full
    int writeLength = -1;  ///< bytes a write stores; -1: not writable
    bool newRulesOnly = false; ///< only on a device that answers the model register

    bool readable() const { return readRegs >= 0; }
    bool writable() const { return writeLength >= 0; }
    /// Data bytes of a read answer: the block, padded with one zero byte to an even length.
    int answerLength() const { return (length + 1) & ~1; }
    /// Byte count a write must carry: the stored bytes padded to an even length.
    int writeByteCount() const { return (writeLength + 1) & ~1; }
};

/// The register map of the four models, written down independently of the
/// program's own tables so that a wrong entry on either side shows in tests.
namespace SimRegisterMap {
/// Every register block \a model has, in register-table order.
const QVector<SimBlock> &blocks(SimModel model);
/// The block of \a reg on \a model, or nullptr.
const SimBlock *find(SimModel model, quint16 reg);
} // namespace SimRegisterMap
