/*
 * Holds graphic objects in the order they were added and draws them in a draw order that becomes a
 * list of its own only when something needs one. New objects all pass through append(), which
 * stores the object and, if that list exists, adds its index at the end. Drawing and getSpecs()
 * walk the draw order and check each index against the held objects, while geometry changes and
 * bounds walk the held objects themselves. Shapes packs everything into one tagged word, growing
 * from a lone object to a block that also carries the rare parts. Running out of memory while
 * adding, reordering or measuring is recorded as the layer's error, whereas the constructors
 * throw.
 */
#include "zkLayer_OLD.h"

#include "zkAssign.h"
#include "zkBasicSymbol.h"
#include "zkClip2D.h"
#include "zkDevice_OLD.h"
#include "zkDrawOrder.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExceptionRuntime_v3.h"
#include "zkFunction.h"
#include "zkGObject_OLD.h"
#include "zkLabel_OLD.h"
#include "zkLabelArray.h"
#include "zkLimits.h"
#include "zkLine2D_OLD.h"
#include "zkLineArray2D_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkPolygon2D.h"
#include "zkQuad2D.h"
#include "zkRect.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkString_v3.h"
#include "zkSymbolArray.h"
#include "zkText_OLD.h"

#include <algorithm>
#include <new>

namespace {

const float kMax = zkLimits::kMaxFloatValue;

// The cast is unchecked, so T must be the class that the object's getID() stands for; copyByKind
// pairs the two.
template <class T>
std::unique_ptr<zkGObject_OLD> copyAs(const zkGObject_OLD* object)
{
    return std::make_unique<T>(static_cast<const T*>(object));
}

// A copy of an object of a kind that layers hold; any other kind copies itself, or
// answers null (views, charts and the like). Symbol arrays enter a layer only through
// addSymbolArray, so only a layer copy takes them.
std::unique_ptr<zkGObject_OLD> copyByKind(const zkGObject_OLD* object, bool withArrays)
{
    switch (object->getID()) {
    case zkGObject_OLD::kLine2D:
        return copyAs<zkLine2D_OLD>(object);
    case zkGObject_OLD::kLineArray2D:
        return copyAs<zkLineArray2D_OLD>(object);
    case zkGObject_OLD::kQuad2D:
        return copyAs<zkQuad2D>(object);
    case zkGObject_OLD::kPolygon2D:
        return copyAs<zkPolygon2D>(object);
    case zkGObject_OLD::kPath2D:
        return copyAs<zkPath2D_OLD>(object);
    case zkGObject_OLD::kBasicSymbol:
        return copyAs<zkBasicSymbol>(object);
    case zkGObject_OLD::kText:
        return copyAs<zkText_OLD>(object);
    case zkGObject_OLD::kLabel:
        return copyAs<zkLabel_OLD>(object);
    case zkGObject_OLD::kLabelArray:
        return copyAs<zkLabelArray>(object);
    case zkGObject_OLD::kClip2D:
        return copyAs<zkClip2D>(object);
    case zkGObject_OLD::kSymbolArray:
        // Without withArrays the answer is null, and addShape then drops the symbol array without
        // recording an error.
        return withArrays ? copyAs<zkSymbolArray>(object) : nullptr;
    default:
        return object->cloneShape();
    }
}

// Minimums first, then maximums, each at the opposite extreme, so that the first real box joined
// to it wins on all four sides.
const float kEmptyBounds[4] = {kMax, kMax, -kMax, -kMax};

} // namespace

// Call only while the word is not yet a block: a tagged word would be taken for an object's
// address here. The word is replaced last, so if either allocation throws, the lone object is
// still owned by the word and nothing has changed.
void zkLayer_OLD::Shapes::makeAll(std::size_t count)
{
    auto made = std::make_unique<Block>();
    // Callers with a lone object pass a count of at least 1, so the emplace_back below needs no
    // new memory and cannot throw while the object has two owners.
    made->all.reserve(count);
    if (mWord != 0)
        made->all.emplace_back(reinterpret_cast<zkGObject_OLD*>(mWord));
    // A block from the heap is aligned to more than one byte, so the lowest bit of its address is
    // zero and free to serve as the tag; block() masks it off again.
    mWord = reinterpret_cast<std::uintptr_t>(made.release()) | kAllBit;
}

