/*
 * Turns the values supplied by an axis scaling into tick lines in device space and places the
 * labels that go with them. On a Cartesian axis storeScalingValues comes first, then
 * setUpCartesianPositions or setUpHistogramPositions, then setUpCartesianLines, since each step
 * reads the vectors filled by the one before. On a polar axis setUpPolarPositions reads the
 * scaling directly and builds positions, lines and labels in one call. Exceptions caught while
 * building become the object's own error, and errors of the line array and the labels are copied
 * into it, so a caller has one place to check. The bounding box is cached and recomputed on
 * request after a set-up step.
 */
#include "zkAxisTickMarks.h"

#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkAxisTickMarkLabels.h"
#include "zkBaseChartDepthInfo.h"
#include "zkChart.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLineArray2D_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkStroke_OLD.h"

#include <algorithm>
#include <new>

using zkGRAPH::zkDataConstants;
using zkGRAPH::zkMath;

// Defined here because the header only forward-declares zkAxisScaling, so its constants cannot be
// read there.
const short zkAxisTickMarks::kDefaultOrder = zkAxisScaling::kMajor;

zkAxisTickMarks::zkAxisTickMarks(const zkUserSettings* settings, short order)
    : mUserSettings(settings), mOrder(kDefaultOrder), mLocation(kDefaultLocation),
      mLength(kDefaultMajorLength), mDoCalculateBounds(true), mBounds{0, 0, 0, 0}
{
    // The error holder base may already carry an error at this point; the object is then unusable
    // and construction is abandoned.
    if (isError())
        throw std::bad_alloc();
    // setDefaults puts the order back to kDefaultOrder, so the requested order is stored after it.
    // The length depends on the order and the labels are created with it, which fixes the sequence
    // of the next steps.
    setDefaults();
    mOrder = order;
    mLength = defaultLength();
    if (!isError())
        createTickMarks();
    if (!isError())
        createTickMarkLabels();
}

// Accepts null, which yields an object with default settings and neither a line array nor labels.
// The initial values matter because set returns early when the source holds an error and then
// leaves order, location and length untouched.
zkAxisTickMarks::zkAxisTickMarks(const zkAxisTickMarks* other)
    : mUserSettings(other ? other->mUserSettings : nullptr), mOrder(kDefaultOrder),
      mLocation(kDefaultLocation), mLength(kDefaultMajorLength), mDoCalculateBounds(true),
      mBounds{0, 0, 0, 0}
{
    set(other);
}

// Defaulted here, where the line array and label classes are complete types; the unique_ptr
// members could not delete them from the header, which only forward-declares them.
zkAxisTickMarks::~zkAxisTickMarks() = default;

// Reads mOrder, so the order must be set before the call: 3 for minor ticks, 5 for any other
// order.
float zkAxisTickMarks::defaultLength() const
{
    return mOrder == zkAxisScaling::kMinor ? kDefaultMinorLength : kDefaultMajorLength;
}

// Records an out-of-memory error whose text is class, operation and number, for example
// "zkAxisTickMarks/createTickMarks/2". The number tells overloads of the same name apart: 1 is the
// one that builds from settings, 2 the one that copies. The callers use it from catch (...)
// blocks, so other exceptions are reported under this code as well.
void zkAxisTickMarks::outOfMemory(const wchar_t* operation, int number)
{
    setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/" + operation + L"/" +
                                        std::to_wstring(number));
}

// Copies an error of the labels into this object and tells the caller to stop. False means only
// that the labels have no error; an error this object already holds is not considered, which is
// why callers test isError separately.
bool zkAxisTickMarks::isLabelsError()
{
    if (mTickMarkLabels && mTickMarkLabels->isError()) {
        setError(mTickMarkLabels->getError());
        return true;
    }
    return false;
}

// Drops the lines and labels without creating new ones; setUpCartesianLines, setUpPolarLines and
// assign create the line array again when they need it. The order is reset before the length
// because defaultLength reads it.
void zkAxisTickMarks::setDefaults()
{
    mDoCalculateBounds = true;
    mTickMarks.reset();
    mTickMarkLabels.reset();
    mOrder = kDefaultOrder;
    mLocation = kDefaultLocation;
    mLength = defaultLength();
}

