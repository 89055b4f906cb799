/*
 * Builds the paths, device points and labels that chart kinds need for their series, and passes
 * finished layers to the layer manager. No state is kept here: the chart supplies styles, values
 * and scalings and also takes over the errors, so a true result from a function that adds
 * something tells the caller to stop. A line typically goes through setUpValidPoints,
 * addShadowOffsets for a shadow, and createLinePath, and ends in addPathLayer, which wraps the
 * path in a layer and calls handOver.
 */
#include "zkSeriesLayers.h"

#include "zkAxisScaling.h"
#include "zkBaseChart.h"
#include "zkDataConstants.h"
#include "zkGrid.h"
#include "zkLabel_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkPath2D_OLD.h"
#include "zkStroke_OLD.h"

#include <cstddef>
#include <utility>

bool zkSeriesLayers::handOver(zkBaseChart& chart, zkLayerManager* layers, zkLayer_OLD& layer)
{
    // False means that no error occurred, not that a layer was added, so a caller simply goes on
    // when a series had nothing to draw.
    if (layer.isEmpty() || layers == nullptr)
        return false;
    // The layer is moved from and must not be filled any further, so the error check that follows
    // asks the manager and not the layer.
    layers->addLayer(std::move(layer));
    return chart.isError(layers);
}

bool zkSeriesLayers::addPathLayer(zkBaseChart& chart, zkLayerManager* layers, long type, long s,
                                  const float* clip, std::unique_ptr<zkPath2D_OLD> path)
{
    if (!path)
        return false;
    zkLayer_OLD layer(type, s, clip);
    layer.addPath(std::move(path));
    // An error from taking the path has to reach the chart here, because handOver asks only the
    // manager and returns early for an empty layer.
    if (chart.isError(layer))
        return true;
    return handOver(chart, layers, layer);
}

std::unique_ptr<zkPath2D_OLD> zkSeriesLayers::createLinePath(const zkBaseChart& chart, long s,
                                                             bool shadow, long capacity)
{
    auto path = std::make_unique<zkPath2D_OLD>(chart.getUserSettings(), capacity);
    path->setBorderStroke(chart.getLineStroke(s));
    path->setBorderPaint(shadow ? chart.getShadowPaint(s) : chart.getLinePaint(s));
    // The cap is set on the stroke that the path itself returns, so this must come after
    // setBorderStroke.
    if (zkStroke_OLD* stroke = path->getBorderStroke())
        stroke->setLineCap(zkStroke_OLD::kCapFlat);
    return path;
}

std::unique_ptr<zkPath2D_OLD> zkSeriesLayers::createOutlinePath(const zkBaseChart& chart, long s,
                                                                Outline outline, bool shadow,
                                                                long capacity)
{
    // Lines take the other route because only they get flat caps; a border keeps the caps of its
    // own stroke.
    if (outline == Outline::Line)
        return createLinePath(chart, s, shadow, capacity);
    auto path = std::make_unique<zkPath2D_OLD>(chart.getUserSettings(), capacity);
    // A path gets either a fill paint or a border stroke and paint, so a series with both needs
    // two paths.
    if (outline == Outline::Fill) {
        path->setFillPaint(shadow ? chart.getShadowPaint(s) : chart.getFillPaint(s));
    } else {
        path->setBorderStroke(chart.getBorderStroke(s));
        path->setBorderPaint(shadow ? chart.getShadowPaint(s) : chart.getBorderPaint(s));
    }
    return path;
}

bool zkSeriesLayers::hasOutline(const zkBaseChart& chart, long s, Outline outline, bool shadow)
{
    // Line is the default case here and in the next two functions, whereas createOutlinePath
    // treats whatever is neither Line nor Fill as a border. A new outline kind needs a case in all
    // four.
    switch (outline) {
    case Outline::Fill:
        return shadow ? chart.hasFillShadows(s) : chart.hasFills(s);
    case Outline::Border:
        return shadow ? chart.hasBorderShadows(s) : chart.hasBorders(s);
    default:
        return shadow ? chart.hasLineShadows(s) : chart.hasLines(s);
    }
}

long zkSeriesLayers::getOutlineLayerType(Outline outline, bool shadow)
{
    switch (outline) {
    case Outline::Fill:
        return shadow ? zkLayer_OLD::kSeriesFillShadows : zkLayer_OLD::kSeriesFills;
    case Outline::Border:
        return shadow ? zkLayer_OLD::kSeriesBorderShadows : zkLayer_OLD::kSeriesBorders;
    default:
        return shadow ? zkLayer_OLD::kSeriesLineShadows : zkLayer_OLD::kSeriesLines;
    }
}

