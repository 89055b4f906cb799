// The evaluators of the appearance arguments: polygons, shadows, strokes, line shapes and
// patterns. They check the form of the argument; what the numbers mean is for the
// receivers.

#include "zkScript_OLD.h"

#include "zkAssign.h"
#include "zkDashStyle_OLD.h"
#include "zkError.h"
#include "zkFloat.h"
#include "zkFloatArray.h"
#include "zkLineShape_OLD.h"
#include "zkStringArray.h"
#include "zkString_OLD.h"

namespace {

// The parameters a line shape kind accepts after the kind itself.
struct ParameterRange {
    // Index into the parsed list; element 0 holds the kind, so parameters start at 1.
    long element;
    double min;
    double max;
};

// Upper limit for elements 1 and 2 of a jump or step, whose lower limit is 0.
constexpr double kMaxOutdent = 10000.0;

// The rows run from the highest element down because evaluateLineShape checks them in this order
// and stops at the first failure. Four rows go with its maxCount of 5, the kind included.
ParameterRange const kJumpParameters[] = {
    {4, zkLineShape_OLD::kMinLengthFactor, zkLineShape_OLD::kMaxLengthFactor},
    {3, zkLineShape_OLD::kMinShiftFactor, zkLineShape_OLD::kMaxShiftFactor},
    {2, 0.0, kMaxOutdent},
    {1, 0.0, kMaxOutdent},
};
// Like the jump without a length factor, so element 4 is no parameter here and maxCount is 4.
ParameterRange const kStepParameters[] = {
    {3, zkLineShape_OLD::kMinShiftFactor, zkLineShape_OLD::kMaxShiftFactor},
    {2, 0.0, kMaxOutdent},
    {1, 0.0, kMaxOutdent},
};
ParameterRange const kSmoothParameters[] = {
    {1, zkLineShape_OLD::kMinTensionFactor, zkLineShape_OLD::kMaxTensionFactor},
};

} // namespace

// On failure the error is already recorded with its element, so callers just return. Nothing
// reaches mAssign here, which leaves room for further checks before appendNumberList.
bool zkScript_OLD::readNumberList(zkFloatArray& values)
{
    long out[2] = {zkError::kNoError, -1};
    if (values.addValues(currentArgument(), kElementSeparator, out))
        return true;
    setElementError(static_cast<short>(out[0]), out[1]);
    return false;
}

// Callers come here after their checks have passed, since this hands the list to mAssign. An error
// raised there is taken over right after the call.
void zkScript_OLD::appendNumberList(zkFloatArray const& values)
{
    mAssign->addFloatArray(values);
    takeOverAssignError();
}

// Neither the count nor the range is checked: a list that parses is passed on as it is.
void zkScript_OLD::evaluatePolygon()
{
    if (handleEmptyArgument())
        return;
    zkFloatArray values;
    if (readNumberList(values))
        appendNumberList(values);
}

void zkScript_OLD::evaluateShadow() { evaluateBoundedList(3); }

// Allows two values more than the largest number of dash segments.
void zkScript_OLD::evaluateStroke() { evaluateBoundedList(zkDashStyle_OLD::kMaxNumOfSegments + 2); }

// Checks in the order syntax, count, range, so a list that is too long is reported as such even if
// one of its values is also out of range. There is no lower limit on the count here; a shorter
// list passes.
void zkScript_OLD::evaluateBoundedList(long maxCount)
{
    if (handleEmptyArgument())
        return;
    zkFloatArray values;
    if (!readNumberList(values))
        return;
    if (values.getNumOfValues() > maxCount) {
        setArgumentError(zkError::kTooManyElements);
        return;
    }
    long out[2] = {zkError::kNoError, -1};
    // One range, looked up by function and argument, holds for the whole list.
    if (!values.verifyRange(getArgMinValue(mFnIndex, mArgIndex), getArgMaxValue(mFnIndex, mArgIndex),
                            out)) {
        setElementError(static_cast<short>(out[0]), out[1]);
        return;
    }
    appendNumberList(values);
}

