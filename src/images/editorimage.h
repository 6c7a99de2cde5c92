#pragma once
/// \file editorimage.h
/// The image an editor works on, behind one small interface, so that the
/// editor code shared by every model needs no template: `QEditorImageOf<T>`
/// serves any model's record through the field-name templates of
/// editorlogic.h.

#include "editorlogic.h"
#include "globals.h"

#include <memory>

/// The archived-parameter stream of an image.
using TSystDescription = quint8[kSystDescriptionLen];

class QEditorImage
{
public:
    virtual ~QEditorImage() = default;

    /// Physical inputs of the device feeding a table (`iMax…` of the calibration copy).
    virtual int inputCount(QTypeTable table) const = 0;
    /// The six operand slots of a parameter record; nullptr outside 0-15.
    virtual quint8 *operandSlots(QTypeTable table, int iRow) = 0;
    virtual float constant(QTypeTable table, int iRow) const = 0;
    virtual void setConstant(QTypeTable table, int iRow, float fValue) = 0;
    virtual void clearRecord(QTypeTable table, int iRow) = 0;
    virtual void clearName(QTypeTable table, int iRow) = 0;
    virtual void moveUp(QTypeTable table, int iRow, editorlogic::TRowRole role, float fConstCell,
                        float fSetpointCell) = 0;
    virtual void setUse(QTypeTable table, quint8 iCount, quint32 iStructUse) = 0;
    virtual const TSystDescription &systDescription() const = 0;
    /// Name of subsystem `iSubsystem`: its 10 bytes decoded, cut at the first
    /// zero byte when `bCut`, otherwise whole; empty beyond the names the image holds.
    virtual QString systName(int iSubsystem, bool bCut = true) const = 0;
};

/// `QEditorImage` over the image of a configuration record.
template <typename Record> class QEditorImageOf : public QEditorImage
{
public:
    explicit QEditorImageOf(Record &record) : m_img(record.image()) {}

    int inputCount(QTypeTable table) const override { return editorlogic::inputCount(m_img, table); }
    quint8 *operandSlots(QTypeTable table, int iRow) override
    {
        return formula::recordSources(m_img, table, iRow);
    }
    float constant(QTypeTable table, int iRow) const override
    {
        return editorlogic::paramConstant(m_img, table, iRow);
    }
    void setConstant(QTypeTable table, int iRow, float fValue) override
    {
        editorlogic::setParamConstant(m_img, table, iRow, fValue);
    }
    void clearRecord(QTypeTable table, int iRow) override
    {
        editorlogic::clearParamRecord(m_img, table, iRow);
    }
    void clearName(QTypeTable table, int iRow) override { editorlogic::clearParamName(m_img, table, iRow); }
    void moveUp(QTypeTable table, int iRow, editorlogic::TRowRole role, float fConstCell,
                float fSetpointCell) override
    {
        editorlogic::moveParamUp(m_img, table, iRow, role, fConstCell, fSetpointCell);
    }
    void setUse(QTypeTable table, quint8 iCount, quint32 iStructUse) override
    {
        editorlogic::setParamUse(m_img, table, iCount, iStructUse);
    }
    const TSystDescription &systDescription() const override { return m_img.systDescription; }
    QString systName(int iSubsystem, bool bCut = true) const override
    {
        constexpr int kNames = int(sizeof(m_img.systNames) / sizeof(m_img.systNames[0]));
        if (iSubsystem < 0 || iSubsystem >= kNames)
            return QString();
        return bCut ? cfgTextToString(m_img.systNames[iSubsystem], kSystNameLen)
                    : editorlogic::wholeText(m_img.systNames[iSubsystem], kSystNameLen);
    }

private:
    typename Record::ImageType &m_img;
};

/// The editor image of a global record: `makeEditorImage(g_cfg741)`.
template <typename Record> std::unique_ptr<QEditorImage> makeEditorImage(Record &record)
{
    return std::make_unique<QEditorImageOf<Record>>(record);
}