zkLayer_OLD::Rarely& zkLayer_OLD::Shapes::makeRare()
{
    // Rare parts live only in a block, so a lone object moves into one first. size() is 0 or 1
    // here, which is just the room the vector needs.
    if (!isAll())
        makeAll(size());
    if (!block()->rarely)
        block()->rarely = std::make_unique<Rarely>();
    return *block()->rarely;
}

void zkLayer_OLD::Shapes::push_back(std::unique_ptr<zkGObject_OLD> shape)
{
    // Only a non-null object can be the word itself, because a word of 0 means an empty list; a
    // null first entry therefore goes into a block. Adding A and then B gives first the address of
    // A, then a tagged block holding A and B.
    if (mWord == 0 && shape) {
        mWord = reinterpret_cast<std::uintptr_t>(shape.release());
        return;
    }
    // Room for the lone object and the new one, so the push_back below does not allocate again. If
    // makeAll throws, the new object is destroyed with its unique_ptr and the list stays as it
    // was.
    if (!isAll())
        makeAll(2);
    all()->push_back(std::move(shape));
}

void zkLayer_OLD::Shapes::reserve(std::size_t count)
{
    // An untagged word already has room for one object, so asking for 1 on an empty list makes no
    // block and keeps a one-object layer small.
    if (count <= size() || (!isAll() && count <= 1))
        return;
    if (!isAll())
        makeAll(count);
    else
        all()->reserve(count);
}

void zkLayer_OLD::Shapes::clear() noexcept
{
    // The word owns what it points to: deleting the block destroys its objects and rare parts
    // together. On an empty list the other branch deletes a null pointer, which does nothing.
    if (isAll())
        delete block();
    else
        delete reinterpret_cast<zkGObject_OLD*>(mWord);
    mWord = 0;
}

void zkLayer_OLD::Shapes::clearObjects() noexcept
{
    // Without rare parts the block itself goes too and the list returns to the plain empty word.
    // With them the block has to stay, or the bounds, the draw order and a wide type id would be
    // lost with the objects.
    if (!isAll() || !block()->rarely)
        clear();
    else
        all()->clear();
}

void zkLayer_OLD::Shapes::swap(Shapes& other) noexcept { std::swap(mWord, other.mWord); }

zkLayer_OLD::zkLayer_OLD(long typeID, long subTypeID, const float* clipRect)
{
    init(typeID, subTypeID, clipRect);
}

zkLayer_OLD::zkLayer_OLD(long typeID, const float* clipRect) { init(typeID, kUndefined, clipRect); }

// The base is default-constructed, not copied, so the other layer's error arrives through set().
// Any error found before or after that call becomes std::bad_alloc, and the objects copied so far
// are freed with mShapes.
zkLayer_OLD::zkLayer_OLD(const zkLayer_OLD& other) : zkErrorHolder_OLD()
{
    if (isError())
        throw std::bad_alloc();
    set(other);
    if (isError())
        throw std::bad_alloc();
}

zkLayer_OLD::zkLayer_OLD(zkLayer_OLD&& other) : zkErrorHolder_OLD()
{
    if (isError())
        throw std::bad_alloc();
    // Everything that can throw comes before the swaps at the end, so a failed move leaves the
    // other layer with its objects.
    setDefaults();
    if (other.getError())
        setError(other.getError());
    if (isError())
        throw std::bad_alloc();
    copyProperties(other);
    // The rare parts come along with the objects; the bounds (and a type kept among them)
    // stay the other's too, in rare parts made for it before anything is taken.
    Shapes left;
    if (const Rarely* theirs = other.mShapes.rare()) {
        Rarely& kept = left.makeRare();
        std::copy(theirs->bounds, theirs->bounds + 4, kept.bounds);
        kept.typeID = theirs->typeID;
    }
    // Two swaps of one word each, which cannot fail. After the first, this layer has the objects
    // and the other an empty list; after the second, the other has the kept bounds and type but no
    // draw order, and the local is empty.
    mShapes.swap(other.mShapes);
    other.mShapes.swap(left);
}

