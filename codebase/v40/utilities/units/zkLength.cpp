/*
 * Turns a stored number and unit into points: the value is multiplied by its unit's scale and the
 * result then passes through the optional range. Each length owns its range alone, so copying,
 * assignment and setRange clone it. The range is applied only on reading, and mLength keeps the
 * number as it was set. toString and serialize therefore write the stored number, neither
 * converted nor trimmed.
 */
#include "zkLength.h"

#include "zkRange.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace
{
// A unit id beyond the table keeps its value unscaled.
double scaleOf(long unitID)
{
    if (unitID < 0 || unitID > zkLength::kUnitFoot)
        return 1.0;
    // The id is the table index, so 2 in kUnitCentimeter gives 2 * 720 / 25.4, about 56.69 points.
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

// Defined here because the header only forward-declares zkRange, and deleting through the
// unique_ptr needs the complete type.
zkLength::~zkLength() = default;

zkLength* zkLength::clone() const { return new zkLength(*this); }

// The range stays, so the new 0 is still trimmed when it is read.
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

// Runs after the conversion, so the range's limits are compared with the resolved length and not
// with the number as stored.
double zkLength::trimmed(double length) const { return mRange ? mRange->trim(length) : length; }

double zkLength::getLength() const { return trimmed(mLength * scaleOf(mUnitID)); }

double zkLength::getLength(double reference) const
{
    // A stored 0.5 against a reference of 200 gives 100 before trimming. For other units the
    // reference plays no part.
    if (isUnitPercent())
        return trimmed(mLength * reference);
    return getLength();
}

zkString_v3 zkLength::toString() const
{
    // Must come before the table lookup: the suffix of kAutomatic is empty, so its number would be
    // written bare.
    if (isAutomatic())
        return zkString_v3("auto");
    if (mUnitID < 0 || mUnitID > kUnitFoot)
        return zkString_v3();
    zkStreamStringOut out;
    out << mLength << kUnitSuffixes[mUnitID];
    return out.getString();
}

zkString_v3 zkLength::serialize(long target, long what, long levels, long indent,
                                zkString_v3 const& path) const
{
    // The count drops by one on the way into the range, and 0 writes nothing.
    if (levels == 0)
        return zkString_v3();
    static constexpr char const* kUnitNames[13] = {
        "kAutomatic", "kUnitNumber", "kUnitPercent", "kUnitEx", "kUnitEm", "kUnitPixel",
        "kUnitPoint", "kUnitPica", "kUnitMillimeter", "kUnitCentimeter", "kUnitMeter",
        "kUnitInch", "kUnitFoot"};
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, "zkLength");
    if (writer.doAddConstants()) {
        // The ids run without a gap from 0 to 12 and index kUnitNames directly, so a new unit
        // needs its name at the same position.
        for (long id = kAutomatic; id <= kUnitFoot; ++id)
            writer.addConstant(out, "tSInt", kUnitNames[id], id);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mLength", mLength);
        writer.addVariable(out, "tSInt", "mUnitID", mUnitID);
        if (!mRange)
            writer.addVariable(out, "zkRange*", "mRange", "ZK_NULL_PTR");
        else
            out << mRange->serialize(target, what, levels - 1, indent + 1,
                                     writer.getNewPath(path, "zkLength"));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
