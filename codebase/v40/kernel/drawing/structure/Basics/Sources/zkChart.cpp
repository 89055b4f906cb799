/*
 * Keeps one chart together: the chart type in mChart, the managers for styles, data, axes and the
 * series overlays, the title, the legend and the rectangles of the layout. assign routes a
 * statement by its group to the part concerned, and a missing manager, title or legend is made on
 * the way. Errors of the parts are copied into the chart by takeOver, so one error record speaks
 * for the whole. Changes of size raise mDoRecalcBounds, and getBounds has the rectangles
 * calculated at the next read. The chart type must exist before its options arrive and, in a copy,
 * before the axes that take its depth.
 */
#include "zkChart.h"

#include <algorithm>

#include "zkAreaChart1D.h"
#include "zkAreaChart2D.h"
#include "zkAssign.h"
// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkBackgroundManager.h"
#include "zkBarChart1D.h"
#include "zkBarChart2D.h"
#include "zkBaseChart.h"
#include "zkBoxPlot.h"
#include "zkBubbleChart1D.h"
#include "zkBubbleChart2D.h"
#include "zkCandlestickChart1D.h"
#include "zkCandlestickChart2D.h"
#include "zkCurveFittingManager.h"
#include "zkDataManager.h"
#include "zkDevice_OLD.h"
#include "zkDropLineManager.h"
#include "zkErrorBarManager.h"
#include "zkMovingAverageManager.h"
#include "zkPieChart.h"
#include "zkPolarChart.h"
#include "zkContourPlot.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkGanttChart.h"
#include "zkGridManager.h"
#include "zkHighLowChart1D.h"
#include "zkHighLowChart2D.h"
#include "zkHistogram.h"
#include "zkLayerManager.h"
#include "zkLegend.h"
#include "zkLineChart1D.h"
#include "zkLineChart2D.h"
#include "zkLogFile.h"
#include "zkRadarChart.h"
#include "zkScatterChart1D.h"
#include "zkScatterChart2D.h"
#include "zkVectorPlot1D.h"
#include "zkVectorPlot2D.h"
#include "zkSelectionKnobs.h"
#include "zkStyleManager.h"
#include "zkTitle.h"
#include "zkView.h"

#include <new>

// setDefaults does not touch the rectangles, and it returns before the margins if the style
// manager fails. The zeros given here make sure that no member is left uninitialised in either
// case.
zkChart::zkChart(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mHasFixedPlotArea(kDefaultHasFixedPlotArea),
      mMaxNumOfAdditions(-1), mDoRecalcBounds(true), mViewBounds{0, 0, 0, 0},
      mChartBounds{0, 0, 0, 0}, mGraphBounds{0, 0, 0, 0}, mPlotBounds{0, 0, 0, 0},
      mInnerBounds{0, 0, 0, 0}, mChartMargins{0, 0, 0, 0}, mGraphMargins{0, 0, 0, 0},
      mInnerMargins{0, 0, 0, 0}, mTitleLegendGaps{0, 0}
{
    // The name must be set before setDefaults, because createStyleManager puts it into the
    // location of an error.
    mClassName = kClassName;
    zkChart::setDefaults();
}

zkChart::zkChart(zkAssign* statement) : zkChart(statement ? statement->getUserSettings() : nullptr)
{
    if (statement == nullptr)
        return;
    // The chart's arguments start at offset k: x, y, width and height at k to k + 3, the fixed
    // plot area flag at k + 4.
    long const k = statement->getArgumentOffset();
    // The flag is read first although it is the last argument, because setBounds uses it to choose
    // the rectangle it fills. In the other order a fixed plot area would land in mChartBounds.
    setHasFixedPlotArea(statement->getBoolean(k + 4, false));
    setBounds(statement->getFloat(k), statement->getFloat(k + 1), statement->getFloat(k + 2),
              statement->getFloat(k + 3));
}

// A null chart gives a chart with defaults: the delegated constructor gets no settings, and set
// falls back to setDefaults.
zkChart::zkChart(const zkChart* other) : zkChart(other ? other->getUserSettings() : nullptr)
{
    set(other);
}

// The chart type first: it refers to the managers until it is gone.
zkChart::~zkChart()
{
    // The resets are written out to fix the order. Left to themselves, the members would go in the
    // reverse order of their declaration, and moving a declaration would change the order
    // unnoticed.
    deleteChart();
    deleteDataManager();
    deleteAxisManager();
    deleteGridManager();
    deleteStyleManager();
    deleteDropLineManager();
    deleteErrorBarManager();
    deleteMovingAverageManager();
    deleteCurveFittingManager();
    deleteBackgroundManager();
    deleteLegend();
    deleteTitle();
}

short zkChart::getID() const { return static_cast<short>(kChart); }
// The argument is left untouched; false tells the caller that there are no specs to read.
bool zkChart::getSpecs(zkObjectSpecs*) { return false; }

// A chart reaches the picture only through its layers.
void zkChart::draw(zkDevice_OLD*) {}
void zkChart::drawShadowOnly(zkDevice_OLD*) {}
void zkChart::drawWithoutShadow(zkDevice_OLD*) {}
// Transformations leave the chart's rectangles as they are. The chart is placed through its bounds
// instead, with setBounds, setLeft and setTop.
void zkChart::transform(const zkTransform2D_OLD*) {}
void zkChart::translate(float, float) {}
void zkChart::translate(float, bool) {}
void zkChart::rotate(float, float, float) {}
void zkChart::rotate(float) {}
void zkChart::flip(short, float, float) {}
void zkChart::flip(short) {}

void zkChart::setDefaults()
{
    zkGObject_OLD::setDefaults();
    // This replaces a style manager that is already there, so calling setDefaults again drops the
    // styles assigned so far. The other parts stay.
    createStyleManager();
    if (isError())
        return;
    mMaxNumOfAdditions = -1;
    mHasFixedPlotArea = kDefaultHasFixedPlotArea;
    std::copy_n(kDefaultChartMargins, 4, mChartMargins);
    std::copy_n(kDefaultGraphMargins, 4, mGraphMargins);
    std::copy_n(kDefaultInnerMargins, 4, mInnerMargins);
    std::copy_n(kDefaultTitleLegendGaps, 2, mTitleLegendGaps);
    // The knobs may be missing, so they are tested before use.
    if (zkSelectionKnobs* knobs = getSelectionKnobs())
        knobs->setDoShowMidKnobs(true);
    // The margins have changed, so rectangles calculated with the old ones no longer count.
    mDoRecalcBounds = true;
}

// Setters only mark the rectangles as out of date; the work is done here, so several setters in a
// row cost one calculation. The pointer leads into this object, and the values behind it change
// with later calls.
const float* zkChart::getBounds()
{
    if (mDoRecalcBounds)
        calculateBounds();
    return mChartBounds;
}

float zkChart::getLeft() { return getBounds()[0]; }
float zkChart::getTop() { return getBounds()[1]; }
// The width is taken from the edges and not stored. It goes through getBounds, so asking for it
// can start a calculation, which is why these getters are not const.
float zkChart::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkChart::getHeight() { return getBounds()[3] - getBounds()[1]; }

void zkChart::getBounds(float* out)
{
    if (out != nullptr)
        std::copy_n(getBounds(), 4, out);
}

void zkChart::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    // For the rectangle {10, 20, 310, 220} the centre is (160, 120).
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) / 2.0f;
    out[1] = (b[1] + b[3]) / 2.0f;
}