zkLayer_OLD::~zkLayer_OLD() = default;

// Shared by the constructors that take a type; clipRect must point to four floats.
void zkLayer_OLD::init(long typeID, long subTypeID, const float* clipRect)
{
    if (isError())
        throw std::bad_alloc();
    // Has to come before setTypeID: it clears mShapes together with the rare parts, where a type
    // too wide for 16 bits is stored.
    setDefaults();
    mObjectIndex = zkGObject_OLD::kUndefined;
    setTypeID(static_cast<std::int32_t>(typeID));
    mSubTypeID = static_cast<std::int32_t>(subTypeID);
    std::copy(clipRect, clipRect + 4, mClipRect);
}

// Frees the objects and the rare parts, so the bounds and draw order go back to their implied
// values. When a constructor runs this, the virtual calls inside resolve to this class's own
// versions.
void zkLayer_OLD::setDefaults()
{
    mIsVisible = true;
    mIsLocked = false;
    mUseFractionalMetricsFlag = static_cast<short>(kUndefined);
    mObjectIndex = kUndefined;
    mTypeID = kUndefined;
    mSubTypeID = kUndefined;
    resetClipRect();
    mShapes.clear();
}

void zkLayer_OLD::set(const zkLayer_OLD& other)
{
    // Copying a layer onto itself would otherwise clear the very objects that are to be copied.
    if (&other == this)
        return;
    setDefaults();
    if (other.getError())
        setError(other.getError());
    // A layer that took over an error stays empty with default settings.
    if (isError())
        return;
    copyProperties(other);
    try {
        if (const Rarely* theirs = other.mShapes.rare())
            rarely() = *theirs;
        // Every held object is copied, so the draw order keeps naming the same objects.
        mShapes.reserve(other.mShapes.size());
        for (std::size_t k = 0; k < other.mShapes.size(); ++k)
            mShapes.push_back(copyByKind(other.mShapes[k], true));
    } catch (const std::bad_alloc&) {
        // The copies made before memory ran out stay in the layer, so a caller has to look at the
        // error and not at the number of objects.
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/set/1");
    }
}

void zkLayer_OLD::copyProperties(const zkLayer_OLD& other)
{
    mIsVisible = other.mIsVisible;
    mIsLocked = other.mIsLocked;
    mObjectIndex = other.mObjectIndex;
    mTypeID = other.mTypeID;
    mSubTypeID = other.mSubTypeID;
    std::copy(other.mClipRect, other.mClipRect + 4, mClipRect);
    mUseFractionalMetricsFlag = other.mUseFractionalMetricsFlag;
}

zkLayer_OLD::Rarely& zkLayer_OLD::rarely()
{
    // Existing rare parts are returned untouched, so measured bounds survive a later request for
    // the draw order. Only new ones start with the empty box. The reference is valid until mShapes
    // is cleared.
    if (Rarely* r = mShapes.rare())
        return *r;
    Rarely& made = mShapes.makeRare();
    std::copy(kEmptyBounds, kEmptyBounds + 4, made.bounds);
    return made;
}

void zkLayer_OLD::setTypeID(std::int32_t typeID)
{
    // INT16_MIN itself is excluded because it is the marker kTypeAmongRare. So 32767 is stored
    // directly, while 32768 and -32768 go to the rare parts.
    if (typeID > INT16_MIN && typeID <= INT16_MAX) {
        mTypeID = static_cast<std::int16_t>(typeID);
        return;
    }
    // Stored before the marker is set, so the marker never stands without its number if the
    // allocation throws.
    rarely().typeID = typeID;
    mTypeID = kTypeAmongRare;
}

