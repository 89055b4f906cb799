// The settings of an error-bar item: its statements, its error values and its set-up.
#include "zkErrorBars.h"

#include "zkAssign.h"
// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkBasicPaint.h"
#include "zkChart.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDataConstants.h"
#include "zkDataManager.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkString_v3.h"

#include <algorithm>
#include <new>

// These take their values from zkChart and zkBasicPaint, whose headers are included here and not
// in zkErrorBars.h.
const short zkErrorBars::kDefaultAxisIndex = static_cast<short>(zkChart::kAllAxisIndices);
const long zkErrorBars::kDefaultSeriesIndex = zkChart::kAllSeriesIndices;
const short zkErrorBars::kDefaultLinePattern = zkBasicPaint::kNoPattern;
const short zkErrorBars::kDefaultBorderPattern = zkBasicPaint::kNoPattern;
const short zkErrorBars::kDefaultFillPattern = zkBasicPaint::kTransparentPattern;

zkErrorBars::zkErrorBars(const zkUserSettings* settings, long seriesIndex)
    : zkSeriesOverlayItem(settings), mClassName(kClassName), mSeriesIndex(kDefaultSeriesIndex), mShape2D(kNoneShape2D),
      mScalingLimits{0, 0, 0, 0}, mHalfCapLengths{0, 0, 0, 0}
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    zkErrorBars::setDefaults();
    // An object cannot return an error from its constructor, so one recorded while the default
    // parts were made becomes an exception.
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    // This must follow setDefaults, which puts the series index back to its default.
    mSeriesIndex = seriesIndex;
}

zkErrorBars::zkErrorBars(const zkErrorBars* other)
    : zkSeriesOverlayItem(nullptr), mClassName(kClassName), mSeriesIndex(kDefaultSeriesIndex), mShape2D(kNoneShape2D),
      mScalingLimits{0, 0, 0, 0}, mHalfCapLengths{0, 0, 0, 0}
{
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    // Null gives an item with defaults and no user settings. An error met while copying is not
    // thrown here but stays in the new item, so the creator has to ask isError().
    zkErrorBars::set(other);
}

zkErrorBars::~zkErrorBars() = default;

// Makes the three drawable templates first and returns at the first failure; the plain settings
// below are then left as they were.
void zkErrorBars::setDefaults()
{
    createXErrorBar();
    if (isError())
        return;
    createYErrorBar();
    if (isError())
        return;
    createErrorShape2D();
    if (isError())
        return;
    // The series index is reset too, so whoever wants to keep it has to set it again afterwards.
    mSeriesIndex = kDefaultSeriesIndex;
    mShape2D = kNoneShape2D;
    for (short d = 0; d < kNumOfDirections; ++d) {
        // With kNone in the four directions and no area shape the item has nothing to draw,
        // although its templates exist.
        mErrorType[d] = kNone;
        mStdDevFactor[d] = mPercentFactor[d] = mConstantFactor[d] = 0.0;
        mShowCapsOnly[d] = false;
        mCapLengthDC[d] = kDefaultCapLengthDC;
    }
    deleteUserDefinedValues();
}

// The scaling limits and half cap lengths are left to setUp.
void zkErrorBars::set(const zkErrorBars* other)
{
    // Three cases end here: null, which has brought the defaults back; the item itself; and
    // another item in error, whose error is taken over while this item's own parts stay untouched.
    if (!beginSet(other))
        return;
    deleteXErrorBar();
    deleteYErrorBar();
    deleteErrorShape2D();
    deleteUserDefinedValues();
    // The other item's series index comes along. The manager's addSeriesItem therefore sets the
    // new item's index again after copying item 0.
    mSeriesIndex = other->mSeriesIndex;
    mShape2D = other->mShape2D;
    std::copy_n(other->mErrorType, kNumOfDirections, mErrorType);
    std::copy_n(other->mStdDevFactor, kNumOfDirections, mStdDevFactor);
    std::copy_n(other->mPercentFactor, kNumOfDirections, mPercentFactor);
    std::copy_n(other->mConstantFactor, kNumOfDirections, mConstantFactor);
    std::copy_n(other->mShowCapsOnly, kNumOfDirections, mShowCapsOnly);
    std::copy_n(other->mCapLengthDC, kNumOfDirections, mCapLengthDC);
    // The old templates are already deleted, so one that the other item lacks stays absent here.
    // After the first failure nothing further is created, which keeps that error from being
    // followed by later work.
    if (other->mXErrorBar)
        createXErrorBar(other->mXErrorBar.get());
    if (!isError() && other->mYErrorBar)
        createYErrorBar(other->mYErrorBar.get());
    if (!isError() && other->mErrorShape2D)
        createErrorShape2D(other->mErrorShape2D.get());
    // The lists come last, one per direction, and the loop ends as soon as one of them cannot be
    // stored.
    for (short d = 0; d < kNumOfDirections && !isError(); ++d)
        createUserDefinedValues(d, other->mUserDefinedValues[d]);
}

