/*
 * Holds the part of a moving average that the kinds share: it reads one series from the data
 * manager, shifts points, and turns finished positions and values into a layer with a line and
 * markers. A kind ends its constructor with construct, gets its managers through setUp, and passes
 * its curve to addCurve, which calls addPath and then addSymbols. Data access goes through the
 * series index, so that index must name a series before points are read. Failures are kept as the
 * item's error, which the manager takes over; only construction throws.
 */
#include "zkMovingAverageItem.h"

#include "zkAssign.h"
// The axis classes hold one another by value-owning pointers: complete types first.
#include "zkAxisLabel.h"
#include "zkAxisTickMarkLabels.h"
#include "zkAxisTickMarks.h"
#include "zkAxisItem.h"
#include "zkAxisManager.h"
#include "zkBasicSymbol.h"
#include "zkChart.h"
#include "zkConstructionFailure_OLD.h"
#include "zkDataManager.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLineShape_OLD.h"
#include "zkLineStyle.h"
#include "zkLogFile.h"
#include "zkMath.h"
#include "zkPath2D_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolStyle.h"

#include <algorithm>
#include <new>

// Defined here rather than in the header, so that users of the header need not know the chart
// class.
const long zkMovingAverageItem::kDefaultSeriesIndex = zkChart::kAllSeriesIndices;

// Builds no style yet: a bare item has neither line nor markers until construct has run
// setDefaults.
zkMovingAverageItem::zkMovingAverageItem()
    : mClassName(kClassName), mUserSettings(nullptr), mDataManager(nullptr),
      mAxisManager(nullptr), mSeriesIndex(kDefaultSeriesIndex),
      mNumOfIntervals(kDefaultNumOfIntervals), mHShift(kDefaultHShift), mVShift(kDefaultVShift),
      mIsRelativeHShift(kDefaultIsRelativeHShift), mIsRelativeVShift(kDefaultIsRelativeVShift)
{
}

// Defaulted here because the header only declares the two style classes, and the unique pointers
// need the complete types to delete them.
zkMovingAverageItem::~zkMovingAverageItem() = default;

// The order matters. The settings come first because the default line style is built from them;
// the series and intervals come last because setDefaults resets both. The line style is therefore
// made for the default series index, and setSeriesIndex does not rebuild it.
void zkMovingAverageItem::construct(const zkUserSettings* settings, long seriesIndex,
                                    long numOfIntervals)
{
    setUserSettings(settings);
    setDefaults();
    // An error kept in a half-built object would be lost with it, so it leaves inside the
    // exception.
    if (isError())
        throw zkConstructionFailure_OLD(getError());
    setSeriesIndex(seriesIndex);
    setNumOfIntervals(numOfIntervals);
}

void zkMovingAverageItem::setUserSettings(const zkUserSettings* settings)
{
    mUserSettings = settings;
}

const zkUserSettings* zkMovingAverageItem::getUserSettings() const { return mUserSettings; }

// Both pointers are borrowed and must stay valid while the item reads data or draws. Before this
// call the item counts no data items, its data values are 0.0 and addCurve draws nothing.
void zkMovingAverageItem::setUp(const zkDataManager* dataManager, const zkAxisManager* axisManager)
{
    mDataManager = dataManager;
    mAxisManager = axisManager;
}

void zkMovingAverageItem::setDefaults()
{
    // By default there is a line but no symbol style, hence no markers.
    deleteLineStyle();
    deleteSymbolStyle();
    mSeriesIndex = kDefaultSeriesIndex;
    mNumOfIntervals = kDefaultNumOfIntervals;
    mHShift = kDefaultHShift;
    mVShift = kDefaultVShift;
    mIsRelativeHShift = kDefaultIsRelativeHShift;
    mIsRelativeVShift = kDefaultIsRelativeVShift;
    // Comes after the resets because the style is built from the series index as it stands now.
    createDefaultLineStyle();
}