std::vector<long>& zkLayer_OLD::order()
{
    Rarely& r = rarely();
    // The flag, not an empty list, tells whether an order exists: an existing but empty order
    // means that nothing is drawn. For three objects the new list is 0, 1, 2.
    if (!r.hasOrder) {
        r.order.resize(mShapes.size());
        for (std::size_t k = 0; k < r.order.size(); ++k)
            r.order[k] = static_cast<long>(k);
        // Set only once the list is filled; if resize throws, the layer goes on with the implied
        // order.
        r.hasOrder = true;
    }
    return r.order;
}

long zkLayer_OLD::getNumOfDrawn() const
{
    // Can differ from the number of objects held: after deleteDrawingIndices() it is 0 although
    // the objects are still there.
    const Rarely* r = mShapes.rare();
    return static_cast<long>(r && r->hasOrder ? r->order.size() : mShapes.size());
}

long zkLayer_OLD::getDrawnIndex(long i) const
{
    // The position must lie between 0 and getNumOfDrawn() - 1, as it is not checked here. The
    // answer may name an object that was deleted, so users of mShapes check it first.
    const Rarely* r = mShapes.rare();
    return r && r->hasOrder ? r->order[static_cast<std::size_t>(i)] : i;
}

bool zkLayer_OLD::getSpecs(zkObjectSpecs* specs) const
{
    // Goes from the last drawn to the first, so where objects overlap the one on top is asked
    // first, and the first to answer true ends the search.
    for (long i = getNumOfDrawn() - 1; i >= 0; --i) {
        long const k = getDrawnIndex(i);
        zkGObject_OLD* shape = k >= 0 && k < getNumOfShapes() ? mShapes[std::size_t(k)] : nullptr;
        if (shape && shape->getSpecs(specs))
            return true;
    }
    return false;
}

// Visits the objects in the order they were added, skipping null entries, whether or not the draw
// order names them. List is deduced because a free function cannot name the private class Shapes.
template <class List, class Call>
static void forEachShape(const List& shapes, Call call)
{
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (zkGObject_OLD* shape = shapes[k])
            call(*shape);
    }
}

// Like the other geometry methods below, this changes the objects only. The clip rectangle stays
// where it was, and getBounds() gives the old box until calculateBounds() runs again.
void zkLayer_OLD::transform(const zkTransform2D_OLD* t)
{
    forEachShape(mShapes, [t](zkGObject_OLD& s) { s.transform(t); });
}

void zkLayer_OLD::translate(float dx, float dy)
{
    forEachShape(mShapes, [=](zkGObject_OLD& s) { s.translate(dx, dy); });
}

void zkLayer_OLD::translate(float distance, bool horizontal)
{
    forEachShape(mShapes, [=](zkGObject_OLD& s) { s.translate(distance, horizontal); });
}

void zkLayer_OLD::rotate(float angle, float cx, float cy)
{
    forEachShape(mShapes, [=](zkGObject_OLD& s) { s.rotate(angle, cx, cy); });
}

void zkLayer_OLD::rotate(float angle)
{
    forEachShape(mShapes, [=](zkGObject_OLD& s) { s.rotate(angle); });
}

void zkLayer_OLD::flip(short kind, float cx, float cy)
{
    forEachShape(mShapes, [=](zkGObject_OLD& s) { s.flip(kind, cx, cy); });
}

void zkLayer_OLD::flip(short kind)
{
    forEachShape(mShapes, [=](zkGObject_OLD& s) { s.flip(kind); });
}

const float* zkLayer_OLD::getClipRect() const { return mClipRect; }
void zkLayer_OLD::getClipRect(float* out) const { std::copy(mClipRect, mClipRect + 4, out); }
void zkLayer_OLD::setClipRect(const float* rect) { std::copy(rect, rect + 4, mClipRect); }

