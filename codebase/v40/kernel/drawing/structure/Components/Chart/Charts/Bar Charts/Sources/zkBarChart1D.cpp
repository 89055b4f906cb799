/*
 * Builds a bar chart from a statement or from another chart, measures its bars and puts them on
 * layers in drawing order. The setup first computes the bar dimensions and then makes the items,
 * stacked or not; drawing uses these items and releases them at the end. Four parallel vectors
 * hold the edges of the bar rectangles, with one slot per series and item, and the error bars are
 * centred by them. Most multi-step work stops as soon as the chart reports an error.
 */
#include "zkBarChart1D.h"

#include <algorithm>

#include <stdexcept>

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkBarChartItem.h"
#include "zkBaseChartDepthInfo.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

namespace {

// Legend marker types of the bar chart.
constexpr short kAreaAndSymbolMarkers = 1 + 2;

} // namespace

zkBarChart1D::zkBarChart1D(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    readStatement(statement);
}

zkBarChart1D::zkBarChart1D() : zkBaseChart()
{
    setClassName(kClassName);
    setFieldDefaults();
    setKindParameters();
}

// The order matters: defaults come first, then the appearance, because the default series gap
// depends on the stacked flag that the appearance sets. The kind parameters follow and put the
// reference value back to its default.
void zkBarChart1D::readStatement(zkAssign* statement)
{
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    setFieldDefaults();

    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);

    setKindParameters();

    long const o = statement->getArgumentOffset();
    mCategoryGapPercent = statement->getFloat(o, kDefaultCategoryGapPercent);
    // The field defaults chose a gap before the appearance was known, so the default is asked for
    // again here.
    mSeriesGapPercent = statement->getFloat(o + 1, getDefaultSeriesGapPercent());
    mBarShape = statement->getShort(o + 3, 1);
    mUseRelativeDepth = statement->getBoolean(o + 4, kDefaultUseRelativeDepth);
    // The depth argument is read as a percentage only with relative depth; otherwise mDepthPercent
    // keeps its default.
    if (mUseRelativeDepth)
        mDepthPercent = statement->getFloat(o + 2, kDefaultDepthPercent);
    statement->moveArgumentOffset(2);
    assignDepthInfo(statement);

    if (getHasSymbol())
        setDefaultLegendMarkerType(kAreaAndSymbolMarkers);
    setDefaultLabelLocation(getIsStacked() ? zkAlignment::kBarCenter : zkAlignment::kBarSmartOut);
}

// The base part copies no parameters, so the copy starts as a bar chart of its own and then
// takes the other chart's appearance, reference value and depth: it draws the same bars.
zkBarChart1D::zkBarChart1D(const zkBarChart1D* other) : zkBaseChart()
{
    // Defaults and kind parameters must come before the copying, since they would overwrite the
    // copied reference value and the gaps. With a null source, the appearance step is skipped.
    setClassName(kClassName);
    setFieldDefaults();
    setKindParameters();
    if (other != nullptr) {
        setUserSettings(other->getUserSettings());
        copyAppearanceAndDepth(other);
    }
    set(other);
    if (isError())
        throw std::runtime_error("zkBarChart1D: the copy failed");
}

// Resets the reference value as a side effect, so a value read or copied earlier would be lost.
void zkBarChart1D::setKindParameters()
{
    zkSeriesLayers::setCartesianKind(*this, kChartID, 1, 1, 1);
    setDoShiftIntervalValues(true);
    setHasReferenceValue(true);
    setReferenceValue(kDefaultReferenceValue);
}

void zkBarChart1D::copyAppearanceAndDepth(const zkBarChart1D* other)
{
    setHasShadow(other->getHasShadow());
    setHasLabel(other->getHasLabel());
    setHasSymbol(other->getHasSymbol());
    setIsHorizontal(other->getIsHorizontal());
    setIsStacked(other->getIsStacked());
    setIsProportional(other->getIsProportional());
    setIsOval(other->getIsOval());
    setReferenceValue(other->getReferenceValue());
    setDepth(other->getXDepth(), other->getYDepth());
    setTiltAngle(other->getTiltAngle());
    // The indent factor is kept in the depth info, so it is left out when this chart has none.
    if (zkBaseChartDepthInfo* depth = getDepthInfo())
        depth->setBarDepthIndentFactor(other->getBarDepthIndentFactor());
}

