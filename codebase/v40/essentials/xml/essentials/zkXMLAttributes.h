#ifndef ZK_XML_ATTRIBUTES_H
#define ZK_XML_ATTRIBUTES_H

#include <vector>

#include "zkString_v3.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

// The attributes of one element in document order: id, name as written, value.
class zkXMLAttributes {
public:
    zkXMLAttributes();
    zkXMLAttributes(zkXMLAttributes const& other);
    zkXMLAttributes& operator=(zkXMLAttributes const& other);
    ~zkXMLAttributes();

    bool isEmpty() const { return mIDs.empty(); }
    unsigned long getNumOfAttributes() const { return mIDs.size(); }
    void append(long id, zkString_v3 const& name, zkXMLValue const& value);

    long getID(unsigned long index) const;
    zkString_v3 const& getName(unsigned long index) const;
    zkString_v3 const& getString(unsigned long index) const;
    double getRealValue(unsigned long index) const;
    long getSIntValue(unsigned long index) const;
    bool getBoolValue(unsigned long index) const;
    zkColor const& getColor(unsigned long index) const;

private:
    zkXMLValue const& getValue(unsigned long index, char const* function) const;

    std::vector<long> mIDs;
    std::vector<zkString_v3> mNames;
    std::vector<zkXMLValue> mValues;
};

} // namespace zkGRAPH

#endif
