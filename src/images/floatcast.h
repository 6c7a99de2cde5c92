#pragma once
/// \file floatcast.h
/// Floating-point numbers into integers without undefined behaviour, and
/// the texts of numbers back into the single-precision values of an image.
///
/// A float read from an image, a file, a device or a cell may be anything
/// its four bytes make: NaN, an infinity, 1e30. Converting such a value to
/// an integer type that cannot hold it is undefined, so every such
/// conversion goes through one of these.

#include <QString>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace floatcast {

/// The integer part of `d` (truncated toward zero) when `d` is a finite
/// number whose integer part `T` holds; std::nullopt otherwise.
template <typename T> std::optional<T> truncated(double d)
{
    static_assert(std::is_integral_v<T>, "an integer type");
    if (!std::isfinite(d))
        return std::nullopt;
    const double t = std::trunc(d);
    // Both bounds are powers of two (or 0), exact in a double.
    const double dLow = double(std::numeric_limits<T>::min());
    const double dBeyond = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (t < dLow || t >= dBeyond)
        return std::nullopt;
    return T(t);
}

/// `d` truncated toward zero and held in the range of `T`: below it the
/// smallest value, above it (+inf too) the largest; NaN gives `whenNaN`.
template <typename T> T saturated(double d, T whenNaN = T(0))
{
    if (std::isnan(d))
        return whenNaN;
    if (const std::optional<T> t = truncated<T>(d))
        return *t;
    return d < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// The float nearest to `d`, the value a number shown with enough digits
/// stands for. The largest floats are shown with more digits than a float
/// holds, and their text may read as a double just beyond the float range
/// (3.4028235e+38 is above FLT_MAX): such a number, nearer to ±FLT_MAX than
/// to an infinity, gives ±FLT_MAX. A number nearer to an infinity, and one
/// that is not 0 but nearer to 0 than to the smallest float, gives
/// std::nullopt. NaN and the infinities are given back as they are.
inline std::optional<float> nearestFloat(double d)
{
    if (!std::isfinite(d))
        return float(d);
    constexpr double dMax = double(std::numeric_limits<float>::max());
    if (std::fabs(d) > dMax) {
        // Halfway between FLT_MAX and 2^128, the next step of the float
        // scale; a tie rounds to the even mantissa, 2^128, an infinity.
        const double dHalfway = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        if (std::fabs(d) >= dHalfway)
            return std::nullopt;
        return d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    }
    const float f = float(d);
    if (f == 0.0f && d != 0.0)
        return std::nullopt;
    return f;
}

/// A number text (C locale, as the program shows numbers and a cell takes
/// them) as the float it stands for: read as a double, then the nearest
/// float (nearestFloat). Every finite float the program shows reads back as
/// itself this way; std::nullopt for a text that is no number or none a
/// float can hold.
inline std::optional<float> floatOfText(const QString &sText)
{
    bool bOk = false;
    const double d = sText.toDouble(&bOk);
    if (!bOk)
        return std::nullopt;
    return nearestFloat(d);
}

} // namespace floatcast
