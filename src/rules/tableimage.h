#pragma once
/// \file tableimage.h
/// The record a table wizard works on, behind one small interface, so that
/// the wizard shared by models 741 and 742 New Rules needs no template:
/// `QTableImageOf<TCfg741>` and `QTableImageOf<TCfg742New>` serve the two
/// records through the field-name templates of tablegen.h and tablerows.h.
/// What differs between the models' images (offsets, passport counts) is
/// their layout, which the templates take from the image structs.

#include "formwriters.h"
#include "images/globals.h"
#include "tablegen.h"
#include "tablerows.h"
#include "tablewriters.h"

#include <QByteArray>
#include <cstring>
#include <memory>
#include <type_traits>

/// A copy of a whole record: the image bytes and the comment.
struct TRecordCopy {
    QByteArray image;
    QString sComment;
    bool isValid() const { return !image.isEmpty(); }
};

/// Records the image `Image` holds per passport kind.
template <typename Image> constexpr tablegen::TPassportCounts passportsOf()
{
    return {int(std::extent<decltype(Image::flowmeters)>::value),
            int(std::extent<decltype(Image::termometers)>::value),
            int(std::extent<decltype(Image::pressuremeters)>::value)};
}

/// The passport records of the table wizards' models: 741, else 742 New Rules.
inline tablegen::TPassportCounts wizardPassports(int iDevType)
{
    return iDevType == typeDev741 ? passportsOf<TImage741>() : passportsOf<TImage742New>();
}

class QTableImage
{
public:
    virtual ~QTableImage() = default;

    /// Records the image holds per passport kind.
    virtual tablegen::TPassportCounts passports() const = 0;
    /// The device variant's input counts (`iMaxFlowmeters` …).
    virtual void setInputCounts(quint8 iFlow, quint8 iTerm, quint8 iPress) = 0;
    virtual void setSubsystDescrs(const quint8 (&descrs)[8]) = 0;
    /// Copies the eight subsystem descriptors into `descrs`.
    virtual void subsystDescrs(quint8 (&descrs)[8]) const = 0;
    virtual quint32 numScheme() const = 0;
    virtual void setNumScheme(quint32 iCode) = 0;
    /// Writes a mass or energy record (tablegen::writeRecord).
    virtual bool writeRecord(tablegen::TWizardCounters &c, const tablegen::TOp &op) = 0;
    /// The constant of pressure record `r` (0 outside the 16 records).
    virtual float pressConst(int r) const = 0;
    virtual void setPressConst(int r, float fValue) = 0;
    /// Name `k` of `systNames`, up to its first zero byte; empty past the names.
    virtual QString systName(int k) const = 0;
    /// Rows rebuilt from the image (tablerows.h).
    virtual tablerows::TVolumeRow volumeRow(int r, int k, const QList<TFlowmeter> &catalogue) const = 0;
    virtual tablerows::TTempRow tempRow(int r, int k) const = 0;
    virtual tablerows::TPressRow pressRow(int r, int k) const = 0;

    /// The four options kept with the image, read as a reopened wizard takes
    /// them: the temperature difference only for a stored 1, the others for
    /// any value but 0.
    virtual TWizardFlags storedFlags() const = 0;
    virtual void setStoredFlags(const TWizardFlags &flags) = 0;
    /// The device variant's input counts kept with the image.
    virtual void inputCounts(quint8 &iFlow, quint8 &iTerm, quint8 &iPress) const = 0;
    /// The common fields as the form shows them, the comment, and the stored
    /// limits of temperature-difference row `r`.
    virtual tablerows::TWizardCommon common() const = 0;
    virtual QString comment() const = 0;
    virtual QStringList tempDiffLimits(int r) const = 0;

    /// Storing: the three tables (tablewriters.h), the archived-parameter
    /// list (its first 55 bytes; the field's bytes behind it keep theirs),
    /// and the common fields with the units and the comment.
    virtual void writeTables(const tablewriters::TWizardTables &tables, bool bLock) = 0;
    virtual void setSystDescription(const QByteArray &list) = 0;
    virtual void writeCommon(const form::TCommon &common, const QString &sComment) = 0;

    /// The record as it is now, and back to such a copy.
    virtual TRecordCopy copy() const = 0;
    virtual void restore(const TRecordCopy &copy) = 0;
    /// The image's bytes.
    virtual QByteArray bytes() const = 0;
};

