/*
 * Turns the statement of a Gantt chart into bar rectangles and bar items and hands them over layer
 * by layer. The constructor and assignOptions read the arguments; setUp then works out the bar
 * width and gaps and fills one slot per drawable period. The four rectangle vectors, mBarItems and
 * mBarMade share the slot number from getSlot as their index. setUpLayers uses the items up, so it
 * needs a setUp before it, while the rectangles stay until the next set-up.
 */
#include "zkGanttChart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkAxisScaling.h"
#include "zkBarChart1D.h"
#include "zkBarChartItem.h"
#include "zkBarChartItem2D.h"
#include "zkBarChartItem3D.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkDateTime_OLD.h"
#include "zkDouble.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatSettings.h"
#include "zkFunction.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkSeriesLayers.h"
#include "zkUserSettings.h"

using zkGRAPH::zkMath;

namespace {

constexpr short kRectGridShape = 1;

// A number as the script reads it, or as a value writes itself in general notation.
bool isNumberText(const std::wstring& text)
{
    if (zkDouble::verifySyntax(text) == zkError::kNoError)
        return true;
    // The second reading uses the classic locale, so the decimal sign is a point whatever the
    // global locale is.
    std::wistringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;
    // The number has to take up the whole text: 1/2/2020 stops at the first slash, short of the
    // end, and is not a number.
    return !text.empty() && !stream.fail() && stream.eof();
}

// The shortest text that reads back to the same value, without a sign in the exponent.
std::wstring toExactText(double value)
{
    char buffer[64];
    // Without a precision to_chars gives the shortest digits that read back to the same double; 64
    // characters are more than any double needs that way.
    auto const result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::wstring text(buffer, result.ptr);
    std::size_t const plus = text.find(L"e+");
    // Only the plus goes: 1e+22 becomes 1e22, while 1e-7 and 0.5 stay as they are.
    if (plus != std::wstring::npos)
        text.erase(plus + 1, 1);
    return text;
}

} // namespace

zkGanttChart::zkGanttChart(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    setFieldDefaults();

    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();

    // The arguments from o on are the category gap, the depth, the bar shape and the flag for
    // relative depth. The flag has to be read before the depth, because it decides whether the
    // depth is a percentage of the bar width.
    long const o = statement->getArgumentOffset();
    mCategoryGapPercent = statement->getFloat(o, kDefaultCategoryGapPercent);
    mBarShape = statement->getShort(o + 2, 1);
    mUseRelativeDepth = statement->getBoolean(o + 3, kDefaultUseRelativeDepth);
    if (mUseRelativeDepth)
        mDepthPercent = statement->getFloat(o + 1, kDefaultDepthPercent);
    // The statement's offset now stands on the depth argument, the former o + 1, when
    // assignDepthInfo is called; o itself keeps the old position.
    statement->moveArgumentOffset(1);
    assignDepthInfo(statement);

    setDefaultLabelLocation(zkAlignment::kBarSmartCenter);
    // Tasks run down the chart: the "horizontal" appearance turns it into a vertical one.
    setIsHorizontal(!getIsHorizontal());
}

// The base part copies no parameters, so the copy takes the other chart's parameters first.
zkGanttChart::zkGanttChart(const zkGanttChart* other) : zkBaseChart()
{
    setClassName(kClassName);
    setFieldDefaults();
    setKindParameters();
    if (other != nullptr) {
        setUserSettings(other->getUserSettings());
        *getBasicParameters() = *other->getBasicParameters();
    }
    set(other);
    // set() returns nothing, so the error state is the only sign that the copying failed; the
    // exception keeps a half-filled copy from reaching the caller.
    if (isError())
        throw std::runtime_error("zkGanttChart: the copy failed");
}

// Fixes the parameters that make the base chart a Gantt chart. Both constructors call it, the copy
// before it takes over the other chart's parameters.
void zkGanttChart::setKindParameters()
{
    setChartID(kChartID);
    setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    setGridShape(kRectGridShape);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(2);
    setDoShiftIntervalValues(true);
    setDoShowOneSeriesPerInterval(true);
}

