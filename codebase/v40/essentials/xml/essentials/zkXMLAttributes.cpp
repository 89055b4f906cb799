/*
 * Keeps the attributes of a tag in three parallel vectors, where one index addresses the id, name
 * and value of the same attribute. append grows all three together and clear empties them
 * together, which is what lets the getters share an index. The typed getters go through valueAt,
 * which checks the index, and the zkXMLValue found there supplies the typed result. A reader that
 * has an id but no position asks has before getIndex, because getIndex throws for an id that is
 * not there.
 */
#include "zkXMLAttributes.h"

#include <algorithm>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Throws kIndexOutOfRange unless index is below size, so on an empty list even index 0 fails. The
// index is unsigned: a caller's -1 arrives as a huge number and is caught by the same test. line
// and function come from the caller, so the error names the getter and not this helper.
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

// The three calls belong together: each getter checks its index against one vector only, and
// toString reads mNames and mValues with an index bounded by mIDs. Duplicate ids are accepted
// here; zkXMLData tests has before it appends. Growth can move the elements, so a reference from
// getName must not be kept across this call.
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

// function is the name of the calling getter, so an error tells which one was asked, while the
// line number is the one in here.
zkXMLValue const& zkXMLAttributes::valueAt(unsigned long index, char const* function) const
{
    checkIndex(__LINE__, function, index, mValues.size(), "mValues.size()");
    return mValues[index];
}

// Leaving one vector filled would pair old entries with the ids of the next tag.
void zkXMLAttributes::clear()
{
    mIDs.clear();
    mNames.clear();
    mValues.clear();
}

bool zkXMLAttributes::has(long id) const
{
    return std::find(mIDs.begin(), mIDs.end(), id) != mIDs.end();
}

// Searches from the front, so of two attributes with the same id the first one wins. With the ids
// 1, 2001 and 2002, the id 2001 gives position 1.
unsigned long zkXMLAttributes::getIndex(long id) const
{
    auto const found = std::find(mIDs.begin(), mIDs.end(), id);
    if (found == mIDs.end()) {
        zkDictionary info;
        info.addProperty("numOfAttributes", static_cast<unsigned long>(mIDs.size()));
        info.addProperty("id", id);
        throw zkException(zkErrorConstants::kXMLAttributeIDInvalid, __LINE__, "getIndex",
                          __FILE__, info);
    }
    return static_cast<unsigned long>(found - mIDs.begin());
}

zkString_v3 const& zkXMLAttributes::getValue(unsigned long index) const
{
    return valueAt(index, "getValue").getRawValue();
}

zkString_v3 const& zkXMLAttributes::getString(unsigned long index) const
{
    return valueAt(index, "getString").getString();
}

// An index out of range throws here too; it does not answer false.
bool zkXMLAttributes::hasString(unsigned long index) const
{
    return valueAt(index, "hasString").hasString();
}

tBool zkXMLAttributes::getBoolValue(unsigned long index) const
{
    return valueAt(index, "getBoolValue").getBoolValue();
}

tUInt zkXMLAttributes::getUIntValue(unsigned long index) const
{
    return valueAt(index, "getUIntValue").getUIntValue();
}

tSInt zkXMLAttributes::getSIntValue(unsigned long index) const
{
    return valueAt(index, "getSIntValue").getSIntValue();
}

tReal zkXMLAttributes::getRealValue(unsigned long index) const
{
    return valueAt(index, "getRealValue").getRealValue();
}

zkColor const& zkXMLAttributes::getColor(unsigned long index) const
{
    return valueAt(index, "getColor").getColor();
}

zkLength const& zkXMLAttributes::getLength(unsigned long index) const
{
    return valueAt(index, "getLength").getLength();
}

zkLocation2D const& zkXMLAttributes::getLocation2D(unsigned long index) const
{
    return valueAt(index, "getLocation2D").getLocation2D();
}

zkOrientation const& zkXMLAttributes::getOrientation(unsigned long index) const
{
    return valueAt(index, "getOrientation").getOrientation();
}

zkClockValue const& zkXMLAttributes::getClockValue(unsigned long index) const
{
    return valueAt(index, "getClockValue").getClockValue();
}

zkPath2D const& zkXMLAttributes::getPath2D(unsigned long index) const
{
    return valueAt(index, "getPath2D").getPath2D();
}

zkRoundings const& zkXMLAttributes::getRoundings(unsigned long index) const
{
    return valueAt(index, "getRoundings").getRoundings();
}

zkPolygonShape const& zkXMLAttributes::getPolygonShape(unsigned long index) const
{
    return valueAt(index, "getPolygonShape").getPolygonShape();
}

zkTransformations const& zkXMLAttributes::getTransformations(unsigned long index) const
{
    return valueAt(index, "getTransformations").getTransformations();
}

std::vector<tByte> const& zkXMLAttributes::getByteVector(unsigned long index) const
{
    return valueAt(index, "getByteVector").getByteVector();
}

std::vector<tUInt> const& zkXMLAttributes::getUIntVector(unsigned long index) const
{
    return valueAt(index, "getUIntVector").getUIntVector();
}

std::vector<tSInt> const& zkXMLAttributes::getSIntVector(unsigned long index) const
{
    return valueAt(index, "getSIntVector").getSIntVector();
}

std::vector<tReal> const& zkXMLAttributes::getRealVector(unsigned long index) const
{
    return valueAt(index, "getRealVector").getRealVector();
}

std::vector<zkString_v3> const& zkXMLAttributes::getStringVector(unsigned long index) const
{
    return valueAt(index, "getStringVector").getStringVector();
}

std::vector<zkColor> const& zkXMLAttributes::getColorVector(unsigned long index) const
{
    return valueAt(index, "getColorVector").getColorVector();
}

std::vector<zkLength> const& zkXMLAttributes::getLengthVector(unsigned long index) const
{
    return valueAt(index, "getLengthVector").getLengthVector();
}

std::vector<zkPoint2D> const& zkXMLAttributes::getPointVector(unsigned long index) const
{
    return valueAt(index, "getPointVector").getPointVector();
}

std::vector<zkClockValue> const& zkXMLAttributes::getClockValueVector(unsigned long index) const
{
    return valueAt(index, "getClockValueVector").getClockValueVector();
}

zkString_v3 zkXMLAttributes::toString() const
{
    std::wstring text;
    for (std::size_t i = 0; i < mIDs.size(); ++i) {
        std::wstring const raw = mValues[i].getRawValue().getWStringSTL();
        // A raw text that holds a double quote came from a single-quoted value: written
        // between double quotes it could not be read back.
        wchar_t const quote = raw.find(L'"') == std::wstring::npos ? L'"' : L'\'';
        // The blank leads, so the result can directly follow an element name, and an empty list
        // gives an empty text. The raw text is copied without escaping: the name a with the raw
        // text x"y gives a='x"y'.
        text += L' ';
        text += mNames[i].getWStringSTL();
        text += L'=';
        text += quote;
        text += raw;
        text += quote;
    }
    return zkString_v3(text);
}

zkString_v3 zkXMLAttributes::serialize(long target, long what, long depth, long indent,
                                       zkString_v3 const& path) const
{
    // Only a depth of exactly 0 ends the dump. A depth of 1 still reaches the ids and names and
    // hands 0 on to each value.
    if (depth == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<tSInt>", "mIDs", mIDs);
        writer.addVariable(out, "std::vector<zkString_v3>", "mNames", mNames);
        zkString_v3 const nested = writer.getNewPath(path, __FILE__);
        for (zkXMLValue const& value : mValues)
            out << value.serialize(target, what, depth - 1, indent + 1, nested);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
