#pragma once
/// \file editorcolumns.h
/// The column tables of the manual editors' forms: labels, widths and the
/// texts of a new row, per table (parameter tables 0-4, device tables 7-9).

#include "qmanualconfigbase.h"

/// Models 741 and 742 under Old rules: new rows start empty.
TTableColumns columns741(QTypeTable table);
/// Model 742 under New Rules: new temperature and pressure rows show default marks and currents.
TTableColumns columns742New(QTypeTable table);
