/*
 * Stores gradient stops with a spread value and answers whether they have paint, are opaque or
 * share one alpha. Those answers are worked out on first request and kept until a stop is added,
 * when they are marked stale together. Stop access goes through checked helpers that throw with
 * the name of the public getter. Predefined gradients come from a constant colour table and start
 * with their answers already filled in.
 */
#include "zkColorGradientData_v3.h"

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkMath.h"
#include "zkSerialize.h"
#include "zkSettingsConfiguration_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// The sum is 32 + 10 = 42, the number of rows in kPredefinedColors. It is the bound that keeps the
// table lookup in range, so the counts and the table must change together.
unsigned long const kNumOfPredefinedGradients =
    zkColorGradientData_v3::kNumOfPredefinedLinearGradients +
    zkColorGradientData_v3::kNumOfPredefinedRadialGradients;

// Converted to unsigned long so that it compares with vector sizes without mixing signed and
// unsigned values.
unsigned long const kMaxNumOfStops =
    static_cast<unsigned long>(zkSettingsConfiguration_OLD::kMaxNumOfColorGradientStops);

struct RGB {
    unsigned long red, green, blue;
};

constexpr RGB W{255, 255, 255};
constexpr RGB G{184, 184, 184};
constexpr RGB B{167, 232, 246};
constexpr RGB N{148, 213, 128};
constexpr RGB Y{250, 250, 0};
constexpr RGB O{250, 100, 42};

// The colour of stop 0 and of stop 1 of each predefined gradient.
constexpr RGB kPredefinedColors[42][2] = {
    {W, G}, {G, W}, {W, B}, {B, W}, {W, N}, {N, W}, {Y, N}, {Y, O},
    {W, G}, {G, W}, {W, B}, {B, W}, {N, W}, {W, N}, {Y, N}, {Y, O},
    {W, G}, {G, W}, {W, G}, {G, W}, {W, B}, {B, W}, {W, B}, {B, W},
    {W, N}, {N, W}, {W, N}, {N, W}, {Y, N}, {Y, N}, {Y, O}, {Y, O},
    {G, W}, {W, G}, {B, W}, {W, B}, {N, W}, {W, N}, {Y, N}, {N, Y}, {Y, O}, {O, Y},
};

// Detail texts carry counts as 32-bit unsigned numbers on every platform.
long asUInt32(unsigned long value)
{
    // Only the low 32 bits survive: where unsigned long has 64 bits, 4294967301 is reported as 5.
    // The range checks compare the full value, so only the message text is affected.
    return static_cast<long>(static_cast<uint32_t>(value));
}

// The caller passes its own line and function name, so the exception points to the failed check
// and not to this helper. It never returns, so the code after a call runs only when the check has
// passed.
[[noreturn]] void throwWith(long errorID, unsigned long line, char const* function,
                            zkStreamStringOut const& info)
{
    throw zkExceptionRuntime_v3(errorID, line, function, __FILE__, info.getString());
}

} // namespace

// With no stops, all three answers are preset to false and not stale, so they stay false until
// addColorStop marks them for recalculation.
zkColorGradientData_v3::zkColorGradientData_v3()
    : mSpread(kPad), mHasPaint(false), mDoRecalcHasPaint(false), mIsOpaque(false),
      mDoRecalcIsOpaque(false), mHasConstantAlpha(false), mDoRecalcHasConstantAlpha(false)
{
}

// Two stops are stored without a call to verifyMaxNumOfColorStops. The answers start stale because
// the colours can have any alpha.
zkColorGradientData_v3::zkColorGradientData_v3(zkColorGradientStop_v3 const& first,
                                               zkColorGradientStop_v3 const& second,
                                               long spread)
    : mStops{first, second}, mSpread(static_cast<int32_t>(spread)), mHasPaint(false),
      mDoRecalcHasPaint(true), mIsOpaque(false), mDoRecalcIsOpaque(true),
      mHasConstantAlpha(false), mDoRecalcHasConstantAlpha(true)
{
}

zkColorGradientData_v3::zkColorGradientData_v3(std::vector<zkColorGradientStop_v3> const& stops,
                                               long spread)
    : mSpread(static_cast<int32_t>(spread)), mHasPaint(false), mDoRecalcHasPaint(true),
      mIsOpaque(false), mDoRecalcIsOpaque(true), mHasConstantAlpha(false),
      mDoRecalcHasConstantAlpha(true)
{
    // Checked before the copy, so an oversized list throws without being duplicated and no object
    // comes into being.
    verifyMaxNumOfColorStops(stops.size());
    mStops = stops;
}

// Every table colour is created opaque, so all three answers are known to be true and need no
// scan. getPredefinedColorStop is called here while the members are still being built; this works
// because it reads only its arguments and constants, and it must stay that way.
zkColorGradientData_v3::zkColorGradientData_v3(unsigned long predefinedIndex)
    : mStops{getPredefinedColorStop(predefinedIndex, 0),
             getPredefinedColorStop(predefinedIndex, 1)},
      mSpread(kPad), mHasPaint(true), mDoRecalcHasPaint(false), mIsOpaque(true),
      mDoRecalcIsOpaque(false), mHasConstantAlpha(true), mDoRecalcHasConstantAlpha(false)
{
}