/// `QTableImage` over a global configuration record.
template <typename Record> class QTableImageOf : public QTableImage
{
public:
    explicit QTableImageOf(Record &record) : m_record(record), m_img(record.image()) {}

    tablegen::TPassportCounts passports() const override
    {
        return passportsOf<std::decay_t<decltype(m_img)>>();
    }
    void setInputCounts(quint8 iFlow, quint8 iTerm, quint8 iPress) override
    {
        m_img.iMaxFlowmeters = iFlow;
        m_img.iMaxTermometers = iTerm;
        m_img.iMaxPressuremeters = iPress;
    }
    void setSubsystDescrs(const quint8 (&descrs)[8]) override
    {
        std::memcpy(m_img.subsystDescrs, descrs, sizeof(m_img.subsystDescrs));
    }
    void subsystDescrs(quint8 (&descrs)[8]) const override
    {
        std::memcpy(descrs, m_img.subsystDescrs, sizeof(m_img.subsystDescrs));
    }
    quint32 numScheme() const override { return m_img.iNumScheme; }
    void setNumScheme(quint32 iCode) override { m_img.iNumScheme = iCode; }
    bool writeRecord(tablegen::TWizardCounters &c, const tablegen::TOp &op) override
    {
        return tablegen::writeRecord(m_img, c, op);
    }
    float pressConst(int r) const override
    {
        return r >= 0 && r < kChannelsPerTable ? m_img.pressParams[r].fConst : 0.0f;
    }
    void setPressConst(int r, float fValue) override
    {
        if (r >= 0 && r < kChannelsPerTable)
            m_img.pressParams[r].fConst = fValue;
    }
    QString systName(int k) const override
    {
        if (k < 0 || k >= tablerows::detail::countOf(m_img.systNames))
            return QString();
        return cfgTextToString(m_img.systNames[k], kSystNameLen);
    }
    tablerows::TVolumeRow volumeRow(int r, int k, const QList<TFlowmeter> &catalogue) const override
    {
        return tablerows::volumeRow(m_img, r, k, catalogue);
    }
    tablerows::TTempRow tempRow(int r, int k) const override { return tablerows::tempRow(m_img, r, k); }
    tablerows::TPressRow pressRow(int r, int k) const override { return tablerows::pressRow(m_img, r, k); }

    TWizardFlags storedFlags() const override
    {
        TWizardFlags f;
        f.bTempDiffContr = m_img.bTempDiffContr == 1;
        f.bMassDiffContr = m_img.bMassDiffContr != 0;
        f.bAddVMinMax = m_img.bAddVMinMax != 0;
        f.bAddQMinMax = m_img.bAddQMinMax != 0;
        return f;
    }
    void setStoredFlags(const TWizardFlags &f) override
    {
        m_img.bTempDiffContr = f.bTempDiffContr ? 1 : 0;
        m_img.bMassDiffContr = f.bMassDiffContr ? 1 : 0;
        m_img.bAddVMinMax = f.bAddVMinMax ? 1 : 0;
        m_img.bAddQMinMax = f.bAddQMinMax ? 1 : 0;
    }
    void inputCounts(quint8 &iFlow, quint8 &iTerm, quint8 &iPress) const override
    {
        iFlow = m_img.iMaxFlowmeters;
        iTerm = m_img.iMaxTermometers;
        iPress = m_img.iMaxPressuremeters;
    }
    tablerows::TWizardCommon common() const override { return tablerows::wizardCommon(m_img); }
    QString comment() const override { return m_record.sComment; }
    QStringList tempDiffLimits(int r) const override { return tablerows::tempDiffLimits(m_img, r); }

    void writeTables(const tablewriters::TWizardTables &tables, bool bLock) override
    {
        tablewriters::writeTables(m_img, tables, bLock);
    }
    void setSystDescription(const QByteArray &list) override
    {
        std::memcpy(m_img.systDescription, list.constData(),
                    qMin(sizeof(m_img.systDescription), size_t(list.size())));
    }
    void writeCommon(const form::TCommon &common, const QString &sComment) override
    {
        formwriters::writeCommon(m_img, common);
        formwriters::writeUnits(m_img, common);
        m_record.sComment = sComment;
    }

    TRecordCopy copy() const override { return {bytes(), m_record.sComment}; }
    void restore(const TRecordCopy &copy) override
    {
        if (copy.image.size() != int(sizeof(m_img)))
            return;
        std::memcpy(&m_img, copy.image.constData(), sizeof(m_img));
        m_record.sComment = copy.sComment;
    }
    QByteArray bytes() const override
    {
        return QByteArray(reinterpret_cast<const char *>(&m_img), int(sizeof(m_img)));
    }

protected:
    Record &m_record;
    typename Record::ImageType &m_img;
};

/// The table image of a global record: `makeTableImage(g_cfg741)`.
template <typename Record> std::unique_ptr<QTableImage> makeTableImage(Record &record)
{
    return std::make_unique<QTableImageOf<Record>>(record);
}
