#ifndef ZK_XML_ATTRIBUTES_H
#define ZK_XML_ATTRIBUTES_H

#include <vector>

#include "zkString_v3.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

// The attributes of one element in the order of its tag: id, name as written, value (raw
// text and typed result). Readers loop over the indices and call the typed getter that
// matches each id they know.
class zkXMLAttributes {
public:
    zkXMLAttributes();
    zkXMLAttributes(zkXMLAttributes const& other);
    zkXMLAttributes& operator=(zkXMLAttributes const& other);
    ~zkXMLAttributes();

    bool isEmpty() const { return mIDs.empty(); }
    unsigned long getNumOfAttributes() const { return mIDs.size(); }
    void append(long id, zkString_v3 const& name, zkXMLValue const& value);
    void clear();
    bool has(long id) const;
    // The position of the first attribute with this id; throws when there is none.
    unsigned long getIndex(long id) const;

    long getID(unsigned long index) const;
    zkString_v3 const& getName(unsigned long index) const;

    zkString_v3 const& getValue(unsigned long index) const;
    zkString_v3 const& getString(unsigned long index) const;
    bool hasString(unsigned long index) const;
    tBool getBoolValue(unsigned long index) const;
    tUInt getUIntValue(unsigned long index) const;
    tSInt getSIntValue(unsigned long index) const;
    tReal getRealValue(unsigned long index) const;
    zkColor const& getColor(unsigned long index) const;
    zkLength const& getLength(unsigned long index) const;
    zkLocation2D const& getLocation2D(unsigned long index) const;
    zkOrientation const& getOrientation(unsigned long index) const;
    zkClockValue const& getClockValue(unsigned long index) const;
    zkPath2D const& getPath2D(unsigned long index) const;
    zkRoundings const& getRoundings(unsigned long index) const;
    zkPolygonShape const& getPolygonShape(unsigned long index) const;
    zkTransformations const& getTransformations(unsigned long index) const;
    std::vector<tByte> const& getByteVector(unsigned long index) const;
    std::vector<tUInt> const& getUIntVector(unsigned long index) const;
    std::vector<tSInt> const& getSIntVector(unsigned long index) const;
    std::vector<tReal> const& getRealVector(unsigned long index) const;
    std::vector<zkString_v3> const& getStringVector(unsigned long index) const;
    std::vector<zkColor> const& getColorVector(unsigned long index) const;
    std::vector<zkLength> const& getLengthVector(unsigned long index) const;
    std::vector<zkPoint2D> const& getPointVector(unsigned long index) const;
    std::vector<zkClockValue> const& getClockValueVector(unsigned long index) const;

    // The attributes as they stand in a tag: a blank before each name="raw text".
    zkString_v3 toString() const;
    zkString_v3 serialize(long target, long what, long depth, long indent,
                          zkString_v3 const& path) const;

private:
    zkXMLValue const& valueAt(unsigned long index, char const* function) const;

    std::vector<long> mIDs;
    std::vector<zkString_v3> mNames;
    std::vector<zkXMLValue> mValues;
};

} // namespace zkGRAPH

#endif
