/*
 * Gives a group box's title rectangle the width its text takes when drawn bold, so long titles are
 * not cut; every other subcontrol and any title without text keeps the base style's rectangle. A
 * title too narrow grows toward the box's far edge and never past it.
 */
#include "grouptitlestyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleOptionGroupBox>

QGroupTitleStyle::QGroupTitleStyle() : QProxyStyle(nullptr) {}

QRect QGroupTitleStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                                       const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(cc, opt, sc, widget);
    const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(opt);
    if (cc != CC_GroupBox || sc != SC_GroupBoxLabel || !group || group->text.isEmpty())
        return rect;
    // Titles are drawn bold; the text takes the advances of its letters.
    QFont font = widget ? widget->font() : QApplication::font("QGroupBox");
    font.setBold(true);
    const int iNeeded = QFontMetrics(font).horizontalAdvance(group->text) + 2;
    if (rect.width() < iNeeded) {
        const int iRoom = group->rect.right() + 1 - rect.left(); // never past the box
        // A right-aligned title grows leftward instead, stopping at the box's left edge: a title
        // ending at x 59 that needs 70 pixels would start at -10, so it starts at the box's left.
        if (group->textAlignment & Qt::AlignRight)
            rect.setLeft(qMax(group->rect.left(), rect.right() + 1 - iNeeded));
        else
            rect.setWidth(qMin(iNeeded, iRoom));
    }
    return rect;
}
