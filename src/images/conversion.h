#pragma once
/// \file conversion.h
/// Conversion of a model 742 Old-rules configuration to a New-Rules one, so
/// that it can be written to a device running New Rules.
///
/// Pure functions over images: no globals, no dialogs. The main window's
/// `copyVelor742ConfigOldToNew()` calls `convertCfg742OldToNew` on the two
/// global records and shows the message when the conversion is refused.

#include "images/cfgimages.h"

#include <QByteArray>
#include <QString>

/// Outcome code of the conversion.
enum class TConvertStatus {
    Ok,
    TooManySubsystems, ///< more than 8 subsystems: the New-Rules image names only 8
    StreamTooLong,     ///< the rebuilt archived-parameter stream does not fit its 55 bytes
};

struct TConvertResult {
    TConvertStatus status = TConvertStatus::Ok;
    int iSubsystems = 0; ///< subsystems found in the Old-rules stream
    int iStreamLen = 0;  ///< bytes of the rebuilt stream, end mark included
    QString sMessage;    ///< empty on Ok
    bool ok() const { return status == TConvertStatus::Ok; }
};

/// Rebuilds an Old-rules archived-parameter stream in the New-Rules form.
/// Reads at most 55 bytes of `oldStream`, up to the first 0xFF; every 0xB0
/// closes a group (empty ones too), codes 0x10..0x9F are kept, everything else
/// is dropped, bytes after the last 0xB0 form no group. Each group is written
/// with D1 D2 D3 D4 D5 C0 B0 appended; 0xFF closes the stream.
/// `*pNewStream` gets those bytes (end mark included) whatever their length;
/// the status tells whether they fit the 55-byte field.
TConvertResult rebuildSystDescription(const QByteArray &oldStream, QByteArray *pNewStream);

/// Builds `dst` from `src`: type word 7421, every field both layouts hold
/// (subsystem names 1..8 only), the rebuilt stream from position 0. Leaves
/// alone what only the New-Rules image has (`iVerInterface`, `iUnitsP`,
/// `iUnitsQ`, `iNumScheme`, `subsystDescrs`, the four wizard flags) and the
/// stream bytes after the new end mark; the counts are copied, not
/// recomputed. When the conversion is refused `dst` is not touched.
TConvertResult convert742OldTo742New(const TImage742Old &src, TImage742New &dst);

/// The same on records: on success the comment is copied too.
TConvertResult convertCfg742OldToNew(const TCfg742Old &src, TCfg742New &dst);
