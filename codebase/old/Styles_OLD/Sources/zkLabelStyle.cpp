/*
 * Keeps the labels of a series, reads their texts, fonts, backgrounds and placement options from
 * script statements, and computes where a label box sits against an ellipse. User settings and
 * series index have to be set before the labels and option defaults are made, because the label
 * array takes the settings and the default location depends on the series. assign picks one reader
 * by the statement's function index; the font and background readers go through forEveryLabel,
 * which replays the same arguments for each label. Failures are recorded in the style, and the
 * constructors turn to failIfError for them. The ellipse functions are static and touch no member.
 */
#include "zkLabelStyle.h"

#include <cmath>
#include <new>

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLabelArray.h"
#include "zkLabel_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkString_v3.h"
#include "zkText_OLD.h"

using zkGRAPH::zkMath;

const short zkLabelStyle::kDefaultLocation = zkAlignment::kUndefined;
const short zkLabelStyle::kDefaultLocationStacked = zkAlignment::kTotalsOut;

namespace {

// The series index that selects the stacked default location in defaultLocationOfSeries.
const long kStackedSeriesIndex = -1;
// Text of the first label in a fresh array and of a label whose text argument is empty.
const wchar_t* const kDefaultFormat = L"DEFAULT_FORMAT";

} // namespace

// The series index must be in place before setOptionDefaults: series -1 gives mLocation the
// stacked default, series 0 the ordinary one.
zkLabelStyle::zkLabelStyle(const zkUserSettings* settings, long series) : mClassName(kClassName)
{
    setUserSettings(settings);
    setSeriesIndex(series);
    createLabels();
    failIfError();
    setOptionDefaults();
}

// Builds a complete default style first, then lets assign overwrite the part the statement covers.
// A function index that assign does not handle leaves the defaults standing.
zkLabelStyle::zkLabelStyle(zkAssign* statement) : mClassName(kClassName)
{
    setUserSettings(statement->getUserSettings());
    createLabels();
    failIfError();
    setOptionDefaults();
    assign(statement);
    failIfError();
}

// A null source ends in a default style, since set falls back to setDefaults.
zkLabelStyle::zkLabelStyle(const zkLabelStyle* source) : mClassName(kClassName)
{
    setOptionDefaults();
    set(source);
    failIfError();
}

// Defined here because the header only forward-declares zkLabelArray, and unique_ptr needs the
// complete type to delete it.
zkLabelStyle::~zkLabelStyle() = default;

short zkLabelStyle::defaultLocationOfSeries() const
{
    return getSeriesIndex() == kStackedSeriesIndex ? kDefaultLocationStacked : kDefaultLocation;
}

void zkLabelStyle::setOptionDefaults()
{
    mLocation = defaultLocationOfSeries();
    mXOffset = 0.0f;
    mYOffset = 0.0f;
    mLowerLimit = -zkLimits::kMaxDoubleValue;
    mUpperLimit = zkLimits::kMaxDoubleValue;
}

zkLabelArray* zkLabelStyle::getLabels() const { return mLabels.get(); }

// Null when the style holds no array, as after deleteLabels, a failed allocation or a copy from a
// style without labels.
zkLabel_OLD* zkLabelStyle::getNthLabel(long i) const
{
    return mLabels ? mLabels->getNthLabel(i) : nullptr;
}

short zkLabelStyle::getLocation() const { return mLocation; }
float zkLabelStyle::getXOffset() const { return mXOffset; }
float zkLabelStyle::getYOffset() const { return mYOffset; }

void zkLabelStyle::getOffsets(float* out) const
{
    out[0] = mXOffset;
    out[1] = mYOffset;
}

double zkLabelStyle::getLowerLimit() const { return mLowerLimit; }
double zkLabelStyle::getUpperLimit() const { return mUpperLimit; }

void zkLabelStyle::getLimits(double* out) const
{
    out[0] = mLowerLimit;
    out[1] = mUpperLimit;
}

// Both ends count as inside: limits 0 and 10 accept 0 and 10. NaN fails the comparisons and is
// rejected, and a lower limit above the upper one rejects every value.
bool zkLabelStyle::isValidValue(double value) const
{
    return mLowerLimit <= value && value <= mUpperLimit;
}

void zkLabelStyle::setDefaults()
{
    createLabels();
    failIfError();
    setOptionDefaults();
}

void zkLabelStyle::set(const zkLabelStyle* source)
{
    if (!source) {
        setDefaults();
        return;
    }
    // Copying from itself would destroy the label array in createLabels before it is read.
    if (source == this)
        return;
    setSeriesIndex(source->getSeriesIndex());
    setItemIndices(source->getItemIndices());
    // A source without labels leaves this style without labels too, not with a default one.
    createLabels(source->mLabels.get());
    mLocation = source->mLocation;
    mXOffset = source->mXOffset;
    mYOffset = source->mYOffset;
    mLowerLimit = source->mLowerLimit;
    mUpperLimit = source->mUpperLimit;
}

