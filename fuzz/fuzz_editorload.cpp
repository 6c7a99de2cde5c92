// The editors' loaders: the first byte picks the model, the second how the
// image came (bit 0: a load from the database, which recomputes the derived
// bytes; bit 1: a device read, which also derives the scheme's descriptors
// and the wizard flags), the rest is the image. The load plan of an image is
// what the editor then applies to its form, so it never names more rows,
// records or passports than the image holds.
#include "fuzzinput.h"

#include "images/derived.h"
#include "link/readderived.h"
#include "rules/loadrules.h"
#include "rules/rules743.h"

#include <type_traits>

namespace {

const QList<TFlowmeter> &catalogue()
{
    static const QList<TFlowmeter> list{
        TFlowmeter{QStringLiteral("FLOW-A"),
                   {TFlowmeterDU{15, {TNomFlow{{QStringLiteral("0.1")}, 0.03, 6.3, 3.15}}},
                    TFlowmeterDU{25, {TNomFlow{{QStringLiteral("1")}, 0.2, 20, 10}}}}}};
    return list;
}

const QStringList &steels()
{
    static const QStringList list{QStringLiteral("1-St20"), QStringLiteral("2-12X18H10T")};
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using fuzzinput::require;
    fuzzinput::TInput in(data, size);
    const int iModel = fuzzinput::modelOf(in.byte());
    const quint8 iHow = in.byte();
    fuzzinput::withRecord(iModel, in, [&](auto &rec) {
        auto &img = rec.image();
        if (iHow & 1)
            recalcCfgCounters(img);
        if (iHow & 2)
            deriveAfterRead(img);
        loadrules::TLoadPlan plan;
        if constexpr (std::is_same_v<std::decay_t<decltype(img)>, TImage743>)
            plan = rules743::loadPlan(rec, catalogue(), steels());
        else
            plan = loadrules::loadPlan(img, rec.sComment, iModel, catalogue());
        for (const auto &rows : plan.params)
            require(rows.size() <= kChannelsPerTable, "a table loads at most its 16 records");
        require(plan.flowmeters.size() == int(sizeof(img.flowmeters) / sizeof(img.flowmeters[0])) &&
                    plan.termometers.size() == int(sizeof(img.termometers) / sizeof(img.termometers[0])) &&
                    plan.pressuremeters.size() == int(sizeof(img.pressuremeters) / sizeof(img.pressuremeters[0])),
                "one passport row per passport record");
        require(plan.common.subsystems.size() <= int(sizeof(img.systNames) / sizeof(img.systNames[0])),
                "no more subsystems than names");
    });
    return 0;
}
