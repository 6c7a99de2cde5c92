#pragma once
/// \file editorcolumns.h
/// The column tables of the manual editors' forms: labels, widths and the
/// texts of a new row, per table (parameter tables 0-4, device tables 7-9).

#include "qmanualconfigbase.h"

/// Model 741: new rows start empty.
TTableColumns columns741(QTypeTable table);
/// Model 742 under New Rules: new temperature and pressure rows show default marks and currents.
TTableColumns columns742New(QTypeTable table);
/// Model 743: wider volume and temperature tables (signal limits, currents,
/// the calculation bank), the time averaging in the volumes' column 11.
TTableColumns columns743(QTypeTable table);
/// Model 742 under Old rules: as 742 New Rules, with the volume columns
/// sized to their contents alone.
TTableColumns columns742Old(QTypeTable table);