void zkChart::moveHorizontally(float* rect, float left)
{
    // The width must be taken before the left edge is overwritten. A rectangle from 10 to 110
    // moved to 50 ends at 150.
    float const width = rect[2] - rect[0];
    rect[0] = left;
    rect[2] = left + width;
}

void zkChart::moveVertically(float* rect, float top)
{
    // As with the width, the height is saved first, since the bottom edge is rebuilt from the new
    // top.
    float const height = rect[3] - rect[1];
    rect[1] = top;
    rect[3] = top + height;
}

void zkChart::setLeft(float left)
{
    for (float* rect : {mChartBounds, mGraphBounds, mPlotBounds, mInnerBounds})
        moveHorizontally(rect, left);
}

void zkChart::setTop(float top)
{
    for (float* rect : {mChartBounds, mGraphBounds, mPlotBounds, mInnerBounds})
        moveVertically(rect, top);
}

void zkChart::setWidth(float width)
{
    // The left edge stays and the right one moves: with the left at 10, a width of 200 puts the
    // right at 210. The raised flag has the layout calculated again at the next getBounds.
    mChartBounds[2] = mChartBounds[0] + width;
    mDoRecalcBounds = true;
}

void zkChart::setHeight(float height)
{
    // The top edge stays here, and the bottom is set from it.
    mChartBounds[3] = mChartBounds[1] + height;
    mDoRecalcBounds = true;
}

// The point test reads the chart rectangle as it stands.
bool zkChart::contains(float x, float y)
{
    // Points on the edge count as inside, so {10, 20, 310, 220} contains (310, 220).
    return mChartBounds[0] <= x && x <= mChartBounds[2] && mChartBounds[1] <= y &&
           y <= mChartBounds[3];
}

// Expects left, top, right and bottom, not a size. Unlike the point test it goes through
// getBounds, so a pending calculation is done first. A rectangle equal to the chart's own counts
// as contained.
bool zkChart::contains(const float* rect)
{
    if (rect == nullptr)
        return false;
    const float* b = getBounds();
    return b[0] <= rect[0] && rect[2] <= b[2] && b[1] <= rect[1] && rect[3] <= b[3];
}