zkGanttChart::~zkGanttChart()
{
    // mBarItems holds plain pointers made with new, which the vector's own destructor would not
    // free.
    deleteItems();
    deleteBarVectors();
}

short zkGanttChart::getID() const { return kChartID; }

// The chart answers no questions about its objects.
bool zkGanttChart::getSpecs(zkObjectSpecs*) { return false; }

// The number and flag fields have no initialisers of their own, so both constructors have to come
// through here before anything reads them.
void zkGanttChart::setFieldDefaults()
{
    deleteBarVectors();
    mCategoryGapPercent = kDefaultCategoryGapPercent;
    mSeriesGapPercent = kDefaultSeriesGapPercent;
    mDepthPercent = kDefaultDepthPercent;
    mBarWidthDC = 0.0f;
    mCategoryGapDC = 0.0f;
    mSeriesGapDC = 0.0f;
    mBarShape = 1;
    mHasOnlyDateComponents = false;
    mUseRelativeDepth = kDefaultUseRelativeDepth;
    mShowConnectingLines = kDefaultShowConnectingLines;
    mReferenceArgument.clear();
}

// The items stay until they are made again; the drawing checks every slot against the
// emptied vectors.
void zkGanttChart::setDefaults()
{
    zkBaseChart::setDefaults();
    setFieldDefaults();
}

void zkGanttChart::set(const zkGanttChart* other)
{
    // If the base part cannot be copied, the fields of this class keep their former values.
    if (!copyBaseOf(other))
        return;
    mCategoryGapPercent = other->mCategoryGapPercent;
    mSeriesGapPercent = other->mSeriesGapPercent;
    mDepthPercent = other->mDepthPercent;
    mBarWidthDC = other->mBarWidthDC;
    mCategoryGapDC = other->mCategoryGapDC;
    mSeriesGapDC = other->mSeriesGapDC;
    // Only the rectangles: items belong to the chart that made them.
    deleteItems();
    // deleteItems has cleared mBarMade as well, so the copied rectangles count as no made bars
    // until this chart's own set-up.
    mBarLeftDC = other->mBarLeftDC;
    mBarTopDC = other->mBarTopDC;
    mBarRightDC = other->mBarRightDC;
    mBarBottomDC = other->mBarBottomDC;
    mUseRelativeDepth = other->mUseRelativeDepth;
    mShowConnectingLines = other->mShowConnectingLines;
    mHasOnlyDateComponents = other->mHasOnlyDateComponents;
    mReferenceArgument = other->mReferenceArgument;
    mBarShape = other->mBarShape;
}

void zkGanttChart::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kGanttChartOptions)
        return;
    long const o = statement->getArgumentOffset();
    mShowConnectingLines = statement->getBoolean(o, kDefaultShowConnectingLines);
    // An omitted reference leaves mReferenceArgument as it was, though the flag for the connecting
    // lines has been set already.
    if (statement->isEmpty(o + 1))
        return;
    // A script's date arrives as a day count with its text as written beside it: the reference
    // is read from that text, in the user's date order. A number arrives as its value, whose
    // short text would lose digits: it is written out in full.
    std::wstring const written = statement->getAuxData(o + 1);
    if (!written.empty()) {
        mReferenceArgument = written;
        return;
    }
    std::wstring const text = statement->getString(o + 1);
    mReferenceArgument = isNumberText(text) ? toExactText(statement->getDouble(o + 1)) : text;
}

bool zkGanttChart::getUseRelativeDepth() const { return mUseRelativeDepth; }
bool zkGanttChart::getShowConnectingLines() const { return mShowConnectingLines; }
void zkGanttChart::setUseRelativeDepth(bool flag) { mUseRelativeDepth = flag; }
void zkGanttChart::setShowConnectingLines(bool flag) { mShowConnectingLines = flag; }
void zkGanttChart::setHasOnlyDateComponents(bool flag) { mHasOnlyDateComponents = flag; }

