/*
 * Draws a vector plot over categories by joining two helpers: mPoints knows where an item lies,
 * mArrows turns its magnitude and direction into an arrow there. The chart hands mArrows itself
 * and a lambda around getShownPoint, so the box, the clip and the vector layers agree on which
 * items count and where they are. setUp prepares the points; setUpLayers then passes control to
 * zkVectorArrows, which calls back the add methods here series by series.
 */
#include "zkVectorPlot1D.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLayer_OLD.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

zkVectorPlot1D::zkVectorPlot1D(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    // Defaults come first so that what the statement sets afterwards prevails.
    setDefaults();
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    setDoShiftIntervalValues(statement->getBoolean(statement->getArgumentOffset(), false));
    // Asks for the symbol flag, so it has to follow the assignment and filtering of the
    // appearance.
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeLine + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
    setDefaultLabelLocation(zkAlignment::kCenterCenter);
}

zkVectorPlot1D::zkVectorPlot1D(const zkVectorPlot1D* other) : zkBaseChart()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkVectorPlot1D::~zkVectorPlot1D() = default;

// Values, magnitudes and directions make one chart series.
void zkVectorPlot1D::setKindParameters()
{
    zkSeriesLayers::setCartesianKind(*this, kChartID, 1, 1, 3);
}

short zkVectorPlot1D::getID() const { return kChartID; }

bool zkVectorPlot1D::getSpecs(zkObjectSpecs*) { return false; }

void zkVectorPlot1D::setDefaults()
{
    zkBaseChart::setDefaults();
    mPoints = zkCategoryPoints();
    // Also marks the cached maximum and box out of date, so they are calculated anew at their next
    // use.
    mArrows.setDefaults();
}

void zkVectorPlot1D::set(const zkVectorPlot1D* other)
{
    if (!copyBaseOf(other))
        return;
    mPoints = other->mPoints;
    // Takes the cached maximum and box along with the options; what the other chart had already
    // calculated is not calculated again.
    mArrows = other->mArrows;
}

void zkVectorPlot1D::assignOptions(zkAssign* statement)
{
    // Statements of any other kind leave the arrow options untouched.
    if (statement->getFnIndex() == zkFunction::kVectorPlotOptions)
        mArrows.assignOptions(statement);
}

void zkVectorPlot1D::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    mPoints.setUpPointVectors(*this);
}

bool zkVectorPlot1D::doShowItem(long s, long i) const
{
    return zkCategoryPoints::doShowItem(*this, s, i);
}

void zkVectorPlot1D::setUpSinglePoint(long s, long i, float* point) const
{
    // Each series gets its own multiple of the largest item count, beginning at one, not zero:
    // with at most 10 items, series 0 passes 10 and series 2 passes 30.
    mPoints.setUpSinglePoint(*this, i, (s + 1) * getMaxNumOfItems(), point);
}

bool zkVectorPlot1D::getShownPoint(long s, long i, float* point) const
{
    // A hidden item leaves point unwritten, so callers must skip it on false.
    if (!doShowItem(s, i))
        return false;
    setUpSinglePoint(s, i, point);
    return true;
}

bool zkVectorPlot1D::setUpArrow(zkLine2D_OLD& line, const float* point, long s, long i) const
{
    return mArrows.setUpArrow(*this, line, point, s, i);
}

const zkGRAPH::zkRect2D& zkVectorPlot1D::getBounds() const
{
    // The lambda runs only while the box is out of date. The box keeps the item positions of that
    // first call, so they must be right by then.
    return mArrows.getBounds(
        *this, [this](long s, long i, float* point) { return getShownPoint(s, i, point); });
}

void zkVectorPlot1D::setUpPlotClipRect()
{
    // The base clip has to come first: the call after it sets the plot bounds widened by the
    // arrows, which the base version would otherwise replace.
    zkBaseChart::setUpPlotClipRect();
    mArrows.setUpPlotClipRect(
        *this, [this](long s, long i, float* point) { return getShownPoint(s, i, point); });
}

void zkVectorPlot1D::addVectorLayer(zkLayerManager* layers, long s, bool shadow)
{
    // The points of this series must be ready before the lambda below asks for them. Normal and
    // shadow passes both come through here, and an error ends the pass before any layer is made.
    mPoints.setUpSeriesPoints(*this, s);
    if (isError())
        return;
    mArrows.addVectors(*this, layers, s, shadow,
                       shadow ? zkLayer_OLD::kSeriesBubbleShadows : zkLayer_OLD::kSeriesBubbles,
                       [&](long i, float* point) { return getShownPoint(s, i, point); });
}

void zkVectorPlot1D::addVectors(zkLayerManager* layers, long s) { addVectorLayer(layers, s, false); }

void zkVectorPlot1D::addVectorShadows(zkLayerManager* layers, long s)
{
    addVectorLayer(layers, s, true);
}

void zkVectorPlot1D::addSymbols(zkLayerManager* layers, long s)
{
    mPoints.addSymbols(*this, layers, s, false);
}

void zkVectorPlot1D::addSymbolShadows(zkLayerManager* layers, long s)
{
    mPoints.addSymbols(*this, layers, s, true);
}

// Labels show the magnitudes, whatever the label limits of the series.
void zkVectorPlot1D::addLabels(zkLayerManager* layers) { mPoints.addLabels(*this, layers, 2, false); }

void zkVectorPlot1D::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings nothing is added, not even the clip is set up, and no error is raised
    // here.
    if (getIntervalScaling() && getValueScaling())
        zkVectorArrows::setUpLayers(*this, layers);
}

void zkVectorPlot1D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    // The helpers write their state before the base chart, which continues under the path of this
    // frame.
    mArrows.dump();
    mPoints.dump();
    zkBaseChart::dump(level, frame.getPath());
}