bool zkChart::contains(float x, float y, float width, float height)
{
    // Turns the size into edges for the test above: x 10 with width 50 becomes 10 to 60.
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

void zkChart::setBounds(float x, float y, float width, float height)
{
    // With a fixed plot area the caller's rectangle is the plot's, otherwise it is the whole
    // chart's. The values 10, 20, 300 and 200 are stored as the edges {10, 20, 310, 220} in the
    // one chosen; the other is left to the calculation.
    float* target = mHasFixedPlotArea ? mPlotBounds : mChartBounds;
    target[0] = x;
    target[1] = y;
    target[2] = x + width;
    target[3] = y + height;
    mDoRecalcBounds = true;
}

void zkChart::setHasFixedPlotArea(bool fixed)
{
    // Switching the flag moves no values between the rectangles. Bounds set earlier stay in the
    // rectangle that was chosen then, so set the flag before calling setBounds.
    mHasFixedPlotArea = fixed;
    mDoRecalcBounds = true;
}

bool zkChart::getHasFixedPlotArea() const { return mHasFixedPlotArea; }

void zkChart::setViewBounds(const float* bounds)
{
    // A null pointer keeps the view rectangle the chart has.
    if (bounds != nullptr)
        std::copy_n(bounds, 4, mViewBounds);
}

void zkChart::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (device == nullptr || !getIsVisible())
        return;
    // Called for its effect, not its result: a pending calculation has to be done before the knobs
    // are drawn.
    getBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkChart::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    // The group picks the part, and the part reads the function itself. A group not listed is
    // passed over without an error, unlike an unknown chart kind, which assignChart refuses.
    switch (statement->getGroupIndex()) {
    case zkFunction::kGroupCharts:
        assignChart(statement);
        return;
    case zkFunction::kGroupChartOptions:
        assignChartOptions(statement);
        return;
    case zkFunction::kGroupStyles:
        assignStyles(statement);
        return;
    case zkFunction::kGroupData:
        assignData(statement);
        return;
    case zkFunction::kGroupChartBackground:
        assignBackground(statement);
        return;
    case zkFunction::kGroupAxes:
        assignAxes(statement);
        return;
    case zkFunction::kGroupGrids:
        assignGrids(statement);
        return;
    case zkFunction::kGroupDropLines:
        assignDropLine(statement);
        return;
    case zkFunction::kGroupErrorBars:
        assignErrorBar(statement);
        return;
    case zkFunction::kGroupMovingAverages:
        assignMovingAverage(statement);
        return;
    case zkFunction::kGroupCurveFittings:
        assignCurveFitting(statement);
        return;
    case zkFunction::kGroupLegend:
        assignLegend(statement);
        return;
    case zkFunction::kGroupTitle:
        assignTitle(statement);
        return;
    default:
        return;
    }
}

// Every chart kind of the chart commands is listed here as it is built.
std::unique_ptr<zkBaseChart> zkChart::createChartType(zkAssign* statement)
{
    // Null means that the function has no chart type here, and assignChart turns that into a
    // refusal. A kind added to this list needs a case in createChart as well, or copies of the
    // chart will come out without it.
    switch (statement->getFnIndex()) {
    case zkFunction::kAreaChart1D:
        return std::make_unique<zkAreaChart1D>(statement);
    case zkFunction::kAreaChart2D:
        return std::make_unique<zkAreaChart2D>(statement);
    case zkFunction::kBarChart1D:
        return std::make_unique<zkBarChart1D>(statement);
    case zkFunction::kBarChart2D:
        return std::make_unique<zkBarChart2D>(statement);
    case zkFunction::kBubbleChart1D:
        return std::make_unique<zkBubbleChart1D>(statement);
    case zkFunction::kBubbleChart2D:
        return std::make_unique<zkBubbleChart2D>(statement);
    case zkFunction::kCandlestickChart1D:
        return std::make_unique<zkCandlestickChart1D>(statement);
    case zkFunction::kCandlestickChart2D:
        return std::make_unique<zkCandlestickChart2D>(statement);
    case zkFunction::kHighLowChart1D:
        return std::make_unique<zkHighLowChart1D>(statement);
    case zkFunction::kHighLowChart2D:
        return std::make_unique<zkHighLowChart2D>(statement);
    case zkFunction::kLineChart1D:
        return std::make_unique<zkLineChart1D>(statement);
    case zkFunction::kLineChart2D:
        return std::make_unique<zkLineChart2D>(statement);
    case zkFunction::kBoxPlot:
        return std::make_unique<zkBoxPlot>(statement);
    case zkFunction::kHistogram:
        return std::make_unique<zkHistogram>(statement);
    case zkFunction::kPieChart:
        return std::make_unique<zkPieChart>(statement);
    case zkFunction::kRadarChart:
        return std::make_unique<zkRadarChart>(statement);
    case zkFunction::kScatterChart1D:
        return std::make_unique<zkScatterChart1D>(statement);
    case zkFunction::kScatterChart2D:
        return std::make_unique<zkScatterChart2D>(statement);
    case zkFunction::kGanttChart:
        return std::make_unique<zkGanttChart>(statement);
    case zkFunction::kPolarChart:
        return std::make_unique<zkPolarChart>(statement);
    case zkFunction::kVectorPlot1D:
        return std::make_unique<zkVectorPlot1D>(statement);
    case zkFunction::kVectorPlot2D:
        return std::make_unique<zkVectorPlot2D>(statement);
    case zkFunction::kContourPlot:
        return std::make_unique<zkGRAPH::zkContourPlot>(statement);
    default:
        return nullptr;
    }
}