void zkGanttChart::setUpReferenceValue()
{
    if (mReferenceArgument.empty())
        return;
    // The texts are tried from the narrowest meaning to the widest: the word for no reference,
    // then a number, then a date. The first that fits sets the value.
    if (mReferenceArgument == kNoReference) {
        setHasReferenceValue(true);
        // With the reference this low, getBarDirection finds no start value below it, so all bars
        // of the chart point the same way.
        setReferenceValue(-zkLimits::kMaxDoubleValue);
        return;
    }
    if (zkDouble::verifySyntax(mReferenceArgument) == zkError::kNoError) {
        setHasReferenceValue(true);
        setReferenceValue(zkDouble::toValue(mReferenceArgument));
        return;
    }
    const zkUserSettings* settings = getUserSettings();
    const zkFormatSettings* format = settings ? settings->getFormatSettings() : nullptr;
    // The date order decides how a text such as 3/4/2020 is read; without format settings it is
    // month, day, year. The check and the conversion below must use the same order.
    std::wstring order = zkFormatDateTime_OLD::toDateOrder(
        format ? format->getDateOrderID() : zkFormatDateTime_OLD::kMDY);
    short components[3] = {zkFormatDateTime_OLD::kUndefined, zkFormatDateTime_OLD::kUndefined,
                           zkFormatDateTime_OLD::kUndefined};
    if (zkDateTime_OLD::verifySyntax(mReferenceArgument, order, components) ==
        zkError::kNoError) {
        setHasReferenceValue(true);
        setReferenceValue(zkDateTime_OLD::toValue(mReferenceArgument, order));
        return;
    }
    setError(zkError::kSyntaxError, getClassName() + L"/setUpReferenceValue/1");
}

void zkGanttChart::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    // The dimensions come first because setUpBarVectors places each bar by mBarWidthDC and
    // mCategoryGapDC. They report a failure through the error state only, hence the test after the
    // call.
    setUpBarDimensions();
    if (isError())
        return;
    setUpBarVectors();
}

// A relative depth is a share of the bar width, and that width follows from the plot bounds. This
// runs just the part of the set-up that leads to the depth and makes no slots or items; a depth
// given as an absolute size needs none of it.
void zkGanttChart::setUpRelativeDepth(const float* plotBounds)
{
    if (!mUseRelativeDepth)
        return;
    setPlotBounds(plotBounds);
    setUpBasics();
    if (!isError())
        setUpBarDimensions();
}

void zkGanttChart::setUpLayers(zkLayerManager* layers)
{
    setUpPlotClipRect();
    if (isError())
        return;
    // The shadows go first so that they lie behind everything else, and because addBars lets each
    // item go after drawing it, when the bar shadows could no longer use it.
    if (getHasShadow()) {
        setUpShadowClipRect();
        if (zkSeriesLayers::runSteps<zkGanttChart>(*this, layers,
                                                   {&zkGanttChart::addDropLineShadows,
                                                    &zkGanttChart::addConnectingLineShadows}))
            return;
        if (zkSeriesLayers::forEachSeries(
                *this, [&](long s) { addBarShadows(layers, s); },
                [&](long s) { addErrorBarShadows(layers, s); },
                [&](long s) { addMovingAverageShadows(layers, s); },
                [&](long s) { addCurveFittingShadows(layers, s); },
                [&](long s) { addBarSymbolShadows(layers, s); }))
            return;
    }
    // A true result here, as in the shadow steps above, ends the work at once; the items still
    // held then wait for the next createItems or the destructor.
    if (zkSeriesLayers::runSteps<zkGanttChart>(*this, layers,
                                               {&zkGanttChart::addDropLines,
                                                &zkGanttChart::addConnectingLines,
                                                &zkGanttChart::addBars, &zkGanttChart::addLabels}))
        return;
    releaseItems();
}

// Drawing the bars lets each item go once it is in its layer; what is left (an item of a
// set-up that stopped early) goes with the lists.
void zkGanttChart::releaseItems()
{
    deleteItems();
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<zkBarChartItem*>().swap(mBarItems);
    std::vector<bool>().swap(mBarMade);
}

