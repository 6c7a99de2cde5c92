#include "schemeview.h"

#include "images/globals.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QHash>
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

QFont paramFont(int iPointSize)
{
    QFont f(QStringLiteral("Courier new"));
    f.setPointSize(iPointSize);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    return f;
}

/// The pictures' icons by resource and size. A scheme shows the same few
/// pictures every time an editor or a wizard opens, and making an icon
/// decodes its whole file: each is decoded once. Emptied as the application
/// goes, before the toolkit's painting is torn down.
QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> *cache = nullptr;
    if (!cache) {
        cache = new QHash<QString, QIcon>;
        qAddPostRoutine([] {
            delete cache;
            cache = nullptr;
        });
    }
    return *cache;
}

QIcon pictureIcon(const QString &sResource, const QSize &size)
{
    const QString sKey = QStringLiteral("%1@%2x%3").arg(sResource).arg(size.width()).arg(size.height());
    QHash<QString, QIcon> &cache = iconCache();
    auto it = cache.constFind(sKey);
    if (it != cache.constEnd())
        return *it;
    QIcon icon;
    icon.addFile(sResource, size, QIcon::Normal, QIcon::Off);
    cache.insert(sKey, icon);
    return icon;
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

    const QSize size = picture.iconSize;
    pb->setIconSize(size);
    pb->setIcon(pictureIcon(picture.sResource, size));
    auto *title = new QLabel(pb);
    title->setObjectName(QStringLiteral("labSchemeTitle"));
    title->setTextFormat(Qt::RichText);
    title->setText(titleRichText(picture.sTitle, picture.iTitleSize));
    title->move(picture.titlePos);
    title->adjustSize();

    QList<QLabel *> labels;
    for (int i = 0; i < picture.labels.size(); ++i) {
        auto *label = new QLabel(pb);
        label->setObjectName(QStringLiteral("labSchemeParam%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->setFont(paramFont(picture.labels[i].iPointSize));
        label->setText(picture.labels[i].sText);
        label->move(picture.labels[i].pos);
        label->adjustSize();
        labels << label;
    }
    // A title that would stand over a label (a large one, or a long
    // translation) gets a band above the picture, just deep enough to clear
    // the labels: the picture and its labels move down together, so the
    // labels keep their places beside the picture's symbols.
    int iBand = 0;
    for (const QLabel *label : labels)
        if (label->geometry().intersects(title->geometry()))
            iBand = qMax(iBand, title->geometry().bottom() + 1 - label->y());
    for (QLabel *label : labels)
        label->move(label->pos() + QPoint(0, iBand));
    // The labels are placed in the picture's own pixels: the picture starts
    // at the button's top-left corner (under the band), and the button is as
    // wide as its widest label so that no name is cut.
    pb->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0px; padding-top: %1px; text-align: left; }")
            .arg(iBand));
    int iWidth = size.width();
    for (const QLabel *label : labels)
        iWidth = qMax(iWidth, label->geometry().right() + 1);
    iWidth = qMax(iWidth, title->geometry().right() + 1);
    pb->setFixedSize(iWidth, size.height() + iBand);
    return pb;
}

void appendSchemeButtons(QBoxLayout *layout, const QList<TSchemePicture> &pictures)
{
    if (!layout)
        return;
    for (const TSchemePicture &pic : pictures)
        layout->addWidget(makeSchemeButton(pic), 0);
    layout->addStretch(5);
}

void drawScheme(QFrame *frame, const QList<TSchemePicture> &pictures)
{
    if (!frame)
        return;
    if (QLayout *old = frame->layout())
        clearLayout(old);
    auto *column = new QVBoxLayout;
    appendSchemeButtons(column, pictures);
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
