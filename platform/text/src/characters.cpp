/*
 * Classifies single code points: combining marks by the general category HarfBuzz's default
 * Unicode functions report, control characters by fixed ranges.
 */
#include <zkplatform/characters.h>

#include <hb.h>

namespace zkplatform {

bool isCombiningMark(char32_t c) {
  // Values past the last code point are never marks, so HarfBuzz is not asked.
  if (c > 0x10FFFF) return false;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), hb_codepoint_t(c))) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace zkplatform