// The reverse of kEmptyBounds: minimums at the lowest value and maximums at the highest, so the
// rectangle cuts nothing off.
void zkLayer_OLD::resetClipRect()
{
    const float unlimited[4] = {-kMax, -kMax, kMax, kMax};
    setClipRect(unlimited);
}

void zkLayer_OLD::draw(zkDevice_OLD* device)
{
    // A hidden layer returns before touching the device, so the clip of the layer drawn before it
    // stays set.
    if (!mIsVisible)
        return;
    // Every layer sets its own clip; the next layer replaces it.
    device->setClipRect(mClipRect);
    try {
        long const n = getNumOfDrawn();
        for (long i = 0; i < n; ++i) {
            long const k = getDrawnIndex(i);
            // The draw order can outlive its objects (see deleteShapes), so an index without an
            // object is passed over and the rest are still drawn.
            if (k < 0 || k >= getNumOfShapes() || !mShapes[static_cast<size_t>(k)])
                continue;
            mShapes[static_cast<size_t>(k)]->draw(device);
            // The first object that fails ends the drawing of this layer; those after it in the
            // order are not drawn.
            if (isShapeError(k))
                return;
        }
    } catch (const zkGRAPH::zkExceptionRuntime_v3& e) {
        setError(e.getErrorMessage(zkGRAPH::zkSettingsError_OLD(), zkGRAPH::zkSettingsFrontEnd_OLD())
                     .getWStringSTL());
    }
}

// More than a query: takeErrorOf also hands the object's error to the layer, so some callers use
// it for that effect alone. An index without an object answers false.
bool zkLayer_OLD::isShapeError(long k)
{
    if (k < 0 || k >= getNumOfShapes() || !mShapes[static_cast<size_t>(k)])
        return false;
    return takeErrorOf(*mShapes[static_cast<size_t>(k)]);
}

void zkLayer_OLD::reserveShapes(long count)
{
    if (count <= 0)
        return;
    try {
        std::size_t const n = mShapes.size() + std::size_t(count);
        mShapes.reserve(n);
        // An explicit draw order grows by one entry with each object, so it gets the same extra
        // room.
        if (Rarely* r = mShapes.rare(); r && r->hasOrder)
            r->order.reserve(r->order.size() + std::size_t(count));
    } catch (const std::exception&) {
    }
}

void zkLayer_OLD::append(std::unique_ptr<zkGObject_OLD> object)
{
    mShapes.push_back(std::move(object));
    // Without a list the implied order already includes the new object. With one, the new index
    // goes last and is drawn on top: a fourth object turns 2, 0, 1 into 2, 0, 1, 3.
    if (Rarely* r = mShapes.rare(); r && r->hasOrder)
        r->order.push_back(getNumOfShapes() - 1);
}

template <class T>
void zkLayer_OLD::addCopy(const T& object, const wchar_t* location)
{
    // Checked before copying, so a refused object costs no allocation. The copy below is of type
    // T, the parameter's declared class, not of a class derived from it.
    if (takeErrorOf(object))
        return;
    try {
        append(std::make_unique<T>(object));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + location);
    }
}

template <class T>
void zkLayer_OLD::addOwned(std::unique_ptr<T> object, const wchar_t* location)
{
    // A null pointer is ignored. A refused object is destroyed when this method returns, since the
    // caller has already given it up.
    if (!object || takeErrorOf(*object))
        return;
    try {
        append(std::move(object));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + location);
    }
}

void zkLayer_OLD::addLine(const zkLine2D_OLD& line) { addCopy(line, L"/addLine/1"); }

void zkLayer_OLD::addLineArray(const zkLineArray2D_OLD& lines)
{
    addCopy(lines, L"/addLineArray/1");
}

void zkLayer_OLD::addPath(const zkPath2D_OLD& path) { addCopy(path, L"/addPath/1"); }

