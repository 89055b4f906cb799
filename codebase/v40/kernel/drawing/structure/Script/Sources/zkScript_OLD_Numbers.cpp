// The evaluator frame shared by every argument type, and the number and number-list
// evaluators.

#include "zkScript_OLD.h"

#include <cstdint>
#include <vector>

#include "zkArgument.h"
#include "zkAssign.h"
#include "zkConstants.h"
#include "zkDouble.h"
#include "zkError.h"
#include "zkFloat.h"
#include "zkLong.h"
#include "zkMath.h"
#include "zkScalarValue_OLD.h"
#include "zkShort.h"
#include "zkStringArray.h"
#include "zkString_OLD.h"

namespace {

// Reads a text that passed its grammar. A value beyond the type (a Short of 40000, a Float
// of 1e39) fails: it would be the type's limit, which is no value the author wrote.
template <class T>
bool readValue(std::wstring const& text, T& value)
{
    // Any outcome other than kRead counts as a failure. The grammar has passed by then, so
    // readNumber reports it as kOutOfRange.
    return zkNumberText_OLD::read(text, value) == zkNumberText_OLD::kRead;
}

// Angles have no case of their own and take the float grammar through the default branch. A new
// number type needs a case here as well as in readNumber and isWithin, or it is handled as a
// float.
short verifySyntax(short type, std::wstring const& text)
{
    switch (type) {
    case zkArgument::kShort:
        return zkShort::verifySyntax(text);
    case zkArgument::kLong:
        return zkLong::verifySyntax(text);
    case zkArgument::kDouble:
        return zkDouble::verifySyntax(text);
    default:
        return zkFloat::verifySyntax(text);
    }
}

bool takesDecimalComma(short type)
{
    return type == zkArgument::kFloat || type == zkArgument::kDouble || type == zkArgument::kAngle;
}

// The number of a text in the grammar of the type, as a double that holds every value of
// the type exactly; kNoError, kValueError (grammar) or kOutOfRange (beyond the type).
short readNumber(short type, std::wstring text, double& value)
{
    // The text is passed by value, so changing the comma touches this copy and not the caller's
    // argument. For whole types a comma stays in the text that the grammar sees.
    if (takesDecimalComma(type))
        zkString_OLD::commaToPoint(text);
    // The grammar has to be checked first: a failed read further down is reported as kOutOfRange,
    // which would be the wrong message for a malformed text.
    short const syntax = verifySyntax(type, text);
    if (syntax != zkError::kNoError)
        return syntax;
    // Below this point value is written even when the read fails, so callers must look at the
    // returned code before they use it.
    bool ok = false;
    switch (type) {
    case zkArgument::kShort: {
        short v = 0;
        ok = readValue(text, v);
        value = v;
        break;
    }
    case zkArgument::kLong: {
        // The fixed 32-bit type keeps the limit the same where long has 64 bits: 3000000000 is
        // beyond 2147483647 and ends as kOutOfRange. It also lets the double hold the result
        // exactly.
        std::int32_t v = 0;
        ok = readValue(text, v);
        value = v;
        break;
    }
    case zkArgument::kDouble: {
        double v = 0;
        ok = readValue(text, v);
        value = v;
        break;
    }
    default: {
        float v = 0;
        ok = readValue(text, v);
        value = v;
        break;
    }
    }
    return ok ? zkError::kNoError : zkError::kOutOfRange;
}

// Bounds as the type holds them: whole types round them half away from zero and saturate.
bool isWithin(short type, double value, double min, double max)
{
    // The casts lose nothing as long as value came from readNumber with the same type. For a
    // Short, a max of 2.5 is compared as 3 and a max of 40000 as 32767.
    switch (type) {
    case zkArgument::kShort:
        return zkShort::verifyRange(static_cast<short>(value), zkGRAPH::zkMath::roundToShort(min),
                                    zkGRAPH::zkMath::roundToShort(max)) == zkError::kNoError;
    case zkArgument::kLong:
        return zkLong::verifyRange(static_cast<long>(value), zkGRAPH::zkMath::roundToLong(min),
                                   zkGRAPH::zkMath::roundToLong(max)) == zkError::kNoError;
    case zkArgument::kDouble:
        return zkDouble::verifyRange(value, min, max) == zkError::kNoError;
    // Angles are compared here too, still in degrees, so their bounds must be given in degrees.
    default:
        return zkFloat::verifyRange(static_cast<float>(value), min, max) == zkError::kNoError;
    }
}

// Serves single angles and a keyword that stands for an angle; lists of written angles use their
// own factor in evaluateNumberArray. A change to the conversion has to be made in both places.
float toRadians(double degrees)
{
    return static_cast<float>(zkGRAPH::zkMath::degToRad(static_cast<float>(degrees)));
}

// Splits a list at runs of spaces; runs at both ends add nothing.
std::vector<std::wstring> splitElements(std::wstring const& text)
{
    // For " 1  2 " the first pass finds start 1 and end 2 and stores "1", the second finds start 4
    // and end 5 and stores "2", and the third meets only the trailing space and stops. A text of
    // nothing but spaces gives an empty list.
    std::vector<std::wstring> elements;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t const start = text.find_first_not_of(zkScript_OLD::kElementSeparator, i);
        if (start == std::wstring::npos)
            break;
        std::size_t end = text.find(zkScript_OLD::kElementSeparator, start);
        if (end == std::wstring::npos)
            end = text.size();
        elements.push_back(text.substr(start, end - start));
        // The index stays on the separator itself; the next search for a non-separator steps over
        // the whole run, so no empty element arises.
        i = end;
    }
    return elements;
}

} // namespace