void zkErrorBars::recordOutOfMemory(const wchar_t* operation)
{
    // The location is built from class name and operation, for example
    // "zkErrorBars/assignErrorBarData/1".
    setError(zkError::kOutOfMemory, mClassName + L"/" + operation);
}

// Guards the array accesses of methods that take a direction from outside; 0 to 3 are the valid
// indices.
bool zkErrorBars::isDirection(short direction) { return direction >= 0 && direction < 4; }

long zkErrorBars::getSeriesIndex() const { return mSeriesIndex; }
short zkErrorBars::getShape2D() const { return mShape2D; }
void zkErrorBars::setSeriesIndex(long seriesIndex) { mSeriesIndex = seriesIndex; }
void zkErrorBars::setShape2D(short shape) { mShape2D = shape; }

namespace {

// Per-direction settings: a direction outside 0 to 3 reads as 0 and changes nothing.
template <class T>
T valueAt(const T* values, short d)
{
    return d >= 0 && d < zkErrorBars::kNumOfDirections ? values[d] : T();
}

template <class T, class V>
void setValueAt(T* values, short d, V value)
{
    if (d >= 0 && d < zkErrorBars::kNumOfDirections)
        values[d] = static_cast<T>(value);
}

} // namespace

short zkErrorBars::getErrorType(short d) const { return valueAt(mErrorType, d); }
double zkErrorBars::getStdDevFactor(short d) const { return valueAt(mStdDevFactor, d); }
double zkErrorBars::getPercentFactor(short d) const { return valueAt(mPercentFactor, d); }
double zkErrorBars::getConstantFactor(short d) const { return valueAt(mConstantFactor, d); }
bool zkErrorBars::getShowCapsOnly(short d) const { return valueAt(mShowCapsOnly, d); }
float zkErrorBars::getCapsLengthDC(short d) const { return valueAt(mCapLengthDC, d); }
void zkErrorBars::setErrorType(short d, short type) { setValueAt(mErrorType, d, type); }
void zkErrorBars::setStdDevFactor(short d, double f) { setValueAt(mStdDevFactor, d, f); }
void zkErrorBars::setPercentFactor(short d, double f) { setValueAt(mPercentFactor, d, f); }
void zkErrorBars::setConstantFactor(short d, double f) { setValueAt(mConstantFactor, d, f); }
void zkErrorBars::setShowCapsOnly(short d, bool flag) { setValueAt(mShowCapsOnly, d, flag); }
void zkErrorBars::setCapsLengthDC(short d, float length) { setValueAt(mCapLengthDC, d, length); }

double zkErrorBars::getUserDefinedValue(long item, short d) const
{
    // Items beyond the end of the list have no error: with three values given, items 0 to 2 read
    // them and item 3 gets 0.0.
    if (!isDirection(d) || item < 0 ||
        item >= static_cast<long>(mUserDefinedValues[d].size()))
        return 0.0;
    return mUserDefinedValues[d][static_cast<size_t>(item)];
}

void zkErrorBars::createUserDefinedValues(short d, const std::vector<double>& values)
{
    if (!isDirection(d))
        return;
    try {
        // Replaces the whole list of this direction, unlike assignErrorBarData, which appends to
        // it.
        mUserDefinedValues[d] = values;
    } catch (const std::bad_alloc&) {
        // After a failure the list is empty, so the direction's user-defined errors read as 0.0.
        mUserDefinedValues[d].clear();
        recordOutOfMemory(L"createUserDefinedValues/1");
    }
}

