/*
 * Turns the items of a high-low chart into layers of range lines, tick marks, symbols and labels,
 * with optional shadows beneath. The statement gives the number of quantities and the tick mark
 * percentages; setUp turns the percentages into drawn lengths, and setUpLayers uses those lengths
 * both to widen the clip rectangle and to draw the marks. So setUp has to run before setUpLayers,
 * and again after a percentage changes. Ranges and symbols each have one routine for the plain and
 * the shadow layer, told apart by a flag.
 */
#include "zkHighLowChart_ABC.h"

#include <algorithm>
#include <cmath>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLineArray2D_OLD.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkRect.h"
#include "zkSeriesLayers.h"
#include "zkSeriesSymbolLayer.h"
#include "zkString_v3.h"
#include "zkStroke_OLD.h"

// Gives the members values for the copy constructors too, which read no statement.
zkHighLowChart_ABC::zkHighLowChart_ABC() : zkBaseChart() { setQuantityDefaults(); }

zkHighLowChart_ABC::~zkHighLowChart_ABC() = default;

void zkHighLowChart_ABC::setQuantityDefaults()
{
    mNumOfQuantities = kDefaultNumOfQuantities;
    std::copy_n(kDefaultTickMarkLengthPercents, 4, mTickMarkLengthPercents);
    std::fill_n(mTickMarkLengthsDC, 4, 0.0f);
    std::copy_n(kDefaultTickMarkLocations, 4, mTickMarkLocations);
}

// Only the pairs of the drawn quantities are read; the others keep their defaults.
void zkHighLowChart_ABC::assignQuantities(zkAssign* statement, long typeAt)
{
    // Type 1, the default, means 2 quantities (high and low); type 2 adds the close and type 3 the
    // open.
    mNumOfQuantities = static_cast<short>(statement->getShort(typeAt, 1) + 1);
    // One data series per quantity and one for each dimension beyond the first: 4 quantities at x
    // values need 4 + 2 - 1 = 5. The number of dimensions must therefore be set before this call.
    setMinNumOfDataSeries(mNumOfQuantities + getNumOfDimensions() - 1);
    setNumOfSubValues(1);
    // The second bound keeps q inside the four slots whatever the type says. Pair q starts at
    // typeAt + 1 + 2 * q, so the low (q = 1) has its length at typeAt + 3 and its alignment at
    // typeAt + 4.
    for (short q = 0; q < mNumOfQuantities && q < kMaxNumOfQuantities; ++q) {
        mTickMarkLengthPercents[q] =
            statement->getFloat(typeAt + 1 + 2 * q, kDefaultTickMarkLengthPercents[q]);
        mTickMarkLocations[q] =
            statement->getShort(typeAt + 2 + 2 * q, kDefaultTickMarkLocations[q]);
    }
}

void zkHighLowChart_ABC::set(const zkHighLowChart_ABC* other)
{
    // Without a copied base part the quantities here stay as they were.
    if (!copyBaseOf(other))
        return;
    mNumOfQuantities = other->mNumOfQuantities;
    std::copy_n(other->mTickMarkLengthPercents, 4, mTickMarkLengthPercents);
    std::copy_n(other->mTickMarkLengthsDC, 4, mTickMarkLengthsDC);
    std::copy_n(other->mTickMarkLocations, 4, mTickMarkLocations);
}

// Like every chart kind, it answers no hit test.
bool zkHighLowChart_ABC::getSpecs(zkObjectSpecs*) { return false; }

void zkHighLowChart_ABC::assignOptions(zkAssign*) {}

void zkHighLowChart_ABC::setDefaults()
{
    zkBaseChart::setDefaults();
    setQuantityDefaults();
}

// Nothing to prepare in general; zkXValueIntervals overrides this to find the smallest x value and
// set the x unit.
void zkHighLowChart_ABC::setUpIntervals() {}

