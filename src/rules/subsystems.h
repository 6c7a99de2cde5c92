#pragma once
/// \file subsystems.h
/// The archived-parameter stream `systDescription` as groups of measuring
/// subsystems: splitting, room left, the codes of one parameter, placing a
/// group, the repeated-parameter test, writing the stream back, and the
/// renumbering that keeps the codes on their channels when a subsystem or a
/// parameter row goes.
///
/// A stream is a run of groups, one per subsystem in subsystem order, each
/// closed by 0xB0, then the end mark 0xFF. The measuring-system dialogs end
/// every group they write with the model's fixed bytes before its 0xB0
/// (`TSystModel::fixedBytes`). Nothing here reads or writes past the 55
/// bytes of the field, and nothing writes a stream whose end mark would not
/// fit inside it.
///
/// Pure functions over byte arrays, plus small templates that find the fields
/// in any model's image. No widgets, no message boxes: the dialogs in
/// src/dialogs turn the outcomes into messages.

#include "images/cfgimages.h"
#include "images/codetables.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace subsyst {

/// Bytes of `systDescription`.
constexpr int kStreamLen = kSystDescriptionLen;
/// Bytes all groups may take together: the end mark needs the last one.
constexpr int kMaxGroupBytes = kStreamLen - 1;

/// What tells the models apart for the subsystem stream.
struct TSystModel {
    int iDevType;          ///< record type: 741, 742, 7421 or 743
    QByteArray fixedBytes; ///< written before the 0xB0 of every group
    int iMaxSubsystems;    ///< subsystem rows the editor allows
    int iNames;            ///< entries of `systNames`
    // Image offsets of the fields the dialogs use (checked against the structs).
    int iStreamOffset;
    int iChangedOffset;
    int iNamesOffset;
    int iCountsOffset; ///< `iCountV`; `iCountT` … `iCountQ` follow

    /// Bytes of a group besides its parameter codes: the fixed bytes and 0xB0.
    int groupOverhead() const { return fixedBytes.size() + 1; }
    /// Bytes the room count keeps back: the group overhead and the end mark.
    int reservedBytes() const { return groupOverhead() + 1; }
    /// A group without parameters: the fixed bytes and 0xB0.
    QByteArray emptyGroup() const { return fixedBytes + char(archEndSyst); }
};

/// The facts of the model that serves device type `iDevType` (7422/7423
/// serve as 7421); nullptr for an unknown type.
const TSystModel *systModel(int iDevType);

// ---- codes and the channels they name ----------------------------------------------

/// A parameter row (channel) of one of the five tables.
struct TChannel {
    QTypeTable table;
    int iRow; ///< 0-based
};

/// The channel a stream byte names: high nibble 1 and 6-9 (the tariff codes
/// of an electric input) a volume row, 2 a mass, 3 a temperature, 4 a
/// pressure, 5 an energy row, the low nibble the row. Any other byte (the
/// fixed bytes, 0xB0, 0xFF, 0x0_, 0xA_, 0xE_) names none: table -1.
TChannel codeChannel(quint8 iCode);
/// The plain code of a channel, (kind << 4) + row: 0x10 + row for a volume,
/// 0x20 a mass, 0x30 a temperature, 0x40 a pressure, 0x50 an energy row;
/// 0 for a table that is none of the five.
quint8 channelCode(const TChannel &channel);

// ---- reading the stream ------------------------------------------------------------

/// The groups of a stream, in subsystem order. Bytes are taken from the
/// first, at most 55, up to the end mark; every 0xB0 closes a group (and
/// stays its last byte). A run of bytes before the end mark that no 0xB0
/// closed comes last, unclosed. The end mark itself is in no group, so an
/// empty stream (0xFF at byte 0) has no groups.
QList<QByteArray> splitSystems(const quint8 *pStream);
/// Is `group` closed by 0xB0?
bool isClosed(const QByteArray &group);
/// Bytes of all groups together.
int groupBytes(const QList<QByteArray> &groups);

/// One row of a subsystem as stored: a parameter code and, for an electric
/// input, the tariff codes of its channel that follow it.
struct TStoredParam {
    quint8 iCode;     ///< the first code of the parameter
    int iTariffCodes; ///< codes the parameter takes (1, or one per tariff of an electric input)
};
/// The parameters of one group, in order. Codes whose high nibble is 1 to 9
/// are parameters; the fixed bytes and 0xB0 are not. Consecutive electric
/// codes (high nibble 6 to 9) of the same volume channel are one parameter,
/// whatever the tariff list holds now.
QList<TStoredParam> groupParams(const QByteArray &group);

