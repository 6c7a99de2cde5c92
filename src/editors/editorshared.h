#pragma once
/// \file editorshared.h
/// Constants the files of the shared editor (QManualConfigBase) have in common.

#include "images/codetables.h"

#include <QDate>

namespace editorshared {

constexpr int kRowHeight = 30;
constexpr QTypeTable kParamTables[] = {typeTableVol, typeTableTemp, typeTablePress, typeTableMass,
                                       typeTableEnergy};
constexpr QTypeTable kDeviceTables[] = {typeTableFlowmeters, typeTableTermometers, typeTablePressuremeters};
constexpr QTypeTable kNoTable = QTypeTable(-1);

/// Range of the verification-date editors.
const QDate kCheckDateMin(2014, 7, 1);
const QDate kCheckDateMax(2054, 7, 1);
/// Property of a verification-date editor that shows a date nobody set: the
/// stored date bytes were no date, or one outside the range, and accepting
/// keeps them.
constexpr const char *kUnsetDate = "velorUnsetDate";
/// Text such an editor shows instead of a date when the bytes make none.
constexpr const char *kNoDateText = "--.--.----";

} // namespace editorshared
