/*
 * Builds the object tree of a drawing from script statements and later turns it into layers.
 * assign routes each statement by its group and returns the view that should receive the next one,
 * which is how opening and closing sub-views moves the script through the tree. The view owns its
 * parts in statement order; three indices, -1 when unused, mark the chart, table and calendar
 * still open for statements. After the script, setUp must run before setUpLayers, because it gives
 * the background its rectangle. An error in a part is copied to the view that holds it and so
 * climbs to the main view.
 */
#include "zkView.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "zkAssign.h"
#include "zkBackground.h"
#include "zkBarcode1D.h"
#include "zkBarcode2D.h"
#include "zkCalendar.h"
#include "zkChart.h"
#include "zkClip2D.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLimits.h"
#include "zkMath.h"
#include "zkObjectSpecs.h"
#include "zkPath2D_OLD.h"
#include "zkPictureDrawing.h"
#include "zkRect.h"
#include "zkShadow_OLD.h"
#include "zkStroke_OLD.h"
#include "zkTable_OLD.h"
#include "zkTexturePaint_OLD.h"

zkView::zkView(const zkUserSettings* settings)
    : zkGObject_OLD(settings), mObjectCounter(0), mViewAngle(0), mViewXPivot(0),
      mViewYPivot(0), mSubViewLevel(0), mParent(nullptr), mChartIndex(-1), mTableIndex(-1),
      mCalendarIndex(-1)
{
    mClassName = kClassName;
}

// A null statement gives an empty rectangle and a null parent gives no offset and no rotation.
zkView::zkView(zkView* parent, zkAssign* statement, short level)
    : zkView(statement ? statement->getUserSettings() : nullptr)
{
    mParent = parent;
    mSubViewLevel = level;
    long const k = statement ? statement->getArgumentOffset() : 0;
    float const left = statement ? statement->getFloat(k) : 0.0f;
    float const top = statement ? statement->getFloat(k + 1) : 0.0f;
    float const width = statement ? statement->getFloat(k + 2) : 0.0f;
    float const height = statement ? statement->getFloat(k + 3) : 0.0f;
    float const parentLeft = parent ? parent->getLeft() : 0.0f;
    float const parentTop = parent ? parent->getTop() : 0.0f;
    // Statement coordinates are relative to the parent: 10, 20 in a parent at 100, 50 becomes 110,
    // 70. The rectangle must be set before the centre is read, since the centre serves as the
    // rotation pivot.
    setRect(left + parentLeft, top + parentTop, width, height);
    float centre[2] = {0, 0};
    getBoundsCenter(centre);
    setRotation(parent ? parent->mViewAngle : 0.0f, centre[0], centre[1]);
}

zkView::~zkView() = default;

short zkView::getID() const { return static_cast<short>(kView); }

// A view never draws: its parts reach the picture through the layers.
void zkView::draw(zkDevice_OLD*) {}
void zkView::drawShadowOnly(zkDevice_OLD*) {}
void zkView::drawWithoutShadow(zkDevice_OLD*) {}

template <class Action>
void zkView::forEachPart(Action action)
{
    // The main view's background stays put under transforms; a sub-view's background moves with
    // its parts. The corners are invalidated afterwards even when there are no parts.
    if (!isMainView() && mBackground)
        action(mBackground.get());
    for (auto& object : mObjects)
        action(object.get());
    mCorners.invalidate();
}

// Transforms move the parts of the view, never its own corners; the bounds follow on demand.
void zkView::transform(const zkTransform2D_OLD* t)
{
    forEachPart([t](zkGObject_OLD* part) { part->transform(t); });
}

void zkView::translate(float dx, float dy)
{
    forEachPart([dx, dy](zkGObject_OLD* part) { part->translate(dx, dy); });
}

void zkView::translate(float distance, bool horizontal)
{
    forEachPart([distance, horizontal](zkGObject_OLD* part) { part->translate(distance, horizontal); });
}

void zkView::rotate(float angle, float cx, float cy)
{
    // When doRotate turns the angle down, the parts are left alone and the cached bounds stay
    // valid.
    if (doRotate(angle))
        forEachPart([angle, cx, cy](zkGObject_OLD* part) { part->rotate(angle, cx, cy); });
}

void zkView::rotate(float angle)
{
    if (doRotate(angle))
        forEachPart([angle](zkGObject_OLD* part) { part->rotate(angle); });
}

