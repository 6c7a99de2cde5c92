// The Old-to-New conversion of a 742: the input is the Old-rules image. A
// refused conversion leaves the New-Rules record as it was; an accepted one
// gives a stream that fits its field and closes with its end mark, and the
// converted configuration then opens in the New-Rules editor.
#include "fuzzinput.h"

#include "images/conversion.h"
#include "images/derived.h"
#include "rules/loadrules.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using fuzzinput::require;
    fuzzinput::TInput in(data, size);
    TCfg742Old src;
    in.image(src.image());
    src.sComment = QStringLiteral("comment");

    QByteArray stream;
    const TConvertResult rebuilt = rebuildSystDescription(
        QByteArray(reinterpret_cast<const char *>(src.systDescription), kSystDescriptionLen), &stream);
    require(rebuilt.iStreamLen == stream.size() && !stream.isEmpty() && quint8(stream.back()) == 0xFF,
            "a rebuilt stream ends with its end mark");

    TCfg742New dst;
    std::memset(dst.imageData(), 0x5A, size_t(dst.imageSize()));
    const TCfg742New before = dst;
    const TConvertResult r = convertCfg742OldToNew(src, dst);
    if (!r.ok()) {
        require(!r.sMessage.isEmpty(), "a refusal says why");
        require(std::memcmp(dst.imageData(), before.imageData(), size_t(dst.imageSize())) == 0 &&
                    dst.sComment == before.sComment,
                "a refused conversion leaves the record alone");
        return 0;
    }
    require(r.iStreamLen <= kSystDescriptionLen && r.iStreamLen == rebuilt.iStreamLen,
            "the converted stream fits its field");
    require(std::memcmp(dst.systDescription, stream.constData(), size_t(r.iStreamLen)) == 0,
            "the converted stream is the rebuilt one");
    require(dst.iTypeDev == typeDev742New && dst.sComment == src.sComment, "the record is a New-Rules one");

    recalcCfgCounters(dst.image());
    loadrules::loadPlan(dst.image(), dst.sComment, typeDev742New, QList<TFlowmeter>());
    return 0;
}