// One task takes one unit of the task axis: its bar and a gap of categoryGapPercent of it.
// The depth lies on the 45-degree diagonal (0.007071 is 0.01 times cos 45 degrees).
void zkGanttChart::setUpBarDimensions()
{
    double const n = static_cast<double>(getNumOfChartSeries());
    // The total is counted in bar widths: 4 tasks with a gap of 100 percent give 4 + 4 = 8. It
    // comes to zero without tasks or with a gap of -100 percent.
    auto const total = static_cast<float>(n * 0.01 * mCategoryGapPercent + n);
    if (total < zkMath::kEpsilon) {
        setError(zkError::kDivisionByZero, getClassName() + L"/setUpBarDimensions/1");
        return;
    }
    const zkAxisScaling* tasks = getIntervalScaling();
    double const d = tasks ? tasks->getMaxUC() - tasks->getMinUC() : 0.0;
    // The factor fits the bars to an axis whose range differs from the number of tasks: 4 tasks on
    // a range of 8 units get half the width. A missing scaling or an empty range counts as a
    // factor of 1.
    double const factor = std::fabs(d) > zkMath::kEpsilon ? n / d : 1.0;
    double const length = getIntervalAxisLengthDC();
    // With 4 tasks, a total of 8, a factor of 1 and an axis length of 400, the bar is 50 wide and
    // a category gap of 100 percent is 50 too.
    mBarWidthDC = static_cast<float>(length * factor / total);
    mCategoryGapDC = static_cast<float>(mCategoryGapPercent * 0.01 * mBarWidthDC);
    mSeriesGapDC = static_cast<float>(mSeriesGapPercent * 0.01 * mBarWidthDC);
    if (mUseRelativeDepth) {
        // A bar width of 50 and a depth of 50 percent give a diagonal of 25, which is about 17.7
        // in each direction.
        auto const depth = static_cast<float>(double(mBarWidthDC) * 0.007071 * mDepthPercent);
        setDepth(depth, depth);
    }
}

void zkGanttChart::deleteItems()
{
    zkBarChart1D::deleteItems(mBarItems);
    mBarMade.clear();
}

void zkGanttChart::deleteBarVectors()
{
    zkBarChart1D::deleteBarVectors(mBarLeftDC, mBarTopDC, mBarRightDC, mBarBottomDC);
}

namespace {

// Half of the slots a chart of n tasks with m values each would have: one per period.
std::size_t countSlots(const zkBaseChart& chart)
{
    // The division comes after the product, so 3 tasks with at most 5 values have 7 slots. getSlot
    // steps by 5 / 2 = 2 per task and uses 6 of them, as a fifth value has no partner to form a
    // period.
    long const slots = chart.getNumOfChartSeries() * chart.getMaxNumOfItems() / 2;
    return static_cast<std::size_t>(std::max(slots, 0L));
}

} // namespace

void zkGanttChart::createItems()
{
    deleteItems();
    try {
        mBarItems.assign(countSlots(*this), nullptr);
        mBarMade.assign(mBarItems.size(), false);
    } catch (...) {
        // The entries are still null here, so clearing the list loses no item, and both lists end
        // at the same length.
        mBarItems.clear();
        mBarMade.clear();
        setError(zkError::kOutOfMemory, getClassName() + L"/createItems/1");
    }
}

void zkGanttChart::createBarVectors()
{
    deleteBarVectors();
    try {
        std::size_t const slots = countSlots(*this);
        mBarLeftDC.assign(slots, 0.0f);
        mBarTopDC.assign(slots, 0.0f);
        mBarRightDC.assign(slots, 0.0f);
        mBarBottomDC.assign(slots, 0.0f);
    } catch (...) {
        // getSlot checks a slot against mBarLeftDC alone, so the four vectors must have the same
        // length, also after a failed allocation.
        deleteBarVectors();
        setError(zkError::kOutOfMemory, getClassName() + L"/createBarVectors/1");
    }
}

bool zkGanttChart::isValidPeriod(long s, long p) const
{
    if (!isValidValue(s, 1, 2 * p) || !isValidValue(s, 1, 2 * p + 1))
        return false;
    // With dates only, equal start and end are a bar of one day, since setUpBarVectors adds a day
    // to the later end. Otherwise such a period has no length and gets no bar.
    if (mHasOnlyDateComponents)
        return true;
    return zkMath::abs(getValue(s, 1, 2 * p) - getValue(s, 1, 2 * p + 1)) > zkMath::kEpsilon;
}