// Copies settings, managers, series, intervals, shifts and both styles, the styles as objects of
// its own. Null means the defaults, with the present settings and managers kept.
void zkMovingAverageItem::set(const zkMovingAverageItem* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Copying from itself would destroy the line style first and then read it.
    if (other == this)
        return;
    mUserSettings = other->mUserSettings;
    mDataManager = other->mDataManager;
    mAxisManager = other->mAxisManager;
    mSeriesIndex = other->mSeriesIndex;
    mNumOfIntervals = other->mNumOfIntervals;
    mHShift = other->mHShift;
    mVShift = other->mVShift;
    mIsRelativeHShift = other->mIsRelativeHShift;
    mIsRelativeVShift = other->mIsRelativeVShift;
    createLineStyle(other->mLineStyle.get());
    // Stops with the earlier symbol style still in place if the line style could not be copied.
    if (isError())
        return;
    createSymbolStyle(other->mSymbolStyle.get());
}

// An options statement sets every shift it leaves empty back to the default.
void zkMovingAverageItem::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return;
    // The offset has to point past whatever the caller has already read. With an offset of 3, the
    // shifts are arguments 3 and 4 and the relative flags are 5 and 6.
    long const k = statement->getArgumentOffset();
    switch (statement->getFnIndex()) {
    case zkFunction::kMovingAverageOptions:
        mHShift = statement->getDouble(k, kDefaultHShift);
        mVShift = statement->getDouble(k + 1, kDefaultVShift);
        mIsRelativeHShift = statement->getBoolean(k + 2, kDefaultIsRelativeHShift);
        mIsRelativeVShift = statement->getBoolean(k + 3, kDefaultIsRelativeVShift);
        return;
    case zkFunction::kMovingAverageLineStyle:
        createLineStyle(statement);
        return;
    case zkFunction::kMovingAverageSymbolStyle:
        createSymbolStyle(statement);
        return;
    // A statement for another function leaves the item unchanged and is no error.
    default:
        return;
    }
}

// Shared by the create methods: source is a callable that returns the new style. The old style is
// released before source runs, so source must not read it, and a failed allocation leaves the item
// with no style plus an out-of-memory error naming the location.
template <class Style, class Source>
void zkMovingAverageItem::createStyle(std::unique_ptr<Style>& style, const Source& source,
                                      const wchar_t* location)
{
    style.reset();
    try {
        style = source();
    } catch (const std::bad_alloc&) {
        style.reset();
        setError(zkError::kOutOfMemory, mClassName + location);
    }
}

// The default style of the item's present series index.
void zkMovingAverageItem::createDefaultLineStyle()
{
    createStyle(
        mLineStyle, [this] { return std::make_unique<zkLineStyle>(mUserSettings, mSeriesIndex); },
        L"/createDefaultLineStyle/1");
}

void zkMovingAverageItem::createLineStyle(const zkLineStyle* other)
{
    // Reset before the null test, so a null source removes the line. The source must not be this
    // item's own style, which is gone by the time it would be copied.
    mLineStyle.reset();
    if (other != nullptr)
        createStyle(
            mLineStyle, [other] { return std::make_unique<zkLineStyle>(other); },
            L"/createLineStyle/1");
}

void zkMovingAverageItem::createLineStyle(zkAssign* statement)
{
    createStyle(
        mLineStyle, [statement] { return std::make_unique<zkLineStyle>(statement); },
        L"/createLineStyle/2");
}

void zkMovingAverageItem::createSymbolStyle(const zkSymbolStyle* other)
{
    // As with the line style, null removes the markers and the item's own style is no valid
    // source.
    mSymbolStyle.reset();
    if (other != nullptr)
        createStyle(
            mSymbolStyle, [other] { return std::make_unique<zkSymbolStyle>(other); },
            L"/createSymbolStyle/1");
}

void zkMovingAverageItem::createSymbolStyle(zkAssign* statement)
{
    createStyle(
        mSymbolStyle, [statement] { return std::make_unique<zkSymbolStyle>(statement); },
        L"/createSymbolStyle/2");
}

void zkMovingAverageItem::deleteLineStyle() { mLineStyle.reset(); }
void zkMovingAverageItem::deleteSymbolStyle() { mSymbolStyle.reset(); }

long zkMovingAverageItem::getNumOfItems() const
{
    // The data manager counts series from 0 and the item from 1: an item with series index 3 reads
    // chart series 2. An item still at index 0 would ask for series -1, so it must be lent a
    // series first.
    return mDataManager ? mDataManager->getNumOfItems(getChartSeries()) : 0;
}

