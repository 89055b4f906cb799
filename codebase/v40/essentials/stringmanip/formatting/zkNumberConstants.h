#ifndef ZKNUMBERCONSTANTS_H
#define ZKNUMBERCONSTANTS_H

namespace zkGRAPH {

// Constants of the number formats.
class zkNumberConstants {
public:
    zkNumberConstants() = delete;

    // An undefined count or digit number; widened with its sign it has all bits set.
    static constexpr short kUndefined = -1;
    // The type characters of a number specifier: default, integer, fixed, then the
    // exponential, general and engineering forms in lower- and upper-case.
    static constexpr wchar_t const* kFormatCharacters = L"uifeEgGhH";
};

} // namespace zkGRAPH

#endif
