/*
 * Holds the line attributes a device needs and an optional dash style that is created only when
 * one is asked for. The set overloads build on each other: the width-only one restores the
 * defaults, and the longer ones add cap, join and dashes afterwards. The dash setters share one
 * path, in which prepareDashStyle provides the object, the style is filled, and copyDashStyleError
 * lifts its error into the stroke, so callers need to ask only the stroke. The accessors for dash
 * segments go through hasDrawableDashes and report an unusable pattern as a solid line.
 */
#include "zkBasicStroke.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

#include "zkAssign.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDashStyle_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"

namespace {

std::wstring const& basicStrokeClassName()
{
    static std::wstring const text(zkBasicStroke::kClassName);
    return text;
}

} // namespace

using zkGRAPH::zkMath;

zkBasicStroke::zkBasicStroke() : mClassName(basicStrokeClassName()) { init(); }

zkBasicStroke::zkBasicStroke(float width) : zkBasicStroke() { setLineWidth(width); }

zkBasicStroke::zkBasicStroke(float width, short cap, short join) : zkBasicStroke()
{
    setLineWidth(width);
    setLineCap(cap);
    setLineJoin(join);
}

zkBasicStroke::zkBasicStroke(float width, short dashStyleId) : zkBasicStroke()
{
    set(width, dashStyleId);
    // A dash style can fail, so the constructors that take one, or copy one, end with this check
    // and raise an exception. The stroke is already fully built by the delegated constructor, so
    // its destructor still runs.
    failIfError();
}

zkBasicStroke::zkBasicStroke(float width, short cap, short join, short dashStyleId)
    : zkBasicStroke()
{
    set(width, cap, join, dashStyleId);
    failIfError();
}

zkBasicStroke::zkBasicStroke(float width, short numOfSegments, const float* segments,
                             float dashOffset)
    : zkBasicStroke()
{
    set(width, numOfSegments, segments, dashOffset);
    failIfError();
}

zkBasicStroke::zkBasicStroke(float width, short cap, short join, short numOfSegments,
                             const float* segments, float dashOffset)
    : zkBasicStroke()
{
    set(width, cap, join, numOfSegments, segments, dashOffset);
    failIfError();
}

zkBasicStroke::zkBasicStroke(const zkBasicStroke* other) : zkBasicStroke()
{
    set(other);
    failIfError();
}

zkBasicStroke::zkBasicStroke(zkAssign* statement) : zkBasicStroke() { assign(statement); }

// Defined here because the header only declares zkDashStyle_OLD, which the unique_ptr must be able
// to delete.
zkBasicStroke::~zkBasicStroke() = default;

void zkBasicStroke::init()
{
    // These members have no initialisers in the class, so each constructor has to pass through
    // here before anything reads them. The dash style is left alone; setDefaults removes it
    // separately.
    mLineWidth = kDefaultLineWidth;
    mLineCap = kDefaultLineCap;
    mLineJoin = kDefaultLineJoin;
    mMiterLimit = kDefaultMiterLimit;
}

short zkBasicStroke::getID() const { return kBasic; }

void zkBasicStroke::setDefaults()
{
    zkStroke_OLD::setDefaults();
    init();
    deleteDashStyle();
}

bool zkBasicStroke::isSameAs(const zkBasicStroke& other) const
{
    auto plain = [](const zkBasicStroke& stroke) {
        // Dash styles are not compared, so two strokes with identical dashes still answer false.
        return !stroke.isError() && !stroke.mDashStyle;
    };
    // Bit for bit: a copy keeps a negative zero or a NaN as it is.
    auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    // The width first: it is where a chart's strokes differ most.
    return same(mLineWidth, other.mLineWidth) && mLineCap == other.mLineCap &&
           mLineJoin == other.mLineJoin && same(mMiterLimit, other.mMiterLimit) &&
           getStateFlag() == other.getStateFlag() && plain(*this) && plain(other);
}

