#include "catalogues.h"

#include "filewrite.h"
#include "programdir.h"

#include "images/codetables.h"
#include "images/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

#include <cerrno>

namespace {

constexpr int kNscIndMin = 1;
constexpr int kNscIndMax = 6;
/// Current ranges of the editors: "4-20", "0-20", "0-5".
constexpr int kLimitsIndMax = 2;
/// A catalogue holds a few hundred entries, some kilobytes: a larger file is
/// no catalogue and is refused unread, a deeper nesting than any catalogue
/// needs unparsed (the readers and the parser would spend the memory and
/// the stack on it).
constexpr qint64 kMaxCatalogueSize = 4 * 1024 * 1024;
constexpr int kMaxCatalogueDepth = 64;

/// An element as a reader sees it: its tag, its attributes and its text
/// (that of every element inside it included).
struct TElement {
    QString sTag;
    QXmlStreamAttributes attributes;
    QString sText;
    qint64 iLine = 0;

    const QString &tagName() const { return sTag; }
    const QString &text() const { return sText; }
    bool hasAttribute(const QString &sName) const { return attributes.hasAttribute(sName); }
    QString attribute(const QString &sName) const { return attributes.value(sName).toString(); }
};

int toInt(const TElement &e, bool *pbOk = nullptr)
{
    bool bOk = false;
    const int i = e.text().trimmed().toInt(&bOk, 10);
    if (pbOk)
        *pbOk = bOk;
    return bOk ? i : 0;
}

double toDouble(const TElement &e)
{
    bool bOk = false;
    const double d = e.text().trimmed().toDouble(&bOk); // always the C locale
    return bOk ? d : 0.0;
}

/// The encoding a file declares in its XML declaration, empty when none.
QString declaredEncoding(const QByteArray &bytes)
{
    static const QRegularExpression kDeclaration(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    return kDeclaration.match(QString::fromLatin1(bytes.left(200))).captured(1);
}

/// `bytes` decoded by `codec`; false when they are not valid in it.
bool decodes(QTextCodec *codec, const QByteArray &bytes, QString *pText)
{
    QTextCodec::ConverterState state;
    *pText = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0;
}

/// The text of a catalogue file: a byte-order mark decides, else the
/// declared encoding, else UTF-8 when the bytes are valid UTF-8, else the
/// device codepage. A declared encoding that is unknown, or that the bytes
/// do not follow, is logged and the text read as an undeclared one (names
/// in the device codepage are then read right, not garbled).
QString decodeCatalogue(const QByteArray &bytes, const QString &sPath, QStringList *pLog)
{
    if (QTextCodec *bom = QTextCodec::codecForUtfText(bytes, nullptr))
        return bom->toUnicode(bytes);
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec *device = deviceCodec();
    QString sText;
    const QString sDeclared = declaredEncoding(bytes);
    if (!sDeclared.isEmpty()) {
        QTextCodec *declared = QTextCodec::codecForName(sDeclared.toLatin1());
        if (!declared) {
            *pLog << QObject::tr("Catalogue %1 declares the unknown encoding \"%2\"; it is read as UTF-8 "
                                 "or, where it is not UTF-8, in the device codepage")
                         .arg(sPath, sDeclared);
        } else if (decodes(declared, bytes, &sText)) {
            return sText;
        } else {
            *pLog << QObject::tr("Catalogue %1 is not in the encoding \"%2\" it declares; it is read "
                                 "in the device codepage")
                         .arg(sPath, sDeclared);
            return device ? device->toUnicode(bytes) : sText;
        }
    }
    if (decodes(utf8, bytes, &sText) || !device)
        return sText;
    return device->toUnicode(bytes);
}

/// Reads `sPath` (a regular file of at most `kMaxCatalogueSize` bytes) and
/// hands every element below the document element to `reader`: `onOpen`
/// at its start tag, `onClose` at its end tag, so that actions follow the
/// closing tags. False, with a log line, when the file is missing, cannot
/// be read, is too large, malformed or nested too deep; the reader's list
/// must then be dropped. The catalogues are read only at start, so a reason
/// sends the user to start the program again once the file is mended.
template <typename Reader>
bool walkCatalogue(const QString &sPath, Reader &reader, QStringList *pLog)
{
    const QFileInfo info(sPath);
    if (!info.exists()) {
        // A name that cannot be followed (a loop of symbolic links) is no missing file.
        const int iErrno = filewrite::unreachableErrno(sPath);
        *pLog << (iErrno != 0 ? QObject::tr("Catalogue %1 cannot be read: %2")
                                    .arg(sPath, filewrite::systemReason(iErrno, qt_error_string(iErrno),
                                                                        filewrite::TPlace::ReadAtStart))
                              : QObject::tr("Catalogue %1 not found").arg(sPath));
        return false;
    }
    // A named pipe or a device could keep the start-up waiting for ever.
    if (!info.isFile()) {
        *pLog << QObject::tr("Catalogue %1 cannot be read: %2")
                     .arg(sPath, filewrite::notRegular(filewrite::TPlace::ReadAtStart).sError);
        return false;
    }
    if (info.size() > kMaxCatalogueSize) {
        *pLog << QObject::tr("Catalogue %1 is too large (%2 bytes, a catalogue has at most %3); its list "
                             "is empty")
                     .arg(sPath)
                     .arg(info.size())
                     .arg(kMaxCatalogueSize);
        return false;
    }
    QFile file(sPath);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        // The cause in the user's words; the system's own (in its language,
        // often not the user's) on a line of its own.
        const int iErrno = errno;
        *pLog << QObject::tr("Catalogue %1 cannot be read: %2")
                     .arg(sPath, filewrite::systemReason(iErrno, file.errorString(),
                                                         filewrite::TPlace::ReadAtStart));
        *pLog << QObject::tr("The system said: %1").arg(file.errorString());
        return false;
    }
    // As much as the file held when its size was checked: a read of the
    // whole bound would reserve 4 MiB for every catalogue of some kilobytes.
    const QByteArray bytes = file.read(qMin(info.size(), kMaxCatalogueSize));

    // The text is decoded already: the declaration's encoding, which the
    // parser would check again (and refuse when unknown), is taken out.
    static const QRegularExpression kEncoding(
        QStringLiteral("^(\\s*<\\?xml[^>]*?)\\s+encoding\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QXmlStreamReader xml(decodeCatalogue(bytes, sPath, pLog).replace(kEncoding, QStringLiteral("\\1")));
    // The open elements; every text goes into one buffer, and an element's
    // text is the buffer from where the element started.
    QVector<TElement> open;
    QString sAllText;
    QVector<int> textStart;
    while (!xml.atEnd() && !xml.hasError()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open.size() >= kMaxCatalogueDepth) {
                *pLog << QObject::tr("Catalogue %1 nests its elements deeper than %2 levels (line %3); "
                                     "its list is empty")
                             .arg(sPath)
                             .arg(kMaxCatalogueDepth)
                             .arg(xml.lineNumber());
                return false;
            }
            open.append(TElement{xml.name().toString(), xml.attributes(), QString(), xml.lineNumber()});
            textStart.append(sAllText.size());
            if (open.size() > 1) // the document element itself has no action
                reader.onOpen(open.last());
            break;
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                sAllText += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            TElement e = open.takeLast();
            e.sText = sAllText.mid(textStart.takeLast());
            if (!open.isEmpty())
                reader.onClose(e);
            break;
        }
        default:
            break;
        }
    }
    if (xml.hasError()) {
        *pLog << QObject::tr("Catalogue %1 is malformed (line %2, column %3: %4); its list is empty")
                     .arg(sPath)
                     .arg(xml.lineNumber())
                     .arg(xml.columnNumber())
                     .arg(xml.errorString());
        return false;
    }
    return true;
}

