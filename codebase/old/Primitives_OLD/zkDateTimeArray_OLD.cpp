/*
 * Keeps an ordered list of separately allocated date-time values behind the common primitive
 * interface. Reads by position go through isPosition, so a position outside the list gives an
 * empty text, 0 or null, and the numeric conversions without a position read item 0. The addItem
 * forms share append, which builds the item, stores its pointer and records an allocation failure
 * as an error instead of throwing. set copies item by item from the other list, and deleteValues
 * is the one place that frees stored items.
 */
#include "zkDateTimeArray_OLD.h"

#include <memory>
#include <new>
#include <stdexcept>

#include "zkDateTime_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkDateTimeArray_OLD::zkDateTimeArray_OLD() : mClassName(kClassName) {}

zkDateTimeArray_OLD::zkDateTimeArray_OLD(long capacity) : mClassName(kClassName)
{
    // Tested before the cast below, which would turn -1 into the largest std::size_t.
    if (capacity < 0)
        throw std::length_error("zkDateTimeArray_OLD: negative capacity");
    // Only room is reserved: the list still has no items and getNumOfValues gives 0.
    mValues.reserve(std::size_t(capacity));
}

zkDateTimeArray_OLD::zkDateTimeArray_OLD(zkDateTimeArray_OLD const* other) : mClassName(kClassName)
{
    set(other);
}

zkDateTimeArray_OLD::zkDateTimeArray_OLD(zkDateTimeArray_OLD const& other)
    : zkPrimitive(other), mClassName(other.mClassName)
{
    // The destructor does not run for an object whose constructor throws, so the copies made so
    // far are freed here before the exception travels on.
    try {
        // With the room reserved first, push_back has no need to reallocate, so it cannot throw
        // between the new and the store and lose the item.
        mValues.reserve(other.mValues.size());
        for (zkDateTime_OLD const* item : other.mValues)
            mValues.push_back(new zkDateTime_OLD(*item));
    } catch (...) {
        deleteValues();
        throw;
    }
}

zkDateTimeArray_OLD::~zkDateTimeArray_OLD() { deleteValues(); }

short zkDateTimeArray_OLD::getID() const { return kDateTimeArray; }

long zkDateTimeArray_OLD::getNumOfItems() const { return getNumOfValues(); }

long zkDateTimeArray_OLD::getNumOfValues() const { return long(mValues.size()); }

bool zkDateTimeArray_OLD::isPosition(long n) const { return n >= 0 && n < getNumOfValues(); }

std::wstring zkDateTimeArray_OLD::toString() const
{
    std::wstring text;
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        if (i > 0)
            text += L' ';
        text += mValues[i]->toString();
    }
    return text;
}

short zkDateTimeArray_OLD::toShort() const { return toShortNth(0); }
long zkDateTimeArray_OLD::toLong() const { return toLongNth(0); }
float zkDateTimeArray_OLD::toFloat() const { return toFloatNth(0); }
double zkDateTimeArray_OLD::toDouble() const { return toDoubleNth(0); }

std::wstring zkDateTimeArray_OLD::toStringNth(long n) const
{
    return isPosition(n) ? mValues[std::size_t(n)]->toString() : std::wstring();
}

short zkDateTimeArray_OLD::toShortNth(long n) const
{
    return isPosition(n) ? mValues[std::size_t(n)]->toShort() : short(0);
}

long zkDateTimeArray_OLD::toLongNth(long n) const
{
    return isPosition(n) ? mValues[std::size_t(n)]->toLong() : 0L;
}

float zkDateTimeArray_OLD::toFloatNth(long n) const
{
    return isPosition(n) ? mValues[std::size_t(n)]->toFloat() : 0.0F;
}

double zkDateTimeArray_OLD::toDoubleNth(long n) const
{
    return isPosition(n) ? mValues[std::size_t(n)]->toDouble() : 0.0;
}

void zkDateTimeArray_OLD::setDefaults()
{
    zkPrimitive::setDefaults();
    deleteValues();
}

void zkDateTimeArray_OLD::clear() { deleteValues(); }

void zkDateTimeArray_OLD::deleteValues()
{
    // Clearing the vector alone would drop the pointers and leak the items. Pointers handed out
    // earlier by getNthValue dangle from here on.
    for (zkDateTime_OLD* item : mValues)
        delete item;
    mValues.clear();
}

zkDateTime_OLD* zkDateTimeArray_OLD::getNthValue(long n) const
{
    return isPosition(n) ? mValues[std::size_t(n)] : nullptr;
}

// The items copied before an allocation failure stay in the list.
void zkDateTimeArray_OLD::set(zkDateTimeArray_OLD const* other)
{
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Emptying first would empty the source as well.
    if (other == this)
        return;
    deleteValues();
    try {
        long const n = other->getNumOfValues();
        for (long i = 0; i < n; ++i) {
            // The unique_ptr owns the copy until the list holds its pointer; should push_back
            // throw while growing, the copy is still freed.
            std::unique_ptr<zkDateTime_OLD> item(new zkDateTime_OLD(other->getNthValue(i)));
            mValues.push_back(item.get());
            item.release();
        }
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + L"/set/1");
    }
    // This runs after a failed copy too, so the format arrives even when the list was cut short.
    if (other->hasFormat())
        setFormat(other->getFormat());
}

template <class Create>
void zkDateTimeArray_OLD::append(Create create, wchar_t const* suffix)
{
    // create is called inside the try block, so a failed item allocation and a failed growth of
    // the list end in the same recorded error.
    try {
        std::unique_ptr<zkDateTime_OLD> item(create());
        mValues.push_back(item.get());
        item.release();
    } catch (std::bad_alloc const&) {
        setError(zkError::kOutOfMemory, mClassName + suffix);
    }
}

void zkDateTimeArray_OLD::addItem(zkDateTime_OLD const* value)
{
    append([&] { return new zkDateTime_OLD(value); }, L"/addValue/1");
}

void zkDateTimeArray_OLD::addItem(double value)
{
    append([&] { return new zkDateTime_OLD(value); }, L"/addValue/2");
}

void zkDateTimeArray_OLD::addItem(std::vector<short>& components)
{
    append([&] { return new zkDateTime_OLD(components); }, L"/addValue/3");
}

void zkDateTimeArray_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3("Number of values: "), long(mValues.size()));
    for (zkDateTime_OLD const* item : mValues)
        item->dump(frame.getSubLevel(), frame.getPath());
    zkPrimitive::dump(level, frame.getPath());
}
