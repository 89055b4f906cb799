/*
 * Draws a chart of arrows anchored at x/y points, with optional symbols and magnitude labels. The
 * chart itself decides which items appear and where: getShownPoint tests an item and yields its
 * device point, and is handed as a callback to mArrows, which works out bounds, clip rectangle and
 * vector layers. Symbols take another path, through the points prepared in mPoints just before
 * they are drawn. Options arrive through assignOptions and setUp prepares the chart, while
 * setUpLayers starts the drawing once both axes have a scaling.
 */
#include "zkVectorPlot2D.h"

#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkFunction.h"
#include "zkLayer_OLD.h"
#include "zkLegend.h"
#include "zkLogFile.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

namespace {
// x, y, magnitude and direction.
constexpr long kNumOfValues = 4;
} // namespace

zkVectorPlot2D::zkVectorPlot2D(zkAssign* statement) : zkBaseChart()
{
    setClassName(kClassName);
    setUserSettings(statement->getUserSettings());
    setDefaults();
    // Comes after setDefaults, so that the statement's appearance replaces the defaults and not
    // the reverse.
    assignAppearance(statement);
    filterAppearance(kAppearanceFlagFilter);
    setKindParameters();
    // Reads getHasSymbol(), so the appearance must already have been assigned and filtered; the
    // marker is a line, plus a symbol when the chart has symbols.
    setDefaultLegendMarkerType(static_cast<short>(
        zkLegend::kMarkerTypeLine + (getHasSymbol() ? zkLegend::kMarkerTypeSymbol : 0)));
    setDefaultLabelLocation(zkAlignment::kCenterCenter);
}

zkVectorPlot2D::zkVectorPlot2D(const zkVectorPlot2D* other) : zkBaseChart()
{
    setClassName(kClassName);
    setKindParameters();
    zkSeriesLayers::copyChart(*this, other);
}

zkVectorPlot2D::~zkVectorPlot2D() = default;

// x, y, magnitudes and directions make one chart series.
void zkVectorPlot2D::setKindParameters()
{
    zkSeriesLayers::setCartesianKind(*this, kChartID, 2, 0, kNumOfValues);
}

short zkVectorPlot2D::getID() const { return kChartID; }

bool zkVectorPlot2D::getSpecs(zkObjectSpecs*) { return false; }

void zkVectorPlot2D::setDefaults()
{
    zkBaseChart::setDefaults();
    mPoints.deleteSeriesPoints();
    mArrows.setDefaults();
}

void zkVectorPlot2D::set(const zkVectorPlot2D* other)
{
    // When the base part is not copied, arrows and points stay as they were.
    if (!copyBaseOf(other))
        return;
    mPoints = other->mPoints;
    mArrows = other->mArrows;
}

void zkVectorPlot2D::assignOptions(zkAssign* statement)
{
    // Statements of other functions are ignored here, so the arrows keep their options.
    if (statement->getFnIndex() == zkFunction::kVectorPlotOptions)
        mArrows.assignOptions(statement);
}

void zkVectorPlot2D::setUp()
{
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
}

bool zkVectorPlot2D::doShowItem(long s, long i) const { return zkXYPoints::doShowItem(*this, s, i); }

bool zkVectorPlot2D::getShownPoint(long s, long i, float* point) const
{
    // A hidden item leaves point untouched; callers must test the result before reading it.
    if (!doShowItem(s, i))
        return false;
    getPointDC(s, i, point);
    return true;
}

bool zkVectorPlot2D::setUpArrow(zkLine2D_OLD& line, const float* point, long s, long i) const
{
    return mArrows.setUpArrow(*this, line, point, s, i);
}

const zkGRAPH::zkRect2D& zkVectorPlot2D::getBounds() const
{
    return mArrows.getBounds(
        *this, [this](long s, long i, float* point) { return getShownPoint(s, i, point); });
}

void zkVectorPlot2D::setUpPlotClipRect()
{
    zkBaseChart::setUpPlotClipRect();
    mArrows.setUpPlotClipRect(
        *this, [this](long s, long i, float* point) { return getShownPoint(s, i, point); });
}

void zkVectorPlot2D::addVectorLayer(zkLayerManager* layers, long s, bool shadow)
{
    mArrows.addVectors(*this, layers, s, shadow, zkLayer_OLD::kSeriesLabels,
                       [&](long i, float* point) { return getShownPoint(s, i, point); });
}

void zkVectorPlot2D::addVectors(zkLayerManager* layers, long s) { addVectorLayer(layers, s, false); }

void zkVectorPlot2D::addVectorShadows(zkLayerManager* layers, long s)
{
    addVectorLayer(layers, s, true);
}

void zkVectorPlot2D::addSymbolLayer(zkLayerManager* layers, long s, bool shadow)
{
    // Shadows and symbols are asked for separately, so a series may have one layer without the
    // other.
    if (shadow ? !hasSymbolShadows(s) : !hasSymbols(s))
        return;
    try {
        // The points are prepared again on each call, so the symbol and the shadow pass do not
        // depend on each other's order. Whatever is thrown here is reported as out of memory, and
        // the series gets no symbols.
        mPoints.setUpSeriesPoints(*this, s);
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/setUpSeriesPoints/1");
        return;
    }
    zkXYPoints::addSymbols(*this, layers, s, shadow);
}

void zkVectorPlot2D::addSymbols(zkLayerManager* layers, long s) { addSymbolLayer(layers, s, false); }

void zkVectorPlot2D::addSymbolShadows(zkLayerManager* layers, long s)
{
    addSymbolLayer(layers, s, true);
}

// An item is labelled with its magnitude only when all four of its values pass the series'
// label limits.
void zkVectorPlot2D::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    // The closing argument 2 picks the magnitude, counting x, y, magnitude, direction from 0.
    zkSeriesLayers::addItemLabels(
        *this, layers,
        [this](long s, long i) {
            // Hidden items are refused first, before their values are compared with the label
            // limits.
            if (!doShowItem(s, i))
                return false;
            for (long k = getNumOfIntervalAxes(); k < kNumOfValues; ++k)
                if (!isValidLabel(s, getValue(s, k, i)))
                    return false;
            return true;
        },
        2);
}

void zkVectorPlot2D::setUpLayers(zkLayerManager* layers)
{
    if (getXScaling() && getYScaling())
        zkVectorArrows::setUpLayers(*this, layers);
}

void zkVectorPlot2D::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    mArrows.dump();
    mPoints.dump();
    zkBaseChart::dump(level, frame.getPath());
}