zkColorGradientData_v3::zkColorGradientData_v3(zkColorGradientData_v3 const& other) = default;

zkColorGradientData_v3& zkColorGradientData_v3::operator=(zkColorGradientData_v3 const& other)
{
    if (this != &other) {
        mStops = other.mStops;
        mSpread = other.mSpread;
        mHasPaint = other.mHasPaint;
        mDoRecalcHasPaint = other.mDoRecalcHasPaint;
        mIsOpaque = other.mIsOpaque;
        mDoRecalcIsOpaque = other.mDoRecalcIsOpaque;
        mHasConstantAlpha = other.mHasConstantAlpha;
        mDoRecalcHasConstantAlpha = other.mDoRecalcHasConstantAlpha;
    }
    return *this;
}

zkColorGradientData_v3::~zkColorGradientData_v3() = default;

// The function argument is the public getter's name, used in the error. Index 5 with two stops
// gives the detail text "5 2". The returned reference points into mStops, so adding a stop can
// invalidate it.
zkColorGradientStop_v3 const& zkColorGradientData_v3::getStop(unsigned long i,
                                                              char const* function) const
{
    if (i >= mStops.size()) {
        zkStreamStringOut info;
        info << asUInt32(i) << " " << asUInt32(mStops.size());
        throwWith(zkErrorConstants::kIndexOutOfRange, __LINE__, function, info);
    }
    return mStops[i];
}

zkColorGradientStop_v3 const& zkColorGradientData_v3::getFirstStop(char const* function) const
{
    // front() on an empty vector is undefined, so this case must throw first. The detail text is
    // the stop count, 0.
    if (mStops.empty()) {
        zkStreamStringOut info;
        info << 0L;
        throwWith(zkErrorConstants::kIndexOutOfRange, __LINE__, function, info);
    }
    return mStops.front();
}

zkColorGradientStop_v3 const& zkColorGradientData_v3::getLastStop(char const* function) const
{
    if (mStops.empty()) {
        zkStreamStringOut info;
        info << 0L;
        throwWith(zkErrorConstants::kIndexOutOfRange, __LINE__, function, info);
    }
    return mStops.back();
}

zkColor const& zkColorGradientData_v3::getColor(unsigned long i) const
{
    return getStop(i, "getColor").getColor();
}

double zkColorGradientData_v3::getOffset(unsigned long i) const
{
    return getStop(i, "getOffset").getOffset();
}

zkColor const& zkColorGradientData_v3::getFirstColor() const
{
    return getFirstStop("getFirstColor").getColor();
}

double zkColorGradientData_v3::getFirstOffset() const
{
    return getFirstStop("getFirstOffset").getOffset();
}

zkColor const& zkColorGradientData_v3::getLastColor() const
{
    return getLastStop("getLastColor").getColor();
}

double zkColorGradientData_v3::getLastOffset() const
{
    return getLastStop("getLastOffset").getOffset();
}

// One stop with a colour is enough for paint. A const call may write the cache, so threads that
// share an object need outside locking; the same holds for isOpaque and hasConstantAlpha.
bool zkColorGradientData_v3::hasPaint() const
{
    if (mDoRecalcHasPaint) {
        mHasPaint = false;
        for (auto const& stop : mStops)
            if (stop.getColor().hasColor()) {
                mHasPaint = true;
                break;
            }
        mDoRecalcHasPaint = false;
    }
    return mHasPaint;
}

// The scan looks for a counterexample: a single stop that is not opaque makes the whole gradient
// not opaque, and the loop ends there.
bool zkColorGradientData_v3::isOpaque() const
{
    if (mDoRecalcIsOpaque) {
        mIsOpaque = true;
        for (auto const& stop : mStops)
            if (!stop.getColor().isOpaque()) {
                mIsOpaque = false;
                break;
            }
        mDoRecalcIsOpaque = false;
    }
    return mIsOpaque;
}

bool zkColorGradientData_v3::hasConstantAlpha() const
{
    if (mDoRecalcHasConstantAlpha) {
        mHasConstantAlpha = true;
        // Each alpha is compared with that of stop 0 and not with its neighbour, so small steps
        // cannot add up unnoticed. Alphas 0.5, 0.50008 and 0.50016 are not constant, although each
        // differs from the one before by only 0.00008. With a single stop the loop does not run
        // and the answer is true.
        for (unsigned long i = 1; i < mStops.size(); ++i)
            if (!zkMath::isEqual0001(mStops[i].getColor().getAlpha(),
                                     mStops[0].getColor().getAlpha())) {
                mHasConstantAlpha = false;
                break;
            }
        mDoRecalcHasConstantAlpha = false;
    }
    return mHasConstantAlpha;
}

