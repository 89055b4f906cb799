/*
 * Draws a candle for each valid item: a box between open and close, wicks to high and low, and
 * tick marks at the wick ends. setUp derives the box width from the interval width and the mark
 * lengths from the box width, and setUpLayers relies on both when it builds one layer per series,
 * first the shadows, then the candles. Values 1 to 4 of an item are high, low, close and open. In
 * the tick mark arrays, index 0 belongs to the high and index 1 to the low.
 */
#include "zkCandlestickChart_ABC.h"

#include <algorithm>

#include "zkAssign.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkQuad2D.h"
#include "zkSeriesLayers.h"
#include "zkString_v3.h"

zkCandlestickChart_ABC::zkCandlestickChart_ABC() : zkBaseChart() { setBoxDefaults(); }

zkCandlestickChart_ABC::~zkCandlestickChart_ABC() = default;

void zkCandlestickChart_ABC::setBoxDefaults()
{
    mItemGapPercent = kDefaultItemGapPercent;
    std::copy_n(kDefaultTickMarkLengthPercents, 2, mTickMarkLengthPercents);
    // Device sizes stay zero until setUp computes them.
    std::fill_n(mTickMarkLengthsDC, 2, 0.0f);
    std::copy_n(kDefaultTickMarkLocations, 2, mTickMarkLocations);
    mBoxWidthDC = 0.0f;
}

void zkCandlestickChart_ABC::assignBoxes(zkAssign* statement, long offset)
{
    mItemGapPercent = statement->getFloat(offset, kDefaultItemGapPercent);
    // After the gap, length and location alternate: the high's pair is at offset + 1 and offset +
    // 2, the low's at offset + 3 and offset + 4.
    for (short q = 0; q < kMaxNumOfQuantities; ++q) {
        mTickMarkLengthPercents[q] =
            statement->getFloat(offset + 1 + 2 * q, kDefaultTickMarkLengthPercents[q]);
        mTickMarkLocations[q] =
            statement->getShort(offset + 2 + 2 * q, kDefaultTickMarkLocations[q]);
    }
}

void zkCandlestickChart_ABC::set(const zkCandlestickChart_ABC* other)
{
    // If the base part is not copied, other is not read and the box settings keep their values.
    if (!copyBaseOf(other))
        return;
    mItemGapPercent = other->mItemGapPercent;
    std::copy_n(other->mTickMarkLengthPercents, 2, mTickMarkLengthPercents);
    // The computed device sizes are copied too, so the copy has the same measures before its own
    // setUp.
    std::copy_n(other->mTickMarkLengthsDC, 2, mTickMarkLengthsDC);
    std::copy_n(other->mTickMarkLocations, 2, mTickMarkLocations);
    mBoxWidthDC = other->mBoxWidthDC;
}

// Like every chart kind, it answers no hit test.
bool zkCandlestickChart_ABC::getSpecs(zkObjectSpecs*) { return false; }

void zkCandlestickChart_ABC::assignOptions(zkAssign*) {}

void zkCandlestickChart_ABC::setDefaults()
{
    zkBaseChart::setDefaults();
    setBoxDefaults();
}

// Does nothing here; setUp calls it before the box width is derived, which is when the intervals
// must be ready.
void zkCandlestickChart_ABC::setUpIntervals() {}

void zkCandlestickChart_ABC::setUp()
{
    if (!setUpBasicsAndComponents())
        return;
    // The order matters: the box width needs the interval width, and the mark lengths need the box
    // width.
    setUpIntervals();
    setUpBoxWidthDC();
    setUpTickMarkLengthsDC();
}

// Box and gap share the interval: a gap of 100 percent of the box makes them equal.
void zkCandlestickChart_ABC::setUpBoxWidthDC()
{
    // An interval of 30 with a gap of 50 percent gives 30 / 1.5 = 20 for the box and leaves 10 for
    // the gap; a gap of 0 gives the box the whole interval.
    mBoxWidthDC = static_cast<float>(double(getIntervalWidthDC()) /
                                     (double(mItemGapPercent) * 0.01 + 1.0));
}

void zkCandlestickChart_ABC::setUpTickMarkLengthsDC()
{
    // Mark lengths are percentages of the box width: 25 percent of a box 20 wide is 5.
    double const unit = double(mBoxWidthDC) * 0.01;
    for (int q = 0; q < kMaxNumOfQuantities; ++q)
        mTickMarkLengthsDC[q] = static_cast<float>(double(mTickMarkLengthPercents[q]) * unit);
}

