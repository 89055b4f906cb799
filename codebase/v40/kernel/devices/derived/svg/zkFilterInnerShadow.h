#ifndef ZKFILTERINNERSHADOW_H
#define ZKFILTERINNERSHADOW_H

// A filter kind of the SVG effects writer that has no SVG form yet: it carries nothing,
// and its writer answers an empty text.

namespace zkGRAPH {

class zkFilterInnerShadow {
};

} // namespace zkGRAPH

#endif
