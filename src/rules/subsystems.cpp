/*
 * Turns the archived-parameter stream of a device record into subsystem groups and back. It reads
 * a group's parameters, finds which subsystems use a channel, counts room, codes parameter texts,
 * places groups, and renumbers codes when a subsystem or row is removed. `kModels` holds each
 * model's fixed bytes, limits and field offsets, and `systModel` hands them out.
 * `systImage`/`systImageOf` turn a global record into pointers. The removal helpers then edit that
 * record in place and set its changed flag. Composing works on copied group lists, and only
 * `packStream` or `renumberStream` write bytes back.
 */
#include "subsystems.h"

#include "images/globals.h"

#include <QTextCodec>

namespace subsyst {

namespace {

// The fixed bytes each model writes before a group's closing byte; the 742 New Rules row in
// `kModels` reuses the 741 list.
constexpr char kFixed741[] = {char(archFixedD1), char(archFixedD2), char(archFixedD3),
                              char(archFixedD4), char(archFixedD5), char(archFixedC0)};
constexpr char kFixed742Old[] = {char(archFixedC0)};
constexpr char kFixed743[] = {char(archFixedD1), char(archFixedD2), char(archFixedD3), char(archFixedD4),
                              char(archFixedD5), char(0xD6),        char(archFixedC0)};

// The length is given explicitly, so all N array bytes are kept, zero bytes included; there is no
// string terminator to drop.
template <int N> QByteArray bytes(const char (&a)[N])
{
    return QByteArray(a, N);
}

// Expands to the four offsets in the order `TSystModel` declares them: stream, changed flag,
// names, first count.
#define VELOR_SYST_OFFSETS(Image)                                                                            \
    int(offsetof(Image, systDescription)), int(offsetof(Image, bSystChanged)),                               \
        int(offsetof(Image, systNames)), int(offsetof(Image, iCountV))

// These pin the record layouts, so a moved field stops the build instead of shifting the offsets
// stored in `kModels`.
static_assert(offsetof(TImage741, systDescription) == 0x048 && offsetof(TImage741, iCountV) == 0xd11,
              "741 subsystem fields");
static_assert(offsetof(TImage742Old, systNames) == 0x07f && offsetof(TImage742Old, iCountV) == 0xe0b,
              "742 Old-rules subsystem fields");
static_assert(offsetof(TImage742New, bSystChanged) == 0x047 && offsetof(TImage742New, iCountV) == 0xdcf,
              "742 New-Rules subsystem fields");
static_assert(offsetof(TImage743, systDescription) == 0x04c && offsetof(TImage743, systNames) == 0x083 &&
                  offsetof(TImage743, iCountV) == 0x10dd,
              "743 subsystem fields");

static_assert(imageDevType<TImage741>() == typeDev741 && imageDevType<TImage742Old>() == typeDev742Old &&
                  imageDevType<TImage742New>() == typeDev742New && imageDevType<TImage743>() == typeDev743,
              "each image names its model");

// Only the 742 Old rules allows 16 subsystems and 16 names; every other model allows 8 of each.
const TSystModel kModels[] = {
    {typeDev741, bytes(kFixed741), 8, 8, VELOR_SYST_OFFSETS(TImage741)},
    {typeDev742Old, bytes(kFixed742Old), 16, 16, VELOR_SYST_OFFSETS(TImage742Old)},
    {typeDev742New, bytes(kFixed741), 8, 8, VELOR_SYST_OFFSETS(TImage742New)},
    {typeDev743, bytes(kFixed743), 8, 8, VELOR_SYST_OFFSETS(TImage743)},
};
#undef VELOR_SYST_OFFSETS

int highNibble(quint8 b)
{
    return b >> 4;
}

bool isParamCode(quint8 b)
{
    return highNibble(b) >= 1 && highNibble(b) <= 9;
}

bool isTariffCode(quint8 b)
{
    return highNibble(b) >= 6 && highNibble(b) <= 9;
}

/// Bytes that belong to every group alike and never name a parameter.
bool isFrameByte(quint8 b)
{
    return highNibble(b) == 0xB || highNibble(b) == 0xC || highNibble(b) == 0xD;
}

/// Row letter of a parameter table: 'f', 't', 'p', 'g', 'q'; 0 for any other.
char tableLetter(QTypeTable table)
{
    switch (table) {
    case typeTableVol:
        return 'f';
    case typeTableTemp:
        return 't';
    case typeTablePress:
        return 'p';
    case typeTableMass:
        return 'g';
    case typeTableEnergy:
        return 'q';
    default:
        return 0;
    }
}

/// The table of a row letter; -1 for any other character.
QTypeTable tableOfLetter(QChar c)
{
    // The five tables all have a non-zero letter, so a zero character never matches and gets -1
    // like any other unknown letter.
    for (QTypeTable t : {typeTableVol, typeTableTemp, typeTablePress, typeTableMass, typeTableEnergy})
        if (c == QLatin1Char(tableLetter(t)))
            return t;
    return QTypeTable(-1);
}

/// The parameter codes of an unclosed run, closed as a group of the model.
QByteArray closeUnclosed(const QByteArray &run, const TSystModel &model)
{
    // Only parameter codes survive, so stray fixed bytes of a half-written group are dropped
    // before the whole empty group is appended.
    QByteArray codes;
    for (char c : run)
        if (isParamCode(quint8(c)))
            codes.append(c);
    return closeGroup(codes, model);
}

} // namespace

TChannel codeChannel(quint8 iCode)
{
    // Example: 0x63 gives volume row 3 through case 6, and 0x35 gives temperature row 5.
    const int iRow = iCode & 0x0F;
    switch (highNibble(iCode)) {
    case 1:
    case 6:
    case 7:
    case 8:
    case 9:
        return {typeTableVol, iRow};
    case 2:
        return {typeTableMass, iRow};
    case 3:
        return {typeTableTemp, iRow};
    case 4:
        return {typeTablePress, iRow};
    case 5:
        return {typeTableEnergy, iRow};
    default:
        return {QTypeTable(-1), 0};
    }
}

quint8 channelCode(const TChannel &channel)
{
    switch (channel.table) {
    case typeTableVol:
        // The row is masked to the low nibble, so a row above 15 wraps rather than spilling into
        // the kind nibble.
        return quint8(archVol + (channel.iRow & 0x0F));
    case typeTableMass:
        return quint8(archMass + (channel.iRow & 0x0F));
    case typeTableTemp:
        return quint8(archTemp + (channel.iRow & 0x0F));
    case typeTablePress:
        return quint8(archPress + (channel.iRow & 0x0F));
    case typeTableEnergy:
        return quint8(archEnergy + (channel.iRow & 0x0F));
    default:
        return 0;
    }
}

const TSystModel *systModel(int iDevType)
{
    // The device type is first mapped to its record type. The pointer returned refers to the
    // static table, so it stays valid for the program's life.
    const int type = recordTypeOf(iDevType);
    for (const TSystModel &m : kModels)
        if (m.iDevType == type)
            return &m;
    return nullptr;
}

QList<QByteArray> splitSystems(const quint8 *pStream)
{
    QList<QByteArray> groups;
    QByteArray cur;
    // At most `kStreamLen` bytes are read, so a field with no end mark still stops at its last
    // byte.
    for (int i = 0; i < kStreamLen; ++i) {
        const quint8 b = pStream[i];
        if (b == archEnd)
            break;
        cur.append(char(b));
        if (b == archEndSyst) {
            groups << cur;
            cur.clear();
        }
    }
    if (!cur.isEmpty())
        groups << cur;
    return groups;
}

bool isClosed(const QByteArray &group)
{
    return !group.isEmpty() && quint8(group.back()) == archEndSyst;
}

int groupBytes(const QList<QByteArray> &groups)
{
    int n = 0;
    for (const QByteArray &g : groups)
        n += g.size();
    return n;
}

QList<TStoredParam> groupParams(const QByteArray &group)
{
    QList<TStoredParam> params;
    for (int i = 0; i < group.size(); ++i) {
        const quint8 b = quint8(group[i]);
        if (!isParamCode(b))
            continue;
        int n = 1;
        // A tariff run continues only while the next byte is also a tariff code on the same low
        // nibble. Example: {0x62, 0x72, 0x82, 0x30, 0xB0} gives {0x62, 3} and then {0x30, 1},
        // while 0x12 after 0x62 would start a new parameter.
        if (isTariffCode(b)) {
            while (i + n < group.size() && isTariffCode(quint8(group[i + n])) &&
                   (quint8(group[i + n]) & 0x0F) == (b & 0x0F))
                ++n;
        }
        params << TStoredParam{b, n};
        // Skips the tariff codes just counted, so they are not read again as parameters of their
        // own.
        i += n - 1;
    }
    return params;
}

QList<int> subsystemsUsing(const quint8 *pStream, const TChannel &channel)
{
    QList<int> list;
    const QList<QByteArray> groups = splitSystems(pStream);
    for (int i = 0; i < groups.size(); ++i) {
        for (char c : groups[i]) {
            const TChannel named = codeChannel(quint8(c));
            if (named.table == channel.table && named.iRow == channel.iRow) {
                list << i;
                // Stops at the first match, so a group naming the channel several times is listed
                // once.
                break;
            }
        }
    }
    return list;
}

int freeRoom(const QList<QByteArray> &groups, int iNumSyst, const TSystModel &model)
{
    // An empty group is placed on a copy, replacing the target's own codes or padding up to it.
    // Its overhead is then counted once, and the extra 1 keeps the end mark's byte. Example with
    // six fixed bytes and groups of 10 and 12 bytes, iNumSyst 1: placed sizes 10 + 7 = 17, so 55 −
    // 17 − 1 = 37.
    QList<QByteArray> placed = groups;
    if (!placeGroup(&placed, iNumSyst, model.emptyGroup(), model))
        return 0;
    return qMax(0, kStreamLen - groupBytes(placed) - 1);
}

TParamRef parseParam(const QString &sText)
{
    const QString s = sText.trimmed();
    TParamRef ref;
    if (s.size() < 2 || tableOfLetter(s.at(0)) < 0)
        return ref;
    bool bOk = false;
    const QStringRef digits = s.midRef(1);
    // Every character after the letter must be a digit. This rejects a sign, a blank or any other
    // character that toInt might otherwise accept.
    for (QChar c : digits)
        if (!c.isDigit())
            return ref;
    const int n = digits.toInt(&bOk);
    if (bOk && n >= 1 && n <= kChannelsPerTable) {
        ref.cKind = s.at(0);
        ref.iChannel = n;
    }
    return ref;
}

TCodeStatus paramCodes(const QString &sParam, bool bElectInput, const QList<quint8> &electChannels,
                       QByteArray *pCodes)
{
    const TParamRef ref = parseParam(sParam);
    if (!ref.isValid())
        return TCodeStatus::NotAParameter;
    // The 1-based channel becomes the 0-based row that goes into the low nibble.
    const quint8 n = quint8(ref.iChannel - 1);
    if (ref.cKind == 'f' && bElectInput) {
        if (electChannels.isEmpty())
            return TCodeStatus::NoTariffs;
        // One code per tariff entry, appended in the list's order; `pCodes` is never cleared, so
        // callers collect several parameters into one buffer.
        for (quint8 c : electChannels)
            pCodes->append(char(quint8(archElectTariff + c + n)));
        return TCodeStatus::Ok;
    }
    pCodes->append(char(channelCode({tableOfLetter(ref.cKind), n})));
    return TCodeStatus::Ok;
}

QString paramNameByCode(quint8 iCode)
{
    const char cLetter = tableLetter(codeChannel(iCode).table);
    // Example: 0x72 gives "f3" (high nibble 7 is a volume, low nibble 2 plus one). A byte naming
    // no table gives only the number, such as "1" for 0xB0.
    return (cLetter ? QString(QLatin1Char(cLetter)) : QString()) + QString::number((iCode & 0x0F) + 1);
}

QByteArray closeGroup(const QByteArray &codes, const TSystModel &model)
{
    return codes + model.emptyGroup();
}

bool placeGroup(QList<QByteArray> *pGroups, int iNumSyst, const QByteArray &group, const TSystModel &model)
{
    if (iNumSyst < 0 || iNumSyst >= model.iMaxSubsystems)
        return false;
    // Edits a copy and assigns it back only after the range check has passed, so a refused call
    // leaves the caller's list untouched.
    QList<QByteArray> groups = *pGroups;
    if (iNumSyst < groups.size()) {
        groups[iNumSyst] = group;
    } else {
        // Closes an unclosed last group first; otherwise the padding or new group would run on
        // into its bytes.
        if (!groups.isEmpty() && !isClosed(groups.last()))
            groups.last() = closeUnclosed(groups.last(), model);
        // Example: with 2 stored groups and iNumSyst 4, empty groups go to places 2 and 3 and the
        // new group lands at 4.
        while (groups.size() < iNumSyst)
            groups << model.emptyGroup();
        groups << group;
    }
    *pGroups = groups;
    return true;
}

TRepeat findRepeated(const QList<QByteArray> &groups)
{
    // The result is the first group in order, then that group's first byte in order, then the
    // earliest later group holding it. A byte repeated inside one group is never reported.
    for (int i = 0; i < groups.size(); ++i) {
        for (char c : groups[i]) {
            if (isFrameByte(quint8(c)))
                continue;
            for (int k = i + 1; k < groups.size(); ++k)
                if (groups[k].contains(c))
                    return TRepeat{quint8(c), i, k};
        }
    }
    return TRepeat{};
}

bool packStream(const QList<QByteArray> &groups, quint8 *pStream)
{
    const int n = groupBytes(groups);
    // Refusing more than 54 bytes guarantees that the end mark written after the groups stays
    // inside the field.
    if (n > kMaxGroupBytes)
        return false;
    int at = 0;
    for (const QByteArray &g : groups) {
        std::memcpy(pStream + at, g.constData(), size_t(g.size()));
        at += g.size();
    }
    pStream[at] = archEnd;
    return true;
}

bool renumberStream(quint8 *pStream, const TRemoval &removal)
{
    QList<QByteArray> groups = splitSystems(pStream);
    bool bChanged = false;
    if (removal.kind == TRemoval::Subsystem) {
        // A subsystem index without a stored group changes nothing and reports false.
        if (removal.iSubsystem < 0 || removal.iSubsystem >= groups.size())
            return false;
        groups.removeAt(removal.iSubsystem);
        bChanged = true;
    } else {
        if (tableLetter(removal.table) == 0 || removal.iRow < 0)
            return false;
        for (QByteArray &g : groups) {
            QByteArray out;
            for (char c : g) {
                const quint8 b = quint8(c);
                const TChannel named = codeChannel(b);
                const bool bSameTable = named.table == removal.table;
                if (bSameTable && named.iRow == removal.iRow)
                    continue;
                // The row sits in the low nibble of plain and tariff codes alike.
                out.append(char(bSameTable && named.iRow > removal.iRow ? b - 1 : b));
            }
            bChanged = bChanged || out != g;
            g = out;
        }
        if (!bChanged)
            return false;
    }
    // Nothing grew, so the groups fit where they stood; the end mark follows
    // them whenever the field has room for it (a field without an end mark,
    // which readers end at byte 55, keeps having none when nothing shrank).
    int at = 0;
    // Every group is at most as long as before, so copying from byte 0 never passes the old end of
    // the stream.
    for (const QByteArray &g : groups) {
        std::memcpy(pStream + at, g.constData(), size_t(g.size()));
        at += g.size();
    }
    if (at < kStreamLen)
        pStream[at] = archEnd;
    return true;
}

void shiftNames(char *pNames, int iNames, int iSubsystem)
{
    if (iSubsystem < 0 || iSubsystem >= iNames)
        return;
    char *pAt = pNames + iSubsystem * kSystNameLen;
    // The source and destination overlap, so memmove is needed here, not memcpy. Example: with 8
    // names and iSubsystem 2, entries 3–7 move to 2–6 and entry 7 is zeroed.
    std::memmove(pAt, pAt + kSystNameLen, size_t((iNames - iSubsystem - 1) * kSystNameLen));
    std::memset(pNames + (iNames - 1) * kSystNameLen, 0, kSystNameLen);
}

TSystImage systImageOf(int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        // The pointers refer into the global record itself, so writing through them changes that
        // record.
        return systImage(g_cfg741.image(), typeDev741);
    case typeDev742Old:
        return systImage(g_cfg742Old.image(), typeDev742Old);
    case typeDev742New:
        return systImage(g_cfg742New.image(), typeDev742New);
    case typeDev743:
        return systImage(g_cfg743.image(), typeDev743);
    default:
        return TSystImage{};
    }
}