void zkErrorBars::deleteUserDefinedValues()
{
    for (auto& values : mUserDefinedValues)
        values.clear();
}

// Chooses the reader by the statement's function index; null or another function changes nothing.
// The argument offset must already stand behind the series index, as the manager's assignItems
// leaves it, because the readers count their arguments from there.
void zkErrorBars::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    switch (statement->getFnIndex()) {
    case zkFunction::kErrorBars:
        assignErrorBars(statement);
        return;
    case zkFunction::kErrorBarStyle:
        assignErrorBarStyle(statement);
        return;
    case zkFunction::kErrorBarStyle2D:
        assignErrorBarStyle2D(statement);
        return;
    case zkFunction::kErrorBarData:
        assignErrorBarData(statement);
        return;
    default:
        return;
    }
}

namespace {

// The directions an "ErrorBars" statement sets, by its axis and direction arguments.
std::vector<short> namedDirections(long axis, short direction)
{
    // "No direction" counts as both plus and minus, because switching off has to reach both sides
    // of the axis.
    const bool plus = direction == zkErrorBars::kPlus || direction == zkErrorBars::kBoth ||
                      direction == zkErrorBars::kNoDirection;
    const bool minus = direction == zkErrorBars::kMinus || direction == zkErrorBars::kBoth ||
                       direction == zkErrorBars::kNoDirection;
    // An axis argument that is neither the X nor the Y index selects both. For example, the Y axis
    // with kPlus gives only direction 2, while kBoth for both axes gives 0, 1, 2 and 3.
    const bool x = axis != zkChart::kYAxisIndex;
    const bool y = axis != zkChart::kXAxisIndex;
    std::vector<short> named;
    if (x && plus)
        named.push_back(zkErrorBars::kPlusXError);
    if (x && minus)
        named.push_back(zkErrorBars::kMinusXError);
    if (y && plus)
        named.push_back(zkErrorBars::kPlusYError);
    if (y && minus)
        named.push_back(zkErrorBars::kMinusYError);
    return named;
}

} // namespace

// The factors follow in direction order (+X, -X, +Y, -Y), whatever the axis argument says.
void zkErrorBars::assignErrorBars(zkAssign* statement)
{
    // Axis, direction and kind are read from k, k + 1 and k + 2, with defaults for what is left
    // out. Directions that the statement does not name keep their earlier kind and factors.
    long const k = statement->getArgumentOffset();
    long const axis = statement->getShort(k, kDefaultAxisIndex);
    short const direction = statement->getShort(k + 1, kDefaultErrorDirection);
    short const kind = statement->getShort(k + 2, kDefaultErrorType);
    // A direction outside 0 to 3 makes the whole statement void, before anything has been changed.
    if (direction < kNoDirection || direction > kBoth)
        return;
    for (short d : namedDirections(axis, direction)) {
        // Switching off changes only the kind; the stored factors remain but are not used while
        // the kind is kNone.
        if (direction == kNoDirection) {
            mErrorType[d] = kNone;
            continue;
        }
        mErrorType[d] = kind;
        // The factor's place depends on the direction alone. For +Y, d is 2 and the factor is read
        // from k + 5, even when the statement names only the Y axis. Standard errors and
        // user-defined values read no factor.
        long const factor = k + 3 + d;
        if (kind == kStandardDeviation)
            mStdDevFactor[d] = statement->getDouble(factor, kDefaultStdDevFactor);
        else if (kind == kPercentValue)
            mPercentFactor[d] = statement->getDouble(factor, kDefaultPercentFactor);
        else if (kind == kConstantValue)
            mConstantFactor[d] = statement->getDouble(factor, kDefaultConstantFactor);
    }
}

// Lists grow with every statement: a second one continues the first.
void zkErrorBars::assignErrorBarData(zkAssign* statement)
{
    // The argument at k + d holds the list for direction d, so a statement with only two lists
    // extends +X and -X. After three values, a second statement's first value belongs to item 3.
    // The lists take effect only in directions whose kind is kUserDefinedValues.
    long const k = statement->getArgumentOffset();
    try {
        for (short d = 0; d < kNumOfDirections && k + d < statement->getNumOfArguments(); ++d)
            for (long n = 0; n < statement->getNumOfItems(k + d); ++n)
                mUserDefinedValues[d].push_back(statement->getNthDouble(k + d, n));
    } catch (const std::bad_alloc&) {
        // Values appended before memory ran out stay in the lists.
        recordOutOfMemory(L"assignErrorBarData/1");
    }
}