// A second chart command replaces the chart type and what its options gave it; the managers
// keep everything they received.
void zkChart::assignChart(zkAssign* statement)
{
    // The old type goes before the new one is built, so a command that fails or is refused leaves
    // the chart with no type, not with the former one.
    deleteChart();
    // A tag cloud has no chart type of its own: the chart stays without one.
    if (statement->getFnIndex() == zkFunction::kTagCloud)
        return;
    try {
        mChart = createChartType(statement);
    } catch (...) {
        // Whatever a constructor throws is recorded as out of memory. The exception does not leave
        // this method, so the caller has to look at isError.
        mChart.reset();
        setError(zkError::kOutOfMemory, mClassName + L"/setChart/1");
        return;
    }
    if (!mChart) {
        refuse(statement);
        return;
    }
    // The answer is not needed; the call matters because it copies an error the new type recorded
    // while it was being built into the chart. The type itself stays in place.
    isChartError();
}

// Options belong to the chart type, so they must follow the chart command.
void zkChart::assignChartOptions(zkAssign* statement)
{
    // Without this test options sent ahead of the chart command would reach a null mChart. They
    // are not kept for later: the statement is dropped and the error tells why.
    if (!hasChart()) {
        setError(zkError::kNoChartDefined, mClassName + L"/assignChartOptions/1");
        return;
    }
    mChart->assignOptions(statement);
    isChartError();
}

namespace {

// A part that reports an error hands it to the chart; a part without a record counts as one
// out of memory.
template <class Part>
bool takeOver(zkChart& chart, const Part* part)
{
    // A missing part counts as free of errors, so the checks can be called whether or not the part
    // exists.
    if (part == nullptr || !part->isError())
        return false;
    if (part->getError() != nullptr)
        chart.setError(part->getError());
    else
        chart.setError(zkError::kOutOfMemory);
    // True means that the chart now holds the part's error as well. The part keeps its own record
    // and is not reset here.
    return true;
}

} // namespace

// Only curves of named series have results; a chart without them takes no chart index. A
// result that could not be kept stops the drawing.
void zkChart::collectCurveFittingData(zkCurveFittingData* data)
{
    // Without a manager no curve was ever asked for, so data stays as the caller passed it.
    if (!mCurveFittingManager)
        return;
    mCurveFittingManager->collectData(data);
    takeOver(*this, mCurveFittingManager.get());
}

void zkChart::commitDataFile()
{
    // A chart that received no data statement has nothing to commit, and this is not an error.
    if (!mDataManager)
        return;
    mDataManager->commitDataFile();
    isDataError();
}

// A manager is made by its first statement; its error becomes the chart's.
template <class Part>
void zkChart::assignToPart(std::unique_ptr<Part>& part, void (zkChart::*create)(),
                           zkAssign* statement)
{
    // If the part could not be provided the statement ends here, before the pointer is used.
    if (!ensurePart(part, create))
        return;
    part->assign(statement);
    takeOver(*this, part.get());
}

void zkChart::assignStyles(zkAssign* statement)
{
    // createStyleManager has two overloads; the parameter type of assignToPart, a member function
    // without arguments, selects the one that makes a fresh manager. The same holds for the other
    // groups that pass their factory this way.
    assignToPart(mStyleManager, &zkChart::createStyleManager, statement);
}

void zkChart::setUpStyles()
{
    // The constructor makes a style manager, but a failed creation, a delete or a copy from a
    // chart without one can leave the pointer null.
    if (mStyleManager == nullptr)
        return;
    mStyleManager->setUp();
    isStyleError();
}

void zkChart::assignData(zkAssign* statement)
{
    assignToPart(mDataManager, &zkChart::createDataManager, statement);
}

void zkChart::assignBackground(zkAssign* statement)
{
    assignToPart(mBackgroundManager, &zkChart::createBackgroundManager, statement);
}

void zkChart::assignAxes(zkAssign* statement)
{
    assignToPart(mAxisManager, &zkChart::createAxisManager, statement);
}

void zkChart::assignGrids(zkAssign* statement)
{
    assignToPart(mGridManager, &zkChart::createGridManager, statement);
}

void zkChart::assignTitle(zkAssign* statement)
{
    // The title takes this longer way without assignToPart. isError asks the chart as a whole, so
    // when the title has just been made, an error recorded earlier ends the statement too.
    if (!mTitle) {
        createTitle();
        if (isError())
            return;
    }
    mTitle->assign(statement);
    isTitleError();
}

void zkChart::assignLegend(zkAssign* statement)
{
    // Works like assignTitle: the legend is made once, and later statements change the same one.
    if (!mLegend) {
        createLegend();
        if (isError())
            return;
    }
    mLegend->assign(statement);
    isLegendError();
}

