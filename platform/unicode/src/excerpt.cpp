/*
 * Keeps the two ends of a long text, cutting bytes in their decoded form.
 */
#include "zkplatform/excerpt.h"

#include <zkplatform/characters.h>

#include "outside_bytes.h"

namespace zkplatform {

std::u32string excerptEnds(std::u32string_view text, std::size_t length, std::u32string_view ellipsis) {
  if (text.size() <= length) return std::u32string(text);
  std::size_t const half = length / 2;
  // Both cuts move outward, so each end holds at most half.
  std::u32string shown(text.substr(0, characterCutBefore(text, half)));
  shown += U' ';
  shown += ellipsis;
  shown += U' ';
  shown += text.substr(characterCutAfter(text, text.size() - half));
  return shown;
}

std::string excerptEnds(std::string_view bytes) {
  // Decoding never yields more elements than bytes, so short input can skip it.
  if (bytes.size() <= kExcerptLength) return std::string(bytes);
  return outside_bytes::encoded(excerptEnds(outside_bytes::decoded(bytes)));
}

}  // namespace zkplatform
