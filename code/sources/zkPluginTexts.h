#ifndef ZK_PLUGIN_TEXTS_H
#define ZK_PLUGIN_TEXTS_H

#include <array>
#include <cstddef>
#include <string>

#include "zkMathUtils.h"

// The fixed texts the plug-in hands to its host (its name, description, options, the
// prototypes of its functions, its version, the calculations it asks for). They are
// scrambled at compile time, so the module holds numbers only, and restored on each use.
template <std::size_t N>
struct zkScrambledText {
    std::array<long, N> numbers{};

    std::wstring restore() const { return zkGRAPH::zkMathUtils::xmin(N, numbers.data()); }
};

// The inverse of zkMathUtils::xmin. N counts the terminating zero of the literal.
template <std::size_t N>
constexpr zkScrambledText<N - 1> zkScramble(wchar_t const (&text)[N])
{
    using zkGRAPH::zkMathUtils;
    zkScrambledText<N - 1> scrambled;
    for (std::size_t i = 0; i + 1 < N; ++i)
        scrambled.numbers[i] = (long(text[i]) * zkMathUtils::kTextFactor + zkMathUtils::kTextOffset +
                                long(i) * zkMathUtils::kTextStep) ^
                               zkMathUtils::kTextMask;
    return scrambled;
}

namespace zkPluginTexts {

// Keys of the plug-in's string table.
inline constexpr unsigned long kOptionsKey = 1;
inline constexpr unsigned long kNameKey = 128;
inline constexpr unsigned long kDescriptionKey = 129;
inline constexpr unsigned long kOptionsStringID = 131;
inline constexpr unsigned long kPrototypeBase = 102;

// The plug-in string of a key; the empty text for a key without one.
std::wstring get(unsigned long key);

// Version texts of zkGR_GetVersion.
std::wstring productName();
std::wstring versionNumber();

} // namespace zkPluginTexts

#endif
