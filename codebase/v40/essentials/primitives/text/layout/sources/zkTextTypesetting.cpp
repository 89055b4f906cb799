#include "zkTextTypesetting.h"

#include "zkCharUtils.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextTruncation.h"

namespace zkGRAPH {

zkTextTypesetting::zkTextTypesetting(double maxWidth, double maxHeight,
                                     zkTextTruncation const* truncation)
    : mMaxWidth(maxWidth), mMaxHeight(maxHeight),
      mTruncatePosition(truncation ? truncation->getPosition()
                                   : static_cast<long>(zkTextTruncation::kPositionTail)),
      mEllipsisGlyph(truncation ? truncation->getEllipsisGlyph()
                                : zkString_v3(zkCharUtils::kEllipsis))
{
}

zkTextTypesetting::zkTextTypesetting(zkTextTypesetting const& other) = default;

zkTextTypesetting& zkTextTypesetting::operator=(zkTextTypesetting const& other) = default;

zkTextTypesetting::~zkTextTypesetting() = default;

void zkTextTypesetting::adjust()
{
}

void zkTextTypesetting::truncate()
{
}

zkString_v3 zkTextTypesetting::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mMaxWidth        ", mMaxWidth);
        writer.addVariable(out, "tReal", "mMaxHeight       ", mMaxHeight);
        writer.addVariable(out, "tSInt", "mTruncatePosition", mTruncatePosition);
        writer.addVariable(out, "zkString_v3", "mEllipsisGlyph   ", mEllipsisGlyph);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