QString systName(const TSystImage &img, int i)
{
    if (!img.isValid() || i < 0 || i >= img.pModel->iNames)
        return QString();
    return cfgTextToString(img.pNames + i * kSystNameLen, kSystNameLen);
}

void writeSystName(const TSystImage &img, int i, const QString &sName)
{
    if (!img.isValid() || i < 0 || i >= img.pModel->iNames)
        return;
    QTextCodec *codec = deviceCodec();
    const QByteArray encoded = codec ? codec->fromUnicode(sName) : sName.toLatin1();
    char *pAt = img.pNames + i * kSystNameLen;
    // Zeroing first pads a short name. A name of 10 or more encoded bytes fills the field with no
    // zero byte after it.
    std::memset(pAt, 0, kSystNameLen);
    std::memcpy(pAt, encoded.constData(), size_t(qMin(int(encoded.size()), kSystNameLen)));
}

bool volumeIsElectInput(const TSystImage &img, int iRow)
{
    if (!img.isValid() || iRow < 0 || iRow >= kChannelsPerTable)
        return false;
    // Record `iRow`'s type byte lies `iRow` strides after record 0's.
    return img.pVolTypes[iRow * img.iVolStride] == flowElectIn;
}

void storeCounts(const TSystImage &img, const std::array<int, 5> &counts)
{
    if (!img.isValid())
        return;
    for (int k = 0; k < 5; ++k)
        img.pCounts[k] = quint8(qBound(0, counts[size_t(k)], kChannelsPerTable));
}

