#pragma once
/// \file registermap.h
/// The calculators' register map as data. One layout per model says where
/// each register block lies in that model's image; the read and write
/// sequences are built from it by one set of rules, so the order of the
/// blocks is written once for all four models.

#include <QString>
#include <QVector>

/// What one step of a read or write does.
enum class TBlockKind {
    Read,              ///< function 3 into the read accumulator
    Zeros,             ///< a block the model's read skips: zeros stand in the accumulator
    Write,             ///< function 16 from the image
    DateOfConfiguring, ///< function 16 with the 4-byte date-of-configuring block
    CurrentDate,       ///< function 16 with the 8-byte PC clock
};

/// One request of a read or write sequence.
struct TBlockStep {
    TBlockKind kind = TBlockKind::Read;
    quint16 iRegister = 0;
    int iRegisters = 0; ///< registers a read asks for
    int iOffset = -1;   ///< image offset of the block (-1: built when written)
    int iLength = 0;    ///< bytes of the block in the image layout / bytes written
    /// Byte counts a device answers a read of this block with. Any other
    /// count is no answer to this request (a late answer to another block,
    /// or a damaged one). Two blocks have more than one: the 743 calibration
    /// (58, or the 54 of the other models) and the 742 New-Rules thermometer
    /// passports (the 234 bytes the layout holds, or the 240 asked for).
    QVector<int> answerBytes;
    QString sStepText; ///< translated status text
};

/// Where a model keeps each block in its image. Offsets are from `iTypeDev`;
/// -1 marks a block the model does not have.
struct TLinkLayout {
    int iTypeDev = 0; ///< 741, 742, 7421 or 743
    int iImageSize = 0;
    int iCalib = 0, iCalibLen = 0;
    int iSeasons = 0, iReportDay = 0, iSystDescr = 0;
    int iSystNames = 0, iSystNamesLen = 0;
    int iNumPattern = 0, iTimeSeasons = 0;
    int iStructUseV = 0, iVolParams = 0, iVolLen = 0;
    int iFlowmeters = 0, iFlowmetersLen = 0, iFlowmetersWriteLen = 0;
    int iStructUseT = 0, iTempParams = 0, iTempLen = 0;
    int iTermometers = 0, iTermometersLen = 0, iTermometersRegs = 0;
    int iStructUseP = 0, iPressParams = 0, iPressLen = 0;
    int iUnitsP = -1;
    int iPressuremeters = 0, iPressuremetersLen = 0;
    int iStructUseG = 0, iMassParams = 0, iMassLen = 0;
    int iStructUseQ = 0, iEnergyParams = 0, iEnergyLen = 0;
    int iUnitsQ = -1;
    int iTimeTariffs = 0, iChangedDays = 0;
    int iBanks = -1, iBankLen = 0, iBanksCount = 0;
    int iNumScheme = -1;
    bool bWriteScheme = false;
    int iPatm = -1;
    int iCountSyst = 0;
    int iReadEnd = 0;             ///< first image byte after the read accumulator
    bool bReadPassports = false;  ///< the passport blocks are read (741, 742 New Rules)
    bool bWritePassports = false; ///< the writer may send them (not 743)
};

/// Byte counts a device of `iDevType` answers the calibration block
/// (register 257, 27 registers) with: 58 or 54 on a 743, 54 on the others,
/// either when the model is not known yet.
QVector<int> calibrationAnswerBytes(int iDevType);

/// Layout of the record that serves `iDevType` (7422/7423 use the New-Rules
/// layout); nullptr for an unknown type.
const TLinkLayout *linkLayout(int iDevType);

/// Registers to read, in order, for a configuration read of `iDevType`
/// (741, 742, 7421 or 743; empty for any other type).
QVector<TBlockStep> readPlan(int iDevType);
/// Blocks to write, in order, for a configuration write of `iDevType`; the
/// sensor passport blocks only with `bNewRules` (and never on a 743).
QVector<TBlockStep> writePlan(int iDevType, bool bNewRules);
