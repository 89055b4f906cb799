/*
 * Holds a stroke's dash pattern as lengths and turns it into scaled numbers on request. setUp()
 * takes the pattern from XML and makes its count even, so even indices are dashes and odd ones
 * gaps. The reference size has to be set before finetune(), which measures the resolved segments
 * against a path and stores a scale and a phase. getPatternSegment() applies that scale on
 * reading, and both getPattern() and finetune() go through it.
 */
#include "zkDashStyle.h"

#include <cmath>
#include <exception>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkPath2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStroke.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

// The longer element of a combined pattern comes first.
std::vector<double> const kPredefinedSegments[zkDashStyle::kNumOfPatternConst] = {
    {5, 2},             // dash
    {10, 2},            // longdash
    {10, 2, 5, 2},      // dashlongdash
    {2, 2},             // dot
    {5, 2, 2, 2},       // dotdash
    {10, 2, 2, 2},      // dotlongdash
    {5, 2, 2, 2, 2, 2}, // dotdotdash
    {10, 2, 2, 2, 2, 2} // dotdotlongdash
};

// The whole repeats of a pattern in a path, held to what an unsigned 32-bit count can say:
// a huge path over a tiny pattern must not overflow the count.
double wholeRepeats(double ratio)
{
    double constexpr kMaxCount = 4294967295.0;
    // Rounds down: a ratio of 14.29 gives 14, and 0.8 gives 0, which finetune() takes as a path
    // too short to fit.
    return ratio >= kMaxCount ? kMaxCount : std::floor(ratio);
}

} // namespace

// The default pattern is set before setUp(), so an element without a dash pattern attribute is
// dashed, not solid. Phase 0 and scale 1 leave the lengths unchanged until finetune() is called.
zkDashStyle::zkDashStyle(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : mIdentity(settings, counter, node),
      mPattern(getPredefinedPattern(kPatternDefault)), mUnits(kUnitsDefault),
      mDashCap(zkStroke::kLineCapFlat), mPhase(0.0), mScaleFactor(1.0), mDoFinetune(false)
{
    setUp(node);
}

zkDashStyle::~zkDashStyle() = default;

zkDashStyle* zkDashStyle::clone() const
{
    return new zkDashStyle(*this);
}

void zkDashStyle::setUp(zkXMLNode const& node)
{
    using C = zkXMLConstants;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case C::kAttrConstDashPattern:
            mPattern = attributes.getLengthVector(i);
            break;
        case C::kAttrConstUnits:
            mUnits = static_cast<int32_t>(attributes.getSIntValue(i));
            break;
        default:
            break;
        }
    }
    // finetune() looks for dashes at even indices, which holds across repeats just when the count
    // is even.
    evenizePatternSegments();
}

double zkDashStyle::getPatternSegment(unsigned long index) const
{
    // With two segments, indices 0 and 1 pass and 2 throws; an empty pattern has no valid index.
    if (index >= mPattern.size()) {
        zkDictionary info;
        info.addProperty(zkString_v3("mPattern.size()"),
                         static_cast<unsigned long>(mPattern.size()));
        info.addProperty(zkString_v3("index"), index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPatternSegment",
                          __FILE__, info);
    }
    // The stored lengths are never changed by a fit; the scale is applied on each read, so a
    // pattern can be fitted again to another path.
    return mScaleFactor * mPattern[index].getLength(mRefSize.getLength());
}

std::vector<double> zkDashStyle::getPattern() const
{
    std::vector<double> pattern;
    for (unsigned long i = 0; i < mPattern.size(); ++i)
        pattern.push_back(getPatternSegment(i));
    return pattern;
}

void zkDashStyle::setRefSize(zkSize2D const& size)
{
    // Phase and scale stay as they were, though the phase was measured with the old size. Call
    // finetune() again after a change of size.
    mRefSize = zkReferenceSize2D(size);
}

void zkDashStyle::finetune(zkPath2D const& path)
{
    // Resetting comes first because getPatternSegment() multiplies by the scale; otherwise an
    // earlier fit would distort the sum. It also means that each early return below leaves the
    // pattern unscaled and unshifted.
    mPhase = 0.0;
    mScaleFactor = 1.0;
    if (mPattern.empty() || path.isEmpty())
        return;
    double const length = path.getLength();
    double sum = 0.0;
    for (unsigned long i = 0; i < mPattern.size(); ++i)
        sum += getPatternSegment(i);
    // Besides skipping tiny paths and patterns, this keeps a zero sum out of the division below.
    if (length < 1.0 || sum < 1.0)
        return;
    double const ratio = length / sum;
    double const repeats = wholeRepeats(ratio);
    if (repeats == 0.0)
        return;
    // Picks the nearer whole number of repeats, with an exact half going up. For a sum of 10, a
    // length of 24 leaves 4, so 2 repeats are stretched by 1.2; a length of 25 leaves 5, so 3
    // repeats shrink by about 0.83.
    double const count = (length - repeats * sum < sum / 2.0) ? repeats : repeats + 1.0;
    mScaleFactor = ratio / count;

    unsigned long longest = 0;
    double best = getPatternSegment(0);
    // Steps by two to compare dashes and skip gaps. The strict comparison keeps the first of
    // equally long dashes.
    for (unsigned long i = 2; i < mPattern.size(); i += 2) {
        double const segment = getPatternSegment(i);
        if (segment > best) {
            best = segment;
            longest = i;
        }
    }
    // The phase is the distance from the pattern's start to the middle of the longest dash, in
    // scaled lengths since the new scale is already set. For 5, 2, 10, 2 at scale 1 it is 5 + 5 +
    // 2 = 12, the middle of the dash running from 7 to 17.
    double phase = best / 2.0;
    for (unsigned long i = 0; i < longest; ++i)
        phase += getPatternSegment(i);
    mPhase = phase;
}

