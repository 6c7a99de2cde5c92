/*
 * Builds, for each calculator model, the list of register blocks the simulator answers, from one
 * static table whose rows give every register's per-model image offset, record length, read
 * register count and write length. buildBlocks turns a row with a count above 1 into that many
 * consecutive registers and skips a model whose cell has length 0. SimRegisterMap::blocks builds
 * the four lists once and keeps them, and find searches the chosen list. The helpers map a
 * SimModel to its type code, image size and text through arrays indexed by the enum's value, so
 * every table column and array here must follow the order M741, M742Old, M742New, M743.
 */
#include "simregistermap.h"

#include <array>

namespace {

// Columns of each per-model table; adding a model to SimModel needs one more entry in every array
// indexed through modelIndex.
constexpr int kModels = 4;

int modelIndex(SimModel model)
{
    // Relies on SimModel's enumerators starting at 0 in declaration order: M741 gives 0, M743
    // gives 3.
    return static_cast<int>(model);
}

/// One model's cell of a table row. len 0: the model has no such register.
struct Cell {
    // Image offset of the block, or of the first record in a channel table; -1 for blocks that
    // live outside the image.
    int off;
    // Bytes of one record; a channel table's records follow each other at this stride.
    int len;
    int regs;  ///< registers a read asks for, -1 not readable
    int wlen;  ///< bytes a write stores, -1 not writable
};

// Length 0 is what makes buildBlocks skip the cell; the -1 counts keep it neither readable nor
// writable.
constexpr Cell kNone{-1, 0, -1, -1};

// Bits OR-ed into Row::flags: kNewRules becomes SimBlock::newRulesOnly, kZeroCount becomes
// zeroCountRead.
enum RowFlag { kPlain = 0, kNewRules = 1, kZeroCount = 2 };

struct Row {
    // First register of the row; the other count - 1 registers follow it.
    quint16 reg;
    int count; ///< consecutive registers (channel tables), records laid end to end
    const char *name;
    SimBlockKind kind;
    // RowFlag bits.
    int flags;
    std::array<Cell, kModels> cells; ///< 741, 742 Old rules, 742 New Rules, 743
};

using K = SimBlockKind;

// Offsets and lengths per model come from the image layouts; "regs" is the
// register count the program's read asks for, which differs from len / 2 for
// register 257 on a 743 and register 786 on a 742 New Rules: the device
// answers the whole block there, so the read stays aligned with the image.
const Row kRows[] = {
    {257, 1, "Calibr const", K::Image, kPlain,
     {{{0x004, 54, 27, -1}, {0x004, 54, 27, -1}, {0x004, 54, 27, -1}, {0x004, 58, 27, -1}}}},
    {258, 1, "Tcs const", K::Image, kPlain,
     {{{0x03A, 12, 6, 12}, {0x03A, 12, 6, 12}, {0x03A, 12, 6, 12}, {0x03E, 12, 6, 12}}}},
    {259, 1, "Date report", K::Image, kPlain,
     {{{0x046, 1, 1, 1}, {0x046, 1, 1, 1}, {0x046, 1, 1, 1}, {0x04A, 1, 1, 1}}}},
    {262, 1, "Description systems", K::Image, kZeroCount,
     {{{0x047, 56, 28, 56}, {0x047, 56, 28, 56}, {0x047, 56, 28, 56}, {0x04B, 56, 28, 56}}}},
    {1538, 1, "Text description systems", K::Image, kPlain,
     {{{0x07F, 80, 40, 80}, {0x07F, 160, 80, 160}, {0x07F, 80, 40, 80}, {0x083, 80, 40, 80}}}},
    {1540, 1, "Number of pattern", K::Image, kPlain,
     {{{0x0CF, 1, 1, 1}, {0x11F, 1, 1, 1}, {0x0CF, 1, 1, 1}, {0x0D3, 1, 1, 1}}}},
    {1541, 1, "Change time seasons", K::Image, kPlain,
     {{{0x0D0, 1, 1, 1}, {0x120, 1, 1, 1}, {0x0D0, 1, 1, 1}, {0x0D4, 1, 1, 1}}}},
    {512, 1, "Structure of use V", K::Image, kPlain,
     {{{0x0D1, 4, 2, 4}, {0x121, 4, 2, 4}, {0x0D1, 4, 2, 4}, {0x0D5, 4, 2, 4}}}},
    {513, 16, "Config of V", K::Image, kPlain,
     {{{0x0D5, 36, 18, 36}, {0x125, 36, 18, 36}, {0x0D5, 36, 18, 36}, {0x0D9, 52, 26, 52}}}},
    // The 741 block carries the five 41-byte records and a pad byte when read;
    // a write carries the 205 record bytes only (the link pads them to 206).
    {785, 1, "Structure of flowmeters describe", K::Image, kNewRules,
     {{{0x315, 206, 103, 205}, {0x365, 246, 123, 246}, {0x315, 246, 123, 246}, kNone}}},
    {768, 1, "Structure of use T", K::Image, kPlain,
     {{{0x3E3, 4, 2, 4}, {0x45B, 4, 2, 4}, {0x40B, 4, 2, 4}, {0x515, 4, 2, 4}}}},
    {769, 16, "Config of T", K::Image, kPlain,
     {{{0x3E7, 32, 16, 32}, {0x45F, 32, 16, 32}, {0x40F, 32, 16, 32}, {0x519, 40, 20, 40}}}},
    {786, 1, "Structure of termometers describe", K::Image, kNewRules,
     {{{0x5E7, 156, 78, 156}, {0x65F, 234, 117, 234}, {0x60F, 234, 120, 234}, kNone}}},
    {1024, 1, "Structure of use P", K::Image, kPlain,
     {{{0x683, 4, 2, 4}, {0x749, 4, 2, 4}, {0x6F9, 4, 2, 4}, {0x883, 4, 2, 4}}}},
    {1025, 16, "Config of P", K::Image, kPlain,
     {{{0x687, 40, 20, 40}, {0x74D, 40, 20, 40}, {0x6FD, 40, 20, 40}, {0x887, 40, 20, 40}}}},
    {535, 1, "Units of P", K::Image, kPlain,
     {{{0x907, 2, 1, 2}, kNone, {0x97D, 2, 1, 2}, {0xB07, 2, 1, 2}}}},
    {787, 1, "Structure of pressuremeters describe", K::Image, kNewRules,
     {{{0x909, 144, 72, 144}, {0x9CD, 216, 108, 216}, {0x97F, 216, 108, 216}, kNone}}},
    {544, 1, "Structure of use G", K::Image, kPlain,
     {{{0x999, 4, 2, 4}, {0xAA5, 4, 2, 4}, {0xA57, 4, 2, 4}, {0xBE1, 4, 2, 4}}}},
    {545, 16, "Config of G", K::Image, kPlain,
     {{{0x99D, 28, 14, 28}, {0xAA9, 28, 14, 28}, {0xA5B, 28, 14, 28}, {0xBE5, 28, 14, 28}}}},
    {1280, 1, "Structure of use Q", K::Image, kPlain,
     {{{0xB5D, 4, 2, 4}, {0xC69, 4, 2, 4}, {0xC1B, 4, 2, 4}, {0xDA5, 4, 2, 4}}}},
    {1281, 16, "Config of Q", K::Image, kPlain,
     {{{0xB61, 18, 9, 18}, {0xC6D, 18, 9, 18}, {0xC1F, 18, 9, 18}, {0xDA9, 18, 9, 18}}}},
    {536, 1, "Units of Q", K::Image, kPlain,
     {{{0xC81, 2, 1, 2}, kNone, {0xD3F, 2, 1, 2}, {0xEC9, 2, 1, 2}}}},
    {261, 1, "Point of switching tarifes in days", K::Image, kPlain,
     {{{0xC83, 36, 18, 36}, {0xD8D, 36, 18, 36}, {0xD41, 36, 18, 36}, {0xECB, 36, 18, 36}}}},
    {260, 1, "Array of changed days", K::Image, kPlain,
     {{{0xCA7, 90, 45, 90}, {0xDB1, 90, 45, 90}, {0xD65, 90, 45, 90}, {0xEEF, 90, 45, 90}}}},
    {529, 6, "Appendix parameters group", K::Image, kPlain,
     {{kNone, kNone, kNone, {0xF49, 66, 33, 66}}}},
    {788, 1, "Scheme code", K::Image, kPlain,
     {{{0xD01, 4, 2, 4}, kNone, {0xDBF, 4, 2, 4}, {0x10D5, 4, 2, -1}}}},
    {789, 1, "Patm", K::Image, kPlain,
     {{kNone, kNone, kNone, {0x10D9, 4, 2, 4}}}},
    {1542, 1, "Count systems configured from PC", K::Image, kPlain,
     {{{0xD16, 1, -1, 1}, {0xE10, 1, -1, 1}, {0xDD4, 1, -1, 1}, {0x10E2, 1, -1, 1}}}},
    {1537, 1, "Date of configuring", K::RecordOnly, kPlain,
     {{{-1, 4, -1, 4}, {-1, 4, -1, 4}, {-1, 4, -1, 4}, {-1, 4, -1, 4}}}},
    {98, 1, "Current date", K::RecordOnly, kPlain,
     {{{-1, 8, -1, 8}, {-1, 8, -1, 8}, {-1, 8, -1, 8}, {-1, 8, -1, 8}}}},
    {400, 1, "Hours description", K::RecordOnly, kNewRules,
     {{kNone, kNone, {-1, 60, -1, 60}, kNone}}},
    {1800, 1, "Model", K::ModelWord, kNewRules,
     {{{-1, 2, 1, -1}, {-1, 2, 1, -1}, {-1, 2, 1, -1}, {-1, 2, 1, -1}}}},
    {1801, 1, "Interface version", K::InterfaceVersion, kNewRules,
     {{{-1, 2, 1, -1}, {-1, 2, 1, -1}, {-1, 2, 1, -1}, {-1, 2, 1, -1}}}},
    {263, 1, "CRC calibr const", K::CalibrationCrc, kNewRules,
     {{{-1, 8, 4, 8}, {-1, 8, 4, 8}, {-1, 8, 4, 8}, {-1, 8, 4, 8}}}},
    {1544, 1, "float sequence", K::FloatOrder, kZeroCount,
     {{{-1, 2, 1, 2}, {-1, 2, 1, 2}, {-1, 2, 1, 2}, {-1, 2, 1, 2}}}},
};

// Expands the table for one model. Example, "Config of V" on a 741 (register 513, count 16, off
// 0x0D5, len 36): block 513 "Config of V 1" sits at 0x0D5, block 514 at 0x0F9, and block 528
// "Config of V 16" at 0x0D5 + 15 * 36 = 0x2F1. Blocks come out in table order, which is what
// blocks() promises.
QVector<SimBlock> buildBlocks(SimModel model)
{
    QVector<SimBlock> out;
    for (const Row &row : kRows) {
        const Cell &cell = row.cells[modelIndex(model)];
        // The model lacks this register, as the 742 Old rules does for "Units of P".
        if (cell.len == 0)
            continue;
        for (int n = 0; n < row.count; ++n) {
            SimBlock block;
            block.reg = quint16(row.reg + n);
            block.kind = row.kind;
            // Only tables get a 1-based number after the name; single registers keep the name as
            // it stands.
            block.name = row.count > 1 ? QStringLiteral("%1 %2").arg(QLatin1String(row.name)).arg(n + 1)
                                       : QString::fromLatin1(row.name);
            // Blocks outside the image keep -1 for every record instead of being shifted by the
            // stride.
            block.offset = cell.off < 0 ? -1 : cell.off + n * cell.len;
            // Each block is one record long, not the whole table.
            block.length = cell.len;
            block.readRegs = cell.regs;
            block.zeroCountRead = (row.flags & kZeroCount) != 0;
            block.writeLength = cell.wlen;
            block.newRulesOnly = (row.flags & kNewRules) != 0;
            out.append(block);
        }
    }
    return out;
}

} // namespace

