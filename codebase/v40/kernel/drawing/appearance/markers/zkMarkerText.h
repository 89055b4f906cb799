#ifndef ZK_MARKER_TEXT_H
#define ZK_MARKER_TEXT_H

namespace zkGRAPH {

// A marker made of a text.
class zkMarkerText {
public:
    zkMarkerText() = delete;

    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;
};

} // namespace zkGRAPH

#endif