bool zkMovingAverageItem::isValidItem(unsigned long item) const
{
    return mDataManager != nullptr &&
           mDataManager->isValidItem(getChartSeries(), static_cast<long>(item));
}

double zkMovingAverageItem::getXDataValue(long item) const
{
    // Column 0 of a series holds the x values and column 1 the y values.
    return mDataManager ? mDataManager->getValue(getChartSeries(), 0, item) : 0.0;
}

double zkMovingAverageItem::getYDataValue(long item) const
{
    return mDataManager ? mDataManager->getValue(getChartSeries(), 1, item) : 0.0;
}

// The caller decides the length: exactly that many items are read, starting at item 0.
void zkMovingAverageItem::setUpIntervals(std::vector<double>& positions) const
{
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = getXDataValue(static_cast<long>(i));
}

long zkMovingAverageItem::getSeriesIndex() const { return mSeriesIndex; }
long zkMovingAverageItem::getNumOfIntervals() const { return mNumOfIntervals; }
double zkMovingAverageItem::getHShift() const { return mHShift; }
double zkMovingAverageItem::getVShift() const { return mVShift; }
bool zkMovingAverageItem::getIsRelativeHShift() const { return mIsRelativeHShift; }
bool zkMovingAverageItem::getIsRelativeVShift() const { return mIsRelativeVShift; }
void zkMovingAverageItem::setSeriesIndex(long seriesIndex) { mSeriesIndex = seriesIndex; }
void zkMovingAverageItem::setNumOfIntervals(long n) { mNumOfIntervals = n; }
void zkMovingAverageItem::setHShift(double shift) { mHShift = shift; }
void zkMovingAverageItem::setVShift(double shift) { mVShift = shift; }
void zkMovingAverageItem::setIsRelativeHShift(bool flag) { mIsRelativeHShift = flag; }
void zkMovingAverageItem::setIsRelativeVShift(bool flag) { mIsRelativeVShift = flag; }

zkStroke_OLD* zkMovingAverageItem::getStroke() const
{
    return mLineStyle ? mLineStyle->getStroke() : nullptr;
}

zkPaint_OLD* zkMovingAverageItem::getPaint() const
{
    return mLineStyle ? mLineStyle->getPaint() : nullptr;
}

zkSymbol* zkMovingAverageItem::getSymbol() const
{
    return mSymbolStyle ? mSymbolStyle->getSymbol() : nullptr;
}

// An item without a line style counts as not smooth.
bool zkMovingAverageItem::doSmooth() const
{
    return mLineStyle && mLineStyle->getLineShapeType() == zkLineShape_OLD::kSmooth;
}

// A relative shift of 5 moves every value 5 % away from zero.
void zkMovingAverageItem::shift(std::vector<double>& values, double amount, bool isRelative) const
{
    // A shift this close to zero leaves the values exactly as they are, in either mode.
    if (zkGRAPH::zkMath::abs(amount) < zkGRAPH::zkMath::kEpsilon)
        return;
    // With an amount of 5, the value -200 becomes -210 when relative and -195 when absolute. A
    // relative shift leaves 0 at 0.
    for (double& v : values)
        v = isRelative ? v * (1.0 + 0.01 * amount) : v + amount;
}

void zkMovingAverageItem::shiftHorizontally(std::vector<double>& values) const
{
    shift(values, mHShift, mIsRelativeHShift);
}

void zkMovingAverageItem::shiftVertically(std::vector<double>& values) const
{
    shift(values, mVShift, mIsRelativeVShift);
}

// Starts from what limits already holds, so the caller must fill in both entries first. {0, 10}
// with the values 12 and -3 becomes {-3, 12}; an empty vector changes nothing. A NaN value fails
// both comparisons and is passed over.
void zkMovingAverageItem::widen(double* limits, const std::vector<double>& values)
{
    if (limits == nullptr)
        return;
    for (double v : values) {
        limits[0] = std::min(limits[0], v);
        limits[1] = std::max(limits[1], v);
    }
}

// As many positions as the kind draws: the kind sizes them through its values.
void zkMovingAverageItem::getXLimits(double* limits)
{
    try {
        // The lower bound of 0 matters because a negative count would turn into a huge size in the
        // cast.
        std::vector<double> values(static_cast<size_t>(std::max(getNumOfCurvePoints(), 0L)), 0.0);
        setUpIntervals(values);
        // The limits are taken after the shift, so they cover the curve where it is drawn.
        shiftHorizontally(values);
        widen(limits, values);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/getXLimits/1");
    }
}