void zkHighLowChart_ABC::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    // The order matters: at x values the interval width is mapped from what setUpIntervals stores.
    // Measured earlier, a new chart would have an interval of 0 and tick marks of no length.
    setUpIntervals();
    setUpTickMarkLengthsDC();
}

// All four slots, drawn or not.
void zkHighLowChart_ABC::setUpTickMarkLengthsDC()
{
    // One percent of the interval: at a width of 80 it is 0.8, so a mark of 25 percent becomes 20
    // long.
    double const unit = double(getIntervalWidthDC()) * 0.01;
    for (int q = 0; q < kMaxNumOfQuantities; ++q)
        mTickMarkLengthsDC[q] = static_cast<float>(double(mTickMarkLengthPercents[q]) * unit);
}

short zkHighLowChart_ABC::slot(short q)
{
    // In C++ the remainder of a negative number is not positive, hence the added 4 and the second
    // remainder: -1 gives slot 3, and 5 gives slot 1.
    return static_cast<short>(((q % kMaxNumOfQuantities) + kMaxNumOfQuantities) %
                              kMaxNumOfQuantities);
}

short zkHighLowChart_ABC::getNumOfQuantities() const { return mNumOfQuantities; }

float zkHighLowChart_ABC::getTickMarkLengthPercent(short q) const
{
    return mTickMarkLengthPercents[slot(q)];
}

float zkHighLowChart_ABC::getTickMarkLengthDC(short q) const { return mTickMarkLengthsDC[slot(q)]; }

short zkHighLowChart_ABC::getTickMarkLocation(short q) const { return mTickMarkLocations[slot(q)]; }

void zkHighLowChart_ABC::setNumOfQuantities(short n)
{
    // Out-of-range numbers are pulled to the nearest limit, not refused: 0 becomes 2 and 7 becomes
    // 4.
    mNumOfQuantities = static_cast<short>(zkGRAPH::zkMath::clamp(n, 2.0, 4.0));
}

void zkHighLowChart_ABC::setTickMarkLengthPercent(short q, float percent)
{
    if (q >= 0 && q < kMaxNumOfQuantities)
        mTickMarkLengthPercents[q] = percent;
}

void zkHighLowChart_ABC::setTickMarkLocation(short q, short location)
{
    if (q >= 0 && q < kMaxNumOfQuantities)
        mTickMarkLocations[q] = location;
}

void zkHighLowChart_ABC::setUpPlotClipRect()
{
    zkBaseChart::setUpPlotClipRect();
    float view[4], clip[4], plot[4];
    getViewClipRect(view);
    getPlotClipRect(clip);
    getPlotBounds(plot);
    float m = 0.0f;
    // The largest length among the drawn quantities decides the margin. It reads the lengths that
    // setUp has stored.
    for (short q = 0; q < mNumOfQuantities && q < kMaxNumOfQuantities; ++q)
        m = std::max(m, std::fabs(mTickMarkLengthsDC[q]));
    // The base result stays when it already leaves that margin at the left and the top. With a
    // plot left of 50, a clip left of 45 and m = 20, the margin of 5 is too small and the
    // rectangle is rebuilt.
    if (m <= plot[0] - clip[0] && m <= plot[1] - clip[1])
        return;
    // A negative indent grows the plot by m on its sides; the cut with the view's clip rectangle
    // then keeps it from reaching outside the view.
    zkRect::indentRect(plot, -m, -m);
    zkRect::intersectRect(plot, view, plot);
    setPlotClipRect(plot);
}

// Left marks point to smaller x (smaller y on a horizontal chart), right ones to larger.
void zkHighLowChart_ABC::addTickMark(zkLineArray2D_OLD& lines, const float* point, float length,
                                     short location) const
{
    // Zero, tiny and negative lengths draw nothing, so a percentage of 0 switches a mark off.
    if (length < 0.0001f)
        return;
    float const x = point[0];
    float const y = point[1];
    bool const across = getIsHorizontal();
    // For a point at x = 100 and a length of 20, location 1 spans 80 to 100, location 2 spans 90
    // to 110 and location 3 spans 100 to 120. A horizontal chart does the same along y. Other
    // locations draw no mark.
    switch (location) {
    case 1:
        lines.addLine(x, y, across ? x : x - length, across ? y - length : y);
        return;
    case 2:
        if (across)
            lines.addLine(x, y - length / 2, x, y + length / 2);
        else
            lines.addLine(x - length / 2, y, x + length / 2, y);
        return;
    case 3:
        lines.addLine(x, y, across ? x : x + length, across ? y + length : y);
        return;
    default:
        return;
    }
}