// The list holds plain pointers, which the vector's own destructor would not delete.
zkBarChart1D::~zkBarChart1D() { deleteItems(); }

short zkBarChart1D::getID() const { return kChartID; }

bool zkBarChart1D::getSpecs(zkObjectSpecs*) { return false; }

// The answer changes with the stacked flag, so callers must set that flag before they ask.
float zkBarChart1D::getDefaultSeriesGapPercent() const
{
    return getIsStacked() ? kDefaultStackedSeriesGapPercent : kDefaultSeriesGapPercent;
}

// Drops the items and rectangles as well as resetting the options, so a chart needs setUp again
// afterwards. The series gap follows the stacked flag as it stands at the time of the call.
void zkBarChart1D::setFieldDefaults()
{
    deleteItems();
    deleteBarVectors();
    mCategoryGapPercent = kDefaultCategoryGapPercent;
    mSeriesGapPercent = getDefaultSeriesGapPercent();
    mDepthPercent = kDefaultDepthPercent;
    mDoForceIntegerBarWidth = kDefaultDoForceIntegerBarWidth;
    mUseRelativeDepth = kDefaultUseRelativeDepth;
    mShowConnectingLines = kDefaultShowConnectingLines;
    mDoSplitColors = kDefaultDoSplitColors;
    mBarWidthDC = 0.0f;
    mCategoryGapDC = 0.0f;
    mSeriesGapDC = 0.0f;
    mBarShape = 1;
}

void zkBarChart1D::setDefaults()
{
    // The base goes first because the default series gap is derived from the stacked flag.
    zkBaseChart::setDefaults();
    setFieldDefaults();
}

void zkBarChart1D::set(const zkBarChart1D* other)
{
    // When the base part is not copied, this chart keeps its own fields untouched.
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
    // The copy now has rectangles but an empty item list until its own setUp fills it.
    mBarLeftDC = other->mBarLeftDC;
    mBarTopDC = other->mBarTopDC;
    mBarRightDC = other->mBarRightDC;
    mBarBottomDC = other->mBarBottomDC;
    mDoForceIntegerBarWidth = other->mDoForceIntegerBarWidth;
    mUseRelativeDepth = other->mUseRelativeDepth;
    mShowConnectingLines = other->mShowConnectingLines;
    mDoSplitColors = other->mDoSplitColors;
    mBarShape = other->mBarShape;
}

void zkBarChart1D::assignOptions(zkAssign* statement)
{
    // Statements of other option functions leave the chart as it is.
    if (statement->getFnIndex() != zkFunction::kBarChartOptions)
        return;
    // The reference value at o + 1 keeps its place even when proportional bars ignore it, so the
    // last two flags stay at o + 2 and o + 3.
    long const o = statement->getArgumentOffset();
    mShowConnectingLines = statement->getBoolean(o, kDefaultShowConnectingLines);
    // Proportional stacks always start at 0: their sections are shares of the stack.
    if (getIsProportional())
        setReferenceValue(kDefaultReferenceValue);
    else
        setReferenceValue(statement->getDouble(o + 1, kDefaultReferenceValue));
    mDoSplitColors = statement->getBoolean(o + 2, kDefaultDoSplitColors);
    mDoForceIntegerBarWidth = statement->getBoolean(o + 3, kDefaultDoForceIntegerBarWidth);
}

bool zkBarChart1D::getDoForceIntegerBarWidth() const { return mDoForceIntegerBarWidth; }
bool zkBarChart1D::getUseRelativeDepth() const { return mUseRelativeDepth; }
bool zkBarChart1D::getShowConnectingLines() const { return mShowConnectingLines; }
bool zkBarChart1D::getDoSplitColors() const { return mDoSplitColors; }
void zkBarChart1D::setDoForceIntegerBarWidth(bool flag) { mDoForceIntegerBarWidth = flag; }
void zkBarChart1D::setUseRelativeDepth(bool flag) { mUseRelativeDepth = flag; }
void zkBarChart1D::setShowConnectingLines(bool flag) { mShowConnectingLines = flag; }
void zkBarChart1D::setDoSplitColors(bool flag) { mDoSplitColors = flag; }

void zkBarChart1D::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    // The items are built from the bar dimensions, so these must be known and free of errors
    // first.
    setUpBarDimensions();
    if (isError())
        return;
    if (getIsStacked())
        setUpStackedBarItems();
    else
        setUpBarItems();
}

