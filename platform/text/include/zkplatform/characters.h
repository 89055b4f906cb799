#pragma once
// What a character is to the layout of text, from the Unicode character database that the
// shaper carries.

namespace zkplatform {

// A mark that the shaper draws on the character before it (general category Mn, Mc or Me:
// accents, vowel signs, enclosing circles, variation selectors). A text cut right before
// one separates it from its letter.
bool isCombiningMark(char32_t c);

}  // namespace zkplatform
