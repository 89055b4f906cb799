#include "zkTextFixedLength.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextFixedLength::zkTextFixedLength() : zkTextFixedLength(-1.0, true, false)
{
}

zkTextFixedLength::zkTextFixedLength(double length, bool doAdjustSpacing, bool doAdjustGlyphSize)
    : mFixedLength(length), mDoAdjustSpacing(doAdjustSpacing),
      mDoAdjustGlyphSize(doAdjustGlyphSize)
{
}

zkTextFixedLength::zkTextFixedLength(zkTextFixedLength const& other) = default;

zkTextFixedLength& zkTextFixedLength::operator=(zkTextFixedLength const& other) = default;

zkTextFixedLength::~zkTextFixedLength() = default;

zkString_v3 zkTextFixedLength::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mFixedLength      ", mFixedLength);
        writer.addVariable(out, "tBool", "mDoAdjustSpacing  ", mDoAdjustSpacing);
        writer.addVariable(out, "tBool", "mDoAdjustGlyphSize", mDoAdjustGlyphSize);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