// Runs just the measuring part of the setup for the given plot bounds and makes no items. Without
// relative depth it does nothing, not even take over the bounds.
void zkBarChart1D::setUpRelativeDepth(const float* plotBounds)
{
    if (!mUseRelativeDepth)
        return;
    setPlotBounds(plotBounds);
    setUpBasics();
    if (!isError())
        setUpBarDimensions();
}

// Layers are added from bottom to top: shadows, drop lines, connecting lines, bars and labels. The
// items are released only after all steps succeed, so drawing again needs another setUp; after an
// error they stay until the next cleanup or the destructor.
void zkBarChart1D::setUpLayers(zkLayerManager* layers)
{
    long const n = getNumOfChartSeries();
    setUpPlotClipRect();
    if (getHasShadow()) {
        setUpShadowClipRect();
        addDropLineShadows(layers);
        if (isError())
            return;
        addConnectingLineShadows(layers);
        if (isError())
            return;
        // Going from the last series to the first puts the shadows of earlier series over those of
        // later ones.
        for (long s = n - 1; s >= 0; --s) {
            addBarShadows(layers, s);
            if (isError())
                return;
            addErrorBarShadows(layers, s);
            if (isError())
                return;
            addMovingAverageShadows(layers, s);
            if (isError())
                return;
            addCurveFittingShadows(layers, s);
            if (isError())
                return;
            // Bars with depth show no symbols, so they cast no symbol shadows either.
            if (!hasDepth()) {
                addBarSymbolShadows(layers, s);
                if (isError())
                    return;
            }
        }
    }
    addDropLines(layers);
    if (isError())
        return;
    addConnectingLines(layers);
    if (isError())
        return;
    addBars(layers);
    if (isError())
        return;
    addLabels(layers);
    if (!isError())
        releaseItems();
}

// Drawing the bars lets each item go once it is in its layer; what is left (bars on the
// reference line, an item of a set-up that stopped early) goes with the list.
void zkBarChart1D::releaseItems()
{
    deleteItems();
    // Swapping with an empty temporary also gives back the list's memory, which clearing alone
    // would not do.
    std::vector<zkBarChartItem*>().swap(mBarItems);
}

void zkBarChart1D::addBars(zkLayerManager* layers)
{
    if (getIsStacked()) {
        if (hasDepth()) {
            addStacked3DBars(layers);
            return;
        }
        addStacked2DBars(layers);
        // Stacked bars without depth get their symbols in a separate pass after all bars, so no
        // bar of another series covers them; the depth branch has already returned.
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s)
            addBarSymbols(layers, s);
        return;
    }
    if (hasDepth())
        addNonStacked3DBars(layers);
    else
        addNonStacked2DBars(layers);
}

// Tells whether the bars are small and dense. Several unstacked series are judged by the series
// gap and need more than two series; otherwise the category gap counts, with more than two items.
// Three unstacked series with width 4 and gap 2 give kOn, but a stacked chart with width 3 and
// category gap 6 gives kOff.
short zkBarChart1D::calculateMetricsFlag() const
{
    long const n = getNumOfChartSeries();
    bool on = false;
    if (!getIsStacked() && n != 1)
        on = mBarWidthDC < 5.0f && mSeriesGapDC < 5.0f && n > 2;
    else
        on = mBarWidthDC < 5.0f && mCategoryGapDC < 5.0f && getMaxNumOfItems() > 2;
    return static_cast<short>(on ? zkLayer_OLD::kOn : zkLayer_OLD::kOff);
}

short zkBarChart1D::getDrawingFlag(long series) const
{
    // Fills count 1 and borders 2, so a series with both gives 3 and one with neither gives 0.
    return static_cast<short>((hasFills(series) ? 1 : 0) + (hasBorders(series) ? 2 : 0));
}