void zkHighLowChart_ABC::addRangeLayer(zkLayerManager* layers, long s, bool shadow)
{
    if (shadow ? !hasLineShadows(s) : !hasLines(s))
        return;
    try {
        // The offsets stay zero for the plain layer, so both layers run through the same point
        // calculation.
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        long const type =
            shadow ? zkLayer_OLD::kSeriesHighLowShadows : zkLayer_OLD::kSeriesHighLows;
        zkLayer_OLD layer(type, s, shadow ? getShadowClipRect() : getPlotClipRect());
        zkLineArray2D_OLD lines(getUserSettings());
        lines.setBorderStroke(getLineStroke(s));
        lines.setBorderPaint(shadow ? getShadowPaint(s) : getLinePaint(s));
        // Flat caps end a line exactly at its end point; other caps would carry the range past the
        // high and the low and lengthen the tick marks.
        if (zkStroke_OLD* stroke = lines.getBorderStroke())
            stroke->setLineCap(zkStroke_OLD::kCapFlat);
        // Value index v is 0 for the item's position and counts the quantities from 1, so the high
        // is 1, the low 2, and quantity q is found at q + 1.
        auto pointOf = [&](long v, long i, float* p) {
            getPointDC(s, v, i, p);
            p[0] += offsets[0];
            p[1] += offsets[1];
        };
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            float high[2], low[2];
            pointOf(1, i, high);
            pointOf(2, i, low);
            // The range line needs the high and the low only; a close or an open shows up just as
            // a tick mark.
            lines.addLine(low, high);
            for (short q = 0; q < mNumOfQuantities && q < kMaxNumOfQuantities; ++q) {
                float p[2];
                pointOf(q + 1, i, p);
                addTickMark(lines, p, mTickMarkLengthsDC[q], mTickMarkLocations[q]);
            }
        }
        layer.addLineArray(lines);
        // A layer with an error is dropped here instead of being handed over.
        if (isError(layer))
            return;
        zkSeriesLayers::handOver(*this, layers, layer);
    } catch (...) {
        // Whatever was thrown, the chart records it as an out-of-memory error under the name of
        // the layer being built.
        setError(zkError::kOutOfMemory, getClassName() + (shadow ? L"/addLineAndTickMarkShadows/1"
                                                                 : L"/addLineAndTickMarks/1"));
    }
}

void zkHighLowChart_ABC::addLineAndTickMarks(zkLayerManager* layers, long s)
{
    addRangeLayer(layers, s, false);
}

void zkHighLowChart_ABC::addLineAndTickMarkShadows(zkLayerManager* layers, long s)
{
    addRangeLayer(layers, s, true);
}

// Every quantity of a valid item gets the same marker.
void zkHighLowChart_ABC::addSymbolLayer(zkLayerManager* layers, long s, bool shadow)
{
    if (shadow ? !hasSymbolShadows(s) : !hasSymbols(s))
        return;
    try {
        zkSeriesSymbolLayer symbols(*this, s, shadow);
        for (long i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            for (long v = 1; v <= mNumOfQuantities; ++v) {
                float point[2];
                getPointDC(s, v, i, point);
                // A true result ends the method before handOver, so a partly filled symbol layer
                // does not reach the layer manager.
                if (symbols.add(i, point))
                    return;
            }
        }
        symbols.handOver(layers);
    } catch (...) {
        setError(zkError::kOutOfMemory,
                 getClassName() + (shadow ? L"/addSymbolShadows/1" : L"/addSymbols/1"));
    }
}