void zkErrorBars::setStyle(short positive, bool firstFlag, bool secondFlag, float firstLength,
                           float secondLength)
{
    // Expects kPlusXError or kPlusYError; the minus direction of the same axis is the next index.
    mShowCapsOnly[positive] = firstFlag;
    mShowCapsOnly[positive + 1] = secondFlag;
    mCapLengthDC[positive] = firstLength;
    mCapLengthDC[positive + 1] = secondLength;
}

void zkErrorBars::assignTemplate(std::unique_ptr<zkLine2D_OLD>& line, bool isX,
                                 zkAssign* statement)
{
    if (isX)
        createXErrorBar();
    else
        createYErrorBar();
    if (isError())
        return;
    // The parameter is a reference to the member itself, so it sees the bar that was created just
    // above. It therefore has to be the member that isX stands for.
    line->assign(statement);
    // The result is not needed here, since the caller asks isError().
    takeObjectError(line.get());
}

// A style statement starts again from the default bar: what an earlier one gave is gone.
void zkErrorBars::assignErrorBarStyle(zkAssign* statement)
{
    long const k = statement->getArgumentOffset();
    long const axis = statement->getShort(k, kDefaultAxisIndex);
    bool const firstFlag = statement->getBoolean(k + 1, kDefaultShowCapsOnly);
    // One value serves both sides and a second one is for the minus side: a length list of 4 gives
    // 4 and 4, a list of 4 and 8 gives 4 for plus and 8 for minus. The cap lengths below follow
    // the same rule.
    bool const secondFlag =
        statement->getNumOfItems(k + 1) >= 2 ? statement->getNthBoolean(k + 1, 1) : firstFlag;
    float const firstLength = statement->getFloat(k + 2, kDefaultCapLengthDC);
    float const secondLength =
        statement->getNumOfItems(k + 2) >= 2 ? statement->getNthFloat(k + 2, 1) : firstLength;
    // Axis, flags and lengths are used up; what follows describes the line and is read by the
    // bar's own assign.
    statement->moveArgumentOffset(3);
    bool const x = axis != zkChart::kYAxisIndex;
    bool const y = axis != zkChart::kXAxisIndex;
    // Both bars read the same line arguments. The offset is kept so that the Y bar starts at the
    // same place even if the X bar's assign has moved it.
    long const offset = statement->getArgumentOffset();
    if (x) {
        setStyle(kPlusXError, firstFlag, secondFlag, firstLength, secondLength);
        assignTemplate(mXErrorBar, true, statement);
        // An error in the X bar leaves the Y settings and the Y bar unchanged.
        if (isError())
            return;
    }
    if (y) {
        setStyle(kPlusYError, firstFlag, secondFlag, firstLength, secondLength);
        statement->setArgumentOffset(offset);
        assignTemplate(mYErrorBar, false, statement);
    }
}

// The area keeps what earlier 2-D statements gave; a colour alone leaves it unfilled.
void zkErrorBars::assignErrorBarStyle2D(zkAssign* statement)
{
    // A statement without a shape argument switches the oval on, whereas a fresh item has no area
    // at all.
    mShape2D = statement->getShort(statement->getArgumentOffset(), kDefaultShape2D);
    statement->moveArgumentOffset(1);
    // The area can be absent when the item was copied from one without it.
    if (!mErrorShape2D) {
        createErrorShape2D();
        if (isError())
            return;
    }
    long const k = statement->getArgumentOffset();
    // From here the arguments are fill colour (k), fill pattern (k + 1), border stroke (k + 2) and
    // border paint (k + 3). The offset is moved along because the path's methods get only the
    // statement.
    if (!statement->isEmpty(k)) {
        mErrorShape2D->assignFillPaint(statement);
        if (takeObjectError(mErrorShape2D.get()))
            return;
        auto* paint = dynamic_cast<zkBasicPaint*>(mErrorShape2D->getFillPaint());
        // The paint turns transparent only when no pattern is given and the colour argument has at
        // most four items. A longer list, a given pattern or a paint that is not a zkBasicPaint
        // stays as it was assigned.
        if (paint != nullptr && statement->isEmpty(k + 1) && statement->getNumOfItems(k) <= 4)
            paint->setPatternIndex(kDefaultFillPattern);
    } else {
        // Without a colour the default grey is used, and the fill shows only if the statement
        // gives a pattern other than the transparent default.
        zkBasicPaint const paint(4, kDefaultFillColor,
                                 statement->getShort(k + 1, kDefaultFillPattern));
        mErrorShape2D->setFillPaint(&paint);
    }
    statement->moveArgumentOffset(2);
    mErrorShape2D->assignBorderStroke(statement);
    if (takeObjectError(mErrorShape2D.get()))
        return;
    statement->moveArgumentOffset(1);
    mErrorShape2D->assignBorderPaint(statement);
    takeObjectError(mErrorShape2D.get());
}

