/*
 * Builds a marker out of copies of other drawables and forwards drawing and geometry changes to
 * them. addObject is the one way into the list: it picks the copy by the object's getID, and the
 * marker owns the result. Null copies are not stored, so the loops dereference the entries without
 * a test. Copying a marker goes through set, which replaces the list by adding the other marker's
 * objects one by one in their order.
 */
#include "zkUserDefinedSymbol.h"

#include "zkArrowSymbol.h"
#include "zkBasicSymbol.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLine2D_OLD.h"
#include "zkLogFile.h"
#include "zkPath2D_OLD.h"
#include "zkPolygon2D.h"
#include "zkQuad2D.h"
#include "zkString_v3.h"
#include "zkTextSymbol.h"
#include "zkTextureSymbol.h"

#include <new>

namespace {

// The cast is unchecked, so Kind has to be the class that belongs to the object's getID; the
// switch in copyDrawable ensures that pairing.
template <class Kind>
std::unique_ptr<zkGObject_OLD> copyOf(const zkGObject_OLD* object)
{
    return std::make_unique<Kind>(static_cast<const Kind*>(object));
}

// A copy made by the copy constructor of the object's own kind; null for kinds a marker
// cannot be made of.
std::unique_ptr<zkGObject_OLD> copyDrawable(const zkGObject_OLD* object)
{
    switch (object->getID()) {
    case zkGObject_OLD::kBasicSymbol: return copyOf<zkBasicSymbol>(object);
    case zkGObject_OLD::kArrowSymbol: return copyOf<zkArrowSymbol>(object);
    case zkGObject_OLD::kTextSymbol: return copyOf<zkTextSymbol>(object);
    case zkGObject_OLD::kTextureSymbol: return copyOf<zkTextureSymbol>(object);
    case zkGObject_OLD::kLine2D: return copyOf<zkLine2D_OLD>(object);
    case zkGObject_OLD::kQuad2D: return copyOf<zkQuad2D>(object);
    case zkGObject_OLD::kPolygon2D: return copyOf<zkPolygon2D>(object);
    case zkGObject_OLD::kPath2D: return copyOf<zkPath2D_OLD>(object);
    // User-defined markers end up here too, so one marker cannot be nested in another.
    default: return nullptr;
    }
}

} // namespace

zkUserDefinedSymbol::zkUserDefinedSymbol(const zkUserSettings* settings)
    : zkSymbol(settings), mClassName(kClassName)
{
    failIfError();
}

zkUserDefinedSymbol::zkUserDefinedSymbol(const zkUserDefinedSymbol* other)
    : zkSymbol(other ? other->getUserSettings() : nullptr), mClassName(kClassName)
{
    set(other);
    failIfError();
}

zkUserDefinedSymbol::zkUserDefinedSymbol(const zkUserDefinedSymbol& other)
    : zkUserDefinedSymbol(&other)
{
}

zkUserDefinedSymbol::~zkUserDefinedSymbol() = default;

short zkUserDefinedSymbol::getID() const { return short(kUserDefinedSymbol); }
bool zkUserDefinedSymbol::getSpecs(zkObjectSpecs* specs) { return getSymbolSpecs(specs); }