void zkAxisTickMarks::set(const zkAxisTickMarks* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    mUserSettings = other->mUserSettings;
    // Both owned objects are released before the source is examined, so a failed copy does not
    // leave old lines or labels beside the new settings.
    mTickMarks.reset();
    mTickMarkLabels.reset();
    if (other->isError()) {
        setError(other->getError());
        return;
    }
    if (other->mTickMarks) {
        createTickMarks(other->mTickMarks.get());
        if (isError())
            return;
    }
    if (other->mTickMarkLabels) {
        createTickMarkLabels(other->mTickMarkLabels.get());
        if (isError())
            return;
    }
    // Plain settings are taken over last, after both deep copies have succeeded. The bounds flag
    // travels with the cached rectangle, so a rectangle that was stale in the source stays marked
    // as stale here.
    mOrder = other->mOrder;
    mLocation = other->mLocation;
    mLength = other->mLength;
    mDoCalculateBounds = other->mDoCalculateBounds;
    std::copy(other->mBounds, other->mBounds + 4, mBounds);
}

void zkAxisTickMarks::createTickMarks()
{
    mTickMarks.reset();
    try {
        mTickMarks = std::make_unique<zkLineArray2D_OLD>(mUserSettings);
    } catch (...) {
        mTickMarks.reset();
        outOfMemory(L"createTickMarks", 1);
    }
}

// Replaces the line array with a copy of the given one; null leaves this object without a line
// array and is not an error.
void zkAxisTickMarks::createTickMarks(const zkLineArray2D_OLD* lines)
{
    mTickMarks.reset();
    if (!lines)
        return;
    try {
        mTickMarks = std::make_unique<zkLineArray2D_OLD>(lines);
    } catch (...) {
        mTickMarks.reset();
        outOfMemory(L"createTickMarks", 2);
    }
}

void zkAxisTickMarks::createTickMarkLabels()
{
    mTickMarkLabels.reset();
    try {
        // The labels receive the order held at this moment, so a later setOrder does not reach
        // them through this class.
        mTickMarkLabels = std::make_unique<zkAxisTickMarkLabels>(mUserSettings, mOrder);
    } catch (...) {
        mTickMarkLabels.reset();
        outOfMemory(L"createTickMarkLabels", 1);
    }
}

void zkAxisTickMarks::createTickMarkLabels(const zkAxisTickMarkLabels* labels)
{
    mTickMarkLabels.reset();
    if (!labels)
        return;
    try {
        mTickMarkLabels = std::make_unique<zkAxisTickMarkLabels>(labels);
    } catch (...) {
        mTickMarkLabels.reset();
        outOfMemory(L"createTickMarkLabels", 2);
    }
}

// Applies one chart function call. Calls other than the major and minor tick functions are passed
// to the labels. For the tick functions the arguments count from the current offset o: length at
// o, stroke from o + 1, paint from o + 2 and location at o + 4.
void zkAxisTickMarks::assign(zkAssign* a)
{
    const long fn = a->getFnIndex();
    if (fn != zkFunction::kAxisMajorTicks && fn != zkFunction::kAxisMinorTicks) {
        if (mTickMarkLabels) {
            mTickMarkLabels->assign(a);
            isLabelsError();
        }
        return;
    }
    const long o = a->getArgumentOffset();
    mLength = a->getFloat(o, defaultLength());
    if (!mTickMarks)
        createTickMarks();
    if (isError())
        return;
    // The stroke and paint readers take their arguments from the offset stored in the assign
    // object, so it is moved for each of them. It is put back to o before the error check, so the
    // caller finds it unchanged on failure too.
    a->setArgumentOffset(o + 1);
    mTickMarks->assignBorderStroke(a);
    a->setArgumentOffset(o + 2);
    mTickMarks->assignBorderPaint(a);
    a->setArgumentOffset(o);
    if (mTickMarks->isError()) {
        setError(mTickMarks->getError());
        return;
    }
    // The value is stored without a range check; the line builders treat anything except kIn and
    // kOut as centred.
    mLocation = a->getShort(o + 4, kDefaultLocation);
}

