#ifndef ZK_PARSING_ROUNDINGS_H
#define ZK_PARSING_ROUNDINGS_H

#include <vector>

#include "zkDictionary.h"
#include "zkLength.h"
#include "zkParsingStatus.h"
#include "zkString_v3.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

class zkSettingsSource;

// Reads the corner radii of the markup: a list of lengths without a function name ("5",
// "10%", "4;4;0;0"), an empty item standing for an automatic rounding. The text is read at
// construction; until a list is read whole the result is one automatic rounding.
class zkParsingRoundings {
public:
    zkParsingRoundings(zkSettingsSource const& settings, zkString_v3 const& text);
    zkParsingRoundings(zkParsingRoundings const&) = delete;
    zkParsingRoundings& operator=(zkParsingRoundings const&) = delete;
    ~zkParsingRoundings();

    std::vector<zkLength> const& getRoundings() const { return mRoundings; }
    zkDictionary const& getErrorInfo() const { return mStatus.getErrorInfo(); }
    bool isStatusOkay() const { return mStatus.isOkay(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void parse();

    zkTokenizer mTokenizer;
    std::vector<zkLength> mRoundings;
    // The error info and the silent-fallback switch.
    zkParsingStatus mStatus;
};

} // namespace zkGRAPH

#endif