void removeSubsystem(const TSystImage &img, int iSubsystem)
{
    if (!img.isValid() || iSubsystem < 0)
        return;
    // The names shift and the flag is set even when the subsystem had no group and the stream
    // stayed the same.
    renumberStream(img.pStream, TRemoval::subsystem(iSubsystem));
    shiftNames(img.pNames, img.pModel->iNames, iSubsystem);
    *img.pChanged = 1;
}

void removeChannel(const TSystImage &img, QTypeTable table, int iRow)
{
    // The flag is set only when the renumbering actually changed a byte.
    if (img.isValid() && renumberStream(img.pStream, TRemoval::channel(table, iRow)))
        *img.pChanged = 1;
}

TParamList paramList(const std::array<QStringList, 5> &names, const std::array<QString, 5> &headers)
{
    TParamList list;
    // Positions run on without gaps across all five tables, each header before its rows. Example:
    // row counts {2, 1, 0, 0, 0} give headers at 0, 3, 5, 6, 7, "f1" at 1, "f2" at 2 and the first
    // temperature row at 4.
    int m = 0;
    for (size_t k = 0; k < 5; ++k) {
        list.mapParams.insert(m, headers[k]);
        list.listKindPos << uchar(m);
        ++m;
        for (int j = 0; j < names[k].size(); ++j) {
            list.mapParams.insert(m, QLatin1Char(tableLetter(QTypeTable(k))) + QString::number(j + 1));
            const QString &s = names[k][j];
            const int nul = s.indexOf(QChar(0));
            // Only row positions get a description; header positions stay absent from `mapDescr`.
            list.mapDescr.insert(m, nul < 0 ? s : s.left(nul));
            ++m;
        }
    }
    return list;
}

} // namespace subsyst