// Replaces the array by one holding a single label with the default format. The old array goes
// first, so mLabels is null if the allocation fails.
void zkLabelStyle::createLabels()
{
    mLabels.reset();
    try {
        mLabels = std::make_unique<zkLabelArray>(getUserSettings());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createLabels/1");
        return;
    }
    mLabels->addLabel();
    // Has to come before getNthLabel(0), whose result is dereferenced unchecked.
    if (takePartError(mLabels->getError()))
        return;
    mLabels->getNthLabel(0)->setString(kDefaultFormat);
}

void zkLabelStyle::createLabels(const zkLabelArray* source)
{
    mLabels.reset();
    if (!source)
        return;
    try {
        mLabels = std::make_unique<zkLabelArray>(source);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/createLabels/2");
    }
}

void zkLabelStyle::deleteLabels() { mLabels.reset(); }

bool zkLabelStyle::isLabelError() { return mLabels && takePartError(mLabels->getError()); }

void zkLabelStyle::assign(zkAssign* statement)
{
    switch (statement->getFnIndex()) {
    case zkFunction::kLabelTexts:
        return assignTexts(statement);
    case zkFunction::kLabelStyle:
        return assignFont(statement);
    case zkFunction::kLabelBackground:
        return assignBackground(statement);
    case zkFunction::kLabelOptions:
        return assignOptions(statement);
    default:
        return;
    }
}

// Reads five consecutive arguments: location, x offset, y offset, lower limit, upper limit. The
// defaults passed along repeat those of setOptionDefaults, so both places must change together.
void zkLabelStyle::assignOptions(zkAssign* statement)
{
    long const o = statement->getArgumentOffset();
    mLocation = statement->getShort(o, defaultLocationOfSeries());
    mXOffset = statement->getFloat(o + 1, 0.0f);
    mYOffset = statement->getFloat(o + 2, 0.0f);
    mLowerLimit = statement->getDouble(o + 3, -zkLimits::kMaxDoubleValue);
    mUpperLimit = statement->getDouble(o + 4, zkLimits::kMaxDoubleValue);
}

// One label per text argument: the array grows by copies of its last label and loses
// what is left over.
void zkLabelStyle::assignTexts(zkAssign* statement)
{
    if (!mLabels)
        return;
    long const o = statement->getArgumentOffset();
    // The clamp keeps count at 0 when the offset lies beyond the last argument.
    long const count = std::max(0L, statement->getNumOfArguments() - o);
    long const n = mLabels->getNumOfLabels();
    for (long i = 0; i < count; ++i) {
        if (i >= mLabels->getNumOfLabels()) {
            mLabels->addLabel();
            if (takePartError(mLabels->getError()))
                return;
        }
        mLabels->getNthLabel(i)->setString(statement->isEmpty(o + i)
                                               ? std::wstring(kDefaultFormat)
                                               : statement->getString(o + i));
        if (takePartError(mLabels->getError()))
            return;
    }
    // n is the number of labels before the loop. With 3 labels and 2 texts, one label is removed
    // at index 2; with 1 label and 3 texts the loop has added two and nothing is removed.
    if (count < n)
        mLabels->removeLabels(count, n - count);
}

// Runs read on each label in turn and stops at the first label error that takePartError accepts,
// leaving the offset where the reader put it.
template <class Read>
void zkLabelStyle::forEveryLabel(zkAssign* statement, Read read)
{
    if (!mLabels)
        return;
    long const o = statement->getArgumentOffset();
    for (long i = 0; i < mLabels->getNumOfLabels(); ++i) {
        zkLabel_OLD* label = mLabels->getNthLabel(i);
        read(*label);
        if (mLabels->isLabelError(i) && takePartError(mLabels->getError()))
            return;
        // The reader may have moved the offset; without this the next label would start at the
        // wrong argument.
        statement->setArgumentOffset(o);
    }
}

void zkLabelStyle::assignFont(zkAssign* statement)
{
    forEveryLabel(statement, [statement](zkLabel_OLD& label) {
        if (zkText_OLD* text = label.getText())
            text->assign(statement);
    });
}

void zkLabelStyle::assignBackground(zkAssign* statement)
{
    forEveryLabel(statement, [statement](zkLabel_OLD& label) { label.assignBackground(statement); });
}

void zkLabelStyle::assignBackgroundOptions(zkAssign* statement)
{
    forEveryLabel(statement,
                  [statement](zkLabel_OLD& label) { label.assignBackgroundOptions(statement); });
}

// ---- placement ---------------------------------------------------------------------------

