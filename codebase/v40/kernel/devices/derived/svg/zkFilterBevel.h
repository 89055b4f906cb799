#ifndef ZKFILTERBEVEL_H
#define ZKFILTERBEVEL_H

// A filter kind of the SVG effects writer that has no SVG form yet: it carries nothing,
// and its writer answers an empty text.

namespace zkGRAPH {

class zkFilterBevel {
};

} // namespace zkGRAPH

#endif