// The error bars of a series stand on the centre lines of its bars, not on the category.
void zkBarChart1D::calculateErrorBarOffsetsDC(long series, std::vector<float>& xOffsets,
                                              std::vector<float>& yOffsets) const
{
    long const m = getMaxNumOfItems();
    for (long i = 0; i < getNumOfItems(series); ++i) {
        auto const at = static_cast<std::size_t>(i);
        // The caller fixes the vector sizes; items beyond the shorter one are left out.
        if (at >= xOffsets.size() || at >= yOffsets.size())
            return;
        xOffsets[at] = yOffsets[at] = 0.0f;
        // Each series takes m slots, the largest item count, even if it has fewer items: with m =
        // 5, item 3 of series 2 is at 2 * 5 + 3 = 13. The size check uses the left edges alone, so
        // the four vectors must be equally long.
        auto const k = static_cast<std::size_t>(series * m + i);
        if (!isDrawnValue(series, i) || k >= mBarLeftDC.size())
            continue;
        float p[2];
        getPointDC(series, 1, i, p);
        // Only the coordinate across the bar moves. A vertical bar from 40 to 60 whose point lies
        // at 45 gets the x offset 50 - 45 = 5, and its y offset stays 0.
        if (getIsHorizontal())
            yOffsets[at] = (mBarTopDC[k] + mBarBottomDC[k]) * 0.5f - p[1];
        else
            xOffsets[at] = (mBarLeftDC[k] + mBarRightDC[k]) * 0.5f - p[0];
    }
}

void zkBarChart1D::makeErrorBarOffsetsDC(long series, std::vector<float>& xOffsets,
                                         std::vector<float>& yOffsets) const
{
    // A negative count is raised to 0 first, since the cast to an unsigned size would make it
    // huge.
    auto const n = static_cast<std::size_t>(std::max(getNumOfItems(series), 0L));
    xOffsets.assign(n, 0.0f);
    yOffsets.assign(n, 0.0f);
    calculateErrorBarOffsetsDC(series, xOffsets, yOffsets);
}

void zkBarChart1D::addErrorBars(zkLayerManager* layers, long series)
{
    if (!hasErrorBarManager())
        return;
    std::vector<float> xOffsets;
    std::vector<float> yOffsets;
    makeErrorBarOffsetsDC(series, xOffsets, yOffsets);
    // The qualified call reaches the base version that takes offsets.
    zkBaseChart::addErrorBars(layers, series, xOffsets, yOffsets);
}

// Error bars of bar charts cast no shadows.
void zkBarChart1D::addErrorBarShadows(zkLayerManager* layers, long series)
{
    if (!hasErrorBarManager())
        return;
    std::vector<float> xOffsets;
    std::vector<float> yOffsets;
    makeErrorBarOffsetsDC(series, xOffsets, yOffsets);
    zkBaseChart::addErrorBarShadows(layers, series, xOffsets, yOffsets);
}

void zkBarChart1D::dump(short level, const std::wstring& parentPath) const
{
    dumpAs(level, parentPath, __FILE__, nullptr, nullptr);
}

// The two callbacks let a caller write further fields in the middle and at the end of this chart's
// own; an empty one is skipped. Nothing is written, and neither callback runs, when the frame is
// inactive.
void zkBarChart1D::dumpAs(short level, const std::wstring& parentPath, const char* unit,
                          const std::function<void()>& afterDepth,
                          const std::function<void()>& last) const
{
    zkDumpFrame frame(level, parentPath, unit);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float categoryGapPercent: ", mCategoryGapPercent);
    zkLogFile::write(L"float seriesGapPercent: ", mSeriesGapPercent);
    zkLogFile::write(L"float depthPercent: ", mDepthPercent);
    if (afterDepth)
        afterDepth();
    zkLogFile::write(L"float barWidthDC: ", mBarWidthDC);
    zkLogFile::write(L"float categoryGapDC: ", mCategoryGapDC);
    zkLogFile::write(L"float seriesGapDC: ", mSeriesGapDC);
    zkLogFile::write(L"std::vector<float> barLeftDC: ", mBarLeftDC);
    zkLogFile::write(L"std::vector<float> barTopDC: ", mBarTopDC);
    zkLogFile::write(L"std::vector<float> barRightDC: ", mBarRightDC);
    zkLogFile::write(L"std::vector<float> barBottomDC: ", mBarBottomDC);
    zkLogFile::write(L"bool doForceIntegerBarWidth: ", mDoForceIntegerBarWidth);
    zkLogFile::write(L"bool useRelativeDepth: ", mUseRelativeDepth);
    zkLogFile::write(L"bool showConnectingLines: ", mShowConnectingLines);
    zkLogFile::write(L"bool doSplitColors: ", mDoSplitColors);
    if (last)
        last();
    // Null entries in the item list are passed over.
    for (const zkBarChartItem* item : mBarItems)
        if (item)
            item->dump(frame.getSubLevel(), frame.getPath());
    zkBaseChart::dump(level, frame.getPath());
}
