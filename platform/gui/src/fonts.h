#pragma once
// Inside the layer: the Mac's font names and sizes as the families that stand in for them here
// draw them.
#include <string>

#include <QFont>

namespace zkplatform {

// The stand-in of a Mac family at a Mac size (pixels, the layout being made for 72 points an
// inch). An unknown family is asked of the font configuration as it is.
QFont macFont(const std::string& family, int size, bool bold);
// Lets a font made from a Mac family name alone find its stand-in as well.
void substituteMacFonts();

}  // namespace zkplatform