// Each reader keeps one scratch entry for the whole file: a closing tag
// appends a copy and empties only its lists, so a number or a text an entry
// leaves out keeps the value of the entry before (catalogues written for the
// program rely on it, giving only what changes from one entry to the next).

/// What every reader shares: where its remarks go.
struct ReaderBase {
    QStringList *pLog = nullptr;
    QString sPath;
    void onOpen(const TElement &) {}
};

struct FlowmeterReader : ReaderBase {
    QList<TFlowmeter> list;
    TFlowmeter dev;
    TFlowmeterDU du;
    TNomFlow nomFlow;
    QList<TFlowmeterDU> listDU;
    QList<TNomFlow> listNomFlow;

    void onClose(const TElement &e)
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
QString devName(const TElement &e)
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

    void onOpen(const TElement &e)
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
    void onClose(const TElement &e)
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
    void onClose(const TElement &e)
    {
        const QString tag = e.tagName();
        if (tag == QLatin1String("limitsInd")) {
            bool bNumber = false;
            const int i = toInt(e, &bNumber);
            if (!bNumber || i < 0 || i > kLimitsIndMax) {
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
    if (!walkCatalogue(sPath, reader, &log))
        reader.list.clear();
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
    return QFileInfo::exists(programdir::path() + QLatin1String(sFile));
}
