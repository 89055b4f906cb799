#ifndef ZKPDFCODEPAGECHARACTERS_H
#define ZKPDFCODEPAGECHARACTERS_H

#include <vector>

#include "zkPDFCodePageTables.h"

namespace zkGRAPH::zkPDFCodePageTables {

// The Unicode character of a byte code in the code page of an encoding-map id (Windows-1252
// for an id without a page of its own, as the maps do); 0 for a control code, a code the
// page leaves undefined and a code outside 0 to 255.
unsigned long getCharacter(long mapID, long code);
// Every character that some code page gives a code, in ascending order.
std::vector<unsigned long> const& getAllCharacters();

} // namespace zkGRAPH::zkPDFCodePageTables

#endif
