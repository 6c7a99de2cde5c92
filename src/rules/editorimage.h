#pragma once
/// \file editorimage.h
/// The image an editor works on, behind one small interface, so that the
/// editor code shared by every model needs no template: `QEditorImageOf<T>`
/// serves any model's record through the field-name templates of
/// editorlogic.h, loadrules.h and formwriters.h.
///
/// It is also the editor's strategy for what differs between the images:
/// what loading shows (`loadPlan`) and what accepting writes (`writeForm`).
/// The images of models 741 and 742 under New Rules are served as they
/// are; a model whose image lacks a field the shared rules use (the 742
/// Old-rules image has no units and no scheme code) or holds more (the 743)
/// derives from `QEditorImageOf` and overrides these two with its own
/// combination of the rule pieces.

#include "editorlogic.h"
#include "formwriters.h"
#include "images/globals.h"
#include "loadrules.h"
#include "rules743.h"
#include "scheme.h"
#include "subsystems.h"

#include <functional>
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
    /// Row `iRow` moves up by one: record iRow - 1 takes its whole record,
    /// then the constant (Const rows) and mass setpoint the form shows.
    virtual void moveUp(QTypeTable table, int iRow, editorlogic::TRowRole role, float fConstCell,
                        float fSetpointCell) = 0;
    virtual void setUse(QTypeTable table, quint8 iCount, quint32 iStructUse) = 0;
    virtual const TSystDescription &systDescription() const = 0;
    virtual TSystDescription &systDescription() = 0;
    /// Name of subsystem `iSubsystem`: its 10 bytes decoded, cut at the first
    /// zero byte when `bCut`, otherwise whole; empty beyond the names the image holds.
    virtual QString systName(int iSubsystem, bool bCut = true) const = 0;

    /// The subsystem fields of the image (stream, names, counts), as the
    /// stream rules of subsystems.h and the measuring-system dialogs use them.
    virtual subsyst::TSystImage systImage() = 0;
    /// What the scheme pictures read of the image; an empty source (code 0)
    /// for an image without a scheme code.
    virtual scheme::TSchemeSource schemeSource() const = 0;

    /// What loading shows in the form, for the code tables of `iDevType`.
    virtual loadrules::TLoadPlan loadPlan(int iDevType) const = 0;
    /// Writes an accepted form into the record (image and comment).
    /// `bLock` is the lock-in-archive flag of the "Structure of use" words.
    virtual void writeForm(const form::TFormState &state, bool bLock) = 0;
    /// Writes the common fields of a form (comment included) and nothing else.
    virtual void writeCommon(const form::TCommon &common) = 0;
    /// The image's bytes, as stored.
    virtual QByteArray bytes() const = 0;
};

/// `QEditorImage` over the image of a configuration record.
template <typename Record> class QEditorImageOf : public QEditorImage
{
public:
    explicit QEditorImageOf(Record &record) : m_record(record), m_img(record.image()) {}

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
    TSystDescription &systDescription() override { return m_img.systDescription; }
    QString systName(int iSubsystem, bool bCut = true) const override
    {
        constexpr int kNames = int(sizeof(m_img.systNames) / sizeof(m_img.systNames[0]));
        if (iSubsystem < 0 || iSubsystem >= kNames)
            return QString();
        return bCut ? cfgTextToString(m_img.systNames[iSubsystem], kSystNameLen)
                    : editorlogic::wholeText(m_img.systNames[iSubsystem], kSystNameLen);
    }
    subsyst::TSystImage systImage() override { return subsyst::systImage(m_img); }
    scheme::TSchemeSource schemeSource() const override
    {
        if constexpr (form::THasScheme<typename Record::ImageType>::value)
            return scheme::schemeSource(m_img);
        else
            return scheme::TSchemeSource{};
    }
    loadrules::TLoadPlan loadPlan(int iDevType) const override
    {
        return loadrules::loadPlan(m_img, m_record.sComment, iDevType, g_listFlowmeters);
    }
    void writeForm(const form::TFormState &state, bool bLock) override
    {
        m_record.sComment = state.common.sComment;
        formwriters::writeForm(m_img, state, bLock);
    }
    void writeCommon(const form::TCommon &common) override
    {
        m_record.sComment = common.sComment;
        formwriters::writeCommon(m_img, common);
    }
    QByteArray bytes() const override
    {
        return QByteArray(reinterpret_cast<const char *>(&m_img), int(sizeof(m_img)));
    }

protected:
    Record &m_record;
    typename Record::ImageType &m_img;
};

/// The 743 image: its own rows, banks and atmospheric pressure (rules743.h).
/// `steels` gives the steel list the banks' material rows show.
class QEditorImage743 : public QEditorImageOf<TCfg743>
{
public:
    using TSteels = std::function<QStringList()>;
    QEditorImage743(TCfg743 &record, TSteels steels) : QEditorImageOf(record), m_steels(std::move(steels)) {}

    loadrules::TLoadPlan loadPlan(int) const override
    {
        return rules743::loadPlan(m_record, g_listFlowmeters, m_steels ? m_steels() : QStringList());
    }
    void writeForm(const form::TFormState &state, bool bLock) override
    {
        rules743::writeForm(m_record, state, bLock);
    }

private:
    TSteels m_steels;
};

/// The editor image of a global record: `makeEditorImage(g_cfg741)`.
template <typename Record> std::unique_ptr<QEditorImage> makeEditorImage(Record &record)
{
    return std::make_unique<QEditorImageOf<Record>>(record);
}