float zkLabelStyle::calculateLabelOffset(float rx, float ry, float angle, float ox, float oy)
{
    // A flat ellipse has no ratio of its axes to follow: treat it as a circle.
    bool const flat = rx <= 0 || ry <= 0;
    // The push follows the ellipse's proportions: d counts along x and d / k along y. Semi-axes 50
    // and 30 give k = 5/3, the long axis A = 100 and the focus distance c = 40.
    float const k = flat ? 1.0f : rx / ry;
    float const A = rx > ry ? 2 * rx : 2 * ry;
    float const c = flat ? 0.0f : float(zkMath::sqrt(std::fabs(double(rx) * rx - double(ry) * ry)));
    // Quarter of the turn, clockwise from the top; it tells on which side of each axis the corner
    // has to stay.
    int const q = angle < zkMath::kPi050 ? 1 : angle < zkMath::kPi100 ? 2
                                         : angle < zkMath::kPi150 ? 3 : 4;
    float const s = float(zkMath::sin(angle));
    float const co = float(zkMath::cos(angle));
    float d = float(std::max(zkMath::sqrt(double(rx + ox) * (rx + ox) + double(oy) * oy),
                             zkMath::sqrt(double(ry + ox) * (ry + ox) + double(ox) * ox)));
    // Halving search for the d that puts the corner on the ellipse. After 20 rounds the step is
    // about a millionth of the first d, which bounds the work if the tolerance is never met.
    float step = d;
    for (int n = 0; n < 20; ++n) {
        float const X = (rx + d) * s + ox;
        float const Y = oy - (d / k + ry) * co;
        // These four are the values of d that bring the corner level with an extreme point of the
        // ellipse: topOrBottomTop put into Y gives -ry, bottom gives ry, and right put into X
        // gives rx, left -rx.
        float const topOrBottomTop = ((1 - co) * ry + oy) * k / co;
        float const bottom = (oy - (co + 1) * ry) * k / co;
        float const right = ((1 - s) * rx - ox) / s;
        float const left = -((s + 1) * rx + ox) / s;
        // Once the corner has crossed an axis, an edge of the box meets the ellipse at its extreme
        // point before the corner does, so the closed form replaces the search.
        switch (q) {
        case 1:
            if (X <= 0)
                return topOrBottomTop;
            if (Y >= 0)
                return right;
            break;
        case 2:
            if (X <= 0)
                return bottom;
            if (Y <= 0)
                return right;
            break;
        case 3:
            if (X >= 0)
                return bottom;
            if (Y <= 0)
                return left;
            break;
        default:
            if (X >= 0)
                return topOrBottomTop;
            if (Y >= 0)
                return left;
        }
        // S is the sum of the corner's distances to both foci, which equals A exactly on the
        // ellipse and exceeds it outside. F - G cannot be negative except by rounding, hence the
        // max.
        float const F = X * X + Y * Y + c * c;
        float const G = rx > ry ? std::fabs(2 * c * X) : std::fabs(2 * c * Y);
        float const S = float(zkMath::sqrt(F + G) + zkMath::sqrt(std::max(0.0f, F - G)));
        // For a circle of radius 100 at 45 degrees with corner (-20, 10), A is 200 and the search
        // ends near d = 21, with the corner at about (65.5, -75.5).
        if (std::fabs(S - A) < 0.5f)
            return d;
        step *= 0.5f;
        d = S > A ? d - step : d + step;
    }
    return d;
}

namespace {

// Adding two full turns makes angles down to minus two turns non-negative before mod: -90 degrees
// becomes 630 and then 270.
float normalisedAngle(float angle)
{
    return float(zkMath::mod(double(angle) + zkMath::kPi400, zkMath::kPi200));
}

} // namespace

void zkLabelStyle::calculateInnerOvalLabelPosition(float cx, float cy, float rx, float ry,
                                                   float angle, float w, float h, float,
                                                   float* out)
{
    float const t0 = normalisedAngle(angle);
    float const k = rx > 0 && ry > 0 ? rx / ry : 1.0f;
    float const s = k * float(zkMath::sin(t0));
    float const c = float(zkMath::cos(t0));
    float const rx2 = rx * rx, ry2 = ry * ry;
    // The box centre lies at (t * s, -t * c) from the ellipse centre. Requiring the outermost
    // corner to lie on the ellipse gives a quadratic in t with leading factor Q; B and C are its
    // other terms, their signs set by the quarter that corner points to.
    float const Q = rx2 * c * c + ry2 * s * s;
    float B, C;
    if (t0 < zkMath::kPi050) {
        B = h * s - w * c;
        C = -h * rx2 * c - w * ry2 * s;
    } else if (t0 < zkMath::kPi100) {
        B = h * s + w * c;
        C = h * rx2 * c - w * ry2 * s;
    } else if (t0 < zkMath::kPi150) {
        B = h * s - w * c;
        C = h * rx2 * c + w * ry2 * s;
    } else {
        B = h * s + w * c;
        C = w * ry2 * s - h * rx2 * c;
    }
    float t = 0.0f;
    // Q is 0 for an ellipse without extent; t then stays 0 and the box is centred on (cx, cy).
    if (Q > 0) {
        float const root = float(zkMath::sqrt(std::fabs(4 * Q - B * B)));
        t = (C + rx * ry * root) * 0.5f / Q;
    }
    // A 40 x 20 box at angle 0 in a circle of radius 100 gets t of about 88, so its top edge lies
    // 98 above the centre and its upper corners touch the circle.
    out[0] = cx + t * s - 0.5f * w;
    out[1] = cy - t * c - 0.5f * h;
}

