#ifndef ZK_XML_VALUE_H
#define ZK_XML_VALUE_H

#include <memory>
#include <string>
#include <vector>

#include "zkClockValue.h"
#include "zkColor.h"
#include "zkLength.h"
#include "zkLocation2D.h"
#include "zkOrientation.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkPolygonShape.h"
#include "zkRoundings.h"
#include "zkString_v3.h"
#include "zkTransformations.h"
#include "zkXMLConstants.h"

namespace zkGRAPH {

class zkSettings;
class zkSettingsSource;

// One attribute value of the markup: the raw text that stood between the quotes and what
// one evaluator made of it. An evaluator writes only its own result; the others keep what
// earlier evaluations of the same value left. The getter of a result that was never made
// throws kNullPointer.
//
// Unreadable text and values out of range follow the silent-fallback switch of the
// settings, read once at construction: on, the caller's default or the nearer bound stands
// in without a word; off, the evaluator throws. Unknown units and texts that a value
// grammar refuses always throw.
class zkXMLValue {
public:
    explicit zkXMLValue(zkSettings const& settings);
    zkXMLValue(zkXMLValue const& other);
    // Keeps its own settings and fallback switch; takes everything else.
    zkXMLValue& operator=(zkXMLValue const& other);
    ~zkXMLValue();

    zkXMLValue* clone() const;

    void setRawValue(zkString_v3 const& text) { mRawValue = text; }
    zkString_v3 const& getRawValue() const { return mRawValue; }

    tBool getBoolValue() const { return mBoolValue; }
    tUInt getUIntValue() const { return mUIntValue; }
    tSInt getSIntValue() const { return mSIntValue; }
    tReal getRealValue() const { return mRealValue; }
    zkString_v3 const& getString() const;
    // Whether the evaluation left a text (an alignment glyph rather than a keyword, say).
    bool hasString() const { return mString != nullptr; }
    zkColor const& getColor() const;
    zkLength const& getLength() const;
    zkLocation2D const& getLocation2D() const;
    zkOrientation const& getOrientation() const;
    zkClockValue const& getClockValue() const;
    zkPath2D const& getPath2D() const;
    zkRoundings const& getRoundings() const;
    zkPolygonShape const& getPolygonShape() const;
    zkTransformations const& getTransformations() const;
    std::vector<tByte> const& getByteVector() const;
    std::vector<tUInt> const& getUIntVector() const;
    std::vector<tSInt> const& getSIntVector() const;
    std::vector<tReal> const& getRealVector() const;
    std::vector<zkString_v3> const& getStringVector() const;
    std::vector<zkColor> const& getColorVector() const;
    std::vector<zkLength> const& getLengthVector() const;
    std::vector<zkPoint2D> const& getPointVector() const;
    std::vector<zkClockValue> const& getClockValueVector() const;

    // ---- Scalars, keywords and texts

    // "true" or "false" in any case, nothing around them.
    void evaluateBoolValue(tBool defaultValue);
    void evaluateUIntValue(tUInt defaultValue, tUInt minimum, tUInt maximum);
    void evaluateSIntValue(tSInt defaultValue, tSInt minimum, tSInt maximum);
    void evaluateRealValue(tReal defaultValue);
    void evaluateRealValue(tReal defaultValue, tReal minimum, tReal maximum);
    // "50%" and "0.5" are both a half; default and range are fractions. An empty text gives
    // the default unchecked.
    void evaluatePercent(tReal defaultValue, tReal minimum, tReal maximum);
    // The index of the keyword the text names, case and outer white space aside.
    void evaluateValueList(tUInt count, char const* const* names, tSInt defaultIndex);
    // Only the keywords at the allowed indices take part.
    void evaluateValueList(tUInt count, char const* const* names, tSInt defaultIndex,
                           std::vector<long> const& allowed);
    // An alignment keyword of a text-table tab, or else one glyph to align on (as text).
    void evaluateTextTableTabAlign();
    // The raw text as it stands.
    void evaluateString();
    void evaluateString(zkString_v3 const& defaultValue);
    void evaluateFont();
    void evaluateFontStyle();
    void evaluateURL();
    // The trimmed text; an empty one gives no time, or the default in seconds.
    void evaluateClockValue();
    void evaluateClockValue(tReal defaultValue);
    // A keyword as evaluateValueList reads it, kept as the index and as a location of it.
    void evaluateLocation2D(tUInt count, char const* const* names, tSInt defaultIndex);

    // ---- Values that a grammar reads; a refused text throws kXMLAttributeValueInvalid
    // with the grammar's error info and leaves no result.

    void evaluateColor(zkColor const& defaultColor);
    void evaluatePath2D();
    void evaluatePolygonShape();
    void evaluateRoundings();
    void evaluateTransformations();
    void evaluateBitmapPattern();

    // ---- Lengths, angles and orientations. A number may carry a unit ("12.5px", "2in",
    // "50%", "auto" for lengths; "deg", "grad", "rad" for angles, degrees without one).
    // Ranges are in points; angles are held in radians. The raw text is lower-cased.