short zkCandlestickChart_ABC::slot(short q)
{
    // Wraps any index into the valid range. The second modulo is needed because % keeps the sign
    // in C++: with two quantities, -1 becomes (-1 + 2) % 2 = 1, and 3 becomes 1.
    return static_cast<short>(((q % kMaxNumOfQuantities) + kMaxNumOfQuantities) %
                              kMaxNumOfQuantities);
}

float zkCandlestickChart_ABC::getItemGapPercent() const { return mItemGapPercent; }

float zkCandlestickChart_ABC::getTickMarkLengthPercent(short q) const
{
    return mTickMarkLengthPercents[slot(q)];
}

short zkCandlestickChart_ABC::getTickMarkLocation(short q) const
{
    return mTickMarkLocations[slot(q)];
}

float zkCandlestickChart_ABC::getTickMarkLengthDC(short q) const
{
    return mTickMarkLengthsDC[slot(q)];
}

float zkCandlestickChart_ABC::getBoxWidthDC() const { return mBoxWidthDC; }

// Changes the percentage only; the box width follows at the next setUp.
void zkCandlestickChart_ABC::setItemGapPercent(float percent) { mItemGapPercent = percent; }

void zkCandlestickChart_ABC::setTickMarkLengthPercent(short q, float percent)
{
    // An index out of range is ignored here, whereas the getters wrap it. The length in device
    // units changes only with the next setUp.
    if (q >= 0 && q < kMaxNumOfQuantities)
        mTickMarkLengthPercents[q] = percent;
}

void zkCandlestickChart_ABC::setTickMarkLocation(short q, short location)
{
    if (q >= 0 && q < kMaxNumOfQuantities)
        mTickMarkLocations[q] = location;
}

// The upper end of the box is the open of a falling price and the close of a rising one.
void zkCandlestickChart_ABC::setUpFillRect(bool falling, const float* close, const float* open,
                                           float* rect) const
{
    const float* upper = falling ? open : close;
    const float* lower = falling ? close : open;
    float const half = mBoxWidthDC / 2;
    // In a horizontal chart prices run along x and the box width spreads along y. Upright, with a
    // width of 10, an upper end at (50, 20) and a lower end at (50, 80) give the rectangle 45, 20,
    // 55, 80.
    if (getIsHorizontal()) {
        rect[0] = lower[0];
        rect[1] = lower[1] - half;
        rect[2] = upper[0];
        rect[3] = upper[1] + half;
    } else {
        rect[0] = upper[0] - half;
        rect[1] = upper[1];
        rect[2] = lower[0] + half;
        rect[3] = lower[1];
    }
}

// Side marks continue the wick from its end, so that the two join; a centred mark is a
// segment of its own.
void zkCandlestickChart_ABC::addTickMark(zkPath2D_OLD& path, const float* point, float length,
                                         short location) const
{
    // Zero, negative and vanishingly small lengths add no mark.
    if (length < 0.0001f)
        return;
    float const x = point[0];
    float const y = point[1];
    bool const across = getIsHorizontal();
    // Locations 1 and 3 draw the full length to one side, 2 draws half to each side. In an upright
    // chart with x = 50 and length 5, 1 ends at 45, 2 runs from 47.5 to 52.5 and 3 ends at 55.
    // Other locations draw nothing.
    switch (location) {
    case 1:
        path.lineTo(across ? x : x - length, across ? y - length : y);
        return;
    case 2:
        if (across)
            path.addLine(x, y - length / 2, x, y + length / 2);
        else
            path.addLine(x - length / 2, y, x + length / 2, y);
        return;
    case 3:
        path.lineTo(across ? x : x + length, across ? y + length : y);
        return;
    default:
        return;
    }
}

void zkCandlestickChart_ABC::setUpBorderPath(zkPath2D_OLD& path, bool falling, const float* high,
                                             const float* low, const float* close,
                                             const float* open) const
{
    float box[4];
    setUpFillRect(falling, close, open, box);
    path.addRect(box);
    // Each wick runs from the box outwards, so that the path stands at the high or low when
    // addTickMark continues it with lineTo. Nothing may be added to the path between the two
    // calls.
    path.addLine(falling ? open : close, high);
    addTickMark(path, high, mTickMarkLengthsDC[0], mTickMarkLocations[0]);
    path.addLine(falling ? close : open, low);
    addTickMark(path, low, mTickMarkLengthsDC[1], mTickMarkLocations[1]);
}

