/*
 * Draws circles over categories, with a second number per item setting the size of each circle.
 * The class is mostly a coordinator: mPoints places the items, mBubbles holds the size options and
 * works out the radii, and the base chart supplies data, scalings and appearance. setUp prepares
 * the points and the bubble scale, and the add methods then draw one kind of layer from them, so
 * it has to run before drawing. Bubbles and their shadows share one routine, which keeps their
 * positions and their choice of items the same.
 */
#include "zkBubbleChart1D.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

zkBubbleChart1D::zkBubbleChart1D(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    // The base version is named because the appearance is assigned on top of these defaults; the
    // filter then switches off the flags this chart does not support.
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    setDoShiftIntervalValues(statement->getBoolean(statement->getArgumentOffset(), false));
    // Connecting lines are off here: the line marker never joins.
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeArea + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0) +
        (mBubbles.showConnectingLines ? zkLegend::kMarkerTypeLine : 0)));
    setDefaultLabelLocation(zkAlignment::kCenterCenter);
}

zkBubbleChart1D::zkBubbleChart1D(const zkBubbleChart1D* other) : zkBaseChart()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkBubbleChart1D::~zkBubbleChart1D() = default;

// Values and sizes make one chart series.
void zkBubbleChart1D::setKindParameters()
{
    // The last argument is the number of data series in one chart series, here 2.
    zkSeriesLayers::setCartesianKind(*this, kChartID, 1, 1, 2);
    setReferenceValue(kDefaultReferenceValue);
}

short zkBubbleChart1D::getID() const { return kChartID; }

bool zkBubbleChart1D::getSpecs(zkObjectSpecs*) { return false; }

void zkBubbleChart1D::setDefaults()
{
    zkBaseChart::setDefaults();
    // Assigning a fresh object drops whatever points an earlier set-up left behind.
    mPoints = zkCategoryPoints();
    mBubbles.setDefaults();
}

void zkBubbleChart1D::set(const zkBubbleChart1D* other)
{
    // When the base part cannot be copied, the points and bubble options stay as they were.
    if (!copyBaseOf(other))
        return;
    mPoints = other->mPoints;
    mBubbles = other->mBubbles;
}

// The statement carries no reference value: every options statement leaves the chart
// without one.
void zkBubbleChart1D::assignOptions(zkAssign* statement)
{
    if (statement->getFnIndex() != zkFunction::kBubbleChartOptions)
        return;
    mBubbles.assignOptions(statement);
    long const o = statement->getArgumentOffset();
    // An empty argument switches the reference value off and stores the default of 0.0 in its
    // place.
    setHasReferenceValue(!statement->isEmpty(o + 3));
    setReferenceValue(statement->getDouble(o + 3, kDefaultReferenceValue));
}

short zkBubbleChart1D::getBubbleType() const { return mBubbles.bubbleType; }
float zkBubbleChart1D::getMaxDiameterDC() const { return mBubbles.maxDiameterDC; }
bool zkBubbleChart1D::getShowConnectingLines() const { return mBubbles.showConnectingLines; }
void zkBubbleChart1D::setBubbleType(short type) { mBubbles.setBubbleType(type); }
void zkBubbleChart1D::setMaxDiameterDC(float diameter) { mBubbles.setMaxDiameterDC(diameter); }
void zkBubbleChart1D::setShowConnectingLines(bool flag) { mBubbles.showConnectingLines = flag; }

float zkBubbleChart1D::getBubbleScalingFactor() const
{
    // The chart passes itself along, since mBubbles holds the options but not the data.
    return mBubbles.getBubbleScalingFactor(*this);
}

float zkBubbleChart1D::getRadiusDC(long s, long i) const { return calculateRadiusDC(s, i); }

float zkBubbleChart1D::calculateRadiusDC(long s, long i) const
{
    return mBubbles.getRadiusDC(*this, s, i);
}

void zkBubbleChart1D::setUp()
{
    // After a failed base set-up neither the points nor the bubble scale are renewed.
    if (!setUpBasicsAndComponents())
        return;
    mPoints.setUpPointVectors(*this);
    mBubbles.calculateBubbleScalingFactor(*this);
}

void zkBubbleChart1D::setUpPlotClipRect()
{
    // The base rectangle has to exist first, as the bubbles only widen it.
    zkBaseChart::setUpPlotClipRect();
    mBubbles.widenPlotClipRect(*this);
}

void zkBubbleChart1D::addBubbleLayer(zkLayerManager* layers, long s, bool shadow)
{
    // Row 0 precedes the series, so series s starts at row s + 1: with at most 5 items per series,
    // series 0 starts at 5 and series 1 at 10.
    long const rowOffset = (s + 1) * getMaxNumOfItems();
    mBubbles.addBubbles(*this, layers, s, shadow, [&](long i, float* point) {
        // A hidden item returns before its point is computed, leaving the point unset.
        if (!zkCategoryPoints::doShowItem(*this, s, i))
            return false;
        mPoints.setUpSinglePoint(*this, i, rowOffset, point);
        return true;
    });
}

void zkBubbleChart1D::addBubbles(zkLayerManager* layers, long s) { addBubbleLayer(layers, s, false); }

void zkBubbleChart1D::addBubbleShadows(zkLayerManager* layers, long s)
{
    addBubbleLayer(layers, s, true);
}

void zkBubbleChart1D::addLines(zkLayerManager* layers, long s)
{
    // The flag is read at drawing time, so a change through the setter works without a new set-up.
    if (mBubbles.showConnectingLines)
        mPoints.addLines(*this, layers, s, false);
}

void zkBubbleChart1D::addLineShadows(zkLayerManager* layers, long s)
{
    if (mBubbles.showConnectingLines)
        mPoints.addLines(*this, layers, s, true);
}

void zkBubbleChart1D::addSymbols(zkLayerManager* layers, long s)
{
    mPoints.addSymbols(*this, layers, s, false);
}

void zkBubbleChart1D::addSymbolShadows(zkLayerManager* layers, long s)
{
    mPoints.addSymbols(*this, layers, s, true);
}

// Labels show the sizes, whatever the label limits of the series.
void zkBubbleChart1D::addLabels(zkLayerManager* layers) { mPoints.addLabels(*this, layers, 2, false); }

void zkBubbleChart1D::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings there is nothing to place the items on, and the chart adds no layers.
    if (getIntervalScaling() && getValueScaling())
        zkBubbles::setUpLayers(*this, layers);
}

void zkBubbleChart1D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    mBubbles.dump();
    mPoints.dump();
    // The base chart dumps under the path of this frame, which nests its entries below this
    // object.
    zkBaseChart::dump(level, frame.getPath());
}