void zkLayer_OLD::addPath(std::unique_ptr<zkPath2D_OLD> path)
{
    addOwned(std::move(path), L"/addPath/2");
}

void zkLayer_OLD::addLine(std::unique_ptr<zkLine2D_OLD> line)
{
    addOwned(std::move(line), L"/addLine/2");
}

void zkLayer_OLD::addLabelArray(std::unique_ptr<zkLabelArray> labels)
{
    addOwned(std::move(labels), L"/addLabelArray/2");
}

void zkLayer_OLD::addShape(std::unique_ptr<zkGObject_OLD> shape)
{
    addOwned(std::move(shape), L"/addShape/2");
}

// A quadrilateral of a chart is kept as the closed path of its corners, with its look.
void zkLayer_OLD::addQuad(const zkQuad2D& quad)
{
    if (takeErrorOf(quad))
        return;
    std::unique_ptr<zkPath2D_OLD> path;
    try {
        // The path is built with the quad's own user settings, and only the stroke, the two paints
        // and the shadow are carried over. From here on the layer holds a path, not a quad.
        path = std::make_unique<zkPath2D_OLD>(quad.getUserSettings());
        path->setBorderStroke(quad.getBorderStroke());
        path->setBorderPaint(quad.getBorderPaint());
        path->setFillPaint(quad.getFillPaint());
        path->setShadow(quad.getShadow());
        // The corners are joined in the order 1, 2, 3, 4, and close() adds the side from 4 back to
        // 1.
        path->moveTo(quad.getX1(), quad.getY1());
        path->lineTo(quad.getX2(), quad.getY2());
        path->lineTo(quad.getX3(), quad.getY3());
        path->lineTo(quad.getX4(), quad.getY4());
        path->close();
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addQuad/1");
        return;
    }
    // Also checks the new path for an error it picked up while being built, in which case it is
    // dropped.
    addOwned(std::move(path), L"/addQuad/1");
}

void zkLayer_OLD::addSymbol(const zkBasicSymbol& symbol) { addCopy(symbol, L"/addBasicSymbol/1"); }

void zkLayer_OLD::addSymbolArray(const zkSymbolArray& symbols)
{
    addCopy(symbols, L"/addSymbolArray/1");
}

void zkLayer_OLD::addText(const zkText_OLD& text) { addCopy(text, L"/addText/1"); }
void zkLayer_OLD::addLabel(const zkLabel_OLD& label) { addCopy(label, L"/addLabel/1"); }

void zkLayer_OLD::addLabelArray(const zkLabelArray& labels)
{
    addCopy(labels, L"/addLabelArray/1");
}

void zkLayer_OLD::addShape(const zkGObject_OLD* object)
{
    if (!object)
        return;
    try {
        // A kind that copyByKind answers with null is left out without an error. The caller keeps
        // its own object.
        std::unique_ptr<zkGObject_OLD> copy = copyByKind(object, false);
        if (copy)
            append(std::move(copy));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addShape/1");
    }
}

std::unique_ptr<zkGObject_OLD> zkLayer_OLD::createShape(zkAssign* statement)
{
    // Several commands share a class: an arrow is built as a line, and a polyline as a polygon.
    // The constructor gets the whole statement.
    switch (statement->getFnIndex()) {
    case zkFunction::kAddText:
        return std::make_unique<zkText_OLD>(statement);
    case zkFunction::kAddLine:
    case zkFunction::kAddArrow:
        return std::make_unique<zkLine2D_OLD>(statement);
    case zkFunction::kAddSymbol:
        return std::make_unique<zkBasicSymbol>(statement);
    case zkFunction::kAddPolyline:
    case zkFunction::kAddPolygon:
        return std::make_unique<zkPolygon2D>(statement);
    case zkFunction::kAddClipRect:
    case zkFunction::kAddClipRoundRect:
    case zkFunction::kAddClipOval:
    case zkFunction::kAddClipSlice:
    case zkFunction::kAddClipPolygon:
    case zkFunction::kAddClipSmoothPolygon:
    case zkFunction::kAddClipPath:
    case zkFunction::kAddClipReset:
        return std::make_unique<zkClip2D>(statement);
    case zkFunction::kAddFrame:
    case zkFunction::kAddRect:
    case zkFunction::kAddPicture:
        return std::make_unique<zkQuad2D>(statement);
    default:
        return std::make_unique<zkPath2D_OLD>(statement);
    }
}