// ---------------------------------------------------------------- frame

std::wstring const& zkScript_OLD::currentArgument() const
{
    // The result refers into mArguments and holds only while that list is unchanged. mArgIndex
    // must already be a valid index.
    return mArguments[static_cast<std::size_t>(mArgIndex)];
}

// Positions are looked up only when an error needs them: a statement with thousands of
// arguments would otherwise walk its positions once per argument.
std::wstring zkScript_OLD::argumentExcerpt() const
{
    return extractErrScriptPart(getCharPositionFrom(mArgIndex, false),
                                getCharPositionTo(mArgIndex, false));
}

// Elements count from 0, as evaluateNumberArray passes its loop index.
std::wstring zkScript_OLD::elementExcerpt(long element) const
{
    return extractErrScriptPart(getCharPositionFrom(mArgIndex, false),
                                getCharPositionTo(mArgIndex, false), element);
}

// Only records the error; control comes back, so the caller must return without adding a value for
// the argument.
void zkScript_OLD::setArgumentError(short code)
{
    setError(code, mLineNumber, mFnName, mArgIndex, argumentExcerpt());
}

void zkScript_OLD::setElementError(short code, long element)
{
    setError(code, mLineNumber, mFnName, mArgIndex, elementExcerpt(element));
}

void zkScript_OLD::takeOverAssignError()
{
    // The result can be dropped because the evaluators call this as their last step and have
    // nothing left to skip.
    isAssignError();
}

// True means the argument is dealt with, either by an error or by a void entry, and the evaluator
// must return. It has to run before an evaluator looks at text[0].
bool zkScript_OLD::handleEmptyArgument()
{
    if (!currentArgument().empty())
        return false;
    if (getArgIsRequired(mFnIndex, mArgIndex)) {
        setArgumentError(zkError::kNotEnoughData);
    } else {
        // The void entry takes up the argument's place, so those behind it keep their positions in
        // mAssign.
        mAssign->addVoid();
        takeOverAssignError();
    }
    return true;
}

// False means an error is already recorded and valueText must not be used. evaluateConstant
// reports failure through the script's error state, which is why isError is asked instead of
// testing the text.
bool zkScript_OLD::lookUpKeyword(std::wstring const& text, std::wstring& valueText)
{
    short const table = getArgConstantType(mFnIndex, mArgIndex);
    if (table == zkConstants::kNoConst) {
        setArgumentError(zkError::kValueError);
        return false;
    }
    valueText = evaluateConstant(table, text);
    return !isError();
}

// ---------------------------------------------------------------- single numbers

void zkScript_OLD::evaluateShort() { evaluateNumber(zkArgument::kShort); }
void zkScript_OLD::evaluateLong() { evaluateNumber(zkArgument::kLong); }
void zkScript_OLD::evaluateFloat() { evaluateNumber(zkArgument::kFloat); }
void zkScript_OLD::evaluateDouble() { evaluateNumber(zkArgument::kDouble); }
void zkScript_OLD::evaluateAngle() { evaluateNumber(zkArgument::kAngle); }

