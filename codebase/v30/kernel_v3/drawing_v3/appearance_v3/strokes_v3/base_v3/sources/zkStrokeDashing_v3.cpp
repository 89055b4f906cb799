/*
 * Keeps a stroke's dash pattern, either as a row number in a fixed table or as the user's own list
 * of lengths. mDashPatternIndex decides which source the getters read. A user list is first made
 * even in count and then verified, and one that adds up to about zero is turned into the solid
 * pattern. Bad indices, counts and lengths are reported by exceptions whose detail text carries
 * the offending numbers.
 */
#include "zkStrokeDashing_v3.h"

#include <cmath>
#include <new>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkMath.h"
#include "zkPenConstants_v3.h"
#include "zkSerialize.h"
#include "zkSettingsConfiguration_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr unsigned long kMaxNumOfPredefinedSegments = 6;

// Row i: the count, then the lengths. A dot is 2, a dash 5, a long dash 10, a gap 2.
struct PredefinedPattern {
    // Shorter rows are filled up with zeros, so this count, not the array size, tells which
    // lengths are real.
    unsigned long count;
    double segments[kMaxNumOfPredefinedSegments];
};

// The row number is the pattern index, so rows must keep their order. A row left out at the end
// would still compile, as zeros, and would act as a pattern without segments.
constexpr PredefinedPattern kPredefinedPatterns[zkStrokeDashing_v3::kNumOfPredefinedPatterns] = {
    {0, {}},
    {2, {2, 2}},
    {2, {5, 2}},
    {2, {10, 2}},
    {4, {5, 2, 2, 2}},
    {4, {10, 2, 2, 2}},
    {4, {10, 2, 5, 2}},
    {6, {5, 2, 2, 2, 2, 2}},
    {6, {10, 2, 2, 2, 2, 2}},
};

unsigned long const kMaxNumOfSegments =
    static_cast<unsigned long>(zkSettingsConfiguration_OLD::kMaxNumOfStrokeDashingSegments);

// Detail texts carry indices and counts as 32-bit unsigned numbers on every platform.
long asUInt32(unsigned long value)
{
    // Reduces modulo 2^32: where long has 64 bits, 2^32 + 3 is reported as 3.
    return static_cast<long>(static_cast<uint32_t>(value));
}

// Line and function come from the caller, because __LINE__ expanded here would name this helper
// instead of the failing check.
[[noreturn]] void throwWith(long errorID, unsigned long line, char const* function,
                            zkStreamStringOut const& info)
{
    throw zkExceptionRuntime_v3(errorID, line, function, __FILE__, info.getString());
}

// The detail text holds the refused index and then the bound it had to stay below.
[[noreturn]] void throwIndex(unsigned long line, char const* function, long first, long second)
{
    zkStreamStringOut info;
    info << first << " " << second;
    throwWith(zkErrorConstants::kIndexOutOfRange, line, function, info);
}

// Also called by evenizeSegments with the doubled count, so an odd list that is too long gives the
// same error and detail layout as an even one.
[[noreturn]] void throwTooMany(unsigned long line, unsigned long count)
{
    zkStreamStringOut info;
    info << asUInt32(count) << " " << static_cast<long>(kMaxNumOfSegments);
    throwWith(zkErrorConstants::kTooManyStrokeDashingSegments, line, "verifySegments", info);
}

bool isPredefinedIndex(long index)
{
    return index >= 0 && index < static_cast<long>(zkStrokeDashing_v3::kNumOfPredefinedPatterns);
}

} // namespace

zkStrokeDashing_v3::zkStrokeDashing_v3(std::vector<double> const& segments, long dashCap,
                                       double phase, zkMetadata_v3 const& metadata)
    : mDashPatternIndex(kUserDefined), mSegments(segments),
      mDashCap(static_cast<int32_t>(dashCap)), mPhase(phase), mMetadata(metadata)
{
    // Evening comes first so that the check sees the list in its final length.
    evenizeSegments();
    verifySegments();
}

zkStrokeDashing_v3::zkStrokeDashing_v3(long index, double phase, zkMetadata_v3 const& metadata)
    : mDashPatternIndex(static_cast<int32_t>(index)), mDashCap(zkPenConstants_v3::kCapFlat),
      mPhase(phase), mMetadata(metadata)
{
    // Tests the full argument rather than the narrowed member, so a large number cannot wrap into
    // the valid range. kUserDefined is refused here too, since this constructor receives no list.
    if (!isPredefinedIndex(index))
        throwIndex(__LINE__, "zkStrokeDashing_v3", index, kNumOfPredefinedPatterns);
}

zkStrokeDashing_v3::zkStrokeDashing_v3(zkXMLNode const& node)
    : mDashPatternIndex(kUserDefined), mDashCap(zkPenConstants_v3::kCapFlat),
      mPhase(kDefaultPhase), mMetadata()
{
    setUp(node);
}

zkStrokeDashing_v3::zkStrokeDashing_v3(zkStrokeDashing_v3 const& other) = default;

void zkStrokeDashing_v3::setUp(zkXMLNode const&) {}