// Maps user values to drawing coordinates and builds the layer. No shift is applied here, so the
// vectors must arrive already shifted. A missing layer or axis manager means no curve and no
// error.
void zkMovingAverageItem::addCurve(zkLayerManager* layerManager, std::vector<double>& positions,
                                   std::vector<double>& values)
{
    if (layerManager == nullptr || mAxisManager == nullptr)
        return;
    try {
        zkLayer_OLD layer(zkLayer_OLD::kSeriesMovingAverages, mSeriesIndex,
                          layerManager->getCurrentClipRect());
        // The shorter vector decides: 5 positions with 3 values give 3 points.
        size_t const n = std::min(positions.size(), values.size());
        std::vector<float> xs(n);
        std::vector<float> ys(n);
        for (size_t i = 0; i < n; ++i) {
            xs[i] = mAxisManager->mapXValue(positions[i]);
            ys[i] = mAxisManager->mapYValue(values[i]);
        }
        addPath(layer, xs, ys);
        if (isError())
            return;
        addSymbols(layer, xs, ys);
        if (isError())
            return;
        // Reached only when line and markers both succeeded, so a failed curve never leaves a
        // partial layer with the manager.
        layerManager->addLayer(layer);
        takeError(layerManager);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addCurve/1");
    }
}

// A smooth line shape always smooths with the default tension; every other shape is a polyline.
void zkMovingAverageItem::addPath(zkLayer_OLD& layer, const std::vector<float>& xs,
                                  const std::vector<float>& ys)
{
    // No line style is a valid state: the curve may consist of markers alone.
    if (!mLineStyle)
        return;
    try {
        zkPath2D_OLD path(mUserSettings);
        path.setBorderStroke(mLineStyle->getStroke());
        path.setBorderPaint(mLineStyle->getPaint());
        if (doSmooth())
            path.addSmoothPolygon(xs, ys, false, zkLineShape_OLD::kDefaultTensionFactor);
        else
            path.addPolygon(xs, ys, false);
        // The path is local, so its error is copied to the item before the path goes away, and a
        // faulty path never reaches the layer.
        if (path.isError()) {
            setError(path.getError());
            return;
        }
        layer.addPath(path);
        takeError(&layer);
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addPath/1");
    }
}

// Only basic symbols mark the points: arrows, texts and textures give none.
void zkMovingAverageItem::addSymbols(zkLayer_OLD& layer, const std::vector<float>& xs,
                                     const std::vector<float>& ys)
{
    const zkSymbol* symbol = getSymbol();
    // The identity test also guards the cast below, which is valid for basic symbols only.
    if (symbol == nullptr || symbol->getID() != zkGObject_OLD::kBasicSymbol)
        return;
    try {
        // A working copy is moved from point to point, so the symbol of the item's style keeps its
        // own centre.
        zkBasicSymbol marker(mUserSettings);
        marker.set(static_cast<const zkBasicSymbol*>(symbol));
        if (marker.isError()) {
            setError(marker.getError());
            return;
        }
        for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
            marker.setCenter(xs[i], ys[i]);
            layer.addSymbol(marker);
            // The first marker the layer rejects ends the loop and makes its error the item's,
            // which stops addCurve too.
            if (takeError(&layer))
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addSymbols/1");
    }
}

void zkMovingAverageItem::dumpBase() const
{
    zkLogFile::write(L"CLASS NAME:      ", mClassName);
    zkLogFile::write(L"long   seriesIndex:      ", mSeriesIndex);
    zkLogFile::write(L"long   numOfIntervals:   ", mNumOfIntervals);
    zkLogFile::write(L"double hShift,vShift:    ", mHShift, mVShift);
    zkLogFile::write(L"bool   isRelativeHShift: ", mIsRelativeHShift);
    zkLogFile::write(L"bool   isRelativeVShift: ", mIsRelativeVShift);
}

void zkMovingAverageItem::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    // The frame decides whether this level is written at all.
    if (frame.isActive())
        dumpBase();
}