void zkView::flip(short kind, float cx, float cy)
{
    forEachPart([kind, cx, cy](zkGObject_OLD* part) { part->flip(kind, cx, cy); });
}

void zkView::flip(short kind)
{
    forEachPart([kind](zkGObject_OLD* part) { part->flip(kind); });
}

void zkView::setRect(float left, float top, float width, float height)
{
    mCorners.setRect(left, top, width, height);
}

void zkView::setRect(const std::vector<float>& x, const std::vector<float>& y)
{
    mCorners.setRect(x, y);
}

// Only stores the values and drops the cached bounds; no part is turned here. Sub-views opened
// later take over the angle, but pivot on their own centre.
void zkView::setRotation(float angle, float xPivot, float yPivot)
{
    mViewAngle = angle;
    mViewXPivot = xPivot;
    mViewYPivot = yPivot;
    mCorners.invalidate();
}

void zkView::calculateBounds() { mCorners.calculateBounds(getSelectionKnobs()); }
const float* zkView::getBounds() { return mCorners.getBounds(getSelectionKnobs()); }
float zkView::getLeft() { return getBounds()[0]; }
float zkView::getTop() { return getBounds()[1]; }
float zkView::getWidth() { return getBounds()[2] - getBounds()[0]; }
float zkView::getHeight() { return getBounds()[3] - getBounds()[1]; }

void zkView::getBounds(float* out)
{
    if (out != nullptr)
        std::copy_n(getBounds(), 4, out);
}

void zkView::getBoundsCenter(float* out)
{
    if (out == nullptr)
        return;
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) / 2.0f;
    out[1] = (b[1] + b[3]) / 2.0f;
}

void zkView::setLeft(float left) { mCorners.setLeft(left); }
void zkView::setTop(float top) { mCorners.setTop(top); }
void zkView::setWidth(float width) { mCorners.setWidth(width); }
void zkView::setHeight(float height) { mCorners.setHeight(height); }

bool zkView::contains(float x, float y) { return mCorners.contains(getSelectionKnobs(), x, y); }
bool zkView::contains(const float* rect) { return mCorners.contains(getSelectionKnobs(), rect); }

bool zkView::contains(float x, float y, float width, float height)
{
    float const rect[4] = {x, y, x + width, y + height};
    return contains(rect);
}

// A stroke is centred on its path, so half its width falls to either side: a border 4 wide gives
// an inset of 2. Without a background or stroke the inset is 0.
float zkView::getBorderInset() const
{
    if (!mBackground || !mBackground->hasStroke() || !mBackground->getBorderStroke())
        return 0.0f;
    return 0.5f * mBackground->getBorderStroke()->getLineWidth();
}

// Gives the area left for the parts inside the border, cut down to the caller's clip if there is
// one. Writes four floats to out and returns out, so the call can be used as an argument.
float* zkView::getViewClipRect(const float* clip, float* out)
{
    std::copy_n(getBounds(), 4, out);
    const float h = getBorderInset();
    zkRect::indentRect(out, h, h);
    if (clip != nullptr)
        zkRect::intersectRect(out, clip, out);
    return out;
}

float* zkView::getBackgroundClipRect(const float* clip, float* out)
{
    std::copy_n(getBounds(), 4, out);
    const float h = getBorderInset();
    // The negative inset widens the rectangle, the reverse of getViewClipRect, so that the border
    // itself is not clipped.
    zkRect::indentRect(out, -h, -h);
    // Only the side the shadow falls on is extended: offsets 5 and -3 move the right edge by 5 and
    // the top edge by -3.
    if (isMainView() && mBackground && mBackground->hasShadow() && mBackground->getShadow()) {
        const float dx = mBackground->getShadow()->getXOffset();
        const float dy = mBackground->getShadow()->getYOffset();
        (dx >= 0.0f ? out[2] : out[0]) += dx;
        (dy < 0.0f ? out[1] : out[3]) += dy;
    }
    if (clip != nullptr)
        zkRect::intersectRect(out, clip, out);
    return out;
}

