/*
 * Builds the pictures of the wizard's scheme column, one per subsystem. Each public function picks
 * one of four layout variants from the device type and the view. It then calls picture() for every
 * subsystem with a single TLabelWalk, so pressure, temperature and volume numbering continues from
 * picture to picture. picture() looks up the digit's label rows in labelRows and its size in
 * iconSize and labelPointSize, takes each row's place for the variant, and asks the walk for the
 * text. The order of the calls therefore decides which channels each picture names.
 */
#include "wizardscheme.h"

#include "images/imagecommon.h"

namespace scheme {

namespace {

/// The four columns of the label table: the view from codes and the view
/// from the image, each in the 741 and the 742 New-Rules wizard.
enum TVariant { codes741, codes742, image741, image742, kVariants };

// kindPTV labels show pressure, temperature and volume, kindPT shows the first two, and kindV
// shows the volume alone.
enum TKind { kindPTV, kindPT, kindV };

/// Place of a label and the blanks between its parts (P to T, T to V).
struct TPlace {
    int x;
    int y;
    int s1;
    int s2;
};

struct TLabelRow {
    TKind kind;
    TPlace place[kVariants];
};

// Rows are listed in the order their labels take channels. Digits 9 and 0xA share one layout, and
// any other digit yields no rows and so no labels.
QList<TLabelRow> labelRows(int iDigit)
{
    switch (iDigit) {
    case 1:
        return {{kindPTV, {{65, 35, 2, 2}, {65, 25, 2, 2}, {70, 35, 2, 2}, {65, 25, 2, 2}}},
                {kindPTV, {{65, 100, 2, 2}, {65, 100, 2, 2}, {70, 97, 2, 2}, {65, 100, 2, 2}}}};
    case 2:
        return {{kindPTV, {{65, 35, 1, 2}, {65, 25, 1, 2}, {70, 35, 2, 2}, {65, 25, 2, 2}}},
                {kindPTV, {{65, 100, 2, 2}, {65, 100, 2, 2}, {70, 97, 2, 2}, {65, 100, 2, 2}}}};
    case 3:
        return {{kindPTV, {{65, 35, 2, 2}, {65, 25, 2, 2}, {70, 35, 2, 2}, {65, 25, 2, 2}}},
                {kindPT, {{65, 100, 1, 0}, {65, 100, 1, 0}, {70, 97, 2, 0}, {65, 100, 2, 0}}}};
    case 4:
        return {{kindPT, {{65, 35, 1, 0}, {65, 25, 1, 0}, {70, 35, 2, 0}, {65, 25, 2, 0}}},
                {kindPTV, {{65, 100, 2, 2}, {65, 100, 2, 2}, {70, 97, 2, 2}, {65, 100, 2, 2}}}};
    case 5:
        return {{kindPTV, {{65, 38, 1, 1}, {60, 30, 1, 2}, {65, 40, 1, 2}, {60, 30, 1, 2}}},
                {kindPTV, {{65, 97, 1, 1}, {65, 97, 1, 2}, {65, 97, 1, 2}, {65, 97, 1, 2}}}};
    case 6:
        return {{kindV, {{145, 25, 0, 0}, {165, 25, 0, 0}, {145, 25, 0, 0}, {145, 25, 0, 0}}}};
    case 7:
        return {{kindV, {{115, 20, 0, 0}, {115, 20, 0, 0}, {115, 20, 0, 0}, {115, 20, 0, 0}}}};
    case 8:
        return {{kindPTV, {{80, 30, 2, 2}, {85, 25, 2, 2}, {60, 25, 2, 3}, {80, 25, 2, 3}}}};
    case 9:
    case 0xA:
        return {{kindPTV, {{55, 25, 2, 1}, {55, 25, 1, 1}, {55, 30, 1, 1}, {55, 25, 1, 1}}},
                {kindPTV, {{55, 72, 1, 1}, {50, 72, 1, 1}, {55, 72, 1, 1}, {50, 72, 1, 1}}},
                {kindPTV, {{155, 50, 1, 1}, {165, 50, 1, 1}, {158, 48, 1, 1}, {155, 48, 1, 1}}}};
    case 0xB:
        return {{kindPTV, {{60, 35, 1, 1}, {60, 30, 1, 2}, {60, 40, 1, 2}, {65, 30, 1, 2}}},
                {kindPTV, {{60, 97, 1, 1}, {55, 97, 1, 2}, {55, 97, 1, 2}, {55, 97, 1, 2}}},
                {kindV, {{155, 150, 0, 0}, {160, 150, 0, 0}, {155, 147, 0, 0}, {160, 150, 0, 0}}}};
    default:
        return {};
    }
}

QSize iconSize(int iDigit, TVariant variant)
{
    // Digits 6-8 keep 200×130 in every variant. Elsewhere only the codes742 view is 220 wide, so
    // digit 0xB there is 220×250.
    if (iDigit >= 6 && iDigit <= 8)
        return QSize(200, 130);
    const int iWidth = variant == codes742 ? 220 : 200;
    switch (iDigit) {
    case 9:
    case 0xA:
        return QSize(iWidth, 150);
    case 0xB:
        return QSize(iWidth, 250);
    default:
        return QSize(iWidth, 200);
    }
}

// Only digits 9 and 0xA use smaller text, and it is smallest in codes742.
int labelPointSize(int iDigit, TVariant variant)
{
    if (iDigit == 9 || iDigit == 0xA)
        return variant == codes742 ? 8 : 9;
    return 12;
}

/// Walks the pressure and temperature rows and the volume numbers as the
/// labels of the column use them.
class TLabelWalk
{
public:
    explicit TLabelWalk(const TWizardTables &tables) : m_t(tables) {}