bool zkGanttChart::isVisiblePeriod(long s, long p) const
{
    const zkAxisScaling* scaling = getValueScaling();
    if (!scaling)
        return false;
    double const min = scaling->getMinUC();
    double const max = scaling->getMaxUC();
    double a = getValue(s, 1, 2 * p);
    double b = getValue(s, 1, 2 * p + 1);
    // The tolerance keeps out a period that merely touches an end of the axis.
    double t = 10.0 * zkMath::kEpsilon;
    if (scaling->isDateTimeScaling()) {
        a = zkDateTime_OLD::toDecimal(a);
        b = zkDateTime_OLD::toDecimal(b);
        t = 5e-9;
    }
    // Whole days reach to the end of their last day.
    double const day =
        scaling->getHasDateComponents() && !scaling->getHasTimeComponents() ? 1.0 : 0.0;
    // On an axis of whole days from 10 to 20, the period 9 to 9 ends at 10, only touches the axis
    // and is hidden; 9 to 10 reaches 11 and is shown.
    if (a < min + t && b + day < min + t)
        return false;
    if (a - day <= max - t)
        return true;
    // Start and end may come in either order: a period from 25 back to 15 is visible on an axis
    // that ends at 20 because of its second value.
    return b <= max - t;
}

// A value that does not compare with the reference counts as lying at or above it.
short zkGanttChart::getBarDirection(long s, long p) const
{
    double const v = getValue(s, 1, 2 * p);
    bool const below = v < getReferenceValue();
    if (getIsHorizontal()) {
        // A start below the reference and a reversed axis each turn the bar round, and together
        // they cancel out. At or above the reference on a plain axis, the direction is right.
        bool const right = below == getDoReverseXScaling();
        return right ? zkAlignment::kBarDirectionRight : zkAlignment::kBarDirectionLeft;
    }
    // On a plain y axis setUpBarVectors puts the lower value at the top, so the later end of an
    // ordinary bar is at the bottom.
    bool const bottom = below == getDoReverseYScaling();
    return bottom ? zkAlignment::kBarDirectionBottom : zkAlignment::kBarDirectionTop;
}

float zkGanttChart::getIntervalOffsetDC(long s) const
{
    // Half a gap lies before the first task and half after the last. With bar and gap both 50, the
    // tasks start at 25, 125, 225 and so on.
    return static_cast<float>((s + 0.5) * mCategoryGapDC + double(s) * mBarWidthDC);
}

float zkGanttChart::getXDepthOffsetDC(long, long) const { return 0.0f; }

float zkGanttChart::getYDepthOffsetDC(long, long) const { return 0.0f; }

long zkGanttChart::getSlot(long s, long p, const std::vector<long>& order) const
{
    if (p < 0 || p >= static_cast<long>(order.size()))
        return -1;
    // order[p] is the place of period p within its task. With at most 6 values per task, period 1
    // of task 2 in place 0 has slot 2 * 3 + 0 = 6.
    long const slot = s * (getMaxNumOfItems() / 2) + order[static_cast<std::size_t>(p)];
    if (slot < 0 || slot >= static_cast<long>(mBarLeftDC.size()))
        return -1;
    return slot;
}

