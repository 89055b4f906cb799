/*
 * Turns the raw text of an attribute into typed lists, one member per element type. Each evaluator
 * puts a zkTokenizer over mRawValue, takes the item count from it, reads that many items and then
 * applies the count rule. Most of them share readList and differ only in the reader they pass;
 * points and strings keep loops of their own, because a point uses up two items and a string has
 * limits on its size. mDoAllowSilentFallbacks decides whether a wrong count is repaired or thrown.
 * A dash pattern is looked up as a keyword first and read as a list of lengths only if that fails.
 */
#include "zkXMLValue.h"

#include "zkDashStyle.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkParsingColor.h"
#include "zkSettings.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

namespace {

// The error ids and the names under which a count rule reports.
struct zkCountRule {
    long tooFewID;
    long tooManyID;
    // These names become the property keys of the exception's dictionary. One throw uses countName
    // and just one of minName and maxName, the one whose limit was broken.
    char const* countName;
    char const* minName;
    char const* maxName;
};

zkCountRule const kElementsRule = {zkErrorConstants::kTooFewElements,
                                   zkErrorConstants::kTooManyElements, "numOfElements",
                                   "minNumOfElements", "maxNumOfElements"};
// Counts pairs, not numbers: the text "1 2 3 4" reports as 2 points.
zkCountRule const kPointsRule = {zkErrorConstants::kTooFewPoints, zkErrorConstants::kTooManyPoints,
                                 "numOfPoints", "minNumOfPoints", "maxNumOfPoints"};

// The line recorded is the one of the throw in here, the same for each caller, so `function` is
// what tells which evaluator refused the list.
[[noreturn]] void throwCount(long errorID, char const* countName, unsigned long count,
                             char const* limitName, unsigned long limit, char const* function)
{
    zkDictionary info;
    info.addProperty(zkString_v3(countName), count);
    info.addProperty(zkString_v3(limitName), limit);
    throw zkException(errorID, __LINE__, function, __FILE__, info);
}

// Too few elements are filled up with `fill` and too many dropped under fallbacks;
// otherwise the count is refused.
template <typename T>
void applyCountRule(std::vector<T>& list, tUInt minimum, tUInt maximum, T const& fill,
                    bool doAllowSilentFallbacks, zkCountRule const& rule, char const* function)
{
    // With a minimum of 2 and a maximum of 4, one item grows to two and five items shrink to four,
    // while two to four stay untouched. Both limits are themselves allowed.
    if (list.size() < minimum) {
        if (!doAllowSilentFallbacks)
            throwCount(rule.tooFewID, rule.countName, list.size(), rule.minName, minimum,
                       function);
        // The items read keep their places; the copies of `fill` go behind them.
        list.resize(minimum, fill);
    }
    if (list.size() > maximum) {
        if (!doAllowSilentFallbacks)
            throwCount(rule.tooManyID, rule.countName, list.size(), rule.maxName, maximum,
                       function);
        // This call can only shorten the list, so `fill` is not used as a value; passing it keeps
        // T free of the need for a default constructor.
        list.resize(maximum, fill);
    }
}

// After every item read: an item the tokenizer refused, or a character that ends the list,
// fails the list unless silent fallbacks are allowed.
void checkItem(zkTokenizer const& tokenizer, bool doAllowSilentFallbacks, char const* function)
{
    // Under fallbacks the status is passed over, and the caller goes on with whatever value the
    // read returned.
    if (!tokenizer.isStatusOkay() && !doAllowSilentFallbacks)
        throw zkException(zkErrorConstants::kSyntaxError, __LINE__, function, __FILE__,
                          tokenizer.getErrorInfo());
}

// Every item of the list text, read by `read` and tested after each read, then the count.
template <typename T, typename Read>
void readList(zkString_v3 const& raw, std::vector<T>& list, tUInt minimum, tUInt maximum,
              T const& fill, bool doAllowSilentFallbacks, char const* function, Read const& read)
{
    zkTokenizer tokenizer(raw);
    // The count is fixed before the first read, so a refused item does not shorten the loop. A
    // count of 0 skips it and leaves the empty list to the count rule.
    unsigned long const count = tokenizer.getNumOfArguments();
    for (unsigned long i = 0; i < count; ++i) {
        T const item = read(tokenizer);
        // The test must come between the read and the push: it looks at the status left by this
        // read, and a throw keeps the refused item out of the list.
        checkItem(tokenizer, doAllowSilentFallbacks, function);
        list.push_back(item);
    }
    applyCountRule(list, minimum, maximum, fill, doAllowSilentFallbacks, kElementsRule,
                   function);
}

// A number list, kept only when it is complete.
template <typename T, typename Read>
std::unique_ptr<std::vector<T>> readCompleteList(zkString_v3 const& raw, tUInt minimum,
                                                 tUInt maximum, bool doAllowSilentFallbacks,
                                                 char const* function, Read const& read)
{
    // Collecting in a local list means that a throw on the way gives the caller nothing to store.
    std::vector<T> list;
    // T(0) is the fill, so a list that is too short is completed with zeros.
    readList(raw, list, minimum, maximum, T(0), doAllowSilentFallbacks, function, read);
    return std::make_unique<std::vector<T>>(std::move(list));
}

} // namespace