// ---------------------------------------------------------------- values and positions

void zkAxisTickMarks::storeScalingValues(long axisIndex, short axisType,
                                         const zkAxisScaling* scaling, short labelOption,
                                         bool labelFlag)
{
    try {
        // One vector is filled, according to the axis. Any other axis index stores nothing here,
        // yet the labels below still receive the scaling.
        std::vector<double>* target = axisIndex == zkChart::kXAxisIndex   ? &mXUC
                                      : axisIndex == zkChart::kYAxisIndex ? &mYUC
                                                                          : nullptr;
        if (target) {
            const bool major = mOrder != zkAxisScaling::kMinor;
            const long n =
                major ? scaling->getNumOfMajorValues() : scaling->getNumOfMinorValues();
            target->clear();
            // Reserving with a negative count would turn into a huge size_t, so the count is
            // clamped to zero; the loop below then does not run either.
            target->reserve(static_cast<size_t>(std::max(0L, n)));
            for (long i = 0; i < n; ++i) {
                double v = major ? scaling->getMajorValueUC(i) : scaling->getMinorValueUC(i);
                // Date axes keep the converted form of the value, and it is this form that
                // setUpTickMarkPositions later hands to mapValues.
                if (axisType == zkDataConstants::kDateTime)
                    v = zkDateTime_OLD::fromDecimal(v);
                target->push_back(v);
            }
        }
    } catch (...) {
        outOfMemory(L"storeScalingValues", 1);
        return;
    }
    if (mTickMarkLabels) {
        mTickMarkLabels->storeScalingValues(scaling, axisType, labelOption, labelFlag);
        isLabelsError();
    }
}

void zkAxisTickMarks::storeCategoryValues(const std::vector<double>& categories,
                                          bool doIncludeEnds)
{
    if (!mTickMarkLabels)
        return;
    mTickMarkLabels->storeCategoryValues(categories, doIncludeEnds);
    isLabelsError();
}

// Maps the stored values to device positions, one (mXDC, mYDC) pair per tick. The coordinate along
// the axis comes from the scaling; the other is the same for every tick and comes from the start
// point of the axis line, or 0 without a line. Any other axis index leaves both vectors as they
// were.
void zkAxisTickMarks::setUpTickMarkPositions(short axisIndex, bool doRelocateAxis,
                                             const zkAxisScaling* scaling,
                                             const zkLine2D_OLD* axisLine,
                                             const zkBaseChartDepthInfo* depthInfo)
{
    const float x1 = axisLine ? axisLine->getX1() : 0.0f;
    const float y1 = axisLine ? axisLine->getY1() : 0.0f;
    float dx = 0.0f, dy = 0.0f;
    // The depth shift goes left by dx and down by dy, and a relocated axis gets none. With a line
    // at y1 = 200, dx = 10 and dy = 8, an x axis tick mapped to x = 50 ends up at (40, 208).
    if (depthInfo && !doRelocateAxis) {
        dx = depthInfo->getXDepth();
        dy = depthInfo->getYDepth();
    }
    try {
        if (axisIndex == zkChart::kXAxisIndex) {
            // Ticks sit on the back plane of a chart with depth, where the values are.
            mYDC.assign(mXUC.size(), y1 + dy);
            scaling->mapValues(mXUC, mXDC);
            for (float& x : mXDC)
                x -= dx;
        } else if (axisIndex == zkChart::kYAxisIndex) {
            mXDC.assign(mYUC.size(), x1 - dx);
            scaling->mapValues(mYUC, mYDC);
            for (float& y : mYDC)
                y += dy;
        }
    } catch (...) {
        outOfMemory(L"setUpTickMarkPositions", 1);
    }
}

float zkAxisTickMarks::lineWidthOf(const zkLine2D_OLD* axisLine)
{
    if (!axisLine || !axisLine->getBorderStroke())
        return 0.0f;
    return axisLine->getBorderStroke()->getLineWidth();
}

