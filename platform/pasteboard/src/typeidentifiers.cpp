/*
 * Maps four-character scrap codes to type identifiers and answers whether one identifier conforms
 * to another. Both lookups scan small constant tables, and the conformance test climbs from an
 * identifier to its parent until it meets the target or runs out of rows. No state is kept between
 * calls.
 */
#include "zkplatform/pasteboard.h"

#include <cstdio>

namespace zkplatform {
namespace {

struct ScrapCode {
  // Four characters plus the terminating NUL; shorter codes are padded with a space, as in "PDF ".
  char const code[5];
  char const* typeId;
};

constexpr ScrapCode kScrapCodes[] = {
    {"PDF ", "com.adobe.pdf"},     {"TIFF", "public.tiff"},
    {"PICT", "com.apple.pict"},    {"JPEG", "public.jpeg"},
    {"PNGf", "public.png"},        {"GIFf", "com.compuserve.gif"},
    {"BMPf", "com.microsoft.bmp"}, {"TEXT", "com.apple.traditional-mac-plain-text"},
};

// Each identifier with its direct parent; the chains end at "public.data".
struct Parent {
  char const* typeId;
  char const* parent;
};

constexpr Parent kParents[] = {
    {"public.png", "public.image"},
    {"public.jpeg", "public.image"},
    {"public.jpeg-2000", "public.image"},
    {"public.tiff", "public.image"},
    {"com.compuserve.gif", "public.image"},
    {"com.microsoft.bmp", "public.image"},
    {"com.apple.pict", "public.image"},
    {"public.image", "public.data"},
    {"com.adobe.pdf", "public.data"},
    {"public.utf16-plain-text", "public.plain-text"},
    {"com.apple.traditional-mac-plain-text", "public.plain-text"},
    {"public.utf8-plain-text", "public.plain-text"},
    {"public.plain-text", "public.text"},
    {"public.text", "public.data"},
};

// Null means the climb ends here: "public.data" and unlisted identifiers have no row.
char const* parentOf(std::string const& typeId) {
  for (Parent const& row : kParents) {
    if (typeId == row.typeId) {
      return row.parent;
    }
  }
  return nullptr;
}

// First character in the highest byte: "PDF " gives 0x50444620. The uint8_t casts keep a negative
// char from sign-extending over the other bytes.
uint32_t packed(char const (&code)[5]) {
  return (uint32_t(uint8_t(code[0])) << 24) | (uint32_t(uint8_t(code[1])) << 16) | (uint32_t(uint8_t(code[2])) << 8) |
         uint32_t(uint8_t(code[3]));
}

}  // namespace

std::string typeIdForScrapCode(uint32_t code) {
  for (ScrapCode const& row : kScrapCodes) {
    if (packed(row.code) == code) {
      return row.typeId;
    }
  }
  // An unlisted code still gets its own identifier: 18 characters of prefix, 8 hex digits and the
  // NUL take 27 bytes.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "com.zkgraph.scrap.%08x", code);
  return buffer;
}

bool typeConformsTo(std::string const& typeId, std::string const& conformsTo) {
  if (typeId.empty() || conformsTo.empty()) {
    return false;
  }
  // Answered before the climb, so identifiers without a row conform too.
  if (conformsTo == "public.data") {
    return true;
  }
  std::string current = typeId;
  // Compares the identifier and at most seven ancestors, which also stops a cycle in the table; a
  // longer chain would need a higher bound.
  for (int depth = 0; depth < 8; ++depth) {
    if (current == conformsTo) {
      return true;
    }
    char const* parent = parentOf(current);
    if (parent == nullptr) {
      return false;
    }
    current = parent;
  }
  return false;
}

}  // namespace zkplatform