// A colour function cannot stand in a list: its "(" and ";" part items.
void zkXMLValue::evaluateColorVector(tUInt minNumOfElements, tUInt maxNumOfElements)
{
    // Being static, the name can be used inside the lambda below without a capture.
    static char const* const kFunction = "evaluateColorVector";
    mColorVector = std::make_unique<std::vector<zkColor>>();
    readList(mRawValue, *mColorVector, minNumOfElements, maxNumOfElements, zkColor(),
             mDoAllowSilentFallbacks, kFunction, [this](zkTokenizer& tokenizer) {
                 // The tokenizer only cuts out the text of the item; zkParsingColor does the
                 // reading and needs the source settings, which is why the lambda captures `this`.
                 zkParsingColor const color(getSourceSettings(), tokenizer.getNextArg(),
                                            zkColor());
                 // This test does not ask for mDoAllowSilentFallbacks: an item that is no colour
                 // throws in both modes, before checkItem is reached.
                 if (!color.isStatusOkay())
                     throw zkException(zkErrorConstants::kSyntaxError, __LINE__, kFunction,
                                       __FILE__, color.getErrorInfo());
                 return color.getColor();
             });
}

void zkXMLValue::evaluatePointVector(tUInt minNumOfPoints, tUInt maxNumOfPoints)
{
    static char const* const kFunction = "evaluatePointVector";
    mPointVector = std::make_unique<std::vector<zkPoint2D>>();
    zkTokenizer tokenizer(mRawValue);
    // Whole-number division: seven numbers give three points, and the seventh is not read.
    unsigned long const count = tokenizer.getNumOfArguments() / 2;
    for (unsigned long i = 0; i < count; ++i) {
        // Two statements fix the order of the reads. As two arguments of one call they could be
        // evaluated in either order, which might swap x and y.
        double const x = tokenizer.getNextArgAsReal(0.0);
        checkItem(tokenizer, mDoAllowSilentFallbacks, kFunction);
        double const y = tokenizer.getNextArgAsReal(0.0);
        checkItem(tokenizer, mDoAllowSilentFallbacks, kFunction);
        mPointVector->emplace_back(x, y);
    }
    // The limits count points, and missing ones are filled up at the origin.
    applyCountRule(*mPointVector, minNumOfPoints, maxNumOfPoints, zkPoint2D(0.0, 0.0),
                   mDoAllowSilentFallbacks, kPointsRule, kFunction);
}

void zkXMLValue::evaluateClockValueVector(tUInt minNumOfElements, tUInt maxNumOfElements,
                                          tReal, tReal)
{
    mClockValueVector = std::make_unique<std::vector<zkClockValue>>();
    // Each item is taken as text and converted by the zkClockValue constructor; missing items
    // become default-constructed values.
    readList(mRawValue, *mClockValueVector, minNumOfElements, maxNumOfElements, zkClockValue(),
             mDoAllowSilentFallbacks, "evaluateClockValueVector",
             [](zkTokenizer& tokenizer) { return zkClockValue(tokenizer.getNextArg()); });
}