// Computes tick and label positions but no tick lines; setUpCartesianLines has to follow. Label
// texts are set up before label positions, and those need the tick positions computed first.
void zkAxisTickMarks::setUpCartesianPositions(short axisIndex, bool doRelocateAxis,
                                              short axisType, const zkAxisScaling* scaling,
                                              const zkLine2D_OLD* axisLine,
                                              const zkBaseChartDepthInfo* depthInfo)
{
    mDoCalculateBounds = true;
    setUpTickMarkPositions(axisIndex, doRelocateAxis, scaling, axisLine, depthInfo);
    if (isError() || !mTickMarkLabels)
        return;
    mTickMarkLabels->setUpTexts(scaling, axisType);
    if (isLabelsError() || mTickMarkLabels->getNumOfLabels() == 0)
        return;
    mTickMarkLabels->setUpCartesianPositions(axisIndex, doRelocateAxis, lineWidthOf(axisLine),
                                             mLength, mLocation, mXDC, mYDC);
    if (isLabelsError())
        return;
    // Removal comes last because the labels were just placed from the full position lists, and
    // shortening the lists earlier would change what they receive. It applies to date scalings
    // with a quarter, month, week or day minor base and to mixed date scalings.
    const short minorBase = scaling->getMinorScalingBase();
    if ((scaling->isDateTimeScaling() &&
         (minorBase == zkAxisScaling::kQuarter || minorBase == zkAxisScaling::kMonth ||
          minorBase == zkAxisScaling::kWeek || minorBase == zkAxisScaling::kDay)) ||
        scaling->hasMixedDateTimeScaling())
        removeRedundantTickMarks(scaling);
}

// Follows the same path as setUpCartesianPositions, but the label texts are built from the
// histogram's sort indices and flags, and no ticks are removed afterwards.
void zkAxisTickMarks::setUpHistogramPositions(short axisIndex, bool doRelocateAxis,
                                              const zkAxisScaling* scaling,
                                              const zkLine2D_OLD* axisLine,
                                              const zkBaseChartDepthInfo* depthInfo,
                                              const std::vector<long>& sortIndices,
                                              bool doCountData, bool doIncludeEnds,
                                              bool doMoveHigher, bool doKeepRangeEnd)
{
    mDoCalculateBounds = true;
    setUpTickMarkPositions(axisIndex, doRelocateAxis, scaling, axisLine, depthInfo);
    if (isError() || !mTickMarkLabels)
        return;
    mTickMarkLabels->setUpHistogramTexts(scaling, sortIndices, doCountData, doIncludeEnds,
                                         doMoveHigher, doKeepRangeEnd);
    if (isLabelsError())
        return;
    mTickMarkLabels->setUpCartesianPositions(axisIndex, doRelocateAxis, lineWidthOf(axisLine),
                                             mLength, mLocation, mXDC, mYDC);
    isLabelsError();
}