/// Subsystems (0-based, once each, in order) whose groups name `channel`,
/// through a plain code or a tariff code of an electric input.
QList<int> subsystemsUsing(const quint8 *pStream, const TChannel &channel);

/// Parameter rows that still fit in subsystem `iNumSyst`: 55 minus the
/// other groups, minus the empty groups needed to reach `iNumSyst` when it
/// lies beyond the stored ones, minus the model's reserved bytes.
int freeRoom(const QList<QByteArray> &groups, int iNumSyst, const TSystModel &model);

// ---- parameters and their codes ------------------------------------------------------

/// Kind letter ("f", "t", "p", "g", "q") and 1-based channel of a parameter text.
struct TParamRef {
    QChar cKind;
    int iChannel = 0; ///< 0 when the text names no parameter
    bool isValid() const { return iChannel > 0; }
};
/// Reads "f3", "q16" …; a text that is not a kind letter and a number 1 to 16
/// gives an invalid reference.
TParamRef parseParam(const QString &sText);

/// Outcome of coding one parameter.
enum class TCodeStatus {
    Ok,
    NotAParameter, ///< the text names no channel 1-16 of the five kinds
    NoTariffs,     ///< an electric input, but no tariff is in use
};

/// The codes of a parameter: 0x10/0x20/0x30/0x40/0x50 + (n - 1) for f/g/t/p/q,
/// and for an electric volume input one code 0x60 + c + (n - 1) per entry c
/// of `electChannels`, in its order.
TCodeStatus paramCodes(const QString &sParam, bool bElectInput, const QList<quint8> &electChannels,
                       QByteArray *pCodes);

/// The parameter a code names: "f" for high nibble 1 and 6-9, "g" 2, "t" 3,
/// "p" 4, "q" 5, no letter for any other, then the low nibble + 1.
QString paramNameByCode(quint8 iCode);

// ---- composing ------------------------------------------------------------------------

/// `codes` closed with the model's fixed bytes and 0xB0.
QByteArray closeGroup(const QByteArray &codes, const TSystModel &model);

/// The groups with `group` as subsystem `iNumSyst`: it replaces a stored
/// group, or is appended. When `iNumSyst` lies beyond the stored groups,
/// empty groups (`TSystModel::emptyGroup`) are added first so that the group
/// lands in its own subsystem's place; an unclosed last group is closed the
/// same way before anything follows it. Returns false, leaving `pGroups`
/// alone, when `iNumSyst` is negative or not below the model's subsystem limit.
bool placeGroup(QList<QByteArray> *pGroups, int iNumSyst, const QByteArray &group, const TSystModel &model);

/// A parameter code that two subsystems share.
struct TRepeat {
    quint8 iCode = 0;
    int iFirst = -1;  ///< subsystem met first
    int iSecond = -1; ///< the later subsystem that repeats it
    bool found() const { return iFirst >= 0; }
};
/// The first code of a group that stands in a later group too; the fixed
/// bytes and 0xB0 (high nibble 0xB, 0xC, 0xD) never count.
TRepeat findRepeated(const QList<QByteArray> &groups);

/// Writes the groups and the end mark from byte 0 of `pStream`; the bytes
/// after the end mark keep their values. Returns false and writes nothing
/// when the groups take more than 54 bytes.
bool packStream(const QList<QByteArray> &groups, quint8 *pStream);

// ---- renumbering when something goes ---------------------------------------------------

/// What is removed: a subsystem (its group) or a parameter row of a table.
struct TRemoval {
    enum Kind { Subsystem, Channel } kind;
    int iSubsystem = -1;             ///< Subsystem: 0-based
    QTypeTable table = typeTableVol; ///< Channel: the parameter table
    int iRow = -1;                   ///< Channel: 0-based row

    static TRemoval subsystem(int i) { return {Subsystem, i, typeTableVol, -1}; }
    static TRemoval channel(QTypeTable t, int iRow) { return {Channel, -1, t, iRow}; }
};

/// Rewrites a stream after a removal so that every remaining group stays
/// with its subsystem and every remaining code with its channel:
/// - a subsystem: its group is cut out and the later groups move up; a
///   subsystem without a group changes nothing;
/// - a channel: its codes leave every group (an electric input's tariff codes
///   too), and the codes of the same table's later rows move down by one.
/// The rest of the field keeps its bytes after the new end mark. Returns true
/// when the stream changed.
bool renumberStream(quint8 *pStream, const TRemoval &removal);

