/*
 * Converts a model 742 Old-rules image into a New-Rules one. rebuildSystDescription turns the old
 * archived-parameter stream into New-Rules groups and reports the subsystem count and rebuilt
 * length. convert742OldTo742New runs it first and writes `dst` only when it succeeded, then copies
 * the fields both layouts share. convertCfg742OldToNew does the same on whole records and also
 * carries the comment.
 */
#include "conversion.h"

#include "images/codetables.h"

#include <QObject>
#include <cstddef>
#include <cstring>

namespace {

// Most subsystems the rebuilt stream may close before the conversion is refused.
constexpr int kNewRulesSubsystems = 8;

/// Closing bytes of every group in a New-Rules stream, 0xB0 included.
constexpr quint8 kGroupTail[] = {archFixedD1, archFixedD2, archFixedD3, archFixedD4,
                                 archFixedD5, archFixedC0, archEndSyst};

/// Copies a field of the same size from one layout into the other.
template <typename Dst, typename Src>
void copyField(Dst &dst, const Src &src)
{
    // memcpy copies raw bytes, so the two fields need only equal size, not the same declared type;
    // the assertion turns a layout mismatch into a compile error instead of a short or overrunning
    // copy.
    static_assert(sizeof(Dst) == sizeof(Src), "fields copied between the layouts must match in size");
    memcpy(&dst, &src, sizeof(Dst));
}

/// The calibration copy, `iCalibReserved` up to `iCrcCfg`, sits alike in both layouts.
constexpr size_t kCalibCopyLen = offsetof(TImage742Old, iCrcCfg) - offsetof(TImage742Old, iCalibReserved);
// Both assertions guard the offsetof arithmetic: if either layout moves a field between
// iCalibReserved and iCrcCfg, the single memcpy below would no longer match.
static_assert(kCalibCopyLen == 52, "calibration copy is 52 bytes");
static_assert(offsetof(TImage742New, iCrcCfg) - offsetof(TImage742New, iCalibReserved) == kCalibCopyLen,
              "calibration copy has the same size in both layouts");

} // namespace

// Each group grows by the seven tail bytes. For example, old bytes 10 31 B0 20 B0 FF give 10 31 D1
// D2 D3 D4 D5 C0 B0 20 D1 D2 D3 D4 D5 C0 B0 FF, which is 18 bytes and two subsystems.
TConvertResult rebuildSystDescription(const QByteArray &oldStream, QByteArray *pNewStream)
{
    TConvertResult result;
    QByteArray out;
    QByteArray group;
    // A shorter input is read only as far as it goes.
    const int n = qMin(oldStream.size(), kSystDescriptionLen);
    for (int i = 0; i < n; ++i) {
        const quint8 b = quint8(oldStream.at(i));
        if (b == archEnd)
            break;
        // An empty group still gets the full tail and counts as a subsystem.
        if (b == archEndSyst) {
            out += group;
            out.append(reinterpret_cast<const char *>(kGroupTail), int(sizeof(kGroupTail)));
            group.clear();
            ++result.iSubsystems;
        } else if (b >= 0x10 && b <= 0x9F) {
            group.append(char(b));
        }
    }
    out.append(char(archEnd));
    result.iStreamLen = out.size();

    // The subsystem count is checked first, so when both limits are exceeded the message names the
    // subsystems.
    if (result.iSubsystems > kNewRulesSubsystems) {
        result.status = TConvertStatus::TooManySubsystems;
        result.sMessage = QObject::tr("The configuration has %1 measuring subsystems, a configuration "
                                      "under New Rules holds at most %2.\nConversion aborted")
                              .arg(result.iSubsystems)
                              .arg(kNewRulesSubsystems);
    } else if (result.iStreamLen > kSystDescriptionLen) {
        result.status = TConvertStatus::StreamTooLong;
        result.sMessage = QObject::tr("The archived parameters of the measuring subsystems need %1 bytes "
                                      "under New Rules, only %2 are available.\nConversion aborted")
                              .arg(result.iStreamLen)
                              .arg(kSystDescriptionLen);
    }
    // The rebuilt bytes are handed out even on failure, letting a caller see the oversize stream.
    if (pNewStream)
        *pNewStream = out;
    return result;
}

TConvertResult convert742OldTo742New(const TImage742Old &src, TImage742New &dst)
{
    QByteArray stream;
    // The whole fixed-size field is passed in; the rebuild itself stops at the first 0xFF.
    const TConvertResult result = rebuildSystDescription(
        QByteArray(reinterpret_cast<const char *>(src.systDescription), kSystDescriptionLen), &stream);
    // Returning here before any write is what keeps `dst` untouched on refusal.
    if (!result.ok())
        return result;

    // The type word is set explicitly because it is not part of the copied calibration block.
    dst.iTypeDev = typeDev742New;
    // One block copy covers the calibration bytes; the static assertions above guarantee both
    // offsets span the same 52 bytes.
    memcpy(&dst.iCalibReserved, &src.iCalibReserved, kCalibCopyLen);
    dst.iCrcCfg = src.iCrcCfg;
    dst.iColdPeriodDay = src.iColdPeriodDay;
    dst.iColdPeriodMonth = src.iColdPeriodMonth;
    dst.iHeatPeriodDay = src.iHeatPeriodDay;
    dst.iHeatPeriodMonth = src.iHeatPeriodMonth;
    dst.fTColdColdPeriod = src.fTColdColdPeriod;
    dst.fTColdHeatPeriod = src.fTColdHeatPeriod;
    dst.iReportDay = src.iReportDay;
    dst.bSystChanged = src.bSystChanged;
    // Checked above to fit; bytes after the end mark stay as they were.
    memcpy(dst.systDescription, stream.constData(), size_t(stream.size()));
    // The New-Rules image names eight subsystems; names 9..16 are dropped.
    memcpy(dst.systNames, src.systNames, sizeof(dst.systNames));
    dst.iNumPattern = src.iNumPattern;
    dst.bTimeSeasonsDisabled = src.bTimeSeasonsDisabled;
    dst.iStructUseV = src.iStructUseV;
    // Channel and passport tables go through copyField, so a size change in either layout fails to
    // compile.
    copyField(dst.volParams, src.volParams);
    copyField(dst.flowmeters, src.flowmeters);
    dst.iStructUseT = src.iStructUseT;
    copyField(dst.tempParams, src.tempParams);
    copyField(dst.termometers, src.termometers);
    dst.iStructUseP = src.iStructUseP;
    copyField(dst.pressParams, src.pressParams);
    copyField(dst.pressuremeters, src.pressuremeters);
    dst.iStructUseG = src.iStructUseG;
    copyField(dst.massParams, src.massParams);
    dst.iStructUseQ = src.iStructUseQ;
    copyField(dst.energyParams, src.energyParams);
    copyField(dst.timeTariffs, src.timeTariffs);
    copyField(dst.changedDays, src.changedDays);
    // The counts travel as they are; iCountSyst is not recomputed from the new stream.
    dst.iCountV = src.iCountV;
    dst.iCountT = src.iCountT;
    dst.iCountP = src.iCountP;
    dst.iCountG = src.iCountG;
    dst.iCountQ = src.iCountQ;
    dst.iCountSyst = src.iCountSyst;
    return result;
}

TConvertResult convertCfg742OldToNew(const TCfg742Old &src, TCfg742New &dst)
{
    const TConvertResult result = convert742OldTo742New(src.image(), dst.image());
    // On failure the destination record's comment is left as it was, like its image.
    if (result.ok())
        dst.sComment = src.sComment;
    return result;
}