// A value travels as a double from either source, a keyword or a written number, until the last
// switch narrows it to the argument's type. Only written numbers are held against the argument's
// bounds; a keyword's value is taken as its table gives it.
void zkScript_OLD::evaluateNumber(short type)
{
    if (handleEmptyArgument())
        return;
    std::wstring const& text = currentArgument();
    double value = 0.0;
    if (zkCharacter::isLetter(text[0])) {
        short const table = getArgConstantType(mFnIndex, mArgIndex);
        if (table == zkConstants::kNoConst) {
            setArgumentError(zkError::kValueError);
            return;
        }
        // Combining keywords is limited to whole types; a Float, Double or Angle takes a single
        // keyword even if its table is combinable.
        bool const whole = type == zkArgument::kShort || type == zkArgument::kLong;
        if (whole && zkConstants::isCombinable(table)) {
            long const sum = evaluateCombinedConstants(table, text);
            if (isError())
                return;
            // For a Short the sum is narrowed without a range check, so a sum of 32768 is stored
            // as -32768.
            value = static_cast<double>(type == zkArgument::kShort ? static_cast<short>(sum) : sum);
        } else {
            std::wstring const valueText = evaluateConstant(table, text);
            if (isError())
                return;
            switch (type) {
            case zkArgument::kShort:
                value = zkShort::toValue(valueText);
                break;
            case zkArgument::kLong:
                value = static_cast<double>(zkLong::toValue(valueText));
                break;
            case zkArgument::kDouble:
                value = zkDouble::toValue(valueText);
                break;
            // Covers angles as well: the keyword's value is in degrees here and is converted by
            // the switch at the end.
            default:
                value = zkFloat::toValue(valueText);
                break;
            }
        }
    } else {
        short const code = readNumber(type, text, value);
        if (code != zkError::kNoError) {
            setArgumentError(code);
            return;
        }
        if (!isWithin(type, value, getArgMinValue(mFnIndex, mArgIndex),
                      getArgMaxValue(mFnIndex, mArgIndex))) {
            setArgumentError(zkError::kOutOfRange);
            return;
        }
    }
    switch (type) {
    case zkArgument::kShort:
        mAssign->addShort(static_cast<short>(value));
        break;
    case zkArgument::kLong:
        mAssign->addLong(static_cast<long>(value));
        break;
    case zkArgument::kDouble:
        mAssign->addDouble(value);
        break;
    // Conversion comes after the bounds check, so 90 is compared as 90 and then stored as about
    // 1.5708.
    case zkArgument::kAngle:
        mAssign->addFloat(toRadians(value));
        break;
    default:
        mAssign->addFloat(static_cast<float>(value));
        break;
    }
    takeOverAssignError();
}

// ---------------------------------------------------------------- number lists

void zkScript_OLD::evaluateShortArray() { evaluateNumberArray(zkArgument::kShort); }
void zkScript_OLD::evaluateLongArray() { evaluateNumberArray(zkArgument::kLong); }
void zkScript_OLD::evaluateFloatArray() { evaluateNumberArray(zkArgument::kFloat); }
void zkScript_OLD::evaluateDoubleArray() { evaluateNumberArray(zkArgument::kDouble); }
void zkScript_OLD::evaluateAngleArray() { evaluateNumberArray(zkArgument::kAngle); }
void zkScript_OLD::evaluateIndexArray() { evaluateNumberArray(zkArgument::kIndexArray); }