// Drops minor ticks that repeat a neighbour or coincide with a major tick, and does nothing for
// major ticks. It first marks what to keep, then shortens the value and position vectors alike so
// that their indices still match. The scaling must be the one whose minor values were stored,
// because its values are read by tick index.
void zkAxisTickMarks::removeRedundantTickMarks(const zkAxisScaling* scaling)
{
    if (mOrder != zkAxisScaling::kMinor)
        return;
    const long n = getNumOfTickMarks();
    std::vector<bool> keep(static_cast<size_t>(n), true);
    if (scaling->getMinorScalingBase() == zkAxisScaling::kWeek) {
        if (n <= 1)
            return;
        // Equality is judged with a tolerance scaled to the largest absolute value, since the
        // values are floating point. Values 10, 17, 17, 24 lose the second 17: it differs from its
        // predecessor by less than eps, while the first of a run is kept.
        const double eps = zkMath::relEpsilon(zkMath::absMax(scaling->getMinorValueUC()));
        for (long i = 1; i < n; ++i)
            keep[static_cast<size_t>(i)] = zkMath::abs(scaling->getMinorValueUC(i) -
                                                       scaling->getMinorValueUC(i - 1)) >= eps;
    } else {
        const std::vector<long>& counts = scaling->getNumOfMinorDateTimeIntervals();
        // Without interval counts no tick is known to fall on a major tick.
        if (counts.empty())
            return;
        if (n <= 1) {
            keep.assign(static_cast<size_t>(n), false);
        } else {
            // Ticks come in groups of counts[j] + 1 values whose first and last are dropped, and p
            // is the index of the current group's last tick. With counts {3, 3} and eight ticks, p
            // starts at 3, so 0, 3 and 4 go; p then becomes 3 + 3 + 1 = 7 and 7 goes as well.
            // Ticks 1, 2, 5 and 6 remain.
            keep[0] = false;
            long p = counts[0];
            size_t j = 0;
            for (long i = 1; i < n; ++i) {
                if (i == p) {
                    keep[static_cast<size_t>(i)] = false;
                } else if (i == p + 1) {
                    keep[static_cast<size_t>(i)] = false;
                    if (j + 1 < counts.size()) {
                        p += counts[j + 1] + 1;
                        ++j;
                    }
                }
            }
        }
    }
    // Moves the kept entries forward in place, which works because w never passes r. Empty vectors
    // are skipped, as the value vector of the other axis normally is; entries beyond the length of
    // keep are cut off.
    auto compact = [&keep](auto& list) {
        if (list.empty())
            return;
        size_t w = 0;
        for (size_t r = 0; r < list.size() && r < keep.size(); ++r)
            if (keep[r])
                list[w++] = list[r];
        list.resize(w);
    };
    compact(mXUC);
    compact(mYUC);
    compact(mXDC);
    compact(mYDC);
}

// Places the ticks along an axis turned by angle from the vertical, then builds lines and labels.
// The distance r = v - originValue is split into sin and cos parts in value space and each part is
// mapped by its own scaling. At angle 0 with origin 0, the value 10 becomes (0, 10) before
// mapping. Tick values come from hScaling alone, so storeScalingValues is not needed beforehand.
void zkAxisTickMarks::setUpPolarPositions(short axisType, const zkAxisScaling* hScaling,
                                          const zkAxisScaling* vScaling,
                                          const zkLine2D_OLD* axisLine, const float* centre,
                                          float angle, double originValue)
{
    const double s = zkMath::sin(angle);
    const double c = zkMath::cos(angle);
    mDoCalculateBounds = true;
    try {
        const bool major = mOrder != zkAxisScaling::kMinor;
        const long n = major ? hScaling->getNumOfMajorValues() : hScaling->getNumOfMinorValues();
        mXDC.clear();
        mYDC.clear();
        mXDC.reserve(static_cast<size_t>(std::max(0L, n)));
        mYDC.reserve(static_cast<size_t>(std::max(0L, n)));
        for (long i = 0; i < n; ++i) {
            const double v = major ? hScaling->getMajorValueUC(i) : hScaling->getMinorValueUC(i);
            const double r = v - originValue;
            mXDC.push_back(hScaling->mapValue(originValue + s * r));
            mYDC.push_back(vScaling->mapValue(originValue + c * r));
        }
    } catch (...) {
        outOfMemory(L"setUpPolarPositions", 1);
        return;
    }
    // The lines depend on the positions just stored and are built even when there are no labels.
    setUpPolarLines(centre);
    if (isError() || !mTickMarkLabels)
        return;
    mTickMarkLabels->storeScalingValues(hScaling, axisType, 0, false);
    if (isLabelsError())
        return;
    mTickMarkLabels->setUpTexts(hScaling, axisType);
    if (isLabelsError() || mTickMarkLabels->getNumOfLabels() == 0)
        return;
    mTickMarkLabels->setUpPolarPositions(lineWidthOf(axisLine), mLength, mLocation, mXDC, mYDC);
    isLabelsError();
}

// ---------------------------------------------------------------- lines

