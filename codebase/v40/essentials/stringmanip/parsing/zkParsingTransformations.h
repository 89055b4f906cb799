#ifndef ZK_PARSING_TRANSFORMATIONS_H
#define ZK_PARSING_TRANSFORMATIONS_H

#include <vector>

#include "zkDictionary.h"
#include "zkLength.h"
#include "zkParsingStatus.h"
#include "zkString_v3.h"
#include "zkTokenizer.h"
#include "zkTransformations.h"

namespace zkGRAPH {

class zkSettingsSource;

// Reads one transformation text of the markup: "none", or one call of translate(tx[;ty]),
// scale(sx[;sy]), rotate(angle[;cx;cy]) or shear(a[;b]), angles in degrees. The text is read
// at construction. A text that cannot be read adds no transformation and, unless silent
// fallbacks are allowed, records its first failure in the error info.
class zkParsingTransformations {
public:
    zkParsingTransformations(zkSettingsSource const& settings, zkString_v3 const& text);
    zkParsingTransformations(zkParsingTransformations const&) = delete;
    zkParsingTransformations& operator=(zkParsingTransformations const&) = delete;
    ~zkParsingTransformations();

    zkTransformations const& getTransformations() const { return mTransformations; }
    zkDictionary const& getErrorInfo() const { return mStatus.getErrorInfo(); }
    bool isStatusOkay() const { return mStatus.isOkay(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void parse();
    void parseTranslate();
    void parseScale();
    void parseRotate();
    void parseShear();

    // One argument up to `maximum`, except 2 where `isTwoValid` is false.
    bool hasValidCount(unsigned long maximum, bool isTwoValid);
    // The next `count` arguments as lengths, each empty one standing for `defaultValue`.
    bool readLengths(unsigned long count, zkLength const& defaultValue,
                     std::vector<zkLength>& lengths);
    // The next `count` arguments as angles in degrees, each given back in radians within
    // one turn.
    bool readAngles(unsigned long count, std::vector<double>& angles);

    zkTokenizer mTokenizer;
    zkTransformations mTransformations;
    // The error info and the silent-fallback switch.
    zkParsingStatus mStatus;
};

} // namespace zkGRAPH

#endif
