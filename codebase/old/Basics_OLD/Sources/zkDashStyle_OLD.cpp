/*
 * Keeps dash and gap lengths in a form that a line drawer can walk. Segments at even indexes are
 * dashes, those at odd indexes are gaps, and an empty pattern stands for a solid line. The setters
 * refill the pattern and then store its summed length, which findSegment uses to wrap a position
 * into one repeat; getSegmentLength and isGap both rest on that search. A failed allocation is
 * recorded through the inherited error holder and not thrown on to the caller.
 */
#include "zkDashStyle_OLD.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"

namespace {

struct Predefined {
    short count;
    float lengths[6];
};

// The index is the style id, so the order must match the constants kSolid to kLongDashDotDot. Id 2
// (kDashDot) gives 5, 2, 2, 2 with a pattern length of 11; id 0 has a count of 0 and so leaves the
// pattern empty.
constexpr Predefined kPredefined[] = {
    {0, {}},      {2, {5, 2}},        {4, {5, 2, 2, 2}},  {6, {5, 2, 2, 2, 2, 2}},  {2, {2, 2}},
    {2, {10, 2}}, {4, {10, 2, 5, 2}}, {4, {10, 2, 2, 2}}, {6, {10, 2, 2, 2, 2, 2}},
};

} // namespace

zkDashStyle_OLD::zkDashStyle_OLD()
    : mClassName(kClassName), mOffset(kDefaultOffset), mCapType(kDefaultCapType), mPatternLength(0)
{
}

zkDashStyle_OLD::zkDashStyle_OLD(short id) : zkDashStyle_OLD() { set(id); }

zkDashStyle_OLD::zkDashStyle_OLD(short count, const float* segments) : zkDashStyle_OLD()
{
    setPattern(count, segments);
}

// Delegating to the default constructor first matters: setPattern touches neither offset nor cap
// type, so both need their defaults beforehand.
zkDashStyle_OLD::zkDashStyle_OLD(short count, const float* segments, float offset)
    : zkDashStyle_OLD()
{
    setPattern(count, segments);
    mOffset = offset;
}

zkDashStyle_OLD::zkDashStyle_OLD(short count, const float* segments, float offset, short capType)
    : zkDashStyle_OLD()
{
    set(count, segments, offset, capType);
}

zkDashStyle_OLD::zkDashStyle_OLD(const zkDashStyle_OLD* other) : zkDashStyle_OLD() { set(other); }

zkDashStyle_OLD::zkDashStyle_OLD(zkAssign* statement) : zkDashStyle_OLD() { assign(statement); }

zkDashStyle_OLD::~zkDashStyle_OLD() = default;

// The position is wrapped into one repeat, then the lengths are summed until the sum passes it.
// With the pattern 5, 2 a position of 13 wraps to 6: the sum 5 is not enough, 7 is, so the result
// is index 1 with about 1 left.
long zkDashStyle_OLD::findSegment(float position, float& remainder) const
{
    float const r = zkGRAPH::zkMath::mod(position, mPatternLength);
    // The small addition helps a position that rounding left just short of a boundary to count as
    // the start of the next segment, which avoids a remainder close to zero.
    float const p = float(double(r) + zkGRAPH::zkMath::kEpsilon);
    float sum = 0.0f;
    for (size_t i = 0; i < mPattern.size(); ++i) {
        sum += mPattern[i];
        if (sum > p) {
            remainder = sum - p;
            return long(i);
        }
    }
    return -1;
}

float zkDashStyle_OLD::getSegmentLength(float position) const
{
    // A solid style has no segment to walk.
    if (mPattern.empty())
        return 0.0f;
    float remainder = 0.0f;
    // No segment is found when the wrapped position reaches the end of the pattern; the walk then
    // goes on with the first segment of the next repeat, at its full length.
    return findSegment(position, remainder) < 0 ? mPattern.front() : remainder;
}

bool zkDashStyle_OLD::isGap(float position) const
{
    if (mPattern.empty())
        return false;
    float remainder = 0.0f;
    // A result of -1 gives -1 % 2 == -1, which is not a gap. This agrees with getSegmentLength,
    // where the same case starts again at the first dash.
    return findSegment(position, remainder) % 2 == 1;
}

float zkDashStyle_OLD::getPatternLength() const { return mPatternLength; }
short zkDashStyle_OLD::getNumOfSegments() const { return static_cast<short>(mPattern.size()); }

float zkDashStyle_OLD::getNthSegment(short i) const
{
    return i >= 0 && i < getNumOfSegments() ? mPattern[i] : 0.0f;
}

// The caller provides room for getNumOfSegments() floats.
void zkDashStyle_OLD::getPattern(float* out) const
{
    std::copy(mPattern.begin(), mPattern.end(), out);
}
float zkDashStyle_OLD::getOffset() const { return mOffset; }
short zkDashStyle_OLD::getCapType() const { return mCapType; }

