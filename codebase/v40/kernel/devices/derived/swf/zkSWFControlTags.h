#ifndef ZKSWFCONTROLTAGS_H
#define ZKSWFCONTROLTAGS_H

// The companion of the definition tags for the control tags of a movie file; a one-frame
// file without actions needs none of its own.

namespace zkGRAPH {

class zkSWFControlTags {
public:
    zkSWFControlTags() = default;
    ~zkSWFControlTags() = default;
};

} // namespace zkGRAPH

#endif
