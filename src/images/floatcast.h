#pragma once
/// \file floatcast.h
/// Floating-point numbers into integers without undefined behaviour.
///
/// A float read from an image, a file, a device or a cell may be anything
/// its four bytes make: NaN, an infinity, 1e30. Converting such a value to
/// an integer type that cannot hold it is undefined, so every such
/// conversion goes through one of these.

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

} // namespace floatcast
