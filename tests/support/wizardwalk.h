#pragma once
// Walking the dialogs of the main window's "Master" command in a test: the
// device-type chooser and the resource wizard, as handlers of the scripted
// UI service (`QScriptedUi::onDialog`).

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

namespace fixture {

/// Walks an opened resource wizard: first variant, heating with its default
/// scheme, finish.
inline int walkHeating(QDialog *dialog)
{
    auto next = [dialog] { dialog->findChild<QPushButton *>(QStringLiteral("pbNext"))->click(); };
    dialog->findChild<QWidget *>(QStringLiteral("tabDeviceType"))
        ->findChildren<QRadioButton *>()
        .first()
        ->click();
    for (int i = 0; i < 4; ++i)
        next();
    return dialog->result();
}

/// Accepts the device-type chooser with entry `iEntry`, noting what it offered.
inline int choose(QDialog *chooser, int iEntry, QStringList *pOffered = nullptr)
{
    auto *cb = chooser->findChild<QComboBox *>(QStringLiteral("cbDevType"));
    for (int i = 0; pOffered && i < cb->count(); ++i)
        *pOffered << cb->itemText(i);
    cb->setCurrentIndex(iEntry);
    chooser->findChild<QPushButton *>(QStringLiteral("pbAccept"))->click();
    return chooser->result();
}

} // namespace fixture