// addOutlineLayers builds the place of an out-of-memory error from this name: shadowed fills give
// the class name followed by "/addFillShadows/1".
const wchar_t* zkSeriesLayers::getOutlineStep(Outline outline, bool shadow)
{
    switch (outline) {
    case Outline::Fill:
        return shadow ? L"addFillShadows" : L"addFills";
    case Outline::Border:
        return shadow ? L"addBorderShadows" : L"addBorders";
    default:
        return shadow ? L"addLineShadows" : L"addLines";
    }
}

bool zkSeriesLayers::isInsideAxes(const zkBaseChart& chart, long s, long i)
{
    if (!chart.isValidItem(s, i))
        return false;
    // Value by value: an item may hold more values (a bubble's size) than two.
    long const x = chart.getIsHorizontal() ? 1 : 0;
    // Axis 0 is checked first, then axis 1. An upright chart has x = 0 and checks value 0, then
    // value 1; a horizontal one has x = 1 and checks value 1, then value 1 - 1 = 0.
    return chart.isVisibleValue(0, chart.getValue(s, x, i)) &&
           chart.isVisibleValue(1, chart.getValue(s, 1 - x, i));
}

void zkSeriesLayers::setUpValidPoints(const zkBaseChart& chart, long s, std::vector<float>& xs,
                                      std::vector<float>& ys)
{
    // Clearing comes before the scaling check, so that a chart without scalings yields no points
    // instead of those left from an earlier series.
    xs.clear();
    ys.clear();
    const zkAxisScaling* x = chart.getIntervalScaling();
    const zkAxisScaling* y = chart.getValueScaling();
    if (x == nullptr || y == nullptr)
        return;
    long const n = chart.getNumOfItems(s);
    xs.reserve(static_cast<std::size_t>(n));
    ys.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i) {
        // Skipped items leave no hole, so an index into xs is not an item index: if only item 2 of
        // four is invalid, item 3 lies at index 2.
        if (!chart.isValidItem(s, i))
            continue;
        xs.push_back(x->mapValue(chart.getValue(s, 0, i)));
        ys.push_back(y->mapValue(chart.getValue(s, 1, i)));
    }
}

void zkSeriesLayers::addShadowOffsets(const zkBaseChart& chart, long s, std::vector<float>& xs,
                                      std::vector<float>& ys)
{
    float offsets[2];
    // The offsets apply to points that are already mapped, and they add up: a second call without
    // setting up the points again would move them twice.
    chart.getShadowOffsets(s, offsets);
    for (float& x : xs)
        x += offsets[0];
    for (float& y : ys)
        y += offsets[1];
}

bool zkSeriesLayers::addLabel(zkBaseChart& chart, zkLayer_OLD& layer, const zkLabel_OLD* source,
                              long s, long i, const std::wstring& text, short location,
                              float* point)
{
    // This form takes the offsets of the item and asks for the gap; the longer form leaves both to
    // the caller.
    float offsets[2];
    chart.getLabelOffsets(s, i, offsets);
    return addLabel(chart, layer, source, s, i, text, location, point, offsets, true);
}

bool zkSeriesLayers::addLabel(zkBaseChart& chart, zkLayer_OLD& layer, const zkLabel_OLD* source,
                              long s, long i, const std::wstring& text, short location,
                              float* point, const float* offsets, bool addGap)
{
    if (source == nullptr)
        return false;
    // Text and position go into a local copy, so the template can serve the next item unchanged.
    zkLabel_OLD label(source);
    label.setString(text);
    if (chart.isError(label))
        return true;
    // This may move the caller's point and therefore has to run before setPosition, which reads
    // it.
    chart.fineTuneLabelPosition(s, i, location, point);
    label.setPosition(location, point, offsets, addGap);
    layer.addLabel(label);
    return chart.isError(layer);
}

void zkSeriesLayers::setCartesianKind(zkBaseChart& chart, short id, long dimensions,
                                      long intervalAxes, long minDataSeries)
{
    chart.setChartID(id);
    chart.setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    chart.setGridShape(zkGrid::kRect);
    chart.setNumOfDimensions(dimensions);
    chart.setNumOfIntervalAxes(intervalAxes);
    chart.setMinNumOfDataSeries(minDataSeries);
    chart.setNumOfSubValues(1);
    // Flag and value are reset together, so that no earlier reference value stays behind.
    chart.setHasReferenceValue(false);
    chart.setReferenceValue(0.0);
}