void zkHighLowChart_ABC::addSymbols(zkLayerManager* layers, long s)
{
    addSymbolLayer(layers, s, false);
}

void zkHighLowChart_ABC::addSymbolShadows(zkLayerManager* layers, long s)
{
    addSymbolLayer(layers, s, true);
}

// One label per quantity, each with the quantity's value in the label template's format.
void zkHighLowChart_ABC::addLabels(zkLayerManager* layers)
{
    if (!getHasLabel())
        return;
    // The data type of the high serves for the labels of all quantities.
    short const type = getDataType(1);
    // Has to come before the loop, where each layer takes the label clip rectangle.
    setUpLabelClipRect();
    try {
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
            zkLayer_OLD layer(zkLayer_OLD::kSeriesLabels, s, getLabelClipRect());
            for (long i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidItem(s, i))
                    continue;
                for (long v = 1; v <= mNumOfQuantities; ++v) {
                    double const value = getValue(s, v, i);
                    if (!isValidLabel(s, value))
                        continue;
                    std::wstring const text =
                        formatLabelString(type, value, getLabelString(s, i));
                    // The formatting reports failure through the chart's error state, not through
                    // its result, so the state is checked before the text is used.
                    if (isError())
                        return;
                    // An empty text gets no label, but the item's other quantities are still
                    // tried.
                    if (text.empty())
                        continue;
                    float point[2];
                    getPointDC(s, v, i, point);
                    if (zkSeriesLayers::addLabel(*this, layer, getLabel(s, i), s, i, text,
                                                 getLabelLocation(s, i), point))
                        return;
                }
            }
            // Each series has its own layer, handed over once complete. A failure in a later
            // series leaves the layers already handed over in place.
            if (zkSeriesLayers::handOver(*this, layers, layer))
                return;
        }
    } catch (...) {
        setError(zkError::kOutOfMemory, getClassName() + L"/addLabels/1");
    }
}

// Shadows first, then the plain layers, each series from the last to the first; the
// labels on top.
void zkHighLowChart_ABC::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no item has a place.
    if (!getIntervalScaling() || !getValueScaling())
        return;
    // Comes before the layers are made, because each range layer takes the plot clip rectangle
    // when it is constructed.
    setUpPlotClipRect();
    if (getHasShadow()) {
        // Needed only with shadows; the shadow layers below are constructed with this rectangle.
        setUpShadowClipRect();
        if (zkSeriesLayers::forEachSeries(
                *this, [&](long s) { addLineAndTickMarkShadows(layers, s); },
                [&](long s) { addMovingAverageShadows(layers, s); },
                [&](long s) { addSymbolShadows(layers, s); }))
            return;
    }
    // A true result from the loop ends the method, so the labels are not added after it.
    if (zkSeriesLayers::forEachSeries(
            *this, [&](long s) { addLineAndTickMarks(layers, s); },
            [&](long s) { addMovingAverages(layers, s); },
            [&](long s) { addSymbols(layers, s); }))
        return;
    addLabels(layers);
}

void zkHighLowChart_ABC::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"short numOfQuantities:", mNumOfQuantities);
    zkLogFile::write(L"float tickMarkLengthPercents[4]:", mTickMarkLengthPercents[0],
                     mTickMarkLengthPercents[1], mTickMarkLengthPercents[2],
                     mTickMarkLengthPercents[3]);
    zkLogFile::write(L"float tickMarkLengthsDC[4]:", mTickMarkLengthsDC[0], mTickMarkLengthsDC[1],
                     mTickMarkLengthsDC[2], mTickMarkLengthsDC[3]);
    zkLogFile::write(L"short tickMarkLocations[4]:", mTickMarkLocations[0], mTickMarkLocations[1],
                     mTickMarkLocations[2], mTickMarkLocations[3]);
    // The base class writes its part under this frame's path, after the members here.
    zkBaseChart::dump(level, frame.getPath());
}