std::vector<zkLength> zkDashStyle::getPredefinedPattern(long id)
{
    std::vector<zkLength> pattern;
    // The id is used directly as an index into the table, so the order of the table must match the
    // values of the pattern constants.
    if (id < 0 || id >= static_cast<long>(kNumOfPatternConst))
        return pattern;
    for (double const segment : kPredefinedSegments[id])
        pattern.emplace_back(segment, zkLength::kUnitPercent);
    return pattern;
}

void zkDashStyle::evenizePatternSegments()
{
    std::size_t const count = mPattern.size();
    // An empty list counts as even and stays empty, which keeps the line solid. Three segments 5,
    // 2, 3 become 5, 2, 3, 5, 2, 3, where the second 5 is a gap.
    if (count % 2 == 0)
        return;
    try {
        // Reserving up front makes an allocation failure show while the list is still unchanged,
        // and the appends below then need no reallocation while reading from the same list.
        mPattern.reserve(2 * count);
    } catch (std::exception const&) { // bad_alloc or length_error: the list cannot grow
        zkDictionary info;
        info.addProperty(zkString_v3("2*numfPatternSegments"),
                         static_cast<unsigned long>(2 * count));
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "evenizePatternSegments",
                          __FILE__, info);
    }
    for (std::size_t i = 0; i < count; ++i)
        mPattern.push_back(mPattern[i]);
}

zkString_v3 zkDashStyle::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPatternSegmentsMin",
                           static_cast<unsigned long>(kNumOfPatternSegmentsMin));
        writer.addConstant(out, "tUInt", "kNumOfPatternSegmentsMax",
                           static_cast<unsigned long>(kNumOfPatternSegmentsMax));
        writer.addConstant(out, "tReal", "kPatternSegmentLengthMin", kPatternSegmentLengthMin);
        writer.addConstant(out, "tReal", "kPatternSegmentLengthMax", kPatternSegmentLengthMax);
        char const* const idNames[kNumOfPatternConst] = {
            "kDash",    "kLongDash",    "kDashLongDash", "kDot",
            "kDotDash", "kDotLongDash", "kDotDotDash",   "kDotDotLongDash"};
        // The loop index is written as the constant's value, so the names above must stay in the
        // order of the ids.
        for (unsigned long id = 0; id < kNumOfPatternConst; ++id)
            writer.addConstant(out, "tSInt", idNames[id], static_cast<long>(id));
        writer.addConstant(out, "tUInt", "kNumOfPatternConst",
                           static_cast<unsigned long>(kNumOfPatternConst));
        writer.addConstant(out, "tChar", "kPatternNames", kNumOfPatternConst, kPatternNames);
        writer.addConstant(out, "tSInt", "kPatternDefault", static_cast<long>(kPatternDefault));
        writer.addConstant(out, "tSInt", "kUnitsUserSpace", static_cast<long>(kUnitsUserSpace));
        writer.addConstant(out, "tSInt", "kUnitsStrokeThickness",
                           static_cast<long>(kUnitsStrokeThickness));
        writer.addConstant(out, "tUInt", "kNumOfUnitsConst",
                           static_cast<unsigned long>(kNumOfUnitsConst));
        writer.addConstant(out, "tChar", "kUnitsNames", kNumOfUnitsConst, kUnitsNames);
        writer.addConstant(out, "tSInt", "kUnitsDefault", static_cast<long>(kUnitsDefault));
        writer.addEmptyLine(out, 1);
    }
    // The pattern is written as stored, before resolving and scaling; the scale and phase beside
    // it show the state of the last fit.
    if (writer.doAddVariables()) {
        mIdentity.addVariables(writer, out);
        writer.addVariable(out, "tSInt", "mUnits", static_cast<long>(mUnits));
        writer.addVariable(out, "tSInt", "mDashCap", static_cast<long>(mDashCap));
        writer.addVariable(out, "tReal", "mPhase", mPhase);
        writer.addVariable(out, "tReal", "mScaleFactor", mScaleFactor);
        writer.addVariable(out, "tBool", "mDoFinetune", mDoFinetune);
        writer.addVariable(out, "std::vector<zkLength>", "mPattern", mPattern);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