void zkGanttChart::setUpBarVectors()
{
    createItems();
    if (isError())
        return;
    createBarVectors();
    if (isError())
        return;
    const zkAxisScaling* tasks = getIntervalScaling();
    const zkAxisScaling* xs = getXScaling();
    const zkAxisScaling* ys = getYScaling();
    if (!tasks || !xs || !ys)
        return;
    // On a reversed task axis the offsets are counted back from the position of 0; otherwise they
    // start at the edge of the plot.
    float const m0 = tasks->mapValue(0.0);
    float bounds[4];
    getPlotBounds(bounds);
    bool const horizontal = getIsHorizontal();
    bool const revX = getDoReverseXScaling();
    bool const revY = getDoReverseYScaling();
    std::vector<long> order;
    for (long s = 0; s < getNumOfChartSeries(); ++s) {
        sortPeriods(s, order);
        float const off = getIntervalOffsetDC(s);
        for (long p = 0; p < static_cast<long>(order.size()); ++p) {
            // A period left out here still keeps its place in the order; its slot stays zero,
            // without an item and with mBarMade false.
            if (!isValidPeriod(s, p) || !isVisiblePeriod(s, p))
                continue;
            long const slot = getSlot(s, p, order);
            if (slot < 0)
                continue;
            double a = getValue(s, 1, 2 * p);
            double b = getValue(s, 1, 2 * p + 1);
            // The later end moves to the end of its day, whichever of the two it is: 3 to 5
            // becomes 3 to 6, and 4 to 4 becomes 4 to 5.
            if (mHasOnlyDateComponents)
                (a <= b ? b : a) += 1.0;
            double const lo = std::min(a, b);
            double const hi = std::max(a, b);
            float rect[4];
            if (!horizontal) {
                if (!revX) {
                    rect[0] = bounds[0] + off;
                    rect[2] = rect[0] + mBarWidthDC;
                } else {
                    rect[2] = m0 - off;
                    rect[0] = rect[2] - mBarWidthDC;
                }
                // Exchanging lo and hi on a reversed axis keeps rect[1] the upper edge and rect[3]
                // the lower one.
                rect[1] = ys->mapValue(revY ? hi : lo);
                rect[3] = ys->mapValue(revY ? lo : hi);
            } else {
                if (!revY) {
                    rect[1] = bounds[1] + off;
                    rect[3] = rect[1] + mBarWidthDC;
                } else {
                    rect[3] = m0 - off;
                    rect[1] = rect[3] - mBarWidthDC;
                }
                // The same exchange as for the vertical case, here keeping rect[0] on the left and
                // rect[2] on the right.
                rect[0] = xs->mapValue(revX ? hi : lo);
                rect[2] = xs->mapValue(revX ? lo : hi);
            }
            auto const k = static_cast<std::size_t>(slot);
            mBarLeftDC[k] = rect[0];
            mBarTopDC[k] = rect[1];
            mBarRightDC[k] = rect[2];
            mBarBottomDC[k] = rect[3];
            short const direction = getBarDirection(s, p);
            // Only the item with depth takes the bar shape; a flat chart draws its bars without
            // regard to mBarShape.
            if (hasDepth())
                mBarItems[k] = new zkBarChartItem3D(getUserSettings(), rect, direction,
                                                    getBarStyle(s), getDepthInfo(), 0.0f, 0.0f,
                                                    mBarShape);
            else
                mBarItems[k] =
                    new zkBarChartItem2D(getUserSettings(), rect, direction, getBarStyle(s));
            mBarMade[k] = true;
        }
    }
}

void zkGanttChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float categoryGapPercent:  ", mCategoryGapPercent);
    zkLogFile::write(L"float seriesGapPercent:    ", mSeriesGapPercent);
    zkLogFile::write(L"float depthPercent:        ", mDepthPercent);
    zkLogFile::write(L"float barWidthDC:          ", mBarWidthDC);
    zkLogFile::write(L"float categoryGapDC:       ", mCategoryGapDC);
    zkLogFile::write(L"float seriesGapDC:         ", mSeriesGapDC);
    zkLogFile::write(L"std::vector<float> barLeftDC:   ", mBarLeftDC);
    zkLogFile::write(L"std::vector<float> barTopDC:    ", mBarTopDC);
    zkLogFile::write(L"std::vector<float> barRightDC:  ", mBarRightDC);
    zkLogFile::write(L"std::vector<float> barBottomDC: ", mBarBottomDC);
    zkLogFile::write(L"bool useRelativeDepth:      ", mUseRelativeDepth);
    zkLogFile::write(L"bool showConnectingLines:   ", mShowConnectingLines);
    zkLogFile::write(L"bool hasOnlyDateComponents: ", mHasOnlyDateComponents);
    zkLogFile::write(L"wstring referenceArgument: ", zkGRAPH::zkString_v3(mReferenceArgument));
    // A null entry is a slot without a bar or one whose item has been let go after drawing; after
    // setUpLayers has run to its end the list is empty.
    for (const zkBarChartItem* item : mBarItems)
        if (item)
            item->dump(frame.getSubLevel(), frame.getPath());
    // The base part is written at the chart's own level, while the items above go one level
    // deeper.
    zkBaseChart::dump(level, frame.getPath());
}
