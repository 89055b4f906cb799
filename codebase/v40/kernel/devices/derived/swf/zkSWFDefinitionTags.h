#ifndef ZKSWFDEFINITIONTAGS_H
#define ZKSWFDEFINITIONTAGS_H

// The small fixed tags of a movie file, each as its header and body, and the depth and
// character-id counters of one file: both only grow from 1, so ids are unique in a file.

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkColor;
class zkTransform2D;

class zkSWFDefinitionTags {
public:
    static constexpr unsigned long kTypeEnd = 0;
    static constexpr unsigned long kTypeShowFrame = 1;
    static constexpr unsigned long kTypeSetBackgroundColor = 9;
    static constexpr unsigned long kTypeDefineBitsLossless = 20;
    static constexpr unsigned long kTypePlaceObject2 = 26;
    static constexpr unsigned long kTypeDefineShape3 = 32;
    static constexpr unsigned long kTypeDefineText2 = 33;
    static constexpr unsigned long kTypeDefineBitsLossless2 = 36;
    static constexpr unsigned long kTypeFileAttributes = 69;
    static constexpr unsigned long kTypeDefineShape4 = 83;

    unsigned long getNewDepthIndex() { return ++lastDepthIndex; }
    unsigned long getNewCharacterID() { return ++lastCharacterID; }

    std::vector<unsigned char> getEnd() const;
    std::vector<unsigned char> getShowFrame() const;
    std::vector<unsigned char> getSetBackgroundColor(zkColor const& color) const;
    // Every flag off: no metadata, no network use, no script version.
    std::vector<unsigned char> getFileAttributes() const;
    // Places a character at a depth; the character and the matrix are written only when
    // there is one (id 0 and the identity have none).
    std::vector<unsigned char> getPlaceObject(unsigned long depth, unsigned long characterID,
                                              zkTransform2D const& transform) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    unsigned long lastDepthIndex = 0;
    unsigned long lastCharacterID = 0;
};

} // namespace zkGRAPH

#endif
