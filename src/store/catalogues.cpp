#include "catalogues.h"

#include "images/codetables.h"
#include "images/globals.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTextCodec>

namespace {

constexpr int kNscIndMin = 1;
constexpr int kNscIndMax = 6;
/// Current ranges of the editors: "4-20", "0-20", "0-5".
constexpr int kLimitsIndMax = 2;

int toInt(const QDomElement &e)
{
    bool bOk = false;
    const int i = e.text().trimmed().toInt(&bOk, 10);
    return bOk ? i : 0;
}

double toDouble(const QDomElement &e)
{
    bool bOk = false;
    const double d = e.text().trimmed().toDouble(&bOk); // always the C locale
    return bOk ? d : 0.0;
}

/// The text of a catalogue file: the parser honours a byte-order mark and an
/// encoding declaration; a file with neither that is not valid UTF-8 is taken
/// as the device codepage.
bool parseCatalogue(const QString &sPath, QDomDocument *pDoc, QStringList *pLog)
{
    QFile file(sPath);
    if (!file.exists()) {
        *pLog << QObject::tr("Catalogue %1 not found").arg(sPath);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *pLog << QObject::tr("Catalogue %1 cannot be read: %2").arg(sPath, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();

    QString sError;
    int iLine = 0;
    int iColumn = 0;
    bool bParsed = false;
    static const QRegularExpression kDeclaresEncoding(QStringLiteral("^\\s*<\\?xml[^>]*encoding"));
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    QTextCodec *codec = deviceCodec();
    const bool bDeclared = QTextCodec::codecForUtfText(bytes, nullptr) ||
                           kDeclaresEncoding.match(QString::fromLatin1(bytes.left(200))).hasMatch();
    if (state.invalidChars > 0 && codec && !bDeclared)
        bParsed = pDoc->setContent(codec->toUnicode(bytes), &sError, &iLine, &iColumn);
    else
        bParsed = pDoc->setContent(bytes, &sError, &iLine, &iColumn);
    if (!bParsed) {
        *pLog << QObject::tr("Catalogue %1 is malformed (line %2, column %3: %4); its list is empty")
                     .arg(sPath)
                     .arg(iLine)
                     .arg(iColumn)
                     .arg(sError);
        return false;
    }
    return true;
}

/// Walks the children of `node` in document order; an element's own action
/// runs after everything inside it, so actions follow the closing tags.
/// `onOpen` runs on an element before its children are walked.
template <typename Reader>
void traverse(const QDomNode &node, Reader &reader)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QDomElement e = child.toElement();
        reader.onOpen(e);
        if (e.hasChildNodes())
            traverse(e, reader);
        reader.onClose(e);
    }
}

// Each reader keeps one scratch entry for the whole file: a closing tag
// appends a copy and empties only its lists, so a number or a text an entry
// leaves out keeps the value of the entry before (catalogues written for the
// program rely on it, giving only what changes from one entry to the next).

/// What every reader shares: where its remarks go.
struct ReaderBase {
    QStringList *pLog = nullptr;
    QString sPath;
    void onOpen(const QDomElement &) {}
};

struct FlowmeterReader : ReaderBase {
    QList<TFlowmeter> list;
    TFlowmeter dev;
    TFlowmeterDU du;
    TNomFlow nomFlow;
    QList<TFlowmeterDU> listDU;
    QList<TNomFlow> listNomFlow;

    void onClose(const QDomElement &e)
    {
        const QString tag = e.tagName();
        if (tag == QLatin1String("pulseWeight")) {
            nomFlow.listPulseWeight << e.text();
        } else if (tag == QLatin1String("min")) {
            nomFlow.dMin = toDouble(e);
        } else if (tag == QLatin1String("max")) {
            nomFlow.dMax = toDouble(e);
        } else if (tag == QLatin1String("flow")) {
            nomFlow.dFlow = toDouble(e);
        } else if (tag == QLatin1String("endNomFlow")) {
            listNomFlow << nomFlow;
            nomFlow.listPulseWeight.clear();
        } else if (tag == QLatin1String("nameDU")) {
            du.iDU = quint16(toInt(e));
        } else if (tag == QLatin1String("endDU")) {
            du.listNomFlow = listNomFlow;
            listDU << du;
            listNomFlow.clear();
        } else if (tag == QLatin1String("endDev")) {
            dev.sName = e.text();
            dev.listDU = listDU;
            list << dev;
            dev.listDU.clear();
            listDU.clear();
        }
    }
};

/// Name of a "dev" element; "NO NAME" when it has none.
QString devName(const QDomElement &e)
{
    return e.hasAttribute(QStringLiteral("name")) ? e.attribute(QStringLiteral("name"))
                                                  : QStringLiteral("NO NAME");
}

/// The first entry of a file: every value 0, the thermometer index 1 (its
/// lowest valid value).
template <typename Entry>
Entry freshEntry()
{
    return Entry();
}
template <>
TTermometer freshEntry<TTermometer>()
{
    TTermometer t;
    t.iNSCInd = kNscIndMin;
    return t;
}

/// Thermometers and pressure meters: a "dev" element with the attribute
/// "name" opens an entry, "endDev" appends it.
template <typename Entry>
struct DevReader : ReaderBase {
    QList<Entry> list;
    Entry dev = freshEntry<Entry>();