// The data manager works its statistics out on demand, so they are not const.
long zkErrorBars::getDataDimension(short dimension) const
{
    // Swaps 0 and 1 while the dimensions are exchanged, so the device X direction then reads the Y
    // values.
    return mExchangeDimensions ? 1 - dimension : dimension;
}

double zkErrorBars::getMean(short dimension) const
{
    if (mDataManager == nullptr)
        return 0.0;
    // Items count series from 1 and the data manager counts them from 0: series 3 is asked for as
    // 2.
    return const_cast<zkDataManager*>(mDataManager)->getMean(mSeriesIndex - 1,
                                                              getDataDimension(dimension));
}

double zkErrorBars::getStatistic(short dimension, bool standardError) const
{
    if (mDataManager == nullptr)
        return 0.0;
    // As in getMean, the manager's statistics calls need a non-const pointer.
    auto* data = const_cast<zkDataManager*>(mDataManager);
    long const d = getDataDimension(dimension);
    return standardError ? data->getStandardError(mSeriesIndex - 1, d)
                         : data->getStandardDeviation(mSeriesIndex - 1, d);
}

// Returns the error as a length from the data value, not as a position. Minus directions are not
// negated. A wrong direction, an unknown kind or absent data gives 0.0.
double zkErrorBars::getErrorValue(long item, short d)
{
    if (!isDirection(d))
        return 0.0;
    // Directions 0 and 1 belong to dimension 0, directions 2 and 3 to dimension 1.
    short const dimension = static_cast<short>(d / 2);
    switch (mErrorType[d]) {
    case kStandardError:
        // The two statistics belong to the whole series, so each of its items gets the same error.
        return getStatistic(dimension, true);
    case kStandardDeviation:
        return getStatistic(dimension, false) * mStdDevFactor[d];
    case kPercentValue:
        if (mDataManager == nullptr)
            return 0.0;
        // The factor is a percentage of the item's own value: 5 percent of 200 gives 10. A
        // negative value gives a negative error.
        return mDataManager->getValue(mSeriesIndex - 1, getDataDimension(dimension), item) *
               (mPercentFactor[d] * 0.01);
    case kConstantValue:
        return mConstantFactor[d];
    case kUserDefinedValues:
        return getUserDefinedValue(item, d);
    default:
        return 0.0;
    }
}

void zkErrorBars::setUpErrorValues(long item, double* values)
{
    // The caller provides room for four numbers, filled in the order +X, -X, +Y, -Y.
    for (short d = 0; d < kNumOfDirections; ++d)
        values[d] = mErrorType[d] != kNone ? getErrorValue(item, d) : 0.0;
}

