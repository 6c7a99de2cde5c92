#pragma once
/// \file schemeview.h
/// The column of scheme pictures an editor shows for a configuration made by
/// the wizards: one flat button per subsystem digit of the scheme code, with
/// the picture, the subsystem's name as title and the parameter names over
/// the measuring points. Nothing in it can be edited.
///
/// Editor protocol (741 and 742 New Rules), once per loaded configuration:
///
///     scheme::drawScheme(ui->frame, typeDev741);   // reads g_cfg741
///
/// Where the titles and labels go is decided by scheme::schemeLayout()
/// (images/scheme.h); this file only makes the widgets.

#include "rules/scheme.h"

class QBoxLayout;
class QFrame;
class QPushButton;

namespace scheme {

/// Size of a picture in the column.
constexpr int kPictureSize = 200;

/// Registers the scheme pictures and the dialogs' icons with the resource
/// system (the resources live in the static library). Safe to call often;
/// the dialogs and drawScheme() call it themselves, other users of
/// ":/scheme10" … ":/schemeB0" call it once before loading a picture.
void initPictures();

/// One place of the column: a flat button "pbScheme" + subsystem showing the
/// picture at its icon size from its top-left corner, with the title label
/// "labSchemeTitle" and the labels "labSchemeParam1" … as its children at
/// the layout's positions (in the picture's pixels; a title that would stand
/// over a label gets a band above the picture, which moves the picture and
/// the labels down together). The button is as wide as its widest text.
/// An empty place is a flat button without picture.
QPushButton *makeSchemeButton(const TSchemePicture &picture);

/// Appends the buttons of `pictures` to `layout`, top to bottom, and a
/// stretch of 5 under them (the table wizard's column under its form's own
/// widgets).
void appendSchemeButtons(QBoxLayout *layout, const QList<TSchemePicture> &pictures);

/// Makes the column of `pictures` the content of `frame`: the buttons top to
/// bottom, a stretch of 5 under them and a stretch of 5 on each side. An
/// earlier column of the frame is removed first.
void drawScheme(QFrame *frame, const QList<TSchemePicture> &pictures);

/// The column of the scheme code in the image of `iDevType` (741 or 7421);
/// a frame with only the stretches for code 0 or any other model.
void drawScheme(QFrame *frame, int iDevType);

} // namespace scheme