    void evaluateLength(long defaultUnit, tReal defaultValue);
    void evaluateLength(long defaultUnit, tReal defaultValue, tReal minimum, tReal maximum);
    // A length in points up to 1000, the settings' text size by default.
    void evaluateFontSize();
    // An automatic length counts 0 and stays automatic within the range.
    void clipLength(tReal minimum, tReal maximum);
    void toLength(std::wstring const& text, long defaultUnit, tReal defaultValue);
    tReal getAngle(std::wstring const& text, tReal defaultValue) const;
    // Within one turn, from 0 to 2 pi.
    void evaluateAngle(tReal defaultValue);
    // Held to -2 pi to 2 pi; the sign says the direction.
    void evaluateArcAngle(tReal defaultValue);
    // "auto" or an angle.
    void evaluateOrientation(tReal defaultAngle);
    // A zkOrientation constant for the empty text.
    void evaluateOrientation(long defaultConstant);

    // ---- Lists. Items are parted by ";" or blanks, as the tokenizer splits arguments.
    // Too few items are filled up with the kind's fill value and too many dropped under
    // silent fallbacks; otherwise the count is refused.

    void evaluateColorVector(tUInt minNumOfElements, tUInt maxNumOfElements);
    // Pairs of numbers; an odd last number is dropped.
    void evaluatePointVector(tUInt minNumOfPoints, tUInt maxNumOfPoints);
    // Each item as a text; the value range is not applied.
    void evaluateClockValueVector(tUInt minNumOfElements, tUInt maxNumOfElements,
                                  tReal minValue, tReal maxValue);
    void evaluateStringVector(tUInt minNumOfElements, tUInt maxNumOfElements,
                              tUInt minNumOfChars, tUInt maxNumOfChars);
    // Numbers and percentages, no other unit.
    void evaluateLengthVector(tUInt minNumOfElements, tUInt maxNumOfElements);
    void evaluateRealVector(tUInt minNumOfElements, tUInt maxNumOfElements, tReal minValue,
                            tReal maxValue);
    void evaluateSIntVector(tUInt minNumOfElements, tUInt maxNumOfElements, tSInt minValue,
                            tSInt maxValue);
    void evaluateUIntVector(tUInt minNumOfElements, tUInt maxNumOfElements, tUInt minValue,
                            tUInt maxValue);
    // A predefined dash pattern by name, or a list of lengths.
    void evaluateDashPattern();

    // ---- Steps of the evaluators

    void toBoolValue(tBool defaultValue);
    void toUIntValue(tUInt defaultValue);
    void toSIntValue(tSInt defaultValue);
    void toRealValue(tReal defaultValue);
    // The number at the start of a part of the raw text.
    tReal getReal(std::wstring const& text, tReal defaultValue) const;
    // A number and nothing after it, not even white space.
    bool isNumber(std::wstring const& text) const;
    void clipValue(tUInt minimum, tUInt maximum);
    void clipValue(tSInt minimum, tSInt maximum);
    void clipValue(tReal minimum, tReal maximum);
    void copyVectors(zkXMLValue const& other);
    void deleteVectors();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The number at the start of the text; false when there is none.
    static bool readReal(std::wstring const& text, tReal& value);
    // A number the evaluator cannot read: false under silent fallbacks, else a throw
    // naming `function`.
    bool refuseNumber(char const* function) const;
    // The angle in radians, false when its number cannot be read (under fallbacks).
    bool readAngle(std::wstring const& text, tReal& angle) const;
    // The index of the keyword the text names among the allowed ones, or -1.
    long findKeyword(tUInt count, char const* const* names, std::vector<long> const* allowed) const;
    // The default index when no keyword matches, or a throw naming `function`.
    tSInt keywordIndex(tUInt count, char const* const* names, tSInt defaultIndex,
                       std::vector<long> const* allowed, char const* function) const;
    // A failure of the raw text as a whole: its id and the text under "mRawValue".
    [[noreturn]] void throwWithRawValue(long errorID, unsigned long line,
                                        char const* function) const;
    zkSettingsSource const& getSourceSettings() const;

    zkSettings const* mSettings;
    tBool mDoAllowSilentFallbacks;
    zkString_v3 mRawValue;
    tBool mBoolValue;
    tUInt mUIntValue;
    tSInt mSIntValue;
    tReal mRealValue;
    std::unique_ptr<zkString_v3> mString;
    std::unique_ptr<zkColor> mColor;
    std::unique_ptr<zkLength> mLength;
    std::unique_ptr<zkLocation2D> mLocation2D;
    std::unique_ptr<zkOrientation> mOrientation;
    std::unique_ptr<zkClockValue> mClockValue;
    std::unique_ptr<zkPath2D> mPath2D;
    std::unique_ptr<zkRoundings> mRoundings;
    std::unique_ptr<zkPolygonShape> mPolygonShape;
    std::unique_ptr<zkTransformations> mTransformations;
    std::unique_ptr<std::vector<tByte>> mByteVector;
    std::unique_ptr<std::vector<tUInt>> mUIntVector;
    std::unique_ptr<std::vector<tSInt>> mSIntVector;
    std::unique_ptr<std::vector<tReal>> mRealVector;
    std::unique_ptr<std::vector<zkString_v3>> mStringVector;
    std::unique_ptr<std::vector<zkColor>> mColorVector;
    std::unique_ptr<std::vector<zkLength>> mLengthVector;
    std::unique_ptr<std::vector<zkPoint2D>> mPointVector;
    std::unique_ptr<std::vector<zkClockValue>> mClockValueVector;
};

} // namespace zkGRAPH

#endif