// Bars only run along axes of numbers; an area needs two of them.
void zkErrorBars::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    // The error values and the limits are worked out from these pointers later, so setUp has to
    // run before them and both managers must outlive that use.
    mDataManager = dataManager;
    mAxisManager = axisManager;
    // Without an axis manager the limits stay at zero instead of keeping those of an earlier
    // set-up.
    for (double& limit : mScalingLimits)
        limit = 0.0;
    if (axisManager != nullptr) {
        mScalingLimits[0] = axisManager->getMinUC(0);
        mScalingLimits[1] = axisManager->getMaxUC(0);
        mScalingLimits[2] = axisManager->getMinUC(1);
        mScalingLimits[3] = axisManager->getMaxUC(1);
    }
    // Done before the early return, so the half lengths are valid without axes too; the default
    // length 5 gives 2.5.
    for (short d = 0; d < kNumOfDirections; ++d)
        mHalfCapLengths[d] = mCapLengthDC[d] * 0.5f;
    if (axisManager == nullptr)
        return;
    const zkAxisItem* axes[2] = {axisManager->getXAxis(), axisManager->getYAxis()};
    for (short dimension = 0; dimension < 2; ++dimension) {
        const zkAxisItem* axis = axes[dimension];
        // An absent axis is passed over like an axis of numbers and switches nothing off.
        if (axis == nullptr || axis->getAxisType() == zkGRAPH::zkDataConstants::kNumber)
            continue;
        // For dimension 1 this clears directions 2 and 3. One unsuitable axis is enough to drop
        // the area, while the bars of the other axis stay. The settings themselves are
        // overwritten, so they remain off until they are set again.
        mErrorType[2 * dimension] = mErrorType[2 * dimension + 1] = kNone;
        mShape2D = kNoneShape2D;
    }
}

// The error values themselves widen the limits, not the data values they belong to.
void zkErrorBars::widenLimits(double* limits, short positive)
{
    // The limits are both input and output: the caller fills in minimum and maximum first, and
    // they are only ever moved outwards. Without a data manager, which setUp provides, or without
    // items they stay as they are.
    long const n = mDataManager ? mDataManager->getNumOfItems(mSeriesIndex - 1) : 0;
    if (limits == nullptr || n < 1)
        return;
    for (long i = 0; i < n; ++i) {
        // The plus direction can raise only the maximum and the minus direction can lower only the
        // minimum; a direction of kind kNone has no influence.
        if (mErrorType[positive] != kNone)
            limits[1] = std::max(limits[1], getErrorValue(i, positive));
        if (mErrorType[positive + 1] != kNone)
            limits[0] = std::min(limits[0], getErrorValue(i, short(positive + 1)));
    }
}

void zkErrorBars::getXLimits(double* limits) { widenLimits(limits, kPlusXError); }
void zkErrorBars::getYLimits(double* limits) { widenLimits(limits, kPlusYError); }

void zkErrorBars::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // Nothing is written when the frame is not active for this level.
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long seriesIndex: ", mSeriesIndex);
    zkLogFile::write(L"short shape2D: ", mShape2D);
    // The four numbers on this line and on those below stand in direction order: +X, -X, +Y, -Y.
    zkLogFile::write(L"short errorType[4]: ", mErrorType[0], mErrorType[1], mErrorType[2],
                     mErrorType[3]);
    zkLogFile::write(L"double stdDevFactor[4]: ", mStdDevFactor[0], mStdDevFactor[1],
                     mStdDevFactor[2], mStdDevFactor[3]);
    zkLogFile::write(L"double percentFactor[4]: ", mPercentFactor[0], mPercentFactor[1],
                     mPercentFactor[2], mPercentFactor[3]);
    zkLogFile::write(L"double constantFactor[4]: ", mConstantFactor[0], mConstantFactor[1],
                     mConstantFactor[2], mConstantFactor[3]);
    zkLogFile::write(L"bool showCapsOnly[4]: ", mShowCapsOnly[0], mShowCapsOnly[1],
                     mShowCapsOnly[2], mShowCapsOnly[3]);
    zkLogFile::write(L"float capLengthDC[4]: ", mCapLengthDC[0], mCapLengthDC[1],
                     mCapLengthDC[2], mCapLengthDC[3]);
    // The digit in the label is the direction, so list 0 belongs to +X and list 3 to -Y. The
    // drawable templates and the values worked out by setUp are not written by this method.
    zkLogFile::write(L"vector<double> userDefinedValues0: ", mUserDefinedValues[0]);
    zkLogFile::write(L"vector<double> userDefinedValues1: ", mUserDefinedValues[1]);
    zkLogFile::write(L"vector<double> userDefinedValues2: ", mUserDefinedValues[2]);
    zkLogFile::write(L"vector<double> userDefinedValues3: ", mUserDefinedValues[3]);
}