// Stop 0 lies at offset 0.0 and stop 1 at 1.0. Index 12, for example, gives {N, W}: red 148, green
// 213, blue 128 at the start and white at the end. Both arguments are checked before they index
// the table.
zkColorGradientStop_v3 zkColorGradientData_v3::getPredefinedColorStop(unsigned long index,
                                                                      unsigned long stop) const
{
    if (stop > 1) {
        zkStreamStringOut info;
        info << asUInt32(stop);
        throwWith(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPredefinedColorStop", info);
    }
    if (index >= kNumOfPredefinedGradients) {
        zkStreamStringOut info;
        info << asUInt32(index) << " " << static_cast<long>(kNumOfPredefinedLinearGradients)
             << " " << static_cast<long>(kNumOfPredefinedRadialGradients) << " ";
        throwWith(zkErrorConstants::kIndexOutOfRange, __LINE__, "getPredefinedColorStop", info);
    }
    RGB const& rgb = kPredefinedColors[index][stop];
    return zkColorGradientStop_v3(zkColor(rgb.red, rgb.green, rgb.blue, zkColor::kOpaque),
                                  stop == 0 ? 0.0 : 1.0);
}

// A count equal to the maximum passes. Callers run this before they change mStops, so a throw
// leaves the stops as they were.
void zkColorGradientData_v3::verifyMaxNumOfColorStops(unsigned long count) const
{
    if (count > kMaxNumOfStops) {
        zkStreamStringOut info;
        info << asUInt32(count) << " " << static_cast<long>(kMaxNumOfStops);
        throwWith(zkErrorConstants::kTooManyColorStops, __LINE__, "verifyMaxNumOfColorStops",
                  info);
    }
}

// The spread plays no part in the three cached answers, so nothing is marked stale.
void zkColorGradientData_v3::setSpread(long spread)
{
    mSpread = static_cast<int32_t>(spread);
}

// Must run on every change to mStops; otherwise the getters go on returning answers for the old
// stops.
void zkColorGradientData_v3::markStale()
{
    mDoRecalcHasPaint = true;
    mDoRecalcIsOpaque = true;
    mDoRecalcHasConstantAlpha = true;
}

void zkColorGradientData_v3::addColorStop(zkColorGradientStop_v3 const& stop)
{
    // Comes before markStale and the search, so a rejected stop changes neither the flags nor the
    // list.
    verifyMaxNumOfColorStops(mStops.size() + 1);
    markStale();
    double const offset = stop.getOffset();
    // The search relies on stops already in rising order, which the constructors take from their
    // caller and do not establish. With offsets 0, 0.5 and 1, a stop at 0.7 goes in before 1, and
    // one at 0.5 takes over the existing entry.
    for (auto at = mStops.begin(); at != mStops.end(); ++at) {
        // Tested before the greater-than case, so that an offset just below an existing one
        // replaces that stop instead of being inserted beside it.
        if (zkMath::isEqual0001(at->getOffset(), offset)) {
            at->setColor(stop.getColor());
            at->setOffset(offset);
            return;
        }
        if (at->getOffset() > offset) {
            // insert invalidates the iterator, so the method must return here and not go on with
            // the loop.
            mStops.insert(at, stop);
            return;
        }
    }
    // Reached when no offset is equal or greater, which includes an empty list.
    mStops.push_back(stop);
}

// The cached answers and their flags are left out, so two gradients with the same stops and spread
// are equal even if only one has been queried.
bool zkColorGradientData_v3::operator==(zkColorGradientData_v3 const& other) const
{
    return mStops == other.mStops && mSpread == other.mSpread;
}

bool zkColorGradientData_v3::operator!=(zkColorGradientData_v3 const& other) const
{
    return !(*this == other);
}

zkString_v3 zkColorGradientData_v3::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kNumOfPredefinedLinearGradients",
                           static_cast<unsigned long>(kNumOfPredefinedLinearGradients));
        writer.addConstant(out, "tUInt", "kNumOfPredefinedRadialGradients",
                           static_cast<unsigned long>(kNumOfPredefinedRadialGradients));
        writer.addConstant(out, "tSInt", "kPad", static_cast<long>(kPad));
        writer.addConstant(out, "tSInt", "kRepeat", static_cast<long>(kRepeat));
        writer.addConstant(out, "tSInt", "kReflect", static_cast<long>(kReflect));
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mSpread", static_cast<long>(mSpread));
        // The cache is written as it stands, without recalculation. While mDoRecalcHasPaint is
        // true, the mHasPaint value shown is not yet a valid answer; the other two pairs work
        // alike.
        writer.addVariable(out, "tBool", "mHasPaint", mHasPaint);
        writer.addVariable(out, "tBool", "mDoRecalcHasPaint", mDoRecalcHasPaint);
        writer.addVariable(out, "tBool", "mIsOpaque", mIsOpaque);
        writer.addVariable(out, "tBool", "mDoRecalcIsOpaque", mDoRecalcIsOpaque);
        writer.addVariable(out, "tBool", "mHasConstantAlpha", mHasConstantAlpha);
        writer.addVariable(out, "tBool", "mDoRecalcHasConstantAlpha", mDoRecalcHasConstantAlpha);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        for (auto const& stop : mStops)
            out << stop.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
