// The table wizard reopening a stored configuration (models 741 and 742 New
// Rules): the first byte picks the model, the rest is the image. The walk
// below follows the wizard's: the options and input counts from the image,
// the plan of its scheme code, and every row rebuilt from the image in the
// order the wizard adds them, with the scheme pictures of the editor and of
// the wizard.
#include "fuzzinput.h"

#include "rules/scheme.h"
#include "rules/tableimage.h"
#include "rules/wizardscheme.h"

namespace {

const QList<TFlowmeter> &catalogue()
{
    static const QList<TFlowmeter> list{
        TFlowmeter{QStringLiteral("FLOW-A"), {TFlowmeterDU{15, {TNomFlow{{QStringLiteral("0.1")}, 0.03, 6.3, 3.15}}}}}};
    return list;
}

template <typename Record> void reopen(Record &rec, int iModel)
{
    using namespace tablegen;
    using fuzzinput::require;
    QTableImageOf<Record> image(rec);
    quint8 iFlow = 0, iTerm = 0, iPress = 0;
    image.inputCounts(iFlow, iTerm, iPress);
    const TGenPlan plan = reopenPlan(image.numScheme(), image.storedFlags(), image.passports());
    scheme::schemeLayout(scheme::schemeSource(rec.image()), iModel);
    if (!plan.isOk())
        return;
    image.common();

    QStringList names;
    for (int k = 0; k < plan.captions.size(); ++k)
        names << image.systName(k).simplified();
    scheme::TWizardTables tables;
    int iVolRows = 0, iVolTable = 0, iTempMeasured = 0, iPressMeasured = 0, iTempNumbers = 0, iPressNumbers = 0;
    for (const TOp &op : plan.ops) {
        require(op.iCaption < plan.captions.size(), "an operation belongs to a subsystem of the plan");
        switch (op.kind) {
        case opVolume:
            ++iVolRows;
            image.volumeRow(iVolTable++, iVolRows - 1, catalogue());
            break;
        case opVolumeMin:
        case opVolumeMax:
            ++iVolTable;
            break;
        case opTemp: {
            const int r = tables.tempHeaders.size();
            const tablerows::TTempRow row = image.tempRow(r, iTempMeasured);
            if (!row.bNoSensor)
                ++iTempMeasured;
            tables.tempHeaders << QStringLiteral("T%1").arg(++iTempNumbers);
            break;
        }
        case opTempCs:
            tables.listTUsed << uchar(tables.tempHeaders.size());
            tables.tempHeaders << QStringLiteral("Tcs");
            break;
        case opTempDiff:
            image.tempDiffLimits(tables.tempHeaders.size());
            tables.listTUsed << uchar(tables.tempHeaders.size());
            tables.tempHeaders << QStringLiteral("Td");
            break;
        case opPress:
        case opPressCs: {
            const int r = tables.pressHeaders.size();
            if (op.kind == opPressCs) {
                tables.listPUsed << uchar(r);
                tables.pressHeaders << QStringLiteral("Pcs");
                break;
            }
            const tablerows::TPressRow row = image.pressRow(r, iPressMeasured);
            if (!row.bConst && !row.bColdSource)
                ++iPressMeasured;
            tables.pressHeaders << QStringLiteral("P%1").arg(++iPressNumbers);
            break;
        }
        default:
            break; // the mass and energy records stay as the image holds them
        }
    }
    require(iVolTable <= kChannelsPerTable && tables.tempHeaders.size() <= kChannelsPerTable &&
                tables.pressHeaders.size() <= kChannelsPerTable,
            "a reopened table has at most 16 rows");
    QStringList systNames;
    for (int k = 0; k < scheme::kDigits; ++k)
        systNames << image.systName(k);
    scheme::wizardSchemeFromImage(image.numScheme(), systNames, tables, iModel);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzinput::TInput in(data, size);
    if (in.byte() % 2 == 0) {
        TCfg741 rec;
        in.image(rec.image());
        reopen(rec, typeDev741);
    } else {
        TCfg742New rec;
        in.image(rec.image());
        reopen(rec, typeDev742New);
    }
    return 0;
}
