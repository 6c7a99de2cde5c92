/*
 * Describes how the parameter and device tables of the manual editors are laid out: their header
 * labels, a resize number and flag, fixed column widths, the columns that hold row widgets, and
 * the default texts of new rows. `columns741` is the base layout. `columns742New` adds default
 * texts to new temperature and pressure rows, and `columns742Old` takes that and drops the fixed
 * widths of the volume table. `columns743` builds its own volume, temperature and pressure
 * layouts, adds a bank column to the mass table and otherwise falls back to `columns741`. Labels
 * are marked for translation only; a second string in a header, such as " °C", is not marked.
 */
#include "editorcolumns.h"

// The columns of the parameter and device tables of the 741 and 742 forms.
// The labels are translated in the context of the shared editor.

namespace {

// These headers are shared by every parameter table, so a change here alters all of them at once.
const THeader kName{QT_TRANSLATE_NOOP("QManualConfigBase", "Name")};
const THeader kTypeSource{QT_TRANSLATE_NOOP("QManualConfigBase", "Type source")};
const THeader kSource{QT_TRANSLATE_NOOP("QManualConfigBase", "  Source  ")};
const THeader kEmergency{QT_TRANSLATE_NOOP("QManualConfigBase", "emergency\nsituation")};
const THeader kSubsystem{QT_TRANSLATE_NOOP("QManualConfigBase", "Subsystem")};

} // namespace

TTableColumns columns741(QTypeTable table)
{
    switch (table) {
    // 8 columns with fixed widths for the first four. This is the only 741 table given 0 and true,
    // where the other parameter tables are given 1 and false.
    case typeTableVol:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Start mark\nof ES, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "End mark\nof ES, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Time\naveraging")},
                 kSubsystem},
                0,
                true,
                {{0, 55}, {1, 115}, {2, 100}, {3, 115}}, {}, {}};
    // 9 columns. The coherence-type column (6) also gets a fixed width.
    case typeTableTemp:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Start mark\nof ES,"), " °C"},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "End mark\nof ES,"), " °C"},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Coherence type")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Ch.\ncoherence")},
                 kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 100}, {3, 115}, {6, 115}}, {}, {}};
    // The nine labels here name kgf/sm2. `relabelPressure` later replaces them with nine labels in
    // the same order for the chosen unit.
    case typeTablePress:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Start mark\nof ES, kgf/sm2")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "End mark\nof ES,kgf/sm2")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "At min current,\nkgf/sm2")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "At max current,\nkgf/sm2")},
                 kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 100}, {3, 115}}, {}, {}};
    // 7 columns. `columns743` inserts its bank column at index 6, before "Subsystem", which gives
    // 8.
    case typeTableMass:
        return {{kName,
                 kTypeSource,
                 kSource,
                 kEmergency,
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Setpoint MB,\n%")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Control type")},
                 kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 100}, {3, 115}, {5, 115}, {6, 115}}, {}, {}};
    // The energy table has only the five shared columns.
    case typeTableEnergy:
        return {{kName, kTypeSource, kSource, kEmergency, kSubsystem},
                1,
                false,
                {{0, 70}, {1, 100}, {2, 150}, {3, 115}, {4, 128}}, {}, {}};
    // Device tables give -1 where parameter tables give 0 or 1, and set no fixed widths.
    case typeTableFlowmeters:
        return {{kName,
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Number")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", " DU ")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Nominal\nconsumption")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Min, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Max, m3/h")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Pulse weight,\nl/pulse (pulse/kW*h)")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Date Checking")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Power\ncontrol")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Pulse out\nnumber")}},
                -1,
                false,
                {}, {}, {}};
    case typeTableTermometers:
        return {{kName,
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Number")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "NSC")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Min,\n°C")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Max,\n°C")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Class")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Ldip")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Date Checking")}},
                -1,
                false,
                {}, {}, {}};
    case typeTablePressuremeters:
        return {{kName,
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Number")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Limits of\nmeasurement, mA")},
                 {QT_TRANSLATE_NOOP("QManualConfigBase", "Date Checking")}},
                -1,
                false,
                {}, {}, {}};
    }
    // A table kind not listed above gets a default-constructed layout with no headers.
    return {};
}

// `newRowTexts` maps a column to the text a new row shows. A new temperature row shows 0 and 150
// in columns 4 and 5; a new pressure row shows 0, 16, 0, 16 in columns 4 to 7.
TTableColumns columns742New(QTypeTable table)
{
    // New rows show default marks and currents until their type builds them.
    TTableColumns c = columns741(table);
    if (table == typeTableTemp)
        c.newRowTexts = {{4, "0"}, {5, "150"}};
    else if (table == typeTablePress)
        c.newRowTexts = {{4, "0"}, {5, "16"}, {6, "0"}, {7, "16"}};
    return c;
}

TTableColumns columns743(QTypeTable table)
{
    // The bank header is used only by the 743 volume and mass tables.
    const THeader bank{QT_TRANSLATE_NOOP("QManualConfigBase", "Appendix\nbank")};
    TTableColumns c;
    switch (table) {
    // 13 columns with the bank at index 10. Column 11 holds the averaging widget, and no fixed
    // widths are set.
    case typeTableVol:
        c.headers = {kName,
                     kTypeSource,
                     kSource,
                     kEmergency,
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Min,\nm3/h")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Max,\nm3/h")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Fmin,\nHz")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Fmax,\nHz")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "At min\ncurrent / frequency,\nm3/h")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "At max\ncurrent / frequency,\nm3/h")},
                     bank,
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Time\naveraging")},
                     kSubsystem};
        c.iResizeFrom = 0;
        c.bResizeLast = true;
        c.widgetColumns = {{rowAveraging, 11}};
        return c;
    // 11 columns. Like the volume and pressure layouts, this one starts from an empty layout, so
    // it carries no new-row texts.
    case typeTableTemp:
        c.headers = {kName,
                     kTypeSource,
                     kSource,
                     kEmergency,
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Min,\n°C")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Max,\n°C")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Coherence type")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Ch.\ncoherence")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "At min\ncurrent, "), "°C"},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "At max\ncurrent, "), "°C"},
                     kSubsystem};
        c.iResizeFrom = 0;
        c.widths = {{0, 70}, {1, 100}, {2, 100}, {3, 115}, {6, 115}};
        return c;
    case typeTablePress:
        c.headers = {kName,
                     kTypeSource,
                     kSource,
                     kEmergency,
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Min,\nkgf/sm2")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "Max,\nkgf/sm2")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "At min current,\nkgf/sm2")},
                     {QT_TRANSLATE_NOOP("QManualConfigBase", "At max current,\nkgf/sm2")},
                     kSubsystem};
        // The pressure table is the only 743 table whose resize number is 1 rather than 0.
        c.iResizeFrom = 1;
        c.widths = {{0, 70}, {1, 100}, {2, 100}, {3, 115}};
        return c;
    case typeTableMass:
        c = columns741(table);
        c.headers.insert(6, bank);
        // This width list is the same as the 741 mass one; after the insert, index 6 is the bank
        // column.
        c.widths = {{0, 70}, {1, 100}, {2, 100}, {3, 115}, {5, 115}, {6, 115}};
        return c;
    // The energy and device tables keep the 741 layout unchanged.
    default:
        return columns741(table);
    }
}

// Because this starts from `columns742New`, the default texts of new rows are kept; only the
// volume table loses its fixed widths.
TTableColumns columns742Old(QTypeTable table)
{
    TTableColumns c = columns742New(table);
    if (table == typeTableVol)
        c.widths.clear();
    return c;
}
