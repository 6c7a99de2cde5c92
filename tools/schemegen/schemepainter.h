#pragma once
/// \file schemepainter.h
/// Draws the eleven measuring-scheme pictures (digits 1 … 0xB) that the
/// editors and wizards show as ":/scheme10" … ":/schemeB0".
///
/// Every picture is 200 × 200 pixels, white, with the scheme digit in a
/// badge at its left edge. The editors and both wizards write parameter
/// names over the pictures at fixed places (rules/scheme.cpp,
/// rules/wizardscheme.cpp, rules/resourcerules.cpp), each view at its own
/// scale, so the pipes and measuring points are drawn beside all of those
/// places: the feed pipe's points below the first label line, the return
/// pipe's below the second; the three-flow schemes in the gaps every view
/// leaves.

#include <QImage>

/// The picture of scheme digit `iDigit` (1 … 11); a null image for any other.
QImage drawSchemePicture(int iDigit);
