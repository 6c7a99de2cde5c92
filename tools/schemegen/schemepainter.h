#pragma once
/// \file schemepainter.h
/// Draws the eleven measuring-scheme pictures (digits 1 … 0xB) that the
/// editors and wizards show as ":/scheme10" … ":/schemeB0".
///
/// Every picture is 200 × 200 pixels, white, with the scheme digit in a
/// badge at its left edge. The editors write parameter names over the
/// pictures at fixed places (see images/scheme.cpp), so the pipes and
/// measuring points are drawn under those places: the feed pipe's points
/// below the first label line, the return pipe's below the second, a third
/// pipe's next to the third.

#include <QImage>

/// The picture of scheme digit `iDigit` (1 … 11); a null image for any other.
QImage drawSchemePicture(int iDigit);
