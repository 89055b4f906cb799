#include "fonts.h"

#include <algorithm>
#include <cmath>

namespace zkplatform {

namespace {

// Each Mac family, its stand-in and the share of the Mac size it is drawn at. Inconsolata
// draws its small letters taller within the em than Courier does; at ten elevenths of the size
// they stand as tall as Courier's, five pixels a character at Courier 11, so the browser's
// fixed-width texts (signatures of 78 characters, argument names of 30) fit their panes and
// columns as they did on the Mac. The system font is drawn by the condensed face of DejaVu
// Sans: in the regular face the longest German category name of the constants list, bold at
// ten pixels, is wider (229 pixels) than the list shows beside its scroll bar (234) less the
// room of its triangle; the condensed face (206 pixels) holds it beside its triangle.
struct StandIn {
  const char* mac;
  const char* here;
  double scale;
  QFont::StyleHint hint;
};

constexpr StandIn kStandIns[] = {
    {"System", "DejaVu Sans Condensed", 1.0, QFont::SansSerif},
    {"Geneva", "DejaVu Sans", 1.0, QFont::SansSerif},
    {"Verdana", "DejaVu Sans", 1.0, QFont::SansSerif},
    {"Courier", "Inconsolata", 10.0 / 11.0, QFont::Monospace},
    {"Monaco", "DejaVu Sans Mono", 1.0, QFont::Monospace},
};

constexpr int kDefaultSize = 12;

}  // namespace

QFont macFont(const std::string& family, int size, bool bold) {
  const int macSize = size > 0 ? size : kDefaultSize;
  QFont font(QString::fromStdString(family));
  font.setPixelSize(macSize);
  for (const StandIn& standIn : kStandIns)
    if (family == standIn.mac) {
      font.setFamily(standIn.here);
      // A glyph the family lacks is taken from one of the same kind, so fixed-width columns
      // stay fixed-width around it.
      font.setStyleHint(standIn.hint);
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(macSize * standIn.scale))));
    }
  font.setBold(bold);
  return font;
}

void substituteMacFonts() {
  for (const StandIn& standIn : kStandIns) QFont::insertSubstitution(standIn.mac, standIn.here);
}

}  // namespace zkplatform