// Takes either a keyword or a number list whose first element is the kind. The kind decides how
// many parameters may follow and which range each must keep.
void zkScript_OLD::evaluateLineShape()
{
    if (handleEmptyArgument())
        return;
    std::wstring const& text = currentArgument();
    // A leading letter means a keyword; its value text becomes a single number and skips the list
    // checks below.
    if (zkCharacter::isLetter(text[0])) {
        std::wstring valueText;
        if (!lookUpKeyword(text, valueText))
            return;
        mAssign->addFloat(zkFloat::toValue(valueText));
        takeOverAssignError();
        return;
    }
    zkFloatArray values;
    if (!readNumberList(values))
        return;
    long out[2] = {zkError::kNoError, -1};
    // The argument's own range applies to element 0 alone; the parameters have ranges that depend
    // on the kind.
    if (!values.verifyRange(getArgMinValue(mFnIndex, mArgIndex), getArgMaxValue(mFnIndex, mArgIndex),
                            0, 1, out)) {
        setElementError(zkError::kOutOfRange, 0);
        return;
    }
    // Must come before the switch, whose cast to short would cut 2.5 down to 2 and pick a kind
    // that was not written.
    if (!values.isNthInteger(0)) {
        setElementError(zkError::kValueError, 0);
        return;
    }
    long const count = values.getNumOfValues();
    // Starting at count means that a kind in the default case can't fail the count check.
    long maxCount = count;
    // Both pointers stay null for kinds without a table, so the parameter loop does not run.
    ParameterRange const* first = nullptr;
    ParameterRange const* last = nullptr;
    switch (static_cast<short>(values.getNthValue(0))) {
    case zkLineShape_OLD::kNone:
    case zkLineShape_OLD::kPoly:
        maxCount = 1;
        break;
    case zkLineShape_OLD::kJump:
        maxCount = 5;
        first = std::begin(kJumpParameters);
        last = std::end(kJumpParameters);
        break;
    case zkLineShape_OLD::kStep:
        maxCount = 4;
        first = std::begin(kStepParameters);
        last = std::end(kStepParameters);
        break;
    case zkLineShape_OLD::kSmooth:
        maxCount = 2;
        first = std::begin(kSmoothParameters);
        last = std::end(kSmoothParameters);
        break;
    default:
        // Kinds beyond the shapes (a moving average's own) carry no parameters to check.
        break;
    }
    if (count > maxCount) {
        setArgumentError(zkError::kTooManyElements);
        return;
    }
    // The last parameter is checked first, so the report names the one written last.
    for (ParameterRange const* p = first; p != last; ++p) {
        // Parameters that were left out are skipped: with a count of 3, a jump passes over
        // elements 4 and 3 and has 2 and 1 checked.
        if (p->element < count && !values.verifyRange(p->min, p->max, p->element, 1, out)) {
            setElementError(zkError::kOutOfRange, p->element);
            return;
        }
    }
    appendNumberList(values);
}

bool zkScript_OLD::verifyPatternBitmap(zkStringArray const&, long*) { return true; }
bool zkScript_OLD::verifyPatternHatching(zkStringArray const&, long*) { return true; }
bool zkScript_OLD::verifyPatternSymbol(zkStringArray const&, long*) { return true; }

// A keyword or a lone element goes to evaluateShort; a longer list is stored as strings, because
// one of its elements can be quoted text.
void zkScript_OLD::evaluatePattern()
{
    if (handleEmptyArgument())
        return;
    std::wstring const& text = currentArgument();
    if (zkCharacter::isLetter(text[0])) {
        evaluateShort();
        return;
    }
    zkStringArray elements;
    long out[2] = {zkError::kNoError, -1};
    if (!elements.addStrings(text, kElementSeparator, out)) {
        setElementError(static_cast<short>(out[0]), out[1]);
        return;
    }
    if (elements.getNumOfItems() <= 1) {
        evaluateShort();
        return;
    }
    constexpr long kBitmapElement = 5;
    switch (elements.toShortNth(0)) {
    case 1: {
        std::wstring const bitmap = elements.getNthString(kBitmapElement);
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        bool const quoted = bitmap.size() >= 2 && bitmap.front() == kStringSpecifier
            && bitmap.back() == kStringSpecifier;
        if (quoted) {
            // The list is rebuilt so that the bitmap text is stored without its quotes and
            // trailing blanks, while the five elements before it are copied unchanged.
            zkStringArray unquoted;
            for (long i = 0; i < kBitmapElement; ++i)
                unquoted.addString(elements.getNthString(i));
            unquoted.addString(
                zkString_OLD::dropWhiteSpacesEnding(bitmap.substr(1, bitmap.size() - 2)));
            mAssign->addStringArray(unquoted);
        } else {
            mAssign->addStringArray(elements);
        }
        break;
    }
    case 2:
    case 3:
        mAssign->addStringArray(elements);
        break;
    default:
        setArgumentError(zkError::kInvalidNumOfElements);
        return;
    }
    takeOverAssignError();
}
