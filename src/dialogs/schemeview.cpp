#include "schemeview.h"

#include "images/globals.h"

#include <QBoxLayout>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

// Resources live in the static library: their registration must be
// referenced or the linker drops it. Q_INIT_RESOURCE may not stand in a namespace.
static void initVelorDialogResources()
{
    Q_INIT_RESOURCE(schemes);
    Q_INIT_RESOURCE(dialogicons);
}

namespace scheme {

namespace {

/// Removes a layout with everything it holds.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *child = item->layout()) {
            clearLayout(child); // the item is the child layout itself
            continue;
        }
        delete item->widget();
        delete item;
    }
    delete layout;
}

QFont paramFont()
{
    QFont f(QStringLiteral("Courier new"));
    f.setPointSize(12);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    return f;
}

} // namespace

void initPictures()
{
    static bool bDone = false;
    if (!bDone) {
        bDone = true;
        initVelorDialogResources();
    }
}

QPushButton *makeSchemeButton(const TSchemePicture &picture)
{
    initPictures();
    auto *pb = new QPushButton;
    pb->setObjectName(QStringLiteral("pbScheme%1").arg(picture.iSubsystem));
    pb->setFlat(true);
    pb->setFocusPolicy(Qt::NoFocus);
    if (picture.isEmpty())
        return pb;

    const QSize size(kPictureSize, kPictureSize);
    QIcon icon;
    icon.addFile(picture.sResource, size, QIcon::Normal, QIcon::Off);
    pb->setIconSize(size);
    pb->setIcon(icon);
    // The labels are placed in the picture's own pixels: the picture starts
    // at the button's top-left corner, and the button is as wide as its
    // widest label so that no name is cut.
    pb->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; text-align: left; }"));

    auto *title = new QLabel(pb);
    title->setObjectName(QStringLiteral("labSchemeTitle"));
    title->setTextFormat(Qt::RichText);
    title->setText(titleRichText(picture.sTitle));
    title->move(picture.titlePos);
    title->adjustSize();

    int iWidth = kPictureSize;
    const QFont font = paramFont();
    for (int i = 0; i < picture.labels.size(); ++i) {
        auto *label = new QLabel(pb);
        label->setObjectName(QStringLiteral("labSchemeParam%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        label->setText(picture.labels[i].sText);
        label->move(picture.labels[i].pos);
        label->adjustSize();
        iWidth = qMax(iWidth, label->geometry().right() + 1);
    }
    iWidth = qMax(iWidth, title->geometry().right() + 1);
    pb->setFixedSize(iWidth, kPictureSize);
    return pb;
}

void drawScheme(QFrame *frame, const QList<TSchemePicture> &pictures)
{
    if (!frame)
        return;
    if (QLayout *old = frame->layout())
        clearLayout(old);
    auto *column = new QVBoxLayout;
    for (const TSchemePicture &pic : pictures)
        column->addWidget(makeSchemeButton(pic), 0);
    column->addStretch(5);
    auto *row = new QHBoxLayout;
    row->addStretch(5);
    row->addLayout(column);
    row->addStretch(5);
    frame->setLayout(row);
}

void drawScheme(QFrame *frame, int iDevType)
{
    switch (recordTypeOf(iDevType)) {
    case typeDev741:
        drawScheme(frame, schemeLayout(schemeSource(g_cfg741.image()), typeDev741));
        break;
    case typeDev742New:
        drawScheme(frame, schemeLayout(schemeSource(g_cfg742New.image()), typeDev742New));
        break;
    default:
        drawScheme(frame, QList<TSchemePicture>{});
        break;
    }
}

} // namespace scheme
