#pragma once
/// \file imagecommon.h
/// Types and constants shared by the four configuration images.
///
/// The images are byte-exact contracts with the calculators, the database and
/// "*.dat" files: every record here is packed, little-endian (the build only
/// targets little-endian hosts, which is checked below), and every size is
/// checked at compile time.

#include <QtGlobal>
#include <cstddef>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "configuration images are stored little-endian and mapped directly onto memory");
static_assert(sizeof(float) == 4, "float32 fields must be IEEE single precision");

/// Device type codes held in `iTypeDev` and `g_iDevType`.
enum TTypeDev : int {
    typeDevNone = 0,
    typeDev741 = 741,
    typeDev742Old = 742,   ///< model 742 under Old rules; a stored type word 0 reads as this
    typeDev742New = 7421,  ///< model 742 under New Rules
    typeDev743 = 743,
    typeDev742Tu2010 = 7422, ///< only selects a 742 firmware variant for a blank-configuration write
    typeDev742Tu2015 = 7423, ///< as above, the other variant
};

/// Kind of a calendar day, also the row (value - 1) of the tariff pattern table.
enum TDayType : quint8 {
    dayWorking = 1,
    dayOff = 2,
    dayHoliday = 3,
};

constexpr int kChannelsPerTable = 16;   ///< records of every parameter table
constexpr int kTariffDayTypes = 3;      ///< rows of `timeTariffs`
constexpr int kTariffPoints = 6;        ///< switch points per row of `timeTariffs`
constexpr int kChangedDays = 30;        ///< entries of `changedDays`
constexpr int kSystDescriptionLen = 55; ///< bytes of the archived-parameter stream
constexpr int kSystNameLen = 10;        ///< bytes of one subsystem name
constexpr int kParamNameLen = 10;       ///< bytes of a parameter name
constexpr int kSourceSlots = 6;         ///< operand slots of a parameter record
constexpr int kHardwareNumberLen = 8;

#pragma pack(push, 1)

/// One switch point of a daily tariff pattern; 0xFF bytes mark a free entry.
struct TTimeTariff {
    quint8 iHour;   ///< 0..23, hour at which the tariff starts
    quint8 iTariff; ///< 1..4, shown as "C1".."C4"
};
static_assert(sizeof(TTimeTariff) == 2, "TTimeTariff is 2 bytes");

/// A calendar day whose day type differs from the usual one; `iDay` 0xFF ends the list.
struct TChangedDay {
    quint8 iDay;
    quint8 iMonth;
    quint8 iDayType; ///< TDayType
};
static_assert(sizeof(TChangedDay) == 3, "TChangedDay is 3 bytes");

#pragma pack(pop)

/// Checks a field's offset inside a packed record at compile time.
#define VELOR_CHECK_OFFSET(Type, field, off) \
    static_assert(offsetof(Type, field) == (off), #Type "::" #field " must sit at " #off)