// A width of zero, or one no greater than kEpsilon, counts as invisible, whatever the dashes are.
bool zkBasicStroke::isVisible() const { return double(mLineWidth) > zkMath::kEpsilon; }
float zkBasicStroke::getLineWidth() const { return mLineWidth; }
short zkBasicStroke::getLineCap() const { return mLineCap; }
short zkBasicStroke::getLineJoin() const { return mLineJoin; }
float zkBasicStroke::getMiterLimit() const { return mMiterLimit; }

void zkBasicStroke::setLineWidth(float width)
{
    // Out-of-range widths are pulled to the nearest bound instead of raising an error: -2 becomes
    // 0.
    mLineWidth = float(zkMath::clamp(width, 0.0, kMaxLineWidth));
}

void zkBasicStroke::setMiterLimit(float limit)
{
    mMiterLimit = float(zkMath::clamp(limit, 0.0, kMaxMiterLimit));
}

void zkBasicStroke::setLineCap(short cap)
{
    // An unknown value selects the default cap; it does not keep the previous one.
    mLineCap = (cap == kCapFlat || cap == kCapSquare || cap == kCapRound) ? cap : kDefaultLineCap;
}

void zkBasicStroke::setLineJoin(short join)
{
    mLineJoin =
        (join == kJoinMiter || join == kJoinRound || join == kJoinBevel) ? join : kDefaultLineJoin;
}

bool zkBasicStroke::set(const zkBasicStroke* other)
{
    // The result tells of failure, not success: true means the stroke is in error. A null source
    // restores the defaults, and copying a stroke onto itself changes nothing.
    if (!beginCopy(other))
        return isError();
    mLineWidth = other->mLineWidth;
    mLineCap = other->mLineCap;
    mLineJoin = other->mLineJoin;
    mMiterLimit = other->mMiterLimit;
    // Fills a dash style owned by this stroke, so the two never share one. A source without dashes
    // passes null, which removes any style held here.
    setDashStyle(other->mDashStyle.get());
    return isError();
}

void zkBasicStroke::set(float width)
{
    setDefaults();
    setLineWidth(width);
}

void zkBasicStroke::set(float width, short cap, short join)
{
    set(width);
    // Cap and join must come after set(width), which resets both to their defaults.
    setLineCap(cap);
    setLineJoin(join);
}

void zkBasicStroke::set(float width, short dashStyleId)
{
    set(width);
    // Must come last for the same reason: set(width) deletes the dash style.
    setDashStyle(dashStyleId);
}

void zkBasicStroke::set(float width, short cap, short join, short dashStyleId)
{
    set(width, cap, join);
    setDashStyle(dashStyleId);
}

void zkBasicStroke::set(float width, short n, const float* segments, float offset)
{
    set(width);
    setDashStyle(n, segments, offset);
}

void zkBasicStroke::set(float width, short cap, short join, short n, const float* segments,
                        float offset)
{
    set(width, cap, join);
    setDashStyle(n, segments, offset);
}

// Returns the style as held, drawable or not. With a pattern of two zeros, hasDashStyle is true
// while getNumOfDashSegments is 0. The stroke keeps ownership.
zkDashStyle_OLD* zkBasicStroke::getDashStyle() const { return mDashStyle.get(); }
bool zkBasicStroke::hasDashStyle() const { return mDashStyle != nullptr; }

// A pattern whose lengths add up to nothing (the whole-number reading turns "0.4 0.4"
// into zeros) or that holds a negative length cannot be dashed; devices stroke solid.
bool zkBasicStroke::hasDrawableDashes() const
{
    if (!mDashStyle || mDashStyle->getNumOfSegments() == 0)
        return false;
    // The sum alone is not enough: lengths 5 and -1 add up to 4 but still cannot be dashed, hence
    // the second test for negative values.
    const std::vector<float>& p = mDashStyle->getPattern();
    return mDashStyle->getPatternLength() > 0.0f &&
           std::none_of(p.begin(), p.end(), [](float v) { return v < 0.0f; });
}

short zkBasicStroke::getNumOfDashSegments() const
{
    return hasDrawableDashes() ? mDashStyle->getNumOfSegments() : 0;
}

float zkBasicStroke::getNthDashSegment(short i) const
{
    return hasDrawableDashes() ? mDashStyle->getNthSegment(i) : 0.0f;
}

