#ifndef ZK_XML_VALUE_H
#define ZK_XML_VALUE_H

#include <memory>

#include "zkColor.h"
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
    // Reads the colour text: empty (the default colour), "none" or a "#" hex code of 3, 4,
    // 6 or 8 digits. Any other text, and a hex code that cannot be read, is refused with
    // kXMLAttributeValueInvalid and leaves no colour.
    void evaluateColor(zkColor const& defaultColor);
    // "true" or "false" in any case; any other text gives the default.
    void evaluateBoolValue(bool defaultValue);
    // The index of the keyword the text names (lower-cased, white space trimmed and inner
    // runs made one blank); a text naming none gives the default index.
    void evaluateValueList(unsigned long count, char const* const* names, long defaultIndex);

    // The text result; a value never evaluated as text has none and fails.
    zkString_v3 const& getString() const;
    double getRealValue() const { return mRealValue; }
    bool getBoolValue() const { return mBoolValue; }
    long getSIntValue() const { return mSIntValue; }
    // The colour result; a value never evaluated as a colour has none and fails.
    zkColor const& getColor() const;

private:
    zkSettings const* mSettings;
    zkString_v3 mRawValue;
    double mRealValue;
    bool mBoolValue;
    long mSIntValue;
    std::unique_ptr<zkString_v3> mString;
    std::unique_ptr<zkColor> mColor;
};

} // namespace zkGRAPH

#endif
