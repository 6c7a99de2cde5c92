#include "loadrules.h"

#include "images/floatcast.h"
#include "images/globals.h"

#include <QTextCodec>

#include <cmath>

namespace loadrules {

namespace {

QString decoded(const char *pField, int iLen)
{
    QTextCodec *codec = deviceCodec();
    return codec ? codec->toUnicode(pField, iLen) : QString::fromLatin1(pField, iLen);
}

/// The signed value of an operand slot plus `iAdd`, never below 0: a slot
/// that names no channel (0xFF) shows 0.
int slotNumber(quint8 slot, int iAdd)
{
    return qMax(0, int(qint8(slot)) + iAdd);
}

} // namespace

QString serialDigits(const char *pField, int iLen)
{
    QString s;
    for (int i = 0; i < iLen; ++i)
        if (pField[i] >= '0' && pField[i] <= '9')
            s += QLatin1Char(pField[i]);
    return s;
}

QString checkDateText(quint8 iDay, quint8 iMonth, quint8 iYear)
{
    return QString::number(iDay) + QLatin1Char('.') + QString::number(iMonth) + QLatin1Char('.') +
           QString::number(2000 + int(qint8(iYear)));
}

QDate checkDate(quint8 iDay, quint8 iMonth, quint8 iYear)
{
    return QDate(2000 + int(qint8(iYear)), iMonth, iDay);
}

QDate seasonDate(quint8 iDay, quint8 iMonth)
{
    // The season editors show day and month only; 2000 is their year and a
    // leap year, so 29.02 is a date.
    return QDate(2000, iMonth, iDay);
}

QString wholeText(const char *pField, int iLen)
{
    return decoded(pField, iLen);
}

QString nameText(const char *pField, int iLen)
{
    const int n = int(qstrnlen(pField, uint(iLen)));
    return decoded(pField, n);
}

QString numberText(double dValue)
{
    // The image holds single-precision numbers: six significant digits where
    // they read back as the same number, up to nine where they do not, so
    // that a value shown and accepted unedited is stored unchanged
    // (9999999 stays 9999999, not 1e+07; the largest float 3.4028235e+38).
    const float f = float(dValue);
    // The toolkit drops the sign of a negative zero; shown with it, it reads
    // back as the same bytes.
    if (f == 0.0f && std::signbit(f))
        return QStringLiteral("-0");
    for (int iDigits = 6; iDigits < 9; ++iDigits) {
        const QString s = QString::number(double(f), 'g', iDigits);
        if (floatcast::floatOfText(s) == f)
            return s;
    }
    return QString::number(double(f), 'g', 9);
}

TRowLoad rowLoad(QTypeTable table, int iDevType, const TRecordFields &rec)
{
    TRowLoad r;
    r.sName = rec.sName;
    r.type = codes::typeCodeChoice(table, iDevType, rec.iType);
    // The entry the type combo shows once the choice is made (a new row shows entry 0).
    const int iShown = r.type.outcome == codes::TCodeChoice::Found  ? r.type.iIndex
                       : r.type.outcome == codes::TCodeChoice::Keep ? 0
                                                                    : -1;
    const formula::TSlots &s = rec.sources;
    const QChar letter = formula::tableLetter(table);
    auto text = [&](const QString &sText) {
        r.bSourceText = true;
        r.sSource = sText;
    };
    auto marks = [&]() {
        r.cells << qMakePair(4, numberText(double(rec.fStartMarkES)))
                << qMakePair(5, numberText(double(rec.fEndMarkES)));
    };
    r.bEmergency = true;
    r.iEmergency = rec.iEmergency;
    const int code = rec.iType;
    switch (table) {
    case typeTableVol:
        switch (code) {
        case flowPulseIn:
        case flowElectIn:
        case flowPulseInPowCtrl:
        case flowNoWater:
            r.iSource = slotNumber(s[0], 1);
            r.iAveraging = rec.iTimeAveraging;
            if (code == flowPulseInPowCtrl)
                r.iPowCtrlRow = qint8(s[0]);
            break;
        case flowConst:
            text(numberText(double(rec.fConst)));
            break;
        case flowSummDiff:
            text(formula::sumText(s, letter));
            break;
        case flowAvg:
            text(formula::averageText(s, letter));
            break;
        case flowVmin:
        case flowVmax:
            r.iSource = slotNumber(s[0], 0);
            break;
        default:
            break;
        }
        // Stored marks show wherever the mode uses them; the "No water" rows too,
        // so that accepting keeps what was stored.
        if (rec.iEmergency != 0 && (iShown == 0 || iShown == 1 || iShown == 3 || iShown == 4 || iShown == 7))
            marks();
        break;
    case typeTableTemp:
        if (code >= 0 && code <= 7)
            r.iSource = slotNumber(s[0], 1);
        else if (code == tempConst)
            text(numberText(double(rec.fConst)));
        else if (code == tempSummDiff)
            text(formula::sumText(s, letter));
        else if (code == tempAvg)
            text(formula::averageText(s, letter));
        // Stored marks show wherever the mode uses them: inputs, sums and averages.
        if (rec.iEmergency != 0 && (iShown == 0 || iShown == 2 || iShown == 3))
            marks();
        r.iCoherenceType = rec.iCoherence >> 4;
        r.iCoherenceChannel = rec.iCoherence & 0x0F;
        break;
    case typeTablePress:
        if (code >= pressPhis4_20 && code <= pressPhis0_5)
            r.iSource = slotNumber(s[0], 1);
        else if (code == pressConst || code == pressPcs)
            text(numberText(double(rec.fConst)));
        else if (code == pressSummDiff)
            text(formula::sumText(s, letter));
        else if (code == pressAvg)
            text(formula::averageText(s, letter));
        if (rec.iEmergency != 0 && (iShown == 0 || iShown == 2 || iShown == 3))
            marks();
        // The writers store the currents of every row: sums and averages show theirs too.
        if (iShown == 0 || iShown == 2 || iShown == 3)
            r.cells << qMakePair(6, numberText(double(rec.fAtMinCurrent)))
                    << qMakePair(7, numberText(double(rec.fAtMaxCurrent)));
        break;
    case typeTableMass:
        switch (code) {
        case massPhisIn:
            text(formula::argumentText(s, formula::argumentLetters(formula::modeMass)));
            r.iEmergency = emergNotProcessed;
            break;
        case massConst:
            text(numberText(double(rec.fConst)));
            r.iEmergency = emergNotProcessed;
            break;
        case massSummDiff:
            text(formula::sumText(s, letter));
            break;
        case massAvg:
            text(formula::averageText(s, letter));
            break;
        default:
            r.bEmergency = false;
            break;
        }
        r.cells << qMakePair(4, numberText(double(rec.fSetpointMB)));
        r.bCellsWhenProcessed = true;
        r.iMassControl = rec.iControlType;
        break;
    case typeTableEnergy:
        if (code == energySummDiff)
            text(formula::sumText(s, letter));
        else if (code >= 0 && code <= energyQmax)
            text(formula::argumentText(s, formula::argumentLetters(formula::modeHeat)));
        break;
    default:
        break;
    }
    return r;
}

} // namespace loadrules
