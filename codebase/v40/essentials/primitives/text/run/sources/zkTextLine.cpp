/*
 * Keeps the heights and start point of one text line and writes them out as a dump; copying and
 * assigning pass on these three values but not the entries, so getNumOfEntries() of a fresh copy
 * is 0.
 */
#include "zkTextLine.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTextLine::zkTextLine() : mEntries(), mLineHeight(0.0), mStringHeight(0.0), mStartPoint()
{
}

zkTextLine::zkTextLine(zkTextLine const& other)
    : mEntries(), mLineHeight(other.mLineHeight), mStringHeight(other.mStringHeight),
      mStartPoint(other.mStartPoint)
{
}

zkTextLine& zkTextLine::operator=(zkTextLine const& other)
{
    if (this != &other) {
        mLineHeight = other.mLineHeight;
        mStringHeight = other.mStringHeight;
        mStartPoint = other.mStartPoint;
    }
    return *this;
}

zkTextLine::~zkTextLine() = default;

zkString_v3 zkTextLine::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // Nothing nested is written here, so levels is just a switch: 0 gives an empty string, any
    // other value the same dump.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mLineHeight  ", mLineHeight);
        writer.addVariable(out, "tReal", "mStringHeight", mStringHeight);
        writer.addVariable(out, "zkPoint2D", "mStartPoint  ", mStartPoint);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
