/*
 * Holds one process-wide edition, English until set, and picks between paired texts by it.
 */
#include "Edition.h"

namespace {
Edition gEdition = Edition::English;
}

void setEdition(Edition edition) { gEdition = edition; }

Edition currentEdition() { return gEdition; }

const char* editionText(const char* english, const char* german) {
  return gEdition == Edition::German ? german : english;
}
