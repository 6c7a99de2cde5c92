#pragma once
/// Stored cold-source temperatures and what a spin box of 0 to 20 with two
/// decimals (the editors' and the table wizard's) shows of them, which is
/// what accepting the window stores.

#include <limits>

namespace shownvalues {

struct TSpinBoxCase {
    const char *sName;
    float value;
    /// The box's text; empty where it keeps what it showed before (a NaN,
    /// which it cannot show).
    const char *sShown;
};

inline const TSpinBoxCase kColdSourceCases[] = {
    {"in range", 12.5f, "12.50"},
    {"above the range", 25.0f, "20.00"},
    {"below the range", -1.0f, "0.00"},
    {"three decimals", 5.123f, "5.12"},
    {"rounded up to the bound", 19.999f, "20.00"},
    {"FLT_MAX", std::numeric_limits<float>::max(), "20.00"},
    {"-FLT_MAX", -std::numeric_limits<float>::max(), "0.00"},
    {"infinity", std::numeric_limits<float>::infinity(), "20.00"},
    {"-infinity", -std::numeric_limits<float>::infinity(), "0.00"},
    {"negative denormal", -1e-40f, "0.00"},
    {"NaN", std::numeric_limits<float>::quiet_NaN(), ""},
};

} // namespace shownvalues
