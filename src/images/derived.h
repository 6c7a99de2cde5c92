#pragma once
/// \file derived.h
/// Bytes of an image that follow from the rest: the counts at the end and the
/// passport fields that must agree with the channel tables. Recomputed after a
/// load from the database and after a device read.

#include "cfgimages.h"

/// Number of channels in use in a "Structure of use" word: the set bits
/// among bits 0, 2, ..., 30 (0 to 16). The odd (archive-lock) bits do not count.
quint8 countUsedChannels(quint32 iStructUse);

/// "Structure of use" word for a table whose first `iRows` channels are in
/// use; with `bLock` every used channel is also locked in the archive.
quint32 structUseWord(int iRows, bool bLock);

/// Number of subsystems in an archived-parameter stream: the 0xB0 bytes
/// before the first 0xFF (all 55 bytes when there is none).
quint8 countSubsystems(const quint8 (&systDescription)[kSystDescriptionLen]);

/// Recomputes the derived bytes of one image in place: the counts, and in
/// the passport record of each physical input a channel in use reads (its
/// `sources` slot 0) the flowmeter's pulse weight, the thermometer's
/// characteristic or the pressure meter's current range from that channel.
void recalcCfgCounters(TImage741 &img);
void recalcCfgCounters(TImage742Old &img);
void recalcCfgCounters(TImage742New &img);
void recalcCfgCounters(TImage743 &img);

/// The same on the global record of the model named by `g_iDevType`
/// (741, 742, 7421 or 743); any other value changes nothing.
void recalcCfgCounters();