    // A kindV label takes only a volume number and leaves both row indices where they are. Other
    // kinds skip used rows, read both headers and advance both indices. With pressure row 0 used
    // and no temperature row used, the first kindPTV label joins the texts of pressure row 1 and
    // temperature row 0, then "V1".
    QString text(TKind kind, const TPlace &place)
    {
        if (kind == kindV)
            return volume();
        skipUsed();
        QString s = header(m_t.pressHeaders, m_p) + QString(place.s1, QLatin1Char(' ')) +
                    header(m_t.tempHeaders, m_tr);
        if (kind == kindPTV)
            s += QString(place.s2, QLatin1Char(' ')) + volume();
        ++m_p;
        ++m_tr;
        return s;
    }

private:
    // Post-increment: the first volume is V1, the next V2.
    QString volume() { return QStringLiteral("V") + QString::number(m_n++); }
    static QString header(const QStringList &headers, int i) { return headers.value(i); }
    // Restarts after each step so that both indices end on rows outside their used lists, or at
    // kChannelsPerTable.
    void skipUsed()
    {
        // Both lists are short; the indices stop where the tables end.
        for (;;) {
            if (m_p < kChannelsPerTable && m_t.listPUsed.contains(uchar(m_p))) {
                ++m_p;
                continue;
            }
            if (m_tr < kChannelsPerTable && m_t.listTUsed.contains(uchar(m_tr))) {
                ++m_tr;
                continue;
            }
            return;
        }
    }

    const TWizardTables &m_t;
    int m_n = 1;
    int m_tr = 0;
    int m_p = 0;
};

TSchemePicture picture(int iDigit, int iSubsystem, const QString &sCaption, int iTitleSize, TVariant variant,
                       bool bColdWater, TLabelWalk &walk)
{
    TSchemePicture pic;
    pic.iDigit = iDigit;
    pic.iSubsystem = iSubsystem;
    // A digit outside 1 to kMaxDigit gives a picture with only its digit and subsystem. The walk
    // is asked for nothing, so no channel numbers are used up.
    if (iDigit < 1 || iDigit > kMaxDigit)
        return pic;
    pic.sResource = pictureResource(iDigit);
    pic.iconSize = iconSize(iDigit, variant);
    pic.sTitle = sCaption;
    pic.iTitleSize = iTitleSize;
    pic.titlePos = iDigit == 7 ? QPoint(80, 0) : QPoint(100, 0);
    for (const TLabelRow &row : labelRows(iDigit)) {
        TPlace place = row.place[variant];
        // The view from codes places the cold-water label of picture 6 apart.
        if (bColdWater && (variant == codes741 || variant == codes742))
            place = {145, 27, 0, 0};
        pic.labels << TSchemeLabel{walk.text(row.kind, place), QPoint(place.x, place.y),
                                   labelPointSize(iDigit, variant)};
    }
    return pic;
}

bool is741(int iDevType)
{
    return iDevType == typeDev741;
}

} // namespace

QList<TSchemePicture> wizardSchemeFromCodes(const QStringList &codes, const QStringList &captions,
                                            const TWizardTables &tables, int iDevType)
{
    const TVariant variant = is741(iDevType) ? codes741 : codes742;
    TLabelWalk walk(tables);
    QList<TSchemePicture> pictures;
    for (int k = 0; k < codes.size(); ++k) {
        // k counts every code, so a code without a picture still uses up its subsystem number and
        // caption.
        const int iDigit = digitOfDescr(descrOfResource(codes[k]));
        // Title size 6 in this view, and a missing caption reads as empty. Only the code "C" turns
        // on the cold-water place.
        pictures << picture(iDigit, k, captions.value(k), 6, variant, codes[k] == QLatin1String("C"), walk);
    }
    return pictures;
}

QList<TSchemePicture> wizardSchemeFromImage(quint32 iNumScheme, const QStringList &systNames,
                                            const TWizardTables &tables, int iDevType)
{
    const TVariant variant = is741(iDevType) ? image741 : image742;
    TLabelWalk walk(tables);
    QList<TSchemePicture> pictures;
    int k = 0;
    // Digit positions are read from kDigits-1 down to 0. A 0 digit is skipped without using a
    // subsystem number, and every other digit uses the next name.
    for (int i = kDigits - 1; i >= 0; --i) {
        const int iDigit = digitAt(iNumScheme, i);
        if (iDigit == 0)
            continue;
        // Title size 5 here, and this view never applies the cold-water place.
        pictures << picture(iDigit, k, systNames.value(k), 5, variant, false, walk);
        ++k;
    }
    return pictures;
}

} // namespace scheme
