#ifndef ZK_PARSING_POLYGON_SHAPE_H
#define ZK_PARSING_POLYGON_SHAPE_H

#include <vector>

#include "zkDictionary.h"
#include "zkLength.h"
#include "zkParsingStatus.h"
#include "zkPolygonShape.h"
#include "zkString_v3.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

class zkSettingsSource;

// Reads how the corners of a polyline are drawn: one call of jump(direction; outdent start;
// outdent end; shift; length 1; length 2), step(direction; outdent start; outdent end;
// shift), round(length; ...) or smooth(factor), arguments not given keeping their defaults.
// The text is read at construction; a text that cannot be read leaves the plain polyline.
class zkParsingPolygonShape {
public:
    zkParsingPolygonShape(zkSettingsSource const& settings, zkString_v3 const& text);
    zkParsingPolygonShape(zkParsingPolygonShape const&) = delete;
    zkParsingPolygonShape& operator=(zkParsingPolygonShape const&) = delete;
    ~zkParsingPolygonShape();

    zkPolygonShape const& getPolygonShape() const { return mPolygonShape; }
    zkDictionary const& getErrorInfo() const { return mStatus.getErrorInfo(); }
    bool isStatusOkay() const { return mStatus.isOkay(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void parse();
    void parseJump();
    void parseStep();
    void parseRound();
    void parseSmooth();

    // The direction, then lengths over their defaults; past `maximum` arguments the shape is
    // refused unless silent fallbacks are allowed, which drop the surplus.
    bool readDirectionAndLengths(unsigned long maximum, long& direction,
                                 std::vector<zkLength>& lengths);
    // Under silent fallbacks a refused argument has taken its default and reading goes on.
    bool isArgumentTaken();
    // No argument at all leaves the shape as it is.
    bool hasArguments();

    zkTokenizer mTokenizer;
    zkPolygonShape mPolygonShape;
    // The error info and the silent-fallback switch.
    zkParsingStatus mStatus;
};

} // namespace zkGRAPH

#endif
