#ifndef ZKFILTERGLOW_H
#define ZKFILTERGLOW_H

// A filter kind of the SVG effects writer that has no SVG form yet: it carries nothing,
// and its writer answers an empty text.

namespace zkGRAPH {

class zkFilterGlow {
};

} // namespace zkGRAPH

#endif