void zkBasicStroke::getDashPattern(float* out) const
{
    // Otherwise out is left untouched, so callers should ask getNumOfDashSegments first; 0 means
    // nothing will be written.
    if (hasDrawableDashes())
        mDashStyle->getPattern(out);
}

const float* zkBasicStroke::getDashPattern() const
{
    // The caller does not own these values and should not keep the pointer beyond a change of the
    // dash style.
    return hasDrawableDashes() ? mDashStyle->getPattern().data() : nullptr;
}

float zkBasicStroke::getDashOffset() const { return mDashStyle ? mDashStyle->getOffset() : 0.0f; }

bool zkBasicStroke::prepareDashStyle()
{
    // An existing style is reused, so a setter can change one part of it. An error already
    // recorded in the stroke gives false even when the style exists, and the setters then leave it
    // unfilled.
    if (!mDashStyle)
        createDashStyle();
    return mDashStyle && !isError();
}

void zkBasicStroke::copyDashStyleError()
{
    if (mDashStyle && mDashStyle->isError())
        setError(mDashStyle->getError());
}

void zkBasicStroke::setDashStyle(const zkDashStyle_OLD* style)
{
    if (!style) {
        deleteDashStyle();
        return;
    }
    if (!prepareDashStyle())
        return;
    mDashStyle->set(style);
    copyDashStyleError();
}

void zkBasicStroke::setDashStyle(short id)
{
    if (!prepareDashStyle())
        return;
    mDashStyle->set(id);
    copyDashStyleError();
}

void zkBasicStroke::setDashStyle(short n, const float* segments)
{
    if (!prepareDashStyle())
        return;
    mDashStyle->set(n, segments);
    copyDashStyleError();
}

void zkBasicStroke::setDashStyle(short n, const float* segments, float offset)
{
    if (!prepareDashStyle())
        return;
    mDashStyle->set(n, segments, offset);
    copyDashStyleError();
}

void zkBasicStroke::setDashOffset(float offset)
{
    // On a stroke without dashes this creates a style first, so hasDashStyle can turn true before
    // any pattern is given.
    if (prepareDashStyle())
        mDashStyle->setOffset(offset);
}

void zkBasicStroke::setDashPattern(short n, const float* segments)
{
    if (!prepareDashStyle())
        return;
    mDashStyle->setPattern(n, segments);
    copyDashStyleError();
}

void zkBasicStroke::createDashStyle()
{
    // Emptied first so that a failed allocation leaves no old style behind: the stroke is then
    // undashed and in error. The number at the end of the location tells the two overloads apart.
    mDashStyle.reset();
    try {
        mDashStyle = std::make_unique<zkDashStyle_OLD>();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createDashStyle/1");
        return;
    }
    copyDashStyleError();
}

void zkBasicStroke::createDashStyle(zkAssign* statement)
{
    mDashStyle.reset();
    try {
        mDashStyle = std::make_unique<zkDashStyle_OLD>(statement);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createDashStyle/2");
        return;
    }
    copyDashStyleError();
}

void zkBasicStroke::deleteDashStyle() { mDashStyle.reset(); }

bool zkBasicStroke::assign(zkAssign* statement)
{
    setDefaults();
    if (!statement)
        return isError();
    // The stroke's items sit at the argument offset itself. With none the defaults stand, one
    // gives just the width, and from two on the dash style reads the statement too. Cap, join and
    // miter limit keep their defaults.
    long const k = statement->getArgumentOffset();
    long const n = statement->getNumOfItems(k);
    if (n == 0)
        return isError();
    mLineWidth = statement->getNthFloat(k, 0);
    if (n >= 2)
        createDashStyle(statement);
    return isError();
}

void zkBasicStroke::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Basics_OLD/Sources/zkBasicStroke");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"float lineWidth:  "), mLineWidth);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short lineCap:    "), mLineCap);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short lineJoin:   "), mLineJoin);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float miterLimit: "), mMiterLimit);
    if (mDashStyle)
        mDashStyle->dump(frame.getSubLevel(), frame.getPath());
    // The base part belongs to the same object, so it is written at the same level, while the dash
    // style goes one level down.
    zkStroke_OLD::dump(level, frame.getPath());
}