int simTypeCode(SimModel model)
{
    // The 742 New Rules is counted as 7421, the others by their model number.
    static const int codes[kModels] = {741, 742, 7421, 743};
    return codes[modelIndex(model)];
}

int simImageSize(SimModel model)
{
    // Image sizes in enum order; simImageSize has no other source.
    static const int sizes[kModels] = {3351, 3601, 3541, 4323};
    return sizes[modelIndex(model)];
}

bool simModelFromText(const QString &text, SimModel *model)
{
    // Trimmed and lower-cased first, so " 742OLD " matches; a bare "742" means the Old rules
    // device.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("741"))
        *model = SimModel::M741;
    else if (t == QLatin1String("742old") || t == QLatin1String("742"))
        *model = SimModel::M742Old;
    else if (t == QLatin1String("742new") || t == QLatin1String("7421"))
        *model = SimModel::M742New;
    else if (t == QLatin1String("743"))
        *model = SimModel::M743;
    else
        return false;
    // On an unknown text false is returned before *model is touched, so the caller's value stays
    // as it was.
    return true;
}

QString simModelText(SimModel model)
{
    // Each text is the first spelling simModelFromText accepts, so text and model convert back and
    // forth.
    static const char *texts[kModels] = {"741", "742old", "742new", "743"};
    return QString::fromLatin1(texts[modelIndex(model)]);
}

namespace SimRegisterMap {

const QVector<SimBlock> &blocks(SimModel model)
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // initialization thread-safe; the returned references stay valid for the whole run.
    static const QVector<SimBlock> tables[kModels] = {
        buildBlocks(SimModel::M741), buildBlocks(SimModel::M742Old),
        buildBlocks(SimModel::M742New), buildBlocks(SimModel::M743)};
    return tables[modelIndex(model)];
}

const SimBlock *find(SimModel model, quint16 reg)
{
    // Linear search over the model's list; the pointer returned points into the static list and so
    // never dangles.
    for (const SimBlock &block : blocks(model)) {
        if (block.reg == reg)
            return &block;
    }
    return nullptr;
}

} // namespace SimRegisterMap