void zkDashStyle_OLD::setDefaults()
{
    mPattern.clear();
    mOffset = kDefaultOffset;
    mCapType = kDefaultCapType;
    mPatternLength = 0;
}

void zkDashStyle_OLD::set(const zkDashStyle_OLD* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // The vector is copied first because it is the one step here that can run out of memory; on
    // failure the offset, cap type and length keep their old values.
    try {
        mPattern = other->mPattern;
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/set/1");
        return;
    }
    mOffset = other->mOffset;
    mCapType = other->mCapType;
    mPatternLength = other->mPatternLength;
}

void zkDashStyle_OLD::set(short id)
{
    setDefaults();
    // Six is the longest predefined pattern, so the assignment below fits into the reserved space.
    setCapacity(6);
    // An id outside 0 to 8 ends as a solid line. So does a valid id while an error is recorded,
    // since setDefaults does not clear errors.
    if (isError() || id < 0 || id >= short(std::size(kPredefined)))
        return;
    Predefined const& p = kPredefined[id];
    try {
        mPattern.assign(p.lengths, p.lengths + p.count);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/set/2");
        return;
    }
    calculatePatternLength();
}

// The offset goes back to 0 with the new pattern, while the cap type is kept.
void zkDashStyle_OLD::set(short count, const float* segments)
{
    setPattern(count, segments);
    mOffset = 0.0f;
}

void zkDashStyle_OLD::set(short count, const float* segments, float offset)
{
    setPattern(count, segments);
    mOffset = offset;
}

// Item 0 of the stroke argument is the line width; an even count of the items after it
// are all segments, an odd count ends with the offset.
void zkDashStyle_OLD::assign(zkAssign* statement)
{
    mOffset = 0.0f;
    mPattern.clear();
    mPatternLength = 0;
    if (!statement)
        return;
    long const k = statement->getArgumentOffset();
    long const n = std::min<long>(statement->getNumOfItems(k), kMaxNumOfSegments + 2);
    // A line width with at most one further item describes no dash and gap pair, so the style
    // stays solid.
    if (n <= 2)
        return;
    // Five items give segments 1 to 4 and no offset; six items give the same four segments, and
    // item 5 is the offset.
    long const lastSegment = (n % 2 == 1) ? n - 1 : n - 2;
    try {
        for (long i = 1; i <= lastSegment; ++i)
            mPattern.push_back(float(statement->getNthShort(k, i)));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/assign/1");
        return;
    }
    if (n % 2 == 0)
        mOffset = statement->getNthFloat(k, n - 1);
    calculatePatternLength();
}

void zkDashStyle_OLD::set(short count, const float* segments, float offset, short capType)
{
    setPattern(count, segments);
    mOffset = offset;
    mCapType = capType;
}

void zkDashStyle_OLD::addSegment(float length)
{
    // Segments beyond the limit of 100 are dropped silently.
    if (mPattern.size() >= size_t(kMaxNumOfSegments))
        return;
    try {
        mPattern.push_back(length);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addSegment/1");
        return;
    }
    calculatePatternLength();
}

// Reserving changes neither the segments nor their number, so this can be called at any time.
void zkDashStyle_OLD::setCapacity(short count)
{
    try {
        mPattern.reserve(size_t(std::clamp<short>(count, 0, kMaxNumOfSegments)));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setCapacity/1");
    }
}

void zkDashStyle_OLD::deletePattern() { mPattern.clear(); }

void zkDashStyle_OLD::setOffset(float offset) { mOffset = offset; }
void zkDashStyle_OLD::setCapType(short capType) { mCapType = capType; }

void zkDashStyle_OLD::setPattern(short count, const float* segments)
{
    short const n = std::clamp<short>(count, 0, kMaxNumOfSegments);
    mPattern.clear();
    setCapacity(n);
    // This also stops on an error recorded before the call, leaving an empty pattern with length
    // 0.
    if (isError()) {
        mPatternLength = 0;
        return;
    }
    try {
        // Null segments leave the pattern empty whatever the count, and the length below becomes
        // 0.
        if (segments)
            mPattern.assign(segments, segments + n);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/setPattern/1");
        return;
    }
    calculatePatternLength();
}

// Has to run after segments are added or replaced, because findSegment wraps positions by this
// sum. The pattern 10, 2, 5, 2 gives 19.
void zkDashStyle_OLD::calculatePatternLength()
{
    mPatternLength = std::accumulate(mPattern.begin(), mPattern.end(), 0.0f);
}

void zkDashStyle_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkDashStyle_OLD");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"vector<float> pattern:"), mPattern);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float offset:        "), mOffset);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short capType:       "), mCapType);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float patternLength: "), mPatternLength);
}