void zkLabelStyle::calculateOuterOvalLabelPosition(float cx, float cy, float rx, float ry,
                                                   float angle, float w, float h, float gap,
                                                   float* out)
{
    float const t0 = normalisedAngle(angle);
    float const k = rx > 0 && ry > 0 ? rx / ry : 1.0f;
    // Half-widths of the bands around the vertical and horizontal axes where an edge of the box,
    // not a corner, faces the ellipse. Radius 100 and a 40 x 20 box give about 10.3 and 4.8
    // degrees.
    double const a1 = zkMath::arcTan(double(w) / (2.0 * ry + h));
    double const a2 = zkMath::arcTan(double(h) / (2.0 * rx + w));
    float const hh = ry + h / 2;
    float const hw = rx + w / 2;
    float X, Y;
    if (t0 < a1 || t0 > zkMath::kPi200 - a1) {
        X = cx + k * hh * float(zkMath::tan(t0));
        Y = cy - hh;
    } else if (t0 > zkMath::kPi050 - a2 && t0 < zkMath::kPi050 + a2) {
        X = cx + hw + gap;
        Y = cy - float(hw * zkMath::cos(t0) / zkMath::sin(t0)) / k;
    } else if (t0 > zkMath::kPi100 - a1 && t0 < zkMath::kPi100 + a1) {
        X = cx - k * hh * float(zkMath::tan(t0));
        Y = cy + hh;
    } else if (t0 > zkMath::kPi150 - a2 && t0 < zkMath::kPi150 + a2) {
        X = cx - hw - gap;
        Y = cy + float(hw * zkMath::cos(t0) / zkMath::sin(t0)) / k;
    } else {
        // The corner nearest the ellipse, measured from the box centre: the left edge on the right
        // half, the lower edge on the upper half. At 45 degrees a 40 x 20 box gives (-20, 10).
        float const ox = t0 < zkMath::kPi100 ? -w / 2 : w / 2;
        float const oy = (t0 < zkMath::kPi050 || t0 >= zkMath::kPi150) ? h / 2 : -h / 2;
        float const d = calculateLabelOffset(rx, ry, t0, ox, oy);
        X = cx + (rx + d) * float(zkMath::sin(t0));
        Y = cy - (d / k + ry) * float(zkMath::cos(t0));
    }
    // The gap grows from nothing at the diagonals to its full size at the axes.
    float const e = float(4.0 * t0 / zkMath::kPi100);
    // e counts eighths of a turn, so it is even on the axes and odd on the diagonals. At 30
    // degrees e is 2/3 and the box rises by a third of the gap.
    if (t0 < zkMath::kPi025)
        Y -= gap * (1 - e);
    else if (t0 < zkMath::kPi050)
        X += gap * (e - 1);
    else if (t0 < zkMath::kPi075)
        X += gap * (3 - e);
    else if (t0 < zkMath::kPi100)
        Y += gap * (e - 3);
    else if (t0 < zkMath::kPi125)
        Y += gap * (5 - e);
    else if (t0 < zkMath::kPi150)
        X -= gap * (e - 5);
    else if (t0 < zkMath::kPi175)
        X -= gap * (7 - e);
    else
        Y -= gap * (e - 7);
    out[0] = X - w / 2;
    out[1] = Y - h / 2;
}

void zkLabelStyle::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Styles_OLD/Sources/zkLabelStyle");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short location:   "), mLocation);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float xOffset:    "), mXOffset);
    zkLogFile::write(zkGRAPH::zkString_v3(L"float yOffset:    "), mYOffset);
    zkLogFile::write(zkGRAPH::zkString_v3(L"double lowerLimit: "), mLowerLimit);
    zkLogFile::write(zkGRAPH::zkString_v3(L"double upperLimit: "), mUpperLimit);
    if (mLabels)
        mLabels->dump(frame.getSubLevel(), frame.getPath());
    zkStyle::dump(level, frame.getPath());
}