// Within a series' layer the items follow one another, each filled box before its outline.
void zkCandlestickChart_ABC::addCandlestickLayers(zkLayerManager* layers, bool shadow)
{
    try {
        for (long s = getNumOfChartSeries() - 1; s >= 0; --s) {
            if (shadow && !hasShadows(s))
                continue;
            // Zero offsets let the loop below treat candles and shadows alike.
            float offsets[2] = {0.0f, 0.0f};
            if (shadow)
                getShadowOffsets(s, offsets);
            zkLayer_OLD layer(shadow ? zkLayer_OLD::kSeriesCandleStickShadows
                                     : zkLayer_OLD::kSeriesCandleSticks,
                              s, shadow ? getShadowClipRect() : getPlotClipRect());
            // One quad and one path carry the style of the series for all its items; only their
            // geometry changes from item to item.
            zkQuad2D quad(getUserSettings());
            quad.setFillPaint(shadow ? getShadowPaint(s) : getFillPaint(s));
            zkPath2D_OLD path(getUserSettings(), 13);
            path.setBorderStroke(getBorderStroke(s));
            path.setBorderPaint(shadow ? getShadowPaint(s) : getBorderPaint(s));
            bool const fills = shadow ? hasFillShadows(s) : hasFills(s);
            for (long i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidItem(s, i))
                    continue;
                float p[4][2];
                for (long v = 1; v <= 4; ++v) {
                    getPointDC(s, v, i, p[v - 1]);
                    p[v - 1][0] += offsets[0];
                    p[v - 1][1] += offsets[1];
                }
                // An open of 12 with a close of 10 is falling. Equal prices count as rising and
                // give a box without height.
                bool const falling = getValue(s, 4, i) > getValue(s, 3, i);
                // Only falling candles are filled; rising ones show just their outline, and their
                // shadows do the same.
                if (falling && fills) {
                    float box[4];
                    setUpFillRect(falling, p[2], p[3], box);
                    quad.setRect(box);
                    layer.addQuad(quad);
                    if (isError(layer))
                        return;
                }
                path.reset();
                setUpBorderPath(path, falling, p[0], p[1], p[2], p[3]);
                layer.addPath(path);
                if (isError(layer))
                    return;
            }
            if (zkSeriesLayers::handOver(*this, layers, layer))
                return;
        }
    } catch (...) {
        // Whatever exception ends the loop is recorded as out of memory, and the step name tells
        // shadows from candles.
        setError(zkError::kOutOfMemory, getClassName() + (shadow ? L"/addCandlestickShadows/1"
                                                                 : L"/addCandlesticks/1"));
    }
}

void zkCandlestickChart_ABC::addCandlesticks(zkLayerManager* layers)
{
    addCandlestickLayers(layers, false);
}

void zkCandlestickChart_ABC::addCandlestickShadows(zkLayerManager* layers)
{
    addCandlestickLayers(layers, true);
}

// Candles carry no labels, so this last step of setUpLayers adds nothing.
void zkCandlestickChart_ABC::addLabels(zkLayerManager*) {}

// The shadows under all boxes; no symbols or overlays.
void zkCandlestickChart_ABC::setUpLayers(zkLayerManager* layers)
{
    // Without both scalings (no axes) no item has a place.
    if (!getIntervalScaling() || !getValueScaling())
        return;
    // The clip rectangles must be set up before the layers are built, because each layer takes its
    // rectangle on construction.
    setUpPlotClipRect();
    if (getHasShadow()) {
        setUpShadowClipRect();
        addCandlestickShadows(layers);
        if (isError())
            return;
    }
    addCandlesticks(layers);
    if (isError())
        return;
    addLabels(layers);
}

void zkCandlestickChart_ABC::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"float itemGapPercent:", mItemGapPercent);
    zkLogFile::write(L"float tickMarkLengthPercents[2]:", mTickMarkLengthPercents[0],
                     mTickMarkLengthPercents[1]);
    zkLogFile::write(L"float tickMarkLengthsDC[2]:", mTickMarkLengthsDC[0], mTickMarkLengthsDC[1]);
    zkLogFile::write(L"short tickMarkLocations[2]:", mTickMarkLocations[0], mTickMarkLocations[1]);
    zkLogFile::write(L"float boxWidthDC:", mBoxWidthDC);
    // The base part is written under the path of this frame, so that its entries appear below this
    // chart.
    zkBaseChart::dump(level, frame.getPath());
}
