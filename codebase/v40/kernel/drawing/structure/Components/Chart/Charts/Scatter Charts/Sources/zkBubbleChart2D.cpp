/*
 * Draws circles at x and y positions, with a third number per item setting the size. Positions
 * come from the chart's own getPointDC when a layer is built, so setUp only has to prepare the
 * base chart and the bubble scale. mBubbles keeps the size options and computes the radii, while
 * mPoints serves the connecting lines. The same test of an item decides over its bubble and its
 * shadow, and the label test starts from it too.
 */
#include "zkBubbleChart2D.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

zkBubbleChart2D::zkBubbleChart2D(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    zkBaseChart::setDefaults();
    assignAppearance(statement);
    // Follows the assignment of the appearance, so that flags this chart does not support are gone
    // before the legend marker reads the symbol flag.
    filterAppearance(kAppearanceFlagFilter);
    // x, y and size make one chart series.
    zkSeriesLayers::setCartesianKind(*this, kChartID, 2, 0, 3);
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeArea + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
    setDefaultLabelLocation(zkAlignment::kCenterCenter);
}

zkBubbleChart2D::zkBubbleChart2D(const zkBubbleChart2D* other) : zkBaseChart()
{
    setClassName(kClassName);
    // The kind is set before the copy, with the same arguments as in the other constructor; the
    // two calls have to stay alike.
    zkSeriesLayers::setCartesianKind(*this, kChartID, 2, 0, 3);
    zkSeriesLayers::copyChart(*this, other);
}

zkBubbleChart2D::~zkBubbleChart2D() = default;

short zkBubbleChart2D::getID() const { return kChartID; }

bool zkBubbleChart2D::getSpecs(zkObjectSpecs*) { return false; }

void zkBubbleChart2D::setDefaults()
{
    zkBaseChart::setDefaults();
    // Series points from an earlier set-up go along with the options, so no old geometry outlives
    // a reset.
    mPoints.deleteSeriesPoints();
    mBubbles.setDefaults();
}

void zkBubbleChart2D::set(const zkBubbleChart2D* other)
{
    // A failed base copy leaves the points and options of this chart unchanged.
    if (!copyBaseOf(other))
        return;
    mPoints = other->mPoints;
    mBubbles = other->mBubbles;
}

void zkBubbleChart2D::assignOptions(zkAssign* statement)
{
    // Statements for other functions are ignored and leave the options as they are.
    if (statement->getFnIndex() == zkFunction::kBubbleChartOptions)
        mBubbles.assignOptions(statement);
}

short zkBubbleChart2D::getBubbleType() const { return mBubbles.bubbleType; }
float zkBubbleChart2D::getMaxDiameterDC() const { return mBubbles.maxDiameterDC; }
bool zkBubbleChart2D::getShowConnectingLines() const { return mBubbles.showConnectingLines; }
void zkBubbleChart2D::setBubbleType(short type) { mBubbles.setBubbleType(type); }
void zkBubbleChart2D::setMaxDiameterDC(float diameter) { mBubbles.setMaxDiameterDC(diameter); }
void zkBubbleChart2D::setShowConnectingLines(bool flag) { mBubbles.showConnectingLines = flag; }

float zkBubbleChart2D::getBubbleScalingFactor() const
{
    return mBubbles.getBubbleScalingFactor(*this);
}

float zkBubbleChart2D::getRadiusDC(long s, long i) const { return calculateRadiusDC(s, i); }

float zkBubbleChart2D::calculateRadiusDC(long s, long i) const
{
    return mBubbles.getRadiusDC(*this, s, i);
}

void zkBubbleChart2D::setUp()
{
    // The bubble scale is computed from the chart's data, so it is skipped when the base set-up
    // fails.
    if (!setUpBasicsAndComponents())
        return;
    mBubbles.calculateBubbleScalingFactor(*this);
}

void zkBubbleChart2D::setUpPlotClipRect()
{
    zkBaseChart::setUpPlotClipRect();
    // Widens the rectangle the base call has just set; in the reverse order the base call would
    // replace the widened one.
    mBubbles.widenPlotClipRect(*this);
}

void zkBubbleChart2D::addBubbleLayer(zkLayerManager* layers, long s, bool shadow)
{
    mBubbles.addBubbles(*this, layers, s, shadow, [&](long i, float* point) {
        // Returning false leaves the item out before its position is computed. Both the bubble and
        // the shadow pass through here, so a shadow cannot appear for an item that this test
        // hides.
        if (!zkXYPoints::doShowItem(*this, s, i))
            return false;
        getPointDC(s, i, point);
        return true;
    });
}

void zkBubbleChart2D::addBubbles(zkLayerManager* layers, long s) { addBubbleLayer(layers, s, false); }

void zkBubbleChart2D::addBubbleShadows(zkLayerManager* layers, long s)
{
    addBubbleLayer(layers, s, true);
}

void zkBubbleChart2D::addLines(zkLayerManager* layers, long s)
{
    // Connecting lines are optional, and their shadows test the same flag, so neither is drawn
    // without the other being allowed.
    if (mBubbles.showConnectingLines)
        mPoints.addLines(*this, layers, s, false);
}

void zkBubbleChart2D::addLineShadows(zkLayerManager* layers, long s)
{
    if (mBubbles.showConnectingLines)
        mPoints.addLines(*this, layers, s, true);
}

void zkBubbleChart2D::addSymbols(zkLayerManager* layers, long s)
{
    // Symbols need no state from mPoints, and they do not depend on the connecting lines.
    zkXYPoints::addSymbols(*this, layers, s, false);
}

void zkBubbleChart2D::addSymbolShadows(zkLayerManager* layers, long s)
{
    zkXYPoints::addSymbols(*this, layers, s, true);
}

bool zkBubbleChart2D::doShowLabel(long s, long i) const
{
    if (!zkXYPoints::doShowItem(*this, s, i))
        return false;
    // Values on interval axes are exempt from the label test. Index 2 is the size: with one
    // interval axis y and size are both tested, with two only the size, and one failing value
    // hides the label.
    for (long v = getNumOfIntervalAxes(); v < 3; ++v)
        if (!isValidLabel(s, getValue(s, v, i)))
            return false;
    return true;
}

// Labels show the sizes.
void zkBubbleChart2D::addLabels(zkLayerManager* layers)
{
    // The final 2 picks the size as the value to print, the last index that doShowLabel tests.
    if (getHasLabel())
        zkSeriesLayers::addItemLabels(
            *this, layers, [this](long s, long i) { return doShowLabel(s, i); }, 2);
}

void zkBubbleChart2D::setUpLayers(zkLayerManager* layers)
{
    // Both scalings are required to map x and y, so without either one no layers are added.
    if (getIntervalScaling() && getValueScaling())
        zkBubbles::setUpLayers(*this, layers);
}

void zkBubbleChart2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // An inactive frame ends the dump here, before the members and the base chart write anything.
    if (!frame.isActive())
        return;
    mBubbles.dump();
    mPoints.dump();
    zkBaseChart::dump(level, frame.getPath());
}
