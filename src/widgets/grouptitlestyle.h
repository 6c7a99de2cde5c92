#pragma once
/// \file grouptitlestyle.h
/// The program's style: the platform's own, except that a group box's title
/// is given the room its text takes. The usual style measures the title by
/// the ink of its glyphs but draws it by their advances, and cuts the last
/// letters of a long title in a monospaced face ("Parameters of the cold
/// source" in Russian lost its last letter).

#include <QProxyStyle>

class QGroupTitleStyle : public QProxyStyle
{
    Q_OBJECT

public:
    /// Over the application's default style.
    QGroupTitleStyle();

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *widget) const override;
};