zkStrokeDashing_v3& zkStrokeDashing_v3::operator=(zkStrokeDashing_v3 const& other)
{
    if (this != &other) {
        mDashPatternIndex = other.mDashPatternIndex;
        mSegments = other.mSegments;
        mDashCap = other.mDashCap;
        mPhase = other.mPhase;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkStrokeDashing_v3::~zkStrokeDashing_v3() = default;

bool zkStrokeDashing_v3::isDashed() const
{
    // No dashes can be expressed in two ways: a user pattern with an empty list, or the index
    // kSolid.
    if (mDashPatternIndex == kUserDefined)
        return !mSegments.empty();
    return mDashPatternIndex != kSolid;
}

unsigned long zkStrokeDashing_v3::getNumOfSegments() const
{
    if (mDashPatternIndex == kUserDefined)
        return mSegments.size();
    return getPredefinedNumOfSegments();
}

double zkStrokeDashing_v3::getSegment(unsigned long i) const
{
    if (mDashPatternIndex != kUserDefined)
        return getPredefinedSegment(i);
    if (i >= mSegments.size())
        throwIndex(__LINE__, "getSegment", asUInt32(i), asUInt32(mSegments.size()));
    return mSegments[i];
}

std::vector<double> zkStrokeDashing_v3::getSegments() const
{
    if (mDashPatternIndex == kUserDefined)
        return mSegments;
    // For the solid pattern the loop does not run and the result is empty, which
    // zkStrokeDashingPath_v3 takes as solid.
    std::vector<double> segments;
    unsigned long const count = getPredefinedNumOfSegments();
    for (unsigned long i = 0; i < count; ++i)
        segments.push_back(getPredefinedSegment(i));
    return segments;
}

unsigned long zkStrokeDashing_v3::getPredefinedNumOfSegments() const
{
    // Guards the table subscript. A user pattern has index -1 and throws here, so callers must
    // branch on kUserDefined first.
    if (!isPredefinedIndex(mDashPatternIndex))
        throwIndex(__LINE__, "getPredefinedNumOfSegments", mDashPatternIndex,
                   kNumOfPredefinedPatterns);
    return kPredefinedPatterns[mDashPatternIndex].count;
}

double zkStrokeDashing_v3::getPredefinedSegment(unsigned long i) const
{
    unsigned long const count = getPredefinedNumOfSegments();
    // Checked against the row's own count: row 1 has two lengths, so index 2 throws instead of
    // returning a filler zero.
    if (i >= count)
        throwIndex(__LINE__, "getPredefinedSegment", asUInt32(i), static_cast<long>(count));
    return kPredefinedPatterns[mDashPatternIndex].segments[i];
}

void zkStrokeDashing_v3::optimizePhase(zkPath2D const&)
{
    mPhase = 0.0;
}

void zkStrokeDashing_v3::evenizeSegments()
{
    unsigned long const count = mSegments.size();
    // Dashes and gaps must alternate across the repeat, so an odd list is written twice: 3, 1, 2
    // becomes 3, 1, 2, 3, 1, 2, where the second 3 is a gap. An empty list counts as even and
    // stays empty.
    if (count % 2 == 0)
        return;
    // The doubled list would fail the count check anyway: refuse before allocating it.
    if (2 * count > kMaxNumOfSegments)
        throwTooMany(__LINE__, 2 * count);
    try {
        mSegments.reserve(2 * count);
        mSegments.insert(mSegments.end(), mSegments.begin(), mSegments.begin() + count);
    } catch (std::bad_alloc const&) {
        // Failed allocation is reported as the same exception type as bad input, with the wanted
        // count as detail.
        zkStreamStringOut info;
        info << asUInt32(2 * count);
        throwWith(zkErrorConstants::kOutOfMemory, __LINE__, "evenizeSegments", info);
    }
}

void zkStrokeDashing_v3::verifySegments()
{
    unsigned long const count = getNumOfSegments();
    if (count > kMaxNumOfSegments)
        throwTooMany(__LINE__, count);
    double total = 0.0;
    for (unsigned long i = 0; i < count; ++i) {
        double const segment = getSegment(i);
        // A NaN or infinite length would make every dasher loop forever.
        if (!std::isfinite(segment) || segment < 0.0) {
            zkStreamStringOut info;
            info << segment;
            throwWith(zkErrorConstants::kInvalidStrokeDashingSegment, __LINE__, "verifySegments",
                      info);
        }
        total += segment;
    }
    // Lists such as 0, 0 and the empty list end up here. Switching the index to kSolid makes
    // isDashed false and lets the getters read the empty table row; cap and phase are kept.
    if (zkMath::isEqual0001(total)) {
        mSegments.clear();
        mDashPatternIndex = kSolid;
    }
}

bool zkStrokeDashing_v3::operator==(zkStrokeDashing_v3 const&) const
{
    // No pattern equals another, not even itself, so compare getSegments and the other values
    // where equality matters.
    return false;
}

bool zkStrokeDashing_v3::operator!=(zkStrokeDashing_v3 const&) const
{
    return true;
}

zkString_v3 zkStrokeDashing_v3::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedPatterns",
                           static_cast<unsigned long>(kNumOfPredefinedPatterns));
        char const* const names[] = {"kUserDefined",  "kSolid",         "kDot",
                                     "kDash",         "kLongDash",      "kDotDash",
                                     "kDotLongDash",  "kDashLongDash",  "kDotDotDash",
                                     "kDotDotLongDash"};
        // The value printed is the position less one, so the names must stay in index order from
        // -1: kUserDefined gives -1, kSolid 0 and kDotDotLongDash 8. The bound 10 must match the
        // number of names.
        for (long i = 0; i < 10; ++i)
            writer.addConstant(out, "tSInt", names[i], i - 1);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mDashPatternIndex", static_cast<long>(mDashPatternIndex));
        writer.addVariable(out, "tSInt", "mDashCap", static_cast<long>(mDashCap));
        writer.addVariable(out, "tReal", "mPhase", mPhase);
        // Writes the stored list, which is empty for a table pattern; there the index written
        // above identifies the lengths.
        writer.addVariable(out, "tReal", "mSegments", mSegments);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