// The hit test asks the parts from the front to the back, then the view itself.
bool zkView::getSpecs(zkObjectSpecs* specs)
{
    // A cursor outside the bounds ends the test at once, so a part that sticks out of the view
    // cannot be hit there.
    if (specs == nullptr || !specs->contains(getBounds()))
        return false;
    // Later objects lie in front of earlier ones, hence the reverse walk; the first part that
    // answers wins.
    for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
        if ((*it)->getSpecs(specs))
            return true;
    if (mBackground && mBackground->getSpecs(specs))
        return true;
    // The bounds are an upright box, so the corners have the last word on whether the view itself
    // is hit.
    if (!contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(getID());
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void zkView::drawSelectionKnobs(zkDevice_OLD* device)
{
    if (device == nullptr || !getIsVisible())
        return;
    getBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

void zkView::select(zkSelection*) {}
bool zkView::hasBackground() const { return mBackground != nullptr; }
bool zkView::isMainView() const { return mParent == nullptr; }
bool zkView::isDirty() const { return false; }
void zkView::clearDirtyFlags() {}
std::wstring zkView::getScriptText() const { return std::wstring(); }

// Component numbering continues from the view's own index: with index 5 the next components get 6
// and 7. Calling this after components were added would restart their numbering.
void zkView::setIndex(long index)
{
    zkGObject_OLD::setIndex(index);
    mObjectCounter = index;
}

// Any index out of range, including -1, yields null, and callers such as isObjectError rely on
// that.
zkGObject_OLD* zkView::getObject(long i) const
{
    if (i < 0 || i >= getNumOfObjects())
        return nullptr;
    return mObjects[static_cast<size_t>(i)].get();
}

zkChart* zkView::getActiveChart() const
{
    // The cast is unchecked; it holds because mChartIndex is only ever set to the position of a
    // chart that createChart appended.
    return static_cast<zkChart*>(mChartIndex == -1 ? nullptr : getObject(mChartIndex));
}

zkTable_OLD* zkView::getActiveTable() const
{
    return static_cast<zkTable_OLD*>(mTableIndex == -1 ? nullptr : getObject(mTableIndex));
}

zkCalendar* zkView::getActiveCalendar() const
{
    return static_cast<zkCalendar*>(mCalendarIndex == -1 ? nullptr : getObject(mCalendarIndex));
}

bool zkView::hasActiveComponent() const
{
    return hasActiveChart() || hasActiveTable() || hasActiveCalendar();
}

// More than a query: the error of the object is copied into this view, which is how a failure deep
// in the tree reaches the top.
bool zkView::isObjectError(long i)
{
    zkGObject_OLD* object = getObject(i);
    if (object == nullptr || !object->isError())
        return false;
    setError(object->getError());
    return true;
}

// Tests the object added last. In an empty view the index is -1, getObject returns null and the
// answer is false.
bool zkView::isObjectError() { return isObjectError(getNumOfObjects() - 1); }
bool zkView::isActiveChartError() { return mChartIndex != -1 && isObjectError(mChartIndex); }

bool zkView::isActiveTableError() { return mTableIndex != -1 && isObjectError(mTableIndex); }

bool zkView::isActiveCalendarError()
{
    return mCalendarIndex != -1 && isObjectError(mCalendarIndex);
}

bool zkView::isLayerError(const zkLayer_OLD& layer)
{
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

bool zkView::tooManyObjects()
{
    // The limit applies to this view's own list; the parts of a sub-view count there, not here.
    // The object that would exceed the limit is refused, so the list never grows past it through
    // callers that ask first.
    if (zkLimits::kMaxNumOfObjects == zkLimits::kUnlimited ||
        getNumOfObjects() < zkLimits::kMaxNumOfObjects)
        return false;
    setError(zkError::kTooManyObjects, std::wstring(kClassName) + L"/tooManyObjects/1");
    return true;
}

// Takes ownership, numbers the component and returns its position in the list, which callers keep
// as the active index. The list holds pointers, so a raw pointer taken beforehand stays valid when
// the list grows.
long zkView::appendComponent(std::unique_ptr<zkGObject_OLD> component)
{
    component->setIndex(++mObjectCounter);
    mObjects.push_back(std::move(component));
    return getNumOfObjects() - 1;
}

zkView* zkView::assign(zkAssign* statement)
{
    if (statement == nullptr)
        return this;
    // Groups without a case of their own go to the chart, which may open one implicitly.
    switch (statement->getGroupIndex()) {
    case zkFunction::kGroupLayout:
        return assignLayout(statement);
    case zkFunction::kGroupCalendars:
        assignCalendar(statement);
        return this;
    case zkFunction::kGroupBackground:
        assignBackground(statement);
        return this;
    case zkFunction::kGroupPrimitives:
        assignAdditions(statement);
        return this;
    case zkFunction::kGroupTables:
        assignTable(statement);
        return this;
    default:
        assignChart(statement);
        return this;
    }
}

zkView* zkView::assignLayout(zkAssign* statement)
{
    long const k = statement->getArgumentOffset();
    switch (statement->getFnIndex()) {
    case zkFunction::kOpenDrawing:
        // Width and height are rounded to whole units before the page storage is sized from them:
        // 600 by 400 asks for 960000 bytes, 4 per pixel. Negative sizes are raised to 0 first,
        // because converting a negative float to an unsigned type is undefined.
        setRect(0.0f, 0.0f, static_cast<float>(zkGRAPH::zkMath::round(statement->getFloat(k), 0)),
                static_cast<float>(zkGRAPH::zkMath::round(statement->getFloat(k + 1), 0)));
        // The page's pixels at this size, begun on another processor while the script goes on.
        zkPictureDrawing::preparePageStorage(std::size_t(std::max(0.0f, getWidth())) *
                                             std::size_t(std::max(0.0f, getHeight())) * 4);
        return this;
    case zkFunction::kOpenView: {
        // A chart, table or calendar must be closed before a sub-view can open. On this and the
        // other failures the same view is returned, so the script still has a receiver.
        if (hasActiveComponent()) {
            setError(zkError::kViewOpenError);
            return this;
        }
        // The main view has level 0, so a view at level kMaxSubViewLevels is the deepest one and
        // cannot open another.
        if (mSubViewLevel >= kMaxSubViewLevels) {
            setError(zkError::kTooManySubViews, std::wstring(kClassName) + L"/tooManySubViews/1");
            return this;
        }
        try {
            auto view = std::make_unique<zkView>(this, statement, short(mSubViewLevel + 1));
            // The raw pointer is taken first because the unique_ptr is empty after the move.
            zkView* const created = view.get();
            appendComponent(std::move(view));
            return created;
        } catch (std::bad_alloc const&) {
            setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignLayout/1");
            return this;
        }
    }
    case zkFunction::kCloseView:
        // Closing only hands the script back to the parent; the sub-view stays in the parent's
        // list. The main view has no parent, so closing it is an error.
        if (mParent != nullptr)
            return mParent;
        setError(zkError::kViewCloseError);
        return this;
    case zkFunction::kOpenChart:
        openChart(statement);
        return this;
    case zkFunction::kCloseChart:
        if (mChartIndex == -1)
            setError(zkError::kChartCloseError);
        else
            mChartIndex = -1;
        return this;
    default:
        return this;
    }
}

// Shared by the explicit and the implicit opening of a chart; location tells the two apart in the
// error text. If memory runs out, mChartIndex keeps its old value and null is returned.
zkChart* zkView::createChart(zkAssign* statement, const wchar_t* location)
{
    try {
        auto created = std::make_unique<zkChart>(statement->getUserSettings());
        zkChart* const chart = created.get();
        mChartIndex = appendComponent(std::move(created));
        return chart;
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + location);
        return nullptr;
    }
}

void zkView::openChart(zkAssign* statement)
{
    if (hasActiveComponent()) {
        setError(zkError::kChartOpenError);
        return;
    }
    zkChart* const chart = createChart(statement, L"/assignLayout/2");
    if (chart == nullptr)
        return;
    long const k = statement->getArgumentOffset();
    // Arguments k to k + 3 are left, top, width and height, relative to the view; k + 4 is the
    // optional plot area flag. Both ways of opening a chart set the flag before the bounds.
    chart->setHasFixedPlotArea(statement->getBoolean(k + 4, false));
    chart->setBounds(statement->getFloat(k) + getLeft(), statement->getFloat(k + 1) + getTop(),
                     statement->getFloat(k + 2), statement->getFloat(k + 3));
    isActiveChartError();
}

// A chart statement without an open chart gets a chart that covers the whole view.
void zkView::assignChart(zkAssign* statement)
{
    // The implicit chart stays open like an explicit one, so an "OpenView" after it fails until
    // the chart is closed.
    if (mChartIndex == -1) {
        if (tooManyObjects())
            return;
        zkChart* const chart = createChart(statement, L"/assignChart/1");
        if (chart == nullptr)
            return;
        chart->setHasFixedPlotArea(false);
        chart->setBounds(getLeft(), getTop(), getWidth(), getHeight());
    }
    getActiveChart()->assign(statement);
    isActiveChartError();
}

// Tables and calendars are placeholders. The closing statement ends one, so that the view can
// open views and charts again afterwards; without it a closed table or calendar would keep
// every later "OpenView" and "OpenChart" of the view failing.
template <class Placeholder>
void zkView::assignPlaceholder(zkAssign* statement, long& activeIndex, long closingFnIndex,
                               const wchar_t* location)
{
    // activeIndex refers to mTableIndex or mCalendarIndex, so the changes here land in the member.
    // A closing statement with nothing open also creates a placeholder, then ends it below.
    if (activeIndex == -1) {
        if (tooManyObjects())
            return;
        try {
            auto created = std::make_unique<Placeholder>(statement->getUserSettings());
            Placeholder* const placeholder = created.get();
            activeIndex = appendComponent(std::move(created));
            placeholder->setRect(mCorners.getX(), mCorners.getY());
        } catch (std::bad_alloc const&) {
            setError(zkError::kOutOfMemory, std::wstring(kClassName) + location);
            return;
        }
    }
    // The closing statement is passed on too, before the index is cleared.
    static_cast<Placeholder*>(getObject(activeIndex))->assign(statement);
    // After an error the index is kept, so the placeholder remains the active one.
    if (isObjectError(activeIndex))
        return;
    if (statement->getFnIndex() == closingFnIndex)
        activeIndex = -1;
}

void zkView::assignTable(zkAssign* statement)
{
    assignPlaceholder<zkTable_OLD>(statement, mTableIndex, zkFunction::kCloseTable,
                                   L"/assignTable/1");
}

void zkView::assignCalendar(zkAssign* statement)
{
    assignPlaceholder<zkCalendar>(statement, mCalendarIndex, zkFunction::kCloseCalendar,
                                  L"/assignCalendar/1");
}

std::wstring zkView::getNotAvailableText(const zkAssign* statement)
{
    return L"The statement " + zkFunction::getFunctionName(statement->getFnIndex()) +
           L"(...) is not available in this version.";
}

void zkView::refuse(zkAssign* statement)
{
    // The text can only be stored in an existing error object, so the null test is needed.
    if (zkError* error = getError())
        error->set(getNotAvailableText(statement));
}

void zkView::setUp(const float* bounds)
{
    if (isError())
        return;
    // The background comes first, and its failure stops the parts from being set up.
    setUpBackground();
    if (isError())
        return;
    float clip[4];
    // Each sub-view repeats this with the clip it receives, so the clip can only get tighter on
    // the way down.
    getViewClipRect(bounds, clip);
    for (long i = 0; i < getNumOfObjects(); ++i) {
        mObjects[static_cast<size_t>(i)]->setUp(clip);
        if (isObjectError(i))
            return;
    }
}

void zkView::setUpComponentLayers(zkGObject_OLD* component, zkLayerManager* layerManager)
{
    // The id decides the static_cast, so a class that reports one of these ids must really be of
    // the matching type. Calendars and tables share the base class cast.
    switch (component->getID()) {
    case kView:
        static_cast<zkView*>(component)->setUpLayers(layerManager);
        break;
    case kChart:
        static_cast<zkChart*>(component)->setUpLayers(layerManager);
        break;
    case kCalendar:
    case kTable:
        static_cast<zkComponentPlaceholder*>(component)->setUpLayers(layerManager);
        break;
    default:
        break;
    }
}

// Primitives and components share one statement order: every component closes the current
// run of primitives, so primitives lie behind the components that follow them.
void zkView::setUpLayers(zkLayerManager* layerManager)
{
    if (layerManager == nullptr || isError())
        return;
    layerManager->setCurrentObjectIndex(getIndex());
    // Added before any other layer of this view, so the background lies behind the parts.
    setUpBackgroundLayer(layerManager);
    if (isError())
        return;
    float clip[4];
    // The manager's current clip has to be read here, since the loop below overwrites it.
    getViewClipRect(layerManager->getCurrentClipRect(), clip);
    // The run gets one unit of slack on each side: a clip of 2, 2, 98, 78 becomes 1, 1, 99, 79.
    float const outer[4] = {clip[0] - 1.0f, clip[1] - 1.0f, clip[2] + 1.0f, clip[3] + 1.0f};
    zkLayer_OLD run(zkLayer_OLD::kAdditions, outer);
    zkClip2D start(getUserSettings());
    start.setType(zkClip2D::kRegionNew);
    run.addShape(&start);
    for (long i = 0; i < getNumOfObjects(); ++i) {
        zkGObject_OLD* object = mObjects[static_cast<size_t>(i)].get();
        // Set again for every object because a sub-view leaves its own, narrower clip in the
        // manager.
        layerManager->setCurrentClipRect(clip);
        long const id = object->getID();
        if (id == kView || id == kChart || id == kCalendar || id == kTable) {
            // The run so far goes in before the component's layers, which keeps the statement
            // order: line, chart, text gives a run with the line, the chart's layers, then a run
            // with the text. Two components in a row leave a run holding just the clip shape
            // between them.
            layerManager->addLayer(run);
            setUpComponentLayers(object, layerManager);
            // The same run object is used again, so it is emptied and given its clip rectangle and
            // opening clip shape anew.
            run.deleteAllShapes();
            run.setClipRect(outer);
            run.addShape(&start);
        } else {
            run.addShape(object);
            if (isLayerError(run))
                return;
        }
        if (isObjectError(i))
            return;
    }
    run.addShape(&start);
    if (isLayerError(run))
        return;
    // The last run is not needed any more and is moved instead.
    layerManager->addLayer(std::move(run));
}

// The first chart whose results cannot be kept ends the collection with its error.
void zkView::collectCurveFittingData(zkCurveFittingData* data)
{
    // Walks the tree depth first in statement order. A sub-view has already copied the error of
    // its chart, so the one test after the call covers both cases.
    for (long i = 0; i < getNumOfObjects(); ++i) {
        zkGObject_OLD* object = getObject(i);
        if (object->getID() == kView)
            static_cast<zkView*>(object)->collectCurveFittingData(data);
        else if (object->getID() == kChart)
            static_cast<zkChart*>(object)->collectCurveFittingData(data);
        if (isObjectError(i))
            return;
    }
}

void zkView::commitDataFiles()
{
    // Charts handled before a failure stay committed; those after it are not reached.
    for (long i = 0; i < getNumOfObjects(); ++i) {
        zkGObject_OLD* object = getObject(i);
        if (object->getID() == kView)
            static_cast<zkView*>(object)->commitDataFiles();
        else if (object->getID() == kChart)
            static_cast<zkChart*>(object)->commitDataFile();
        if (isObjectError(i))
            return;
    }
}

void zkView::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    // Parts, background and the base class are all written one level below this view's frame.
    for (auto const& object : mObjects)
        object->dump(frame.getSubLevel(), frame.getPath());
    if (mBackground)
        mBackground->dump(frame.getSubLevel(), frame.getPath());
    zkGObject_OLD::dump(frame.getSubLevel(), frame.getPath());
}

void zkView::createBackground()
{
    // The old background goes first, so a failed allocation leaves the view without any. The new
    // path gets its rectangle only in setUpBackground.
    deleteBackground();
    try {
        mBackground = std::make_unique<zkPath2D_OLD>(getUserSettings(), 5L);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/createBackground/1");
        return;
    }
    zkBackground::setDefaultAppearance(mBackground.get());
    isBackgroundError();
}

void zkView::createBackground(const zkPath2D_OLD* path)
{
    // A null path therefore serves to remove the background.
    deleteBackground();
    if (path == nullptr)
        return;
    try {
        mBackground = std::make_unique<zkPath2D_OLD>(path);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/createBackground/2");
        return;
    }
    isBackgroundError();
}

void zkView::createBackgroundPict()
{
    deleteBackground();
    try {
        mBackground = std::make_unique<zkPath2D_OLD>(getUserSettings());
        const zkTexturePaint_OLD picture;
        mBackground->setFillPaint(&picture);
    } catch (std::bad_alloc const&) {
        // The path may already exist without its picture paint; dropping it avoids keeping a
        // half-built background.
        mBackground.reset();
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/createBackgroundPict/1");
        return;
    }
    isBackgroundError();
}

void zkView::deleteBackground() { mBackground.reset(); }

bool zkView::isBackgroundError()
{
    if (!mBackground || !mBackground->isError())
        return false;
    setError(mBackground->getError());
    return true;
}

// A second background statement replaces the first with all its settings.
void zkView::assignBackground(zkAssign* statement)
{
    switch (statement->getFnIndex()) {
    case zkFunction::kBackground:
        createBackground();
        // An error the view already held also stops here, with the new background in place but
        // without the statement's settings.
        if (isError())
            return;
        zkBackground::assignAppearance(mBackground.get(), statement);
        break;
    case zkFunction::kBackgroundPict:
        createBackgroundPict();
        if (isError())
            return;
        if (zkPaint_OLD* paint = mBackground->getFillPaint()) {
            paint->assign(statement);
            // The paint's error is lifted to the path first, because isBackgroundError below looks
            // only at the path when it passes errors to the view.
            if (paint->isError())
                mBackground->setError(paint->getError());
        }
        break;
    default:
        return;
    }
    isBackgroundError();
}

// Barcodes keep their rectangle in the view's objects but draw nothing.
std::unique_ptr<zkGObject_OLD> zkView::createAddition(zkAssign* statement)
{
    // The two barcode functions are picked out before createShape is asked. An empty result means
    // the statement is not supported, and assignAdditions refuses it.
    const long fn = statement->getFnIndex();
    if (fn == zkFunction::kBarcode1D)
        return std::make_unique<zkGRAPH::zkBarcode1D>(statement);
    if (fn == zkFunction::kBarcode2D)
        return std::make_unique<zkGRAPH::zkBarcode2D>(statement);
    return zkLayer_OLD::createShape(statement);
}

// The coordinates of a primitive are relative to the top-left corner of the view.
void zkView::assignAdditions(zkAssign* statement)
{
    if (tooManyObjects())
        return;
    std::unique_ptr<zkGObject_OLD> object;
    try {
        object = createAddition(statement);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/assignAdditions/1");
        return;
    }
    if (!object) {
        refuse(statement);
        return;
    }
    zkGObject_OLD* added = object.get();
    // The object joins the list before the error test, since isObjectError() inspects the last
    // entry; one with an error therefore stays in the list. Unlike components, primitives take no
    // number from mObjectCounter.
    mObjects.push_back(std::move(object));
    if (isObjectError())
        return;
    // In a view at 100, 50 this shifts a point at 10, 10 to 110, 60.
    added->translate(getLeft(), getTop());
}

// The border lies fully inside the view; the main view also keeps room for the shadow,
// a sub-view's shadow may fall outside it.
void zkView::setUpBackground()
{
    if (!mBackground)
        return;
    // With a view of 200 by 100 at 0, 0, a border 4 wide and shadow offsets -6 and 3, h is 2 and
    // the rectangle ends up at 8, 2 with width 190 and height 93. The shadow then starts at x = 2
    // and ends at y = 98, inside the view.
    const float h = getBorderInset();
    float x = getLeft() + h;
    float y = getTop() + h;
    float w = getWidth() - 2 * h;
    float hh = getHeight() - 2 * h;
    if (isMainView() && mBackground->hasShadow() && mBackground->getShadow()) {
        const float dx = mBackground->getShadow()->getXOffset();
        const float dy = mBackground->getShadow()->getYOffset();
        // A shadow to the left or above pushes the rectangle away from that side; the size shrinks
        // by the offset in either direction.
        if (dx < 0.0f)
            x -= dx;
        w -= std::fabs(dx);
        if (dy < 0.0f)
            y -= dy;
        hh -= std::fabs(dy);
    }
    // A border or shadow wider than the view leaves an empty rectangle, never a negative one.
    w = std::max(0.0f, w);
    hh = std::max(0.0f, hh);
    try {
        // Without the reset a second setUp would add another rectangle to the path.
        mBackground->reset();
        mBackground->addRect(x, y, w, hh);
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpBackground/1");
        return;
    }
    isBackgroundError();
}

void zkView::setUpBackgroundLayer(zkLayerManager* layerManager)
{
    // Expects setUpBackground to have run, as the path holds no rectangle before it.
    if (!mBackground || layerManager == nullptr)
        return;
    float clip[4];
    getBackgroundClipRect(layerManager->getCurrentClipRect(), clip);
    try {
        zkLayer_OLD layer(zkLayer_OLD::kViewBackground, clip);
        layer.addPath(*mBackground);
        // The layer is checked while it is still intact; after the move below its state could not
        // be relied on.
        if (isLayerError(layer))
            return;
        layerManager->addLayer(std::move(layer));
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/setUpBackgroundLayer/1");
    }
}
