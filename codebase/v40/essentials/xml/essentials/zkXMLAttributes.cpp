#include "zkXMLAttributes.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {

void checkIndex(unsigned long line, char const* function, unsigned long index,
                unsigned long size, char const* sizeName)
{
    if (index < size)
        return;
    zkDictionary info;
    info.addProperty("index", index);
    info.addProperty(sizeName, size);
    throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, __FILE__, info);
}

} // namespace

zkXMLAttributes::zkXMLAttributes() = default;
zkXMLAttributes::zkXMLAttributes(zkXMLAttributes const& other) = default;
zkXMLAttributes& zkXMLAttributes::operator=(zkXMLAttributes const& other) = default;
zkXMLAttributes::~zkXMLAttributes() = default;

void zkXMLAttributes::append(long id, zkString_v3 const& name, zkXMLValue const& value)
{
    mIDs.push_back(id);
    mNames.push_back(name);
    mValues.push_back(value);
}

long zkXMLAttributes::getID(unsigned long index) const
{
    checkIndex(__LINE__, "getID", index, mIDs.size(), "mIDs.size()");
    return mIDs[index];
}

zkString_v3 const& zkXMLAttributes::getName(unsigned long index) const
{
    checkIndex(__LINE__, "getName", index, mNames.size(), "mNames.size()");
    return mNames[index];
}

zkXMLValue const& zkXMLAttributes::getValue(unsigned long index, char const* function) const
{
    checkIndex(__LINE__, function, index, mValues.size(), "mValues.size()");
    return mValues[index];
}

zkString_v3 const& zkXMLAttributes::getString(unsigned long index) const
{
    return getValue(index, "getString").getString();
}

double zkXMLAttributes::getRealValue(unsigned long index) const
{
    return getValue(index, "getRealValue").getRealValue();
}

long zkXMLAttributes::getSIntValue(unsigned long index) const
{
    return getValue(index, "getSIntValue").getSIntValue();
}

bool zkXMLAttributes::getBoolValue(unsigned long index) const
{
    return getValue(index, "getBoolValue").getBoolValue();
}

zkColor const& zkXMLAttributes::getColor(unsigned long index) const
{
    return getValue(index, "getColor").getColor();
}

} // namespace zkGRAPH
