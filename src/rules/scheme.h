#pragma once
/// \file scheme.h
/// The scheme code `iNumScheme` and the subsystem descriptors
/// `subsystDescrs` of models 741 and 742 New Rules, and where the editors
/// put the titles and parameter labels over the scheme pictures.
///
/// The code holds eight hexadecimal digits, one per subsystem: with n
/// subsystems, subsystem 1 sits at digit n-1 and subsystem n at digit 0, so
/// the code written in hexadecimal lists the subsystems' schemes from left to
/// right. Digits 1 … 0xB name a scheme picture ":/scheme<digit>0"; 0 is no
/// subsystem; 0xC … 0xF are never written and show as an empty place.
///
/// No widgets here: src/dialogs/schemeview.h builds the picture column from
/// the layout computed below.

#include "images/cfgimages.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace scheme {

constexpr int kDigits = 8;     ///< digits of the code, descriptors of an image
constexpr int kMaxDigit = 0xB; ///< highest digit that names a picture

/// Digit at position `iPos` (0 … 7): bits 4·iPos … 4·iPos+3.
int digitAt(quint32 iCode, int iPos);
/// The code with digit `iPos` set to `iDigit`.
quint32 withDigit(quint32 iCode, int iPos, int iDigit);
/// The non-zero digits from position 7 down to 0: the digit of subsystem
/// k (0-based) is entry k.
QList<int> subsystemDigits(quint32 iCode);
/// The code in upper-case hexadecimal without leading zeros ("1B6"; "0" for 0).
QString codeText(quint32 iCode);

/// Digit of a descriptor: the low nibble for heating (kind 1) and hot water
/// (kind 2), 6 for cold water (3), 7 for electric power (4), 0 otherwise.
int digitOfDescr(quint8 iDescr);
/// Descriptor of a digit, as rebuilt after a device read: 0x10 | d for the
/// heating schemes 1-5, 9, A, B; 0x36 for 6, 0x47 for 7, 0x28 for 8;
/// `iOld` for 0 and 0xC … 0xF.
quint8 descrOfDigit(int iDigit, quint8 iOld);
/// The scheme code of a set of descriptors (descriptor i gives digit i).
quint32 codeOfDescrs(const quint8 (&descrs)[kDigits]);
/// Rebuilds the descriptors from a code, keeping those of empty digits.
void descrsOfCode(quint32 iCode, quint8 (&descrs)[kDigits]);

/// Descriptor of a resource code of the configuration wizard: "H1" … "H5",
/// "H9", "HA", "HB" give 0x10 + digit; "G6", "G8" 0x20 + digit; "C" 0x30;
/// "P" 0x40; 0 for any other text.
quint8 descrOfResource(const QString &sCode);
/// Descriptors of the wizard's resource codes in their order: code k of n
/// goes to descriptor n-1-k; unused descriptors are 0. Codes past the
/// eighth are not placed.
void descrsOfResources(const QStringList &codes, quint8 (&descrs)[kDigits]);

/// Resource name of the picture of a digit, ":/scheme10" … ":/schemeB0";
/// empty for a digit that has none.
QString pictureResource(int iDigit);
/// Parameter labels the editors lay over the picture of a digit (0 for none).
int labelCount(int iDigit);

// ---- labels over the pictures -------------------------------------------------------

/// Rows of an image the labels read: the type of source and the 10 name
/// bytes of every temperature and pressure record, and the subsystem names.
struct TSchemeSource {
    quint32 iNumScheme = 0;
    QList<quint8> tempTypes;
    QList<QByteArray> tempNames;
    QList<quint8> pressTypes;
    QList<QByteArray> pressNames;
    QList<QByteArray> systNames;
};

template <typename Image> TSchemeSource schemeSource(const Image &img)
{
    TSchemeSource s;
    s.iNumScheme = img.iNumScheme;
    for (const auto &r : img.tempParams) {
        s.tempTypes << r.iType;
        s.tempNames << QByteArray(r.sName, kParamNameLen);
    }
    for (const auto &r : img.pressParams) {
        s.pressTypes << r.iType;
        s.pressNames << QByteArray(r.sName, kParamNameLen);
    }
    for (const auto &n : img.systNames)
        s.systNames << QByteArray(n, kSystNameLen);
    return s;
}

/// Text and place (pixels inside the picture's button) of one label.
struct TSchemeLabel {
    QString sText;
    QPoint pos;
    int iPointSize = 12; ///< of the "Courier new" font
};

/// One place in the column: a picture with its title and labels, or, for a
/// digit 0xC … 0xF, an empty place that still uses up a subsystem name.
struct TSchemePicture {
    int iDigit = 0;
    int iSubsystem = 0; ///< k: 0-based subsystem paired with the digit
    QString sResource;  ///< empty for an empty place
    QString sTitle;     ///< the subsystem's name (plain text)
    QPoint titlePos;
    int iTitleSize = 4;               ///< the title's HTML font size
    QSize iconSize = QSize(200, 200); ///< the picture is scaled into it, proportions kept
    QList<TSchemeLabel> labels;
    bool isEmpty() const { return sResource.isEmpty(); }
};

/// A name field as the labels show it: code page `g_pCodecName`, cut at the
/// first zero byte, blanks simplified.
QString labelName(const QByteArray &field);
/// The rich text of a title, in HTML font size `iSize`.
QString titleRichText(const QString &sTitle, int iSize = 4);

/// Passes over the rows the pictures do not show: temperature rows of source
/// Tcs (type 9) or whose name has "d" as its second letter, and pressure rows
/// of source Pcs (type 6). The indices move independently and stop at 16.
void skipSchemeRows(const TSchemeSource &src, int &t, int &p);

/// Does the editor of `iDevType` show scheme pictures? 741 and 7421 do;
/// the 743 keeps its code only to print it, 742 Old rules has none.
bool showsScheme(int iDevType);

/// The pictures, titles and labels of a scheme code in the editor of
/// `iDevType` (741 or 7421; the two place some labels differently). Empty for
/// a code 0 and for the other models, which draw no scheme.
QList<TSchemePicture> schemeLayout(const TSchemeSource &src, int iDevType);

} // namespace scheme