/// Subsystem names after subsystem `iSubsystem` went: the later entries move
/// up by one and the last becomes zero bytes. `pNames` holds `iNames` entries
/// of 10 bytes.
void shiftNames(char *pNames, int iNames, int iSubsystem);

// ---- the fields in an image -------------------------------------------------------------

/// Where the subsystem fields of one image are.
struct TSystImage {
    const TSystModel *pModel = nullptr;
    quint8 *pStream = nullptr;         ///< `systDescription`, 55 bytes
    quint8 *pChanged = nullptr;        ///< `bSystChanged`
    char *pNames = nullptr;            ///< `systNames`, `pModel->iNames` entries of 10 bytes
    quint8 *pCounts = nullptr;         ///< `iCountV`, `iCountT`, `iCountP`, `iCountG`, `iCountQ`
    quint8 *pCountSyst = nullptr;      ///< `iCountSyst`
    const quint8 *pVolTypes = nullptr; ///< `iType` of volume record 0; records `iVolStride` apart
    int iVolStride = 0;
    bool isValid() const { return pModel != nullptr; }
};

/// The record type (741, 742, 7421, 743) whose image is `Image`.
template <typename Image> constexpr int imageDevType()
{
    if constexpr (std::is_same_v<Image, TImage741>)
        return typeDev741;
    else if constexpr (std::is_same_v<Image, TImage742Old>)
        return typeDev742Old;
    else if constexpr (std::is_same_v<Image, TImage742New>)
        return typeDev742New;
    else
        return typeDev743;
}

template <typename Image> TSystImage systImage(Image &img, int iDevType = imageDevType<Image>())
{
    static_assert(offsetof(Image, iCountT) == offsetof(Image, iCountV) + 1 &&
                      offsetof(Image, iCountQ) == offsetof(Image, iCountV) + 4,
                  "the five counts follow each other");
    TSystImage s;
    s.pModel = systModel(iDevType);
    s.pStream = img.systDescription;
    s.pChanged = &img.bSystChanged;
    s.pNames = &img.systNames[0][0];
    s.pCounts = &img.iCountV;
    s.pCountSyst = &img.iCountSyst;
    s.pVolTypes = &img.volParams[0].iType;
    s.iVolStride = int(sizeof(img.volParams[0]));
    return s;
}

/// The subsystem fields of the global record of `iDevType`; invalid for an unknown type.
TSystImage systImageOf(int iDevType);

/// Name of subsystem `i`: its 10 bytes in the device code page, cut at the
/// first zero byte; empty beyond the names the image holds.
QString systName(const TSystImage &img, int i);
/// Writes the name of subsystem `i`: at most 10 bytes in the device code
/// page, zero bytes after the text. Nothing for an entry the image lacks.
void writeSystName(const TSystImage &img, int i, const QString &sName);
/// Is volume row `iRow` an electric input by its stored type of source?
bool volumeIsElectInput(const TSystImage &img, int iRow);
/// Stores the row counts of the five parameter tables (0 … 16 each).
void storeCounts(const TSystImage &img, const std::array<int, 5> &counts);

/// Removes subsystem `iSubsystem` from an image: its group leaves the
/// stream, the later names move up, `bSystChanged` becomes 1. `iCountSyst`
/// follows the editor's rows and is left to it.
void removeSubsystem(const TSystImage &img, int iSubsystem);
/// Renumbers the stream of an image after parameter row `iRow` of `table`
/// went; sets `bSystChanged` when a code changed.
void removeChannel(const TSystImage &img, QTypeTable table, int iRow);

// ---- the parameter list a dialog offers ----------------------------------------------------

/// The choices of a measuring-system dialog: every position's text (the five
/// kind headers and "f1" … "q<n>"), the channel names by position, and the
/// header positions.
struct TParamList {
    QMap<int, QString> mapParams;
    QMap<int, QString> mapDescr;
    QList<uchar> listKindPos;
};
/// Builds the list from the names of the rows of the five tables (volumes,
/// temperatures, pressures, masses, energies); `headers` are the five header
/// texts as they are to be shown. A name is cut at its first zero character.
TParamList paramList(const std::array<QStringList, 5> &names, const std::array<QString, 5> &headers);

} // namespace subsyst