void zkLayer_OLD::addShape(zkAssign* statement)
{
    try {
        append(createShape(statement));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/add/2");
        return;
    }
    // Called for its effect: an error the object met while reading the statement becomes the
    // layer's. The object was appended just before, so it is the last one.
    isShapeError(getNumOfShapes() - 1);
}

// The draw order stays as it was, naming objects no longer there (and those added next).
void zkLayer_OLD::deleteShapes()
{
    // The list has to be made while the objects are still there, because order() takes its length
    // from their number. It also creates the rare parts that make clearObjects() keep the block.
    // Out of memory is recorded, but the objects are deleted all the same.
    if (!mShapes.empty()) {
        try {
            order();
        } catch (const std::bad_alloc&) {
            setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/deleteShapes/1");
        }
    }
    mShapes.clearObjects();
}

void zkLayer_OLD::deleteAllShapes()
{
    mShapes.clearObjects();
    // Unlike deleteShapes(), this returns to the implied order, so objects added next are drawn as
    // added. A wide type id and the last measured bounds stay.
    if (Rarely* r = mShapes.rare()) {
        r->hasOrder = false;
        r->order.clear();
    }
}

template <class Move>
void zkLayer_OLD::changeOrder(Move move, const wchar_t* location)
{
    try {
        move(order());
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + location);
    }
}

void zkLayer_OLD::deleteDrawingIndices()
{
    // The objects are still held, transformed and measured, but not drawn. The empty list
    // continues to exist, so only objects added later appear.
    changeOrder([](std::vector<long>& o) { o.clear(); }, L"/deleteDrawingIndices/1");
}

void zkLayer_OLD::deleteNthShape(long k)
{
    // Takes an entry out of the draw order only. The object stays in mShapes, so getNumOfShapes()
    // and the indices of the other objects do not change.
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::remove(o, k); }, L"/deleteNthShape/1");
}

// This and the three moves below rearrange the draw order alone; the index that getShape() takes
// for an object stays the same. The end of the list is the front, as later objects are drawn over
// earlier ones.
void zkLayer_OLD::bringShapeToFront(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::bringToFront(o, k); },
                L"/bringShapeToFront/1");
}

void zkLayer_OLD::sendShapeToBack(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::sendToBack(o, k); },
                L"/sendShapeToBack/1");
}

void zkLayer_OLD::bringShapeForward(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::bringForward(o, k); },
                L"/bringShapeForward/1");
}

void zkLayer_OLD::sendShapeBackward(long k)
{
    changeOrder([k](std::vector<long>& o) { zkDrawOrder::sendBackward(o, k); },
                L"/sendShapeBackward/1");
}

void zkLayer_OLD::setIsVisible(bool visible) { mIsVisible = visible; }
void zkLayer_OLD::setIsLocked(bool locked) { mIsLocked = locked; }
void zkLayer_OLD::setObjectIndex(long index)
{
    mObjectIndex = static_cast<std::int32_t>(index);
}
bool zkLayer_OLD::getIsVisible() const { return mIsVisible; }
bool zkLayer_OLD::getIsLocked() const { return mIsLocked; }
long zkLayer_OLD::getObjectIndex() const { return mObjectIndex; }
long zkLayer_OLD::getTypeID() const
{
    if (mTypeID != kTypeAmongRare)
        return mTypeID;
    // Kept among the rare parts, which come with the other's in a copy or a move.
    const Rarely* r = mShapes.rare();
    // The marker can stand without rare parts after a set() that ran out of memory while making
    // them.
    return r ? r->typeID : kUndefined;
}
long zkLayer_OLD::getSubTypeID() const { return mSubTypeID; }
bool zkLayer_OLD::isEmpty() const { return mShapes.empty(); }
short zkLayer_OLD::getUseFractionalMetricsFlag() const { return mUseFractionalMetricsFlag; }
void zkLayer_OLD::setUseFractionalMetricsFlag(short flag) { mUseFractionalMetricsFlag = flag; }
long zkLayer_OLD::getNumOfShapes() const { return static_cast<long>(mShapes.size()); }

