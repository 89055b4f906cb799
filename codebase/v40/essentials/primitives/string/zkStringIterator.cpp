#include "zkStringIterator.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkString_v3.h"

namespace zkGRAPH {

zkStringIterator::zkStringIterator()
    : mString(nullptr), mIndex(static_cast<unsigned long>(-1)), mGoBackwards(false)
{
}

zkStringIterator::zkStringIterator(zkString_v3 const* string, unsigned long index,
                                   bool goBackwards)
    : mString(string), mIndex(index), mGoBackwards(goBackwards)
{
}

zkStringIterator::~zkStringIterator()
{
    mString = nullptr;
}

zkStringIterator& zkStringIterator::operator++()
{
    mIndex = mGoBackwards ? mIndex - 1 : mIndex + 1;
    return *this;
}

zkStringIterator& zkStringIterator::operator--()
{
    mIndex = mGoBackwards ? mIndex + 1 : mIndex - 1;
    return *this;
}

zkStringIterator zkStringIterator::operator++(int)
{
    zkStringIterator const old(*this);
    ++*this;
    return old;
}

zkStringIterator zkStringIterator::operator--(int)
{
    zkStringIterator const old(*this);
    --*this;
    return old;
}

bool zkStringIterator::operator==(zkStringIterator const& other) const
{
    return mString == other.mString && mIndex == other.mIndex
        && mGoBackwards == other.mGoBackwards;
}

bool zkStringIterator::operator!=(zkStringIterator const& other) const
{
    return !(*this == other);
}

wchar_t zkStringIterator::operator*() const
{
    if (mString == nullptr)
        throw zkException(zkErrorConstants::kNullPointer, __LINE__, "operator*", __FILE__,
                          zkDictionary());
    return mString->getChar(mIndex);
}

} // namespace zkGRAPH