// A character that cannot stand in an item only ends the list here.
void zkXMLValue::evaluateStringVector(tUInt minNumOfElements, tUInt maxNumOfElements,
                                      tUInt minNumOfChars, tUInt maxNumOfChars)
{
    static char const* const kFunction = "evaluateStringVector";
    mStringVector = std::make_unique<std::vector<zkString_v3>>();
    zkTokenizer tokenizer(mRawValue);
    unsigned long const count = tokenizer.getNumOfArguments();
    for (unsigned long i = 0; i < count; ++i) {
        zkString_v3 item = tokenizer.getNextArg();
        unsigned long const size = item.getSize();
        // Under fallbacks a string that is too short is stored as it is, without padding.
        if (size < minNumOfChars && !mDoAllowSilentFallbacks)
            throwCount(zkErrorConstants::kStringTooShort, "numOfChars", size, "minNumOfChars",
                       minNumOfChars, kFunction);
        // A string of exactly maxNumOfChars characters passes unchanged; only a longer one is
        // refused or cut.
        if (size > maxNumOfChars) {
            if (!mDoAllowSilentFallbacks)
                throwCount(zkErrorConstants::kStringTooLong, "numOfChars", size,
                           "maxNumOfChars", maxNumOfChars, kFunction);
            item = item.getSubString(0, maxNumOfChars);
        }
        mStringVector->push_back(item);
    }
    // Runs after the loop, so the strings filled in here do not go through the size tests above.
    applyCountRule(*mStringVector, minNumOfElements, maxNumOfElements, zkString_v3(),
                   mDoAllowSilentFallbacks, kElementsRule, kFunction);
}

void zkXMLValue::evaluateLengthVector(tUInt minNumOfElements, tUInt maxNumOfElements)
{
    mLengthVector = std::make_unique<std::vector<zkLength>>();
    // A default zkLength serves twice: as the fallback handed to the tokenizer for an item and as
    // the fill for missing items.
    readList(mRawValue, *mLengthVector, minNumOfElements, maxNumOfElements, zkLength(),
             mDoAllowSilentFallbacks, "evaluateLengthVector",
             [](zkTokenizer& tokenizer) { return tokenizer.getNextArgAsLength(zkLength()); });
}

void zkXMLValue::evaluateRealVector(tUInt minNumOfElements, tUInt maxNumOfElements,
                                    tReal minValue, tReal maxValue)
{
    // Cleared first, so that after a throw the member is null and does not show the list of an
    // earlier evaluation.
    mRealVector.reset();
    mRealVector = readCompleteList<tReal>(
        mRawValue, minNumOfElements, maxNumOfElements, mDoAllowSilentFallbacks,
        "evaluateRealVector", [&](zkTokenizer& tokenizer) {
            // The range goes to the tokenizer with each read and is not tested again here.
            // Capturing by reference works because the lambda runs only during this call.
            return tokenizer.getNextArgAsReal(0.0, minValue, maxValue);
        });
}

void zkXMLValue::evaluateSIntVector(tUInt minNumOfElements, tUInt maxNumOfElements,
                                    tSInt minValue, tSInt maxValue)
{
    mSIntVector.reset();
    mSIntVector = readCompleteList<tSInt>(
        mRawValue, minNumOfElements, maxNumOfElements, mDoAllowSilentFallbacks,
        "evaluateSIntVector", [&](zkTokenizer& tokenizer) {
            // The limits are of type tSInt, so a value within them survives the cast unchanged.
            return static_cast<tSInt>(tokenizer.getNextArgAsSInt(0, minValue, maxValue));
        });
}

void zkXMLValue::evaluateUIntVector(tUInt minNumOfElements, tUInt maxNumOfElements,
                                    tUInt minValue, tUInt maxValue)
{
    mUIntVector.reset();
    mUIntVector = readCompleteList<tUInt>(
        mRawValue, minNumOfElements, maxNumOfElements, mDoAllowSilentFallbacks,
        "evaluateUIntVector", [&](zkTokenizer& tokenizer) {
            return static_cast<tUInt>(tokenizer.getNextArgAsUInt(0, minValue, maxValue));
        });
}

void zkXMLValue::evaluateDashPattern()
{
    // Both ways below set this member again, so a reader finds the pattern in mLengthVector
    // whether it came from a name or from a list.
    mLengthVector.reset();
    long const index = findKeyword(zkDashStyle::kNumOfPatternConst, zkDashStyle::kPatternNames,
                                   nullptr);
    // Index 0 is a valid pattern, so only a negative answer means that no keyword matched. A
    // predefined pattern is taken over without the segment limits that apply to a written list.
    if (index >= 0)
        mLengthVector = std::make_unique<std::vector<zkLength>>(
            zkDashStyle::getPredefinedPattern(index));
    else
        evaluateLengthVector(zkDashStyle::kNumOfPatternSegmentsMin,
                             zkDashStyle::kNumOfPatternSegmentsMax);
}

} // namespace zkGRAPH
