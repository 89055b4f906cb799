#include "zkParsingRoundings.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkParsingRoundings::zkParsingRoundings(zkSettingsSource const& settings, zkString_v3 const& text)
    : mTokenizer(text), mRoundings{zkLength(zkLength::kAutomatic)}, mStatus(settings, mTokenizer)
{
    parse();
}

zkParsingRoundings::~zkParsingRoundings() = default;

// A character that cannot stand in a list ends it; when it comes before the first item is
// complete there is no item to read, yet the text is still refused.
void zkParsingRoundings::parse()
{
    unsigned long const count = mTokenizer.getNumOfArguments();
    if (count == 0) {
        mStatus.isArgumentOkay();
        return;
    }
    std::vector<zkLength> roundings;
    for (unsigned long i = 0; i < count; ++i) {
        roundings.push_back(mTokenizer.getNextArgAsLength(zkLength(zkLength::kAutomatic)));
        if (!mStatus.isArgumentOkay() && !mStatus.doAllowSilentFallbacks())
            return;
    }
    mRoundings = roundings;
}

zkString_v3 zkParsingRoundings::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    return mStatus.serialize(target, what, levels, indent, path, __FILE__, false,
                             [this](zkSerialize const& writer, zkStreamStringOut& out) {
                                 writer.addVariable(out, "std::vector<zkLength>", "mRoundings",
                                                    mRoundings);
                             });
}

} // namespace zkGRAPH