void zkAxisTickMarks::setUpCartesianLines(short axisIndex, bool doRelocateAxis)
{
    if (!mTickMarks)
        createTickMarks();
    if (isError())
        return;
    mTickMarks->clear();
    mDoCalculateBounds = true;
    const long n = getNumOfTickMarks();
    if (n <= 0)
        return;
    const float L = mLength;
    // Offsets of the two ends from the axis line, towards larger device values first.
    float a, b;
    switch (mLocation) {
    case kIn:
        a = -L, b = 0.0f;
        break;
    case kOut:
        a = 0.0f, b = L;
        break;
    default:
        a = -L / 2.0f, b = L / 2.0f;
        break;
    }
    mTickMarks->setCapacity(2 * n);
    try {
        if (axisIndex == zkChart::kXAxisIndex) {
            // The comma expression belongs to the if as a whole. It mirrors the tick across the
            // axis line while keeping a <= b: for kIn and length 5, (-5, 0) becomes (0, 5), so the
            // tick points down from an axis at the top.
            if (doRelocateAxis)
                std::swap(a, b), a = -a, b = -b;
            const float y0 = mYDC[0];
            for (long i = 0; i < n; ++i)
                mTickMarks->addLine(mXDC[static_cast<size_t>(i)], y0 + a,
                                    mXDC[static_cast<size_t>(i)], y0 + b);
        } else if (axisIndex == zkChart::kYAxisIndex) {
            // Inside the chart lies to the right of a left y axis.
            float c = -b, d = -a;
            // Same mirroring for a y axis on the right: for kIn and length 5, (0, 5) becomes (-5,
            // 0), so the tick extends to the left.
            if (doRelocateAxis)
                std::swap(c, d), c = -c, d = -d;
            const float x0 = mXDC[0];
            for (long i = 0; i < n; ++i)
                mTickMarks->addLine(x0 + c, mYDC[static_cast<size_t>(i)], x0 + d,
                                    mYDC[static_cast<size_t>(i)]);
        }
    } catch (...) {
        outOfMemory(L"setUpCartesianLines", 1);
        return;
    }
    if (mTickMarks->isError())
        setError(mTickMarks->getError());
}

// Draws each tick at right angles to the ray from the centre through its position. It needs centre
// to point to two floats and reads the positions left by setUpPolarPositions.
void zkAxisTickMarks::setUpPolarLines(const float* centre)
{
    if (!mTickMarks)
        createTickMarks();
    if (isError())
        return;
    mTickMarks->clear();
    mDoCalculateBounds = true;
    const float L = mLength;
    try {
        for (size_t i = 0; i < mXDC.size() && i < mYDC.size(); ++i) {
            const float px = mXDC[i], py = mYDC[i];
            const float dx = px - centre[0], dy = py - centre[1];
            const double r = zkMath::sqrt(static_cast<double>(dx) * dx +
                                          static_cast<double>(dy) * dy);
            // A tick at the centre has no direction, and the division below would be by zero. It
            // gets no line, so the line array can hold fewer lines than there are ticks.
            if (r < zkMath::kEpsilon)
                continue;
            // Unit vector perpendicular to the ray. With centre (100, 100) and a tick at (100,
            // 50), dx = 0, dy = -50 and r = 50 give (1, 0); kIn with length 5 then draws from
            // (105, 50) to (100, 50).
            const float ux = static_cast<float>(-dy / r), uy = static_cast<float>(dx / r);
            float from, to;
            switch (mLocation) {
            case kIn:
                from = L, to = 0.0f;
                break;
            case kOut:
                from = 0.0f, to = -L;
                break;
            default:
                from = L / 2.0f, to = -L / 2.0f;
                break;
            }
            mTickMarks->addLine(px + from * ux, py + from * uy, px + to * ux, py + to * uy);
        }
    } catch (...) {
        outOfMemory(L"setUpPolarLines", 1);
        return;
    }
    if (mTickMarks->isError())
        setError(mTickMarks->getError());
}

// ---------------------------------------------------------------- queries

void zkAxisTickMarks::removeTickMarks()
{
    mTickMarks.reset();
    mTickMarkLabels.reset();
}