void zkUserDefinedSymbol::draw(zkDevice_OLD* device)
{
    // Two passes over the whole list keep shadows below all objects: A and B are drawn as shadow
    // A, shadow B, A, B, so B's shadow does not fall on A.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void zkUserDefinedSymbol::drawShadowOnly(zkDevice_OLD* device)
{
    drawObjects(device, &zkGObject_OLD::drawShadowOnly);
}

void zkUserDefinedSymbol::drawWithoutShadow(zkDevice_OLD* device)
{
    drawObjects(device, &zkGObject_OLD::drawWithoutShadow);
}

// The pass is a pointer to a virtual member, so the call still reaches the version of the object's
// own class.
void zkUserDefinedSymbol::drawObjects(zkDevice_OLD* device,
                                      void (zkGObject_OLD::*pass)(zkDevice_OLD*))
{
    if (!getIsVisible())
        return;
    for (auto& object : mObjects) {
        ((*object).*pass)(device);
        if (object->isError())
            break;
    }
}

// Defined in this file because the geometry methods below are its users.
template <class Operation>
void zkUserDefinedSymbol::forEachObject(Operation operation)
{
    for (auto& object : mObjects)
        operation(*object);
}

void zkUserDefinedSymbol::transform(const zkTransform2D_OLD* t)
{
    forEachObject([t](zkGObject_OLD& o) { o.transform(t); });
}

void zkUserDefinedSymbol::translate(float dx, float dy)
{
    forEachObject([dx, dy](zkGObject_OLD& o) { o.translate(dx, dy); });
}

void zkUserDefinedSymbol::translate(float distance, bool horizontal)
{
    forEachObject([distance, horizontal](zkGObject_OLD& o) { o.translate(distance, horizontal); });
}

void zkUserDefinedSymbol::rotate(float angle, float cx, float cy)
{
    forEachObject([angle, cx, cy](zkGObject_OLD& o) { o.rotate(angle, cx, cy); });
}

// Passes no centre on, so each object's own rotate(angle) decides what it turns about; the form
// above turns them all about one common point.
void zkUserDefinedSymbol::rotate(float angle)
{
    forEachObject([angle](zkGObject_OLD& o) { o.rotate(angle); });
}

void zkUserDefinedSymbol::flip(short kind, float cx, float cy)
{
    forEachObject([kind, cx, cy](zkGObject_OLD& o) { o.flip(kind, cx, cy); });
}

void zkUserDefinedSymbol::flip(short kind)
{
    forEachObject([kind](zkGObject_OLD& o) { o.flip(kind); });
}

void zkUserDefinedSymbol::setDefaults()
{
    zkSymbol::setDefaults();
    // The defaults include an empty list, so assign and a set from null also drop the objects.
    deleteObjects();
}

// No statement builds a user-defined marker, so a statement only restores the defaults.
void zkUserDefinedSymbol::assign(zkAssign*) { setDefaults(); }

// One object without fill is enough: a filled polygon and an unfilled one give true. An empty
// marker is not hollow.
bool zkUserDefinedSymbol::isHollow() const
{
    for (auto const& object : mObjects)
        if (!object->hasFill())
            return true;
    return false;
}

bool zkUserDefinedSymbol::hasSymbol() const { return false; }
float zkUserDefinedSymbol::getMaxSize() const { return 0.0f; }

std::unique_ptr<zkSymbol> zkUserDefinedSymbol::clone() const
{
    return std::make_unique<zkUserDefinedSymbol>(this);
}

long zkUserDefinedSymbol::getNumOfObjects() const { return long(mObjects.size()); }

// Indices start at 0, and one outside the list gives null. The marker keeps ownership, so the
// pointer is valid until deleteObjects, setDefaults or set clears the list.
zkGObject_OLD* zkUserDefinedSymbol::getNthObject(long index) const
{
    return index >= 0 && index < getNumOfObjects() ? mObjects[size_t(index)].get() : nullptr;
}

void zkUserDefinedSymbol::deleteObjects() { mObjects.clear(); }

bool zkUserDefinedSymbol::addObject(const zkGObject_OLD* object)
{
    // True does not mean that the list grew: null and kinds that copyDrawable refuses are skipped
    // and count as success.
    if (!object)
        return true;
    try {
        // Both the copy and the growth of the list may run out of memory, so both stand inside the
        // try. If the growth fails, the list is unchanged and the copy is freed.
        if (auto copy = copyDrawable(object))
            mObjects.push_back(std::move(copy));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, mClassName + L"/addObject/1");
        return false;
    }
    return true;
}

void zkUserDefinedSymbol::set(const zkUserDefinedSymbol& other) { set(&other); }

void zkUserDefinedSymbol::set(const zkUserDefinedSymbol* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    // The self test must come before deleteObjects, which would otherwise empty the source. A
    // failed copySymbol leaves the old objects in place.
    if (other == this || !copySymbol(*other))
        return;
    deleteObjects();
    for (auto const& object : other->mObjects)
        if (!addObject(object.get()))
            break;
}

void zkUserDefinedSymbol::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Symbols_OLD/Sources/zkUserDefinedSymbol");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"Num of objects: "), getNumOfObjects());
    // Objects are dumped one level lower than the marker: level 3 gives 2 for them and 3 for the
    // base part.
    for (auto const& object : mObjects)
        object->dump(short(level - 1), frame.getPath());
    zkSymbol::dump(level, frame.getPath());
}