    void onOpen(const QDomElement &e)
    {
        if (e.tagName() == QLatin1String("dev")) {
            clearLists(dev);
            dev.sName = devName(e);
        }
    }
    void endDev()
    {
        list << dev;
        clearLists(dev);
    }
    static void clearLists(TTermometer &t)
    {
        t.listClassPrecc.clear();
        t.listLenghtDip.clear();
    }
    static void clearLists(TPressMeter &) {}
};

struct TermometerReader : DevReader<TTermometer> {
    void onClose(const QDomElement &e)
    {
        const QString tag = e.tagName();
        if (tag == QLatin1String("NSCInd")) {
            // Kept in 8 bits, then limited to the indices the editors offer.
            const int i = quint8(toInt(e));
            dev.iNSCInd = quint8(qBound(kNscIndMin, i, kNscIndMax));
        } else if (tag == QLatin1String("lenghtDip")) {
            dev.listLenghtDip << qint16(toInt(e));
        } else if (tag == QLatin1String("min")) {
            dev.dMin = toDouble(e);
        } else if (tag == QLatin1String("max")) {
            dev.dMax = toDouble(e);
        } else if (tag == QLatin1String("classPrecc")) {
            dev.listClassPrecc << e.text();
        } else if (tag == QLatin1String("endDev")) {
            endDev();
        }
    }
};

struct PressMeterReader : DevReader<TPressMeter> {
    void onClose(const QDomElement &e)
    {
        const QString tag = e.tagName();
        if (tag == QLatin1String("limitsInd")) {
            const int i = toInt(e);
            if (i < 0 || i > kLimitsIndMax) {
                *pLog << QObject::tr("Catalogue %1: pressure meter %2 has the range index \"%3\", "
                                     "0 (4-20 mA) is used")
                             .arg(sPath, dev.sName, e.text());
                dev.iLimitsInd = 0;
            } else {
                dev.iLimitsInd = quint8(i);
            }
        } else if (tag == QLatin1String("endDev")) {
            endDev();
        }
    }
};

template <typename Reader, typename Entry>
QStringList readCatalogue(const QString &sPath, Reader &reader, QList<Entry> *pList)
{
    QStringList log;
    reader.pLog = &log;
    reader.sPath = sPath;
    QDomDocument doc;
    if (parseCatalogue(sPath, &doc, &log))
        traverse(doc.documentElement(), reader);
    *pList = reader.list;
    return log;
}

} // namespace

QStringList readFlowmeters(const QString &sPath, QList<TFlowmeter> *pList)
{
    FlowmeterReader reader;
    return readCatalogue(sPath, reader, pList);
}

QStringList readTermometers(const QString &sPath, QList<TTermometer> *pList)
{
    TermometerReader reader;
    return readCatalogue(sPath, reader, pList);
}

QStringList readPressMeters(const QString &sPath, QList<TPressMeter> *pList)
{
    PressMeterReader reader;
    return readCatalogue(sPath, reader, pList);
}

QStringList readPrimaryDevices(const QString &sBaseDir)
{
    const QString sDir = sBaseDir + QStringLiteral("/cfg/");
    QStringList log;
    log << readFlowmeters(sDir + QStringLiteral("flowmeters.xml"), &g_listFlowmeters);
    log << readTermometers(sDir + QStringLiteral("termometers.xml"), &g_listTermometers);
    log << readPressMeters(sDir + QStringLiteral("pressuremeters.xml"), &g_listPressMeters);
    return log;
}

bool catalogueFileExists(int iDeviceTable)
{
    const char *sFile = iDeviceTable == typeTableFlowmeters    ? "/cfg/flowmeters.xml"
                        : iDeviceTable == typeTableTermometers ? "/cfg/termometers.xml"
                                                               : "/cfg/pressuremeters.xml";
    return QFileInfo::exists(QDir::currentPath() + QLatin1String(sFile));
}