// Five ticks bound four intervals; the clamp gives 0 rather than -1 when there are no ticks.
long zkAxisTickMarks::getNumOfIntervals() const
{
    return std::max(0L, getNumOfTickMarks() - 1);
}

float zkAxisTickMarks::getMaxLabelWidth() const
{
    return mTickMarkLabels ? mTickMarkLabels->getMaxLabelWidth() : 0.0f;
}

float zkAxisTickMarks::getMaxLabelHeight() const
{
    return mTickMarkLabels ? mTickMarkLabels->getMaxLabelHeight() : 0.0f;
}

float zkAxisTickMarks::getLabelGap() const
{
    return mTickMarkLabels ? mTickMarkLabels->getGap() : 0.0f;
}

float zkAxisTickMarks::getHLabelOffset() const
{
    return mTickMarkLabels ? mTickMarkLabels->getHOffset() : 0.0f;
}

float zkAxisTickMarks::getVLabelOffset() const
{
    return mTickMarkLabels ? mTickMarkLabels->getVOffset() : 0.0f;
}

// Writes two floats to point. An index out of range gives (0, 0) instead of an error; the size of
// mYDC is tested separately because the tick count is taken from mXDC alone.
void zkAxisTickMarks::getTickMarkDC(long i, float* point) const
{
    if (i < 0 || i >= getNumOfTickMarks() || static_cast<size_t>(i) >= mYDC.size()) {
        point[0] = point[1] = 0.0f;
        return;
    }
    point[0] = mXDC[static_cast<size_t>(i)];
    point[1] = mYDC[static_cast<size_t>(i)];
}

// Returns the union of the line and label bounds as four floats, recomputing it only when a set-up
// step has marked it stale. An empty line array is left out so that it cannot influence the union.
void zkAxisTickMarks::getBounds(float* rect)
{
    if (mDoCalculateBounds) {
        zkRect::setUnionStart(mBounds);
        float r[4];
        if (mTickMarks && !mTickMarks->isEmpty()) {
            mTickMarks->getBounds(r);
            zkRect::unionRect(mBounds, r, mBounds);
        }
        if (mTickMarkLabels) {
            mTickMarkLabels->getBounds(r);
            zkRect::unionRect(mBounds, r, mBounds);
        }
        mDoCalculateBounds = false;
    }
    std::copy(mBounds, mBounds + 4, rect);
}

void zkAxisTickMarks::addToLayer(zkLayer_OLD& layer)
{
    if (mTickMarks) {
        // Flat caps end exactly at the line's end points, so the drawn tick keeps its set length.
        // This changes the stroke held by the line array, not a copy.
        if (mTickMarks->getBorderStroke())
            mTickMarks->getBorderStroke()->setLineCap(zkStroke_OLD::kCapFlat);
        layer.addLineArray(*mTickMarks);
        if (layer.isError()) {
            setError(layer.getError());
            return;
        }
    }
    // Reached only if the layer accepted the lines without an error.
    if (mTickMarkLabels) {
        mTickMarkLabels->addToLayer(layer);
        isLabelsError();
    }
}

void zkAxisTickMarks::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short order: ", mOrder);
    zkLogFile::write(L"short location: ", mLocation);
    zkLogFile::write(L"float length: ", mLength);
    for (double v : mXUC)
        zkLogFile::write(L"double xUC: ", v);
    for (double v : mYUC)
        zkLogFile::write(L"double yUC: ", v);
    // Positions are written as pairs, so the loop stops at the shorter vector.
    for (size_t i = 0; i < mXDC.size() && i < mYDC.size(); ++i)
        zkLogFile::write(L"float xDC, yDC: ", mXDC[i], mYDC[i]);
    if (mTickMarks)
        mTickMarks->dump(frame.getSubLevel(), frame.getPath());
    if (mTickMarkLabels)
        mTickMarkLabels->dump(frame.getSubLevel(), frame.getPath());
    if (getError())
        getError()->dump(frame.getSubLevel(), frame.getPath());
}
