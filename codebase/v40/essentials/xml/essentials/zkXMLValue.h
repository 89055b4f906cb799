#ifndef ZK_XML_VALUE_H
#define ZK_XML_VALUE_H

#include <memory>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkSettings;

// One attribute value of the markup: the raw text and what an evaluator made of it.
class zkXMLValue {
public:
    explicit zkXMLValue(zkSettings const& settings);
    zkXMLValue(zkXMLValue const& other);
    zkXMLValue& operator=(zkXMLValue const& other);
    ~zkXMLValue();

    void setRawValue(zkString_v3 const& text) { mRawValue = text; }
    zkString_v3 const& getRawValue() const { return mRawValue; }

    void evaluateString();
    void evaluateRealValue(double defaultValue);

    // The text result; a value never evaluated as text has none and fails.
    zkString_v3 const& getString() const;
    double getRealValue() const { return mRealValue; }

private:
    zkSettings const* mSettings;
    zkString_v3 mRawValue;
    double mRealValue;
    std::unique_ptr<zkString_v3> mString;
};

} // namespace zkGRAPH

#endif