long zkLayer_OLD::getNumOfDrawnShapes() const
{
    long n = 0;
    // Counts over the objects held, not over the draw order, so one taken out of that order still
    // counts. A null entry counts as one.
    for (long k = 0; k < getNumOfShapes(); ++k) {
        const zkGObject_OLD* shape = getShape(k);
        n += shape ? shape->getNumOfDrawnShapes() : 1;
    }
    return n;
}

const zkGObject_OLD* zkLayer_OLD::getShape(long k) const
{
    // Null for an index out of range as well as for a null entry. The layer keeps ownership, so
    // the pointer is good only until its objects are deleted.
    return k >= 0 && k < getNumOfShapes() ? mShapes[static_cast<size_t>(k)] : nullptr;
}

std::vector<long> zkLayer_OLD::getDrawingIndices() const
{
    // Builds the implied order 0, 1, 2 and so on in the result without giving the layer a list of
    // its own. Indices of deleted objects are passed on unchecked.
    std::vector<long> indices(static_cast<std::size_t>(getNumOfDrawn()));
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = getDrawnIndex(static_cast<long>(i));
    return indices;
}

const float* zkLayer_OLD::getBounds() const
{
    const Rarely* r = mShapes.rare();
    // Fetch the pointer again after calculateBounds(): one taken before the rare parts existed
    // points to the shared constant and never changes. One into the rare parts ends with them, for
    // example in set() or setDefaults().
    return r ? r->bounds : kEmptyBounds;
}

void zkLayer_OLD::calculateBounds()
{
    float* out = nullptr;
    try {
        out = rarely().bounds;
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/calculateBounds/1");
        return;
    }
    // Starting again from the empty box lets the bounds shrink as well as grow. Objects with the
    // boxes (0, 0, 10, 5) and (8, -2, 12, 3) give (0, -2, 12, 5); a layer without objects keeps
    // the empty box.
    std::copy(kEmptyBounds, kEmptyBounds + 4, out);
    forEachShape(mShapes, [out](zkGObject_OLD& shape) {
        float bounds[4];
        shape.getBounds(bounds);
        zkRect::unionRect(out, bounds, out);
    });
}

void zkLayer_OLD::setError(const std::wstring& text)
{
    // Without an error object there is nowhere to put the text, and it is dropped.
    if (getError())
        getError()->set(text);
}

void zkLayer_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(L"bool isVisible: ", mIsVisible);
    zkLogFile::write(L"bool isLocked: ", mIsLocked);
    zkLogFile::write(L"long typeID: ", getTypeID());
    zkLogFile::write(L"long subTypeID: ", getSubTypeID());
    zkLogFile::write(L"float clipRect: ", mClipRect[0], mClipRect[1], mClipRect[2], mClipRect[3]);
    zkLogFile::write(L"long drawingIndices: ", getDrawingIndices());
    zkLogFile::write(L"long numOfShapes: ", getNumOfShapes());
    // Objects are written in the order they were added; the draw order above refers to them by
    // these indices.
    for (long k = 0; k < getNumOfShapes(); ++k) {
        if (const zkGObject_OLD* shape = getShape(k))
            shape->dump(frame.getSubLevel(), frame.getPath());
    }
}