void zkChart::refuse(zkAssign* statement)
{
    // The text names the statement that is not available. Without an error record there is nowhere
    // to write it, and the refusal leaves no trace.
    if (zkError* error = getError())
        error->set(zkView::getNotAvailableText(statement));
}

// Makes a part in place of the one held. The arguments choose the constructor: user settings for a
// fresh part, a pointer to another part for a copy.
template <class Part, class... Args>
void zkChart::createPart(std::unique_ptr<Part>& part, const wchar_t* location, Args&&... args)
{
    // The old part is released first, so old and new never exist side by side, and a failure
    // leaves no part at all.
    part.reset();
    try {
        // Only a failed allocation is handled here. Any other exception goes on to the caller,
        // whereas assignChart and createChart catch everything.
        part = std::make_unique<Part>(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        part.reset();
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

void zkChart::createStyleManager()
{
    // The location tells the two factories of a part apart: it ends in 1 for a fresh part and in 2
    // for a copy.
    createPart(mStyleManager, L"/createStyleManager/1", getUserSettings());
    // If the allocation failed the part is null, so this check finds nothing and the error set by
    // createPart stands.
    isStyleError();
}

void zkChart::createDataManager()
{
    createPart(mDataManager, L"/createDataManager/1", getUserSettings());
    isDataError();
}

void zkChart::createBackgroundManager()
{
    createPart(mBackgroundManager, L"/createBackgroundManager/1", getUserSettings());
    isBackgroundError();
}

// The axes place themselves by the chart type's depth.
void zkChart::createAxisManager()
{
    createPart(mAxisManager, L"/createAxisManager/1", getUserSettings());
    // Both pointers can be null: the manager after a failed allocation, the type when axes are
    // assigned before a chart command.
    if (mAxisManager && mChart)
        mAxisManager->setDepthInfo(mChart->getDepthInfo());
    isAxisError();
}

void zkChart::createGridManager()
{
    createPart(mGridManager, L"/createGridManager/1", getUserSettings());
    isGridError();
}

void zkChart::createTitle()
{
    createPart(mTitle, L"/createTitle/1", getUserSettings());
    isTitleError();
}

void zkChart::createLegend()
{
    createPart(mLegend, L"/createLegend/1", getUserSettings());
    isLegendError();
}

// Brings a part into line with another chart's, including its absence: a null other leaves this
// chart without the part.
template <class Part>
void zkChart::copyPart(std::unique_ptr<Part>& part, const wchar_t* location, const Part* other)
{
    // The part is released before other is read, so other has to belong to a different chart.
    part.reset();
    if (other != nullptr)
        createPart(part, location, other);
}

void zkChart::createStyleManager(const zkStyleManager* other)
{
    copyPart(mStyleManager, L"/createStyleManager/2", other);
    isStyleError();
}

void zkChart::createDataManager(const zkDataManager* other)
{
    copyPart(mDataManager, L"/createDataManager/2", other);
    isDataError();
}

void zkChart::createBackgroundManager(const zkBackgroundManager* other)
{
    copyPart(mBackgroundManager, L"/createBackgroundManager/2", other);
    isBackgroundError();
}

// The copy works with this chart's depth, never with the other chart's.
void zkChart::createAxisManager(const zkAxisManager* other)
{
    copyPart(mAxisManager, L"/createAxisManager/2", other);
    // Without a chart type the depth is set to null explicitly. createAxisManager without
    // arguments can leave it alone, but a copied manager might still carry the depth it had in the
    // other chart.
    if (mAxisManager)
        mAxisManager->setDepthInfo(mChart ? mChart->getDepthInfo() : nullptr);
    isAxisError();
}

void zkChart::createGridManager(const zkGridManager* other)
{
    copyPart(mGridManager, L"/createGridManager/2", other);
    isGridError();
}

void zkChart::createTitle(const zkTitle* other)
{
    // A chart without a title hands in null, and the copy then loses a title it had before.
    copyPart(mTitle, L"/createTitle/2", other);
    isTitleError();
}

void zkChart::createLegend(const zkLegend* other)
{
    copyPart(mLegend, L"/createLegend/2", other);
    isLegendError();
}

// Kinds are copied by their own class; a kind this build does not have leaves the copy without
// one.
void zkChart::createChart(const zkBaseChart* other)
{
    // The old type goes first and goes in any case, so a null other simply clears it.
    deleteChart();
    if (other == nullptr)
        return;
    try {
        // The id alone decides the static_cast, which nothing checks at run time. A chart class
        // must therefore return the constant of its own case, or its memory would be read as
        // another class.
        switch (other->getChartID()) {
        case kAreaChart1D:
            mChart = std::make_unique<zkAreaChart1D>(static_cast<const zkAreaChart1D*>(other));
            break;
        case kAreaChart2D:
            mChart = std::make_unique<zkAreaChart2D>(static_cast<const zkAreaChart2D*>(other));
            break;
        case kBarChart1D:
            mChart = std::make_unique<zkBarChart1D>(static_cast<const zkBarChart1D*>(other));
            break;
        case kBarChart2D:
            mChart = std::make_unique<zkBarChart2D>(static_cast<const zkBarChart2D*>(other));
            break;
        case kCandlestickChart1D:
            mChart = std::make_unique<zkCandlestickChart1D>(
                static_cast<const zkCandlestickChart1D*>(other));
            break;
        case kCandlestickChart2D:
            mChart = std::make_unique<zkCandlestickChart2D>(
                static_cast<const zkCandlestickChart2D*>(other));
            break;
        case kHighLowChart1D:
            mChart =
                std::make_unique<zkHighLowChart1D>(static_cast<const zkHighLowChart1D*>(other));
            break;
        case kHighLowChart2D:
            mChart =
                std::make_unique<zkHighLowChart2D>(static_cast<const zkHighLowChart2D*>(other));
            break;
        case kLineChart1D:
            mChart = std::make_unique<zkLineChart1D>(static_cast<const zkLineChart1D*>(other));
            break;
        case kLineChart2D:
            mChart = std::make_unique<zkLineChart2D>(static_cast<const zkLineChart2D*>(other));
            break;
        case kBoxPlot:
            mChart = std::make_unique<zkBoxPlot>(static_cast<const zkBoxPlot*>(other));
            break;
        case kHistogram:
            mChart = std::make_unique<zkHistogram>(static_cast<const zkHistogram*>(other));
            break;
        case kPieChart:
            mChart = std::make_unique<zkPieChart>(static_cast<const zkPieChart*>(other));
            break;
        case kRadarChart:
            mChart = std::make_unique<zkRadarChart>(static_cast<const zkRadarChart*>(other));
            break;
        case kScatterChart1D:
            mChart =
                std::make_unique<zkScatterChart1D>(static_cast<const zkScatterChart1D*>(other));
            break;
        case kScatterChart2D:
            mChart =
                std::make_unique<zkScatterChart2D>(static_cast<const zkScatterChart2D*>(other));
            break;
        case kBubbleChart1D:
            mChart = std::make_unique<zkBubbleChart1D>(static_cast<const zkBubbleChart1D*>(other));
            break;
        case kBubbleChart2D:
            mChart = std::make_unique<zkBubbleChart2D>(static_cast<const zkBubbleChart2D*>(other));
            break;
        case kGanttChart:
            mChart = std::make_unique<zkGanttChart>(static_cast<const zkGanttChart*>(other));
            break;
        case kPolarChart:
            mChart = std::make_unique<zkPolarChart>(static_cast<const zkPolarChart*>(other));
            break;
        case kVectorPlot1D:
            mChart = std::make_unique<zkVectorPlot1D>(static_cast<const zkVectorPlot1D*>(other));
            break;
        case kVectorPlot2D:
            mChart = std::make_unique<zkVectorPlot2D>(static_cast<const zkVectorPlot2D*>(other));
            break;
        case kContourPlot:
            mChart = std::make_unique<zkGRAPH::zkContourPlot>(
                static_cast<const zkGRAPH::zkContourPlot*>(other));
            break;
        default:
            // Unlike assignChart, which refuses an unknown function, this path records no error,
            // so set goes on to copy the remaining parts.
            return;
        }
    } catch (...) {
        // As in assignChart, any exception ends as out of memory and the copy has no chart type.
        mChart.reset();
        setError(zkError::kOutOfMemory, mClassName + L"/createChart/2");
        return;
    }
    isChartError();
}

// Everything the other chart has, part by part; the first failing part stops the copy.
void zkChart::set(const zkChart* other)
{
    if (other == nullptr) {
        // With no source only the defaults come back: the style manager is made anew, while the
        // data, axes, legend and other parts remain.
        setDefaults();
        return;
    }
    setUserSettings(other->getUserSettings());
    std::copy_n(other->mViewBounds, 4, mViewBounds);
    std::copy_n(other->mChartBounds, 4, mChartBounds);
    std::copy_n(other->mGraphBounds, 4, mGraphBounds);
    std::copy_n(other->mPlotBounds, 4, mPlotBounds);
    std::copy_n(other->mChartMargins, 4, mChartMargins);
    std::copy_n(other->mGraphMargins, 4, mGraphMargins);
    mHasFixedPlotArea = other->mHasFixedPlotArea;
    mMaxNumOfAdditions = other->mMaxNumOfAdditions;
    // The flag travels with the rectangles, so bounds that were out of date in the other chart are
    // still known to be so here.
    mDoRecalcBounds = other->mDoRecalcBounds;
    // The chart type must be copied before the axes, because createAxisManager hands the depth of
    // this chart's mChart to the copied manager.
    createChart(other->mChart.get());
    // The test covers the whole chart, not just the part copied last. An error the chart had
    // before the call therefore ends the copy here, after the chart type. Parts copied before a
    // failure are kept.
    if (isError())
        return;
    createLegend(other->mLegend.get());
    if (isError())
        return;
    createTitle(other->mTitle.get());
    if (isError())
        return;
    createStyleManager(other->mStyleManager.get());
    if (isError())
        return;
    createDataManager(other->mDataManager.get());
    if (isError())
        return;
    createAxisManager(other->mAxisManager.get());
    if (isError())
        return;
    createGridManager(other->mGridManager.get());
    if (isError())
        return;
    createDropLineManager(other->mDropLineManager.get());
    if (isError())
        return;
    createErrorBarManager(other->mErrorBarManager.get());
    if (isError())
        return;
    createMovingAverageManager(other->mMovingAverageManager.get());
    if (isError())
        return;
    createCurveFittingManager(other->mCurveFittingManager.get());
    if (isError())
        return;
    // No test follows the last part; its error has already been copied into the chart by the
    // factory.
    createBackgroundManager(other->mBackgroundManager.get());
}

// Resetting an empty pointer does nothing, so the destructor and the factories can delete without
// asking whether the part exists.
void zkChart::deleteAxisManager() { mAxisManager.reset(); }
void zkChart::deleteGridManager() { mGridManager.reset(); }
void zkChart::deleteChart() { mChart.reset(); }
void zkChart::deleteBackgroundManager() { mBackgroundManager.reset(); }
void zkChart::deleteStyleManager() { mStyleManager.reset(); }
void zkChart::deleteDataManager() { mDataManager.reset(); }
void zkChart::deleteTitle() { mTitle.reset(); }
void zkChart::deleteLegend() { mLegend.reset(); }


// These checks do more than answer: a true result also means that the part's error has been copied
// into the chart. They can be called on a missing part and then return false.
bool zkChart::isChartError() { return takeOver(*this, mChart.get()); }
bool zkChart::isStyleError() { return takeOver(*this, mStyleManager.get()); }
bool zkChart::isDataError() { return takeOver(*this, mDataManager.get()); }
bool zkChart::isBackgroundError() { return takeOver(*this, mBackgroundManager.get()); }
bool zkChart::isAxisError() { return takeOver(*this, mAxisManager.get()); }
bool zkChart::isGridError() { return takeOver(*this, mGridManager.get()); }
bool zkChart::isTitleError() { return takeOver(*this, mTitle.get()); }
bool zkChart::isLegendError() { return takeOver(*this, mLegend.get()); }

// The series overlays: each manager is made by the first statement of its group.

template <class Manager>
void zkChart::setUpOverlay(Manager* manager)
{
    // An overlay nobody assigned has no manager, and the step is skipped.
    if (manager == nullptr)
        return;
    // The overlay borrows the data and axis managers, which the chart goes on owning. One that was
    // never made is passed as null, so data and axes should be in place before the overlays are
    // set up.
    manager->setUp(mDataManager.get(), mAxisManager.get());
    takeOver(*this, manager);
}

void zkChart::assignDropLine(zkAssign* statement)
{
    // Takes the same path as the styles and axes: the manager is made if missing, given the
    // statement, and its error is taken over.
    assignToPart(mDropLineManager, &zkChart::createDropLineManager, statement);
}

void zkChart::assignErrorBar(zkAssign* statement)
{
    assignToPart(mErrorBarManager, &zkChart::createErrorBarManager, statement);
}

void zkChart::assignMovingAverage(zkAssign* statement)
{
    assignToPart(mMovingAverageManager, &zkChart::createMovingAverageManager, statement);
}

void zkChart::assignCurveFitting(zkAssign* statement)
{
    // Later statements go to the same manager, which is the one collectCurveFittingData reads its
    // results from.
    assignToPart(mCurveFittingManager, &zkChart::createCurveFittingManager, statement);
}

void zkChart::createCurveFittingManager()
{
    createPart(mCurveFittingManager, L"/createCurveFittingManager/1", getUserSettings());
    isCurveFittingError();
}

void zkChart::createCurveFittingManager(const zkCurveFittingManager* other)
{
    // Copies the manager itself; the data and axes it works with are given to it by
    // setUpCurveFittings, which passes this chart's own.
    copyPart(mCurveFittingManager, L"/createCurveFittingManager/2", other);
    isCurveFittingError();
}

void zkChart::deleteCurveFittingManager() { mCurveFittingManager.reset(); }
bool zkChart::isCurveFittingError() { return takeOver(*this, mCurveFittingManager.get()); }
// Does nothing while no curve fitting was assigned, because setUpOverlay returns on a null
// manager.
void zkChart::setUpCurveFittings() { setUpOverlay(mCurveFittingManager.get()); }

void zkChart::createMovingAverageManager()
{
    createPart(mMovingAverageManager, L"/createMovingAverageManager/1", getUserSettings());
    isMovingAverageError();
}

void zkChart::createMovingAverageManager(const zkMovingAverageManager* other)
{
    // If the other chart has no moving averages, those of this chart are removed.
    copyPart(mMovingAverageManager, L"/createMovingAverageManager/2", other);
    isMovingAverageError();
}

void zkChart::deleteMovingAverageManager() { mMovingAverageManager.reset(); }
bool zkChart::isMovingAverageError() { return takeOver(*this, mMovingAverageManager.get()); }
void zkChart::setUpMovingAverages() { setUpOverlay(mMovingAverageManager.get()); }

void zkChart::createDropLineManager()
{
    // A fresh manager starts from the user settings alone; nothing from a former one is carried
    // over.
    createPart(mDropLineManager, L"/createDropLineManager/1", getUserSettings());
    isDropLineError();
}

void zkChart::createErrorBarManager()
{
    createPart(mErrorBarManager, L"/createErrorBarManager/1", getUserSettings());
    isErrorBarError();
}

void zkChart::createDropLineManager(const zkDropLineManager* other)
{
    // set relies on the error being taken over within this call, since it asks the chart's isError
    // straight afterwards.
    copyPart(mDropLineManager, L"/createDropLineManager/2", other);
    isDropLineError();
}

void zkChart::createErrorBarManager(const zkErrorBarManager* other)
{
    copyPart(mErrorBarManager, L"/createErrorBarManager/2", other);
    isErrorBarError();
}

void zkChart::deleteDropLineManager() { mDropLineManager.reset(); }
void zkChart::deleteErrorBarManager() { mErrorBarManager.reset(); }
bool zkChart::isDropLineError() { return takeOver(*this, mDropLineManager.get()); }
bool zkChart::isErrorBarError() { return takeOver(*this, mErrorBarManager.get()); }
// The chart lends its managers to the overlay at each call, so after the data or axis manager has
// been replaced this has to run again.
void zkChart::setUpDropLines() { setUpOverlay(mDropLineManager.get()); }
void zkChart::setUpErrorBars() { setUpOverlay(mErrorBarManager.get()); }

void zkChart::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // An inactive frame ends the dump before a line is written, for this chart and for its parts
    // alike.
    if (!frame.isActive())
        return;
    // The members are written directly and not through getBounds, which is not const and could
    // start a calculation. The rectangles may therefore be out of date, and doRecalcBounds shows
    // whether they are.
    zkLogFile::write(L"bool hasFixedPlotArea: ", mHasFixedPlotArea);
    zkLogFile::write(L"long maxNumOfAdditions: ", mMaxNumOfAdditions);
    zkLogFile::write(L"bool doRecalcBounds: ", mDoRecalcBounds);
    zkLogFile::write(L"float viewBounds: ", mViewBounds[0], mViewBounds[1], mViewBounds[2],
                     mViewBounds[3]);
    zkLogFile::write(L"float chartBounds: ", mChartBounds[0], mChartBounds[1], mChartBounds[2],
                     mChartBounds[3]);
    zkLogFile::write(L"float graphBounds: ", mGraphBounds[0], mGraphBounds[1], mGraphBounds[2],
                     mGraphBounds[3]);
    zkLogFile::write(L"float plotBounds: ", mPlotBounds[0], mPlotBounds[1], mPlotBounds[2],
                     mPlotBounds[3]);
    zkLogFile::write(L"float innerBounds: ", mInnerBounds[0], mInnerBounds[1], mInnerBounds[2],
                     mInnerBounds[3]);
    zkLogFile::write(L"float chartMargins: ", mChartMargins[0], mChartMargins[1],
                     mChartMargins[2], mChartMargins[3]);
    zkLogFile::write(L"float graphMargins: ", mGraphMargins[0], mGraphMargins[1],
                     mGraphMargins[2], mGraphMargins[3]);
    zkLogFile::write(L"float innerMargins: ", mInnerMargins[0], mInnerMargins[1],
                     mInnerMargins[2], mInnerMargins[3]);
    zkLogFile::write(L"float titleLegendGaps: ", mTitleLegendGaps[0], mTitleLegendGaps[1]);
    // Parts the chart does not have are left out without a line, so their absence from the log
    // means a null pointer. Those present write below this frame's level and path.
    if (mChart)
        mChart->dump(frame.getSubLevel(), frame.getPath());
    if (mStyleManager)
        mStyleManager->dump(frame.getSubLevel(), frame.getPath());
    if (mDataManager)
        mDataManager->dump(frame.getSubLevel(), frame.getPath());
    if (mAxisManager)
        mAxisManager->dump(frame.getSubLevel(), frame.getPath());
    if (mGridManager)
        mGridManager->dump(frame.getSubLevel(), frame.getPath());
    if (mDropLineManager)
        mDropLineManager->dump(frame.getSubLevel(), frame.getPath());
    if (mErrorBarManager)
        mErrorBarManager->dump(frame.getSubLevel(), frame.getPath());
    if (mMovingAverageManager)
        mMovingAverageManager->dump(frame.getSubLevel(), frame.getPath());
    if (mCurveFittingManager)
        mCurveFittingManager->dump(frame.getSubLevel(), frame.getPath());
    if (mBackgroundManager)
        mBackgroundManager->dump(frame.getSubLevel(), frame.getPath());
    if (mLegend)
        mLegend->dump(frame.getSubLevel(), frame.getPath());
    if (mTitle)
        mTitle->dump(frame.getSubLevel(), frame.getPath());
    // The base class writes its members last, one level down like a part.
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}