// Works in passes: all elements are read, then all are checked against the bounds, and only then
// is the list added, so a refused list leaves nothing in mAssign. A malformed later element is
// therefore reported ahead of an earlier one that is out of bounds: with a max of 10, "99 x"
// reports the x.
void zkScript_OLD::evaluateNumberArray(short kind)
{
    if (handleEmptyArgument())
        return;
    std::wstring const& text = currentArgument();
    bool const isIndex = kind == zkArgument::kIndexArray;
    short const elementType = isIndex ? zkArgument::kLong : kind;
    std::wstring listText = text;
    bool const isKeyword = zkCharacter::isLetter(text[0]);
    if (isKeyword) {
        std::wstring valueText;
        if (!lookUpKeyword(text, valueText))
            return;
        // For an index list the keyword stands for the text of a whole list, which goes through
        // the same splitting and reading as a written one.
        if (!isIndex) {
            // A keyword stands for one value, which readers see as a list of one element.
            double value = 0.0;
            switch (kind) {
            case zkArgument::kShort:
                mAssign->addShort(zkShort::toValue(valueText));
                break;
            case zkArgument::kLong:
                mAssign->addLong(zkLong::toValue(valueText));
                break;
            case zkArgument::kDouble:
                mAssign->addDouble(zkDouble::toValue(valueText));
                break;
            case zkArgument::kAngle:
                value = zkFloat::toValue(valueText);
                mAssign->addFloat(toRadians(value));
                break;
            default:
                mAssign->addFloat(zkFloat::toValue(valueText));
                break;
            }
            takeOverAssignError();
            return;
        }
        listText = valueText;
    }

    std::vector<std::wstring> const elements = splitElements(listText);
    std::vector<double> values;
    values.reserve(elements.size());
    for (std::size_t e = 0; e < elements.size(); ++e) {
        double value = 0.0;
        short code = readNumber(elementType, elements[e], value);
        // A value beyond the element type is refused like one beyond the bounds.
        if (code != zkError::kNoError) {
            // The script shows only the keyword, so a grammar error in the text behind it is
            // reported against the whole argument.
            if (isKeyword && code == zkError::kValueError) {
                setArgumentError(code);
                return;
            }
            setElementError(code, static_cast<long>(e));
            return;
        }
        values.push_back(value);
    }

    // Values behind a keyword skip the bounds, as they do in evaluateNumber.
    if (!isKeyword) {
        double const min = getArgMinValue(mFnIndex, mArgIndex);
        double const max = getArgMaxValue(mFnIndex, mArgIndex);
        for (std::size_t e = 0; e < values.size(); ++e) {
            // In an index list only the first element answers to the argument's bounds; those
            // after it need to be at least -5. With bounds 1 to 10, "3 -5 -6" passes 3 and -5 and
            // is refused at element 2.
            bool ok = true;
            if (!isIndex)
                ok = isWithin(elementType, values[e], min, max);
            else if (e == 0)
                ok = isWithin(zkArgument::kLong, values[e], min, max);
            else
                ok = values[e] >= -5.0;
            if (!ok) {
                if (isIndex && e == 0)
                    setArgumentError(zkError::kOutOfRange);
                else
                    setElementError(zkError::kOutOfRange, static_cast<long>(e));
                return;
            }
        }
    }

    long const n = static_cast<long>(values.size());
    switch (elementType) {
    case zkArgument::kShort: {
        // The doubles convert back without loss, since readNumber accepted each one as a value of
        // the element type.
        std::vector<short> list(values.begin(), values.end());
        mAssign->addShortArray(n, list.data());
        break;
    }
    case zkArgument::kLong: {
        std::vector<long> list(values.begin(), values.end());
        mAssign->addLongArray(n, list.data());
        break;
    }
    case zkArgument::kDouble:
        mAssign->addDoubleArray(n, values.data());
        break;
    default: {
        std::vector<float> list;
        list.reserve(values.size());
        // Lists of angles turn degrees into radians in single precision.
        float const scale = kind == zkArgument::kAngle ? 0.017453292f : 1.0f;
        // The value is narrowed to float before it is scaled, so 180 becomes about 3.14159 in
        // float arithmetic throughout.
        for (double value : values)
            list.push_back(static_cast<float>(value) * scale);
        mAssign->addFloatArray(n, list.data());
        break;
    }
    }
    takeOverAssignError();
}

// ---------------------------------------------------------------- text lists

// The elements are taken as written; only their lengths have bounds.
void zkScript_OLD::evaluateStringArray()
{
    if (handleEmptyArgument())
        return;
    std::wstring const& text = currentArgument();
    if (zkCharacter::isLetter(text[0])) {
        std::wstring valueText;
        if (!lookUpKeyword(text, valueText))
            return;
        // The keyword's text is added as one string and is neither split nor checked for length.
        mAssign->addString(std::move(valueText));
        takeOverAssignError();
        return;
    }
    zkStringArray list;
    // Both calls below write their failure here: the error code first, then the element it
    // concerns. The length check runs only if the splitting succeeded, so the report describes the
    // first failure.
    long report[2] = {zkError::kNoError, -1};
    if (!list.addStrings(text, kElementSeparator, report)
        || !list.verifyLength(zkGRAPH::zkMath::roundToLong(getArgMinValue(mFnIndex, mArgIndex)),
                              zkGRAPH::zkMath::roundToLong(getArgMaxValue(mFnIndex, mArgIndex)),
                              report)) {
        setElementError(static_cast<short>(report[0]), report[1]);
        return;
    }
    mAssign->addStringArray(list);
    takeOverAssignError();
}
