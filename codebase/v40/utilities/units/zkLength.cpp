#include "zkLength.h"

#include "zkRange.h"

namespace zkGRAPH {

namespace
{
// A unit id beyond the table keeps its value unscaled.
double scaleOf(long unitID)
{
    if (unitID < 0 || unitID > zkLength::kUnitFoot)
        return 1.0;
    return zkLength::kUnitScales[unitID];
}
}  // namespace

zkLength::zkLength() : mLength(0.0), mUnitID(kUnitNumber) {}

zkLength::zkLength(long unitID) : mLength(0.0), mUnitID(unitID) {}

zkLength::zkLength(double value, long unitID) : mLength(value), mUnitID(unitID) {}

zkLength::zkLength(zkLength const& other)
    : mLength(other.mLength), mUnitID(other.mUnitID),
      mRange(other.mRange ? other.mRange->clone() : nullptr)
{
}

// The clone is made before the old range goes, so a failed copy leaves this length whole.
zkLength& zkLength::operator=(zkLength const& other)
{
    if (this == &other)
        return *this;
    std::unique_ptr<zkRange> range(other.mRange ? other.mRange->clone() : nullptr);
    mLength = other.mLength;
    mUnitID = other.mUnitID;
    mRange = std::move(range);
    return *this;
}

zkLength::~zkLength() = default;

zkLength* zkLength::clone() const { return new zkLength(*this); }

void zkLength::set(long unitID)
{
    mLength = 0.0;
    mUnitID = unitID;
}

void zkLength::set(double value, long unitID)
{
    mLength = value;
    mUnitID = unitID;
}

void zkLength::setRange(zkRange const& range) { mRange.reset(range.clone()); }

double zkLength::trimmed(double length) const { return mRange ? mRange->trim(length) : length; }

double zkLength::getLength() const { return trimmed(mLength * scaleOf(mUnitID)); }

double zkLength::getLength(double reference) const
{
    if (isUnitPercent())
        return trimmed(mLength * reference);
    return getLength();
}

} // namespace zkGRAPH
