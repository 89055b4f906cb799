/*
 * Steps through a script one function-call statement at a time, on a private copy whose line
 * breaks are all one character and which ends in an extra one. getNextFunction() passes spacing,
 * reads the name up to the opening bracket, runs over the argument list to the closing one, then
 * fills the statement record. These steps share mPosition and mLineNumber and work only in that
 * order, each starting where the last one stopped. Syntax errors leave as zkExceptionInput. The
 * string and single-argument evaluators use the same state, but getNextFunction() does not call
 * them.
 */
#include "zkParsingFNCScript.h"

#include <algorithm>

#include "zkCharUtils.h"
#include "zkErrorConstants.h"
#include "zkExceptionInput.h"

namespace zkGRAPH {

namespace {

bool isQuote(wchar_t c)
{
    return c == zkCharUtils::kDoubleQuote || c == zkCharUtils::kCurlyQuotesEnglish1Open
        || c == zkCharUtils::kCurlyQuotesEnglish1Close || c == zkCharUtils::kCurlyQuotesEnglish2Open
        || c == zkCharUtils::kCurlyQuotesEnglish2Close || c == zkCharUtils::kCurlyQuotesGerman2Open;
}

// Line feeds, vertical tabs and carriage returns all separate lines; a carriage
// return followed by a line feed is one separator, not two.
std::wstring withLineSeparators(std::wstring const& text)
{
    std::wstring result;
    result.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        wchar_t const c = text[i];
        // The test looks at the original text, not at the result: "\r\n\n" gives two separators,
        // since the second line feed follows a line feed. Looking at the result would merge them,
        // as the first break is already stored there as a separator.
        if (c == zkCharUtils::kLineFeed && i > 0 && text[i - 1] == zkCharUtils::kCarriageReturn)
            continue;
        result += (c == zkCharUtils::kLineFeed || c == zkCharUtils::kVerticalTab)
            ? zkParsingFNCScript::kLineSeparator : c;
    }
    return result;
}

} // namespace

// The appended separator keeps mScript non-empty and is the character mLastPosition points to:
// "A()" is held as four characters with mLastPosition 3. mScript has to stay declared before
// mLastPosition, whose initial value is computed from its length.
zkParsingFNCScript::zkParsingFNCScript(zkSettings_OLD const& settings, std::wstring const& script)
    : mSettings(settings), mScript(withLineSeparators(script) + kLineSeparator),
      mLastPosition(static_cast<int32_t>(mScript.size()) - 1), mPosition(0), mFnIndex(0),
      mArgIndex(0), mLineNumber(1), mStringSpecifier(0), mFlag1(false), mFlag2(false)
{
}

// The statement record is not in this list, so the copy begins with a default one. The reading
// position is taken over, so the copy's next getNextFunction() call goes on where the source
// stood.
zkParsingFNCScript::zkParsingFNCScript(zkParsingFNCScript const& other)
    : mSettings(other.mSettings), mScript(other.mScript),
      mFunctionName(other.mFunctionName), mArguments(other.mArguments),
      mLastPosition(other.mLastPosition), mPosition(other.mPosition), mFnIndex(other.mFnIndex),
      mArgIndex(other.mArgIndex), mLineNumber(other.mLineNumber),
      mStringSpecifier(other.mStringSpecifier), mFlag1(other.mFlag1), mFlag2(other.mFlag2),
      mCharPositions(other.mCharPositions)
{
}

// mSettings is a reference and cannot be bound anew, so the target keeps the settings it was built
// with. Its statement record also stays as it was.
zkParsingFNCScript& zkParsingFNCScript::operator=(zkParsingFNCScript const& other)
{
    if (this != &other) {
        mScript = other.mScript;
        mFunctionName = other.mFunctionName;
        mArguments = other.mArguments;
        mLastPosition = other.mLastPosition;
        mPosition = other.mPosition;
        mFnIndex = other.mFnIndex;
        mArgIndex = other.mArgIndex;
        mLineNumber = other.mLineNumber;
        mStringSpecifier = other.mStringSpecifier;
        mFlag1 = other.mFlag1;
        mFlag2 = other.mFlag2;
        mCharPositions = other.mCharPositions;
    }
    return *this;
}

zkTokenFunction const& zkParsingFNCScript::getTokenFunction() const
{
    return mTokenFunction;
}

zkString_v3 zkParsingFNCScript::serialize(long, long, long, long, zkString_v3 const&) const
{
    return zkString_v3();
}

// ---------------------------------------------------------------- errors

void zkParsingFNCScript::throwLineError(long errorID, unsigned long line, char const* function) const
{
    // Two different lines go in: mLineNumber is the line of the script, line the place in this
    // source where the error was raised.
    throw zkExceptionInput(errorID, mLineNumber, zkString_v3(), line, function, __FILE__);
}

void zkParsingFNCScript::throwStatementError(long errorID, unsigned long line, char const* function,
                                             bool withArgument) const
{
    zkString_v3 const name(mFunctionName);
    if (withArgument)
        throw zkExceptionInput(errorID, mLineNumber, mFnIndex, mArgIndex, name, zkString_v3(), line,
                               function, __FILE__);
    throw zkExceptionInput(errorID, mLineNumber, mFnIndex, name, zkString_v3(), line, function, __FILE__);
}

void zkParsingFNCScript::throwException(long errorID)
{
    throwStatementError(errorID, __LINE__, "throwException", false);
}

// ---------------------------------------------------------------- character classes

bool zkParsingFNCScript::isWhiteSpaceCharacter(wchar_t c) const
{
    return c == zkCharUtils::kSpace || c == zkCharUtils::kTab || c == zkCharUtils::kVerticalTab;
}

bool zkParsingFNCScript::isNewLineCharacter(wchar_t c) const
{
    return c == kLineSeparator;
}

bool zkParsingFNCScript::isCommentSpecifier(wchar_t c) const
{
    return c == kCommentSpecifier;
}

// ---------------------------------------------------------------- statements

// Passes one comment, blank or line separator at the read position; false when the
// character there is none of them.
bool zkParsingFNCScript::skipSpacing()
{
    wchar_t const c = at(mPosition);
    if (isCommentSpecifier(c)) {
        skipComment();
    } else if (isWhiteSpaceCharacter(c)) {
        ++mPosition;
    } else if (isNewLineCharacter(c)) {
        // skipComment() counts the separators it jumps over itself, so each line is counted once.
        ++mPosition;
        ++mLineNumber;
    } else {
        return false;
    }
    return true;
}

bool zkParsingFNCScript::getNextFunction()
{
    // The loop runs out when only spacing was left, the appended separator included. Nothing has
    // to stand between statements: "A()B()" is read in two calls.
    while (mPosition <= mLastPosition) {
        if (!skipSpacing()) {
            extractFunctionName();
            extractArguments();
            evaluateArguments();
            return true;
        }
    }
    return false;
}

// The name is its name characters alone: a comment between the name and "(" does
// not become part of it.
void zkParsingFNCScript::extractFunctionName()
{
    mCharPositions.clear();
    int32_t const start = mPosition;
    std::wstring name;
    bool inName = true;
    bool linePassed = false;
    for (;;) {
        wchar_t const c = at(mPosition);
        if (c == kFunctionOpenChar) {
            if (name.empty())
                throwLineError(zkErrorConstants::kSyntaxError, __LINE__, "extractFunctionName");
            ++mPosition;
            mFunctionName = name;
            mCharPositions.push_back(start);
            return;
        }
        if (zkCharUtils::isAlphaNum(c)) {
            if (!inName) {
                mLineNumber -= linePassed ? 1 : 0;
                throwLineError(zkErrorConstants::kSyntaxError, __LINE__, "extractFunctionName");
            }
            name += c;
            ++mPosition;
        } else if (isCommentSpecifier(c)) {
            skipComment();
        } else if (isWhiteSpaceCharacter(c)) {
            ++mPosition;
            inName = false;
        } else if (isNewLineCharacter(c)) {
            // A line break is accepted only while inName still holds. "Draw" with "(" on the next
            // line is fine, but a blank before the break or a second break is an error.
            if (!inName) {
                mLineNumber -= linePassed ? 1 : 0;
                throwLineError(zkErrorConstants::kSyntaxError, __LINE__, "extractFunctionName");
            }
            ++mPosition;
            ++mLineNumber;
            linePassed = true;
            inName = false;
        } else {
            throwLineError(zkErrorConstants::kSyntaxError, __LINE__, "extractFunctionName");
        }
        // at() does not check its index, so the bound is tested after each step, before the loop
        // reads again.
        if (mPosition > mLastPosition)
            throwLineError(zkErrorConstants::kSyntaxError, __LINE__, "extractFunctionName");
    }
}

void zkParsingFNCScript::skipComment()
{
    if (mPosition >= mLastPosition)
        throwLineError(zkErrorConstants::kSyntaxError, __LINE__, "skipComment");
    wchar_t const next = at(mPosition + 1);
    if (next == kCommentSpecifier) {
        // The search cannot fail, since the script ends in a separator. The position goes behind
        // it, so the line has to be counted here.
        std::size_t const end = mScript.find(kLineSeparator, static_cast<std::size_t>(mPosition));
        mPosition = static_cast<int32_t>(end) + 1;
        ++mLineNumber;
    } else if (next == L'*') {
        std::size_t const star = static_cast<std::size_t>(mPosition) + 1;
        std::size_t const end = mScript.find(L"*/", star + 1);
        // An unclosed comment is reported before its lines are counted, so the error cites the
        // line where it begins.
        if (end == std::wstring::npos)
            throwLineError(zkErrorConstants::kInvalidComment, __LINE__, "skipComment");
        mLineNumber += static_cast<int32_t>(
            std::count(mScript.begin() + static_cast<long>(star), mScript.begin() + static_cast<long>(end),
                       kLineSeparator));
        mPosition = static_cast<int32_t>(end) + 2;
    } else {
        throwLineError(zkErrorConstants::kSyntaxError, __LINE__, "skipComment");
    }
}

void zkParsingFNCScript::extractArguments()
{
    mCharPositions.clear();
    mArguments.clear();
    mArgIndex = 0;
    while (mPosition <= mLastPosition) {
        if (!skipSpacing()) {
            wchar_t const c = at(mPosition);
            // Storing the position twice forms a marker, which getCharPositionFrom() and
            // getCharPositionTo() find as two equal neighbours. For "A(x)" the list becomes 2, 2,
            // 3, 3.
            mCharPositions.push_back(mPosition);
            mCharPositions.push_back(mPosition);
            // The first closing bracket outside a comment ends the list; nested brackets and
            // quotes are not followed.
            if (c == kFunctionCloseChar) {
                if (mArguments.size() == 1 && mArguments.front().empty())
                    mArguments.clear();
                ++mPosition;
                return;
            }
            ++mPosition;
        }
    }
    throwStatementError(zkErrorConstants::kInvalidString, __LINE__, "extractArguments", false);
}

void zkParsingFNCScript::evaluateArguments()
{
    // The count is checked before the record is cleared, so if the check throws, the record still
    // holds the previous statement.
    verifyNumOfArguments();
    mTokenFunction.clear();
    mTokenFunction.setFnIndex(mFnIndex);
    // mArgIndex ends up one past the last argument. evaluateString() and evaluateShort() read
    // through it with a checked at(), so it has to be set to a valid index before they are called.
    mArgIndex = static_cast<int32_t>(mArguments.size());
}

void zkParsingFNCScript::verifyNumOfArguments()
{
    long const count = static_cast<long>(mArguments.size());
    long const maximum = getNumOfArguments(mFnIndex);
    long const minimum = 0;
    if (count > maximum)
        throwStatementError(zkErrorConstants::kTooManyArguments, __LINE__, "verifyNumOfArguments", false);
    if (count < minimum)
        throwStatementError(zkErrorConstants::kTooFewArguments, __LINE__, "verifyNumOfArguments", false);
}

// ---------------------------------------------------------------- strings

bool zkParsingFNCScript::isStringOpenSpecifier(wchar_t c)
{
    bool const opens = c == zkCharUtils::kDoubleQuote || c == zkCharUtils::kCurlyQuotesEnglish1Open
        || c == zkCharUtils::kCurlyQuotesEnglish2Open || c == zkCharUtils::kCurlyQuotesEnglish2Close
        || c == zkCharUtils::kCurlyQuotesGerman2Open;
    // The opening quote is remembered for isStringCloseSpecifier(), so this call has to precede
    // extractString(). A character that opens nothing replaces the earlier quote with -1.
    mStringSpecifier = opens ? static_cast<short>(c) : short(-1);
    return opens;
}

bool zkParsingFNCScript::isStringCloseSpecifier(wchar_t c) const
{
    // The cast to unsigned short undoes the sign: -1 becomes 0xFFFF and ends in the default
    // branch.
    switch (static_cast<wchar_t>(static_cast<unsigned short>(mStringSpecifier))) {
        case zkCharUtils::kDoubleQuote: return c == zkCharUtils::kDoubleQuote;
        case zkCharUtils::kCurlyQuotesEnglish1Open: return c == zkCharUtils::kCurlyQuotesEnglish1Close;
        case zkCharUtils::kCurlyQuotesEnglish2Open:
            return c == zkCharUtils::kCurlyQuotesEnglish2Close || c == zkCharUtils::kCurlyQuotesEnglish2Open;
        case zkCharUtils::kCurlyQuotesEnglish2Close: return c == zkCharUtils::kCurlyQuotesEnglish2Close;
        case zkCharUtils::kCurlyQuotesGerman2Open: return c == zkCharUtils::kCurlyQuotesGerman2Close;
        default: return false;
    }
}

bool zkParsingFNCScript::isDoubleStringSpecifier(int32_t position) const
{
    if (position < 0 || position >= mLastPosition)
        return false;
    wchar_t const c = at(position);
    return c == at(position + 1) && isQuote(c);
}

std::wstring zkParsingFNCScript::extractString()
{
    // The result gets plain double quotes whatever quote opened the string, which is the form
    // evaluateString() looks for.
    std::wstring result(1, kStringSpecifier);
    ++mPosition;
    for (;;) {
        if (mPosition >= mLastPosition)
            throwLineError(zkErrorConstants::kInvalidString, __LINE__, "extractString");
        wchar_t const c = at(mPosition);
        // A doubled quote stands for one and has to be tested before the closing quote, or the
        // string would end at its first half: "a""b" yields a"b between the outer quotes.
        if (isDoubleStringSpecifier(mPosition)) {
            result += c;
            mPosition += 2;
        } else if (c == kSpecialCharSpecifier) {
            result += extractSpecialCharacter();
        } else if (isStringCloseSpecifier(c)) {
            result += kStringSpecifier;
            ++mPosition;
            return result;
        } else {
            result += c;
            ++mPosition;
        }
    }
}

// The character after the backslash is taken as it stands (a backslash at the end
// of the script gives nothing, and the string then ends unclosed).
std::wstring zkParsingFNCScript::extractSpecialCharacter()
{
    ++mPosition;
    if (mPosition >= mLastPosition)
        return std::wstring();
    // Nothing is translated: a backslash before n gives the letter n, not a line feed. An escaped
    // quote is consumed here, so extractString() does not take it as the end.
    return std::wstring(1, at(mPosition++));
}

void zkParsingFNCScript::evaluateString()
{
    std::wstring const& text = mArguments.at(static_cast<std::size_t>(mArgIndex));
    if (text.empty()) {
        mTokenFunction.addArgument();
        return;
    }
    if (text.front() == kStringSpecifier && text.back() == kStringSpecifier) {
        std::wstring const inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::wstring();
        // A string's limit is its number of characters. With the 0.0 that getArgMaxValue() answers
        // here, an empty string passes and a single character already throws, as 1.0 > 0.0.
        if (static_cast<double>(inner.size()) > getArgMaxValue(mFnIndex, mArgIndex))
            throwStatementError(zkErrorConstants::kStringTooLong, __LINE__, "evaluateString", true);
        mTokenFunction.addArgument(inner);
        return;
    }
    // Text that begins with a letter is let through, but adds nothing to the record.
    if (zkCharUtils::isLetter(text.front()))
        return;
    throwStatementError(zkErrorConstants::kInvalidString, __LINE__, "evaluateString", true);
}

void zkParsingFNCScript::evaluateShort()
{
    if (mArguments.at(static_cast<std::size_t>(mArgIndex)).empty())
        mTokenFunction.addArgument();
}

void zkParsingFNCScript::evaluatePattern()
{
    evaluateShort();
}

// True for hour 24 with nothing but zeros behind it: "24:00" and "24:00:00.000" match, "24:00:01"
// does not.
bool zkParsingFNCScript::is24HourDataItem(std::wstring const& text) const
{
    if (text.compare(0, 4, L"24:0") != 0)
        return false;
    bool pointSeen = false;
    for (std::size_t i = 4; i < text.size(); ++i) {
        wchar_t const c = text[i];
        if (c == L':' || c == L'.') {
            // Refuses an empty field, as in "24:0::0", and a colon or second point after the
            // decimal point, as in "24:00.0:0".
            if (text[i - 1] == L':' || pointSeen)
                return false;
            pointSeen = pointSeen || c == L'.';
        } else if (c != L'0') {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- argument positions

int32_t zkParsingFNCScript::getCharPositionFrom(int32_t n, bool exact) const
{
    // n counts markers from 1, and the answer is the entry behind the nth, or the marker itself if
    // exact is set or nothing follows. With 2, 2, 3, 3, n = 1 gives 3, or 2 when exact. If there
    // are fewer markers, the last entry answers.
    std::vector<int32_t> const& p = mCharPositions;
    if (p.empty())
        return 0;
    if (n == 0)
        return p.front();
    if (p.size() == 1)
        return p.back();
    int32_t marker = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] != p[i + 1])
            continue;
        if (++marker == n)
            return (exact || i + 2 >= p.size()) ? p[i] : p[i + 2];
    }
    return p.back();
}

int32_t zkParsingFNCScript::getCharPositionTo(int32_t n, bool exact) const
{
    // Here n counts markers from 0, so for one n the two methods answer for the stretch between
    // neighbouring markers. The answer is the position before the marker, or the marker if exact:
    // with 2, 2, 3, 3, n = 1 gives 2, or 3 when exact.
    std::vector<int32_t> const& p = mCharPositions;
    if (p.empty())
        return 0;
    if (p.size() == 1)
        return p.back();
    int32_t marker = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] != p[i + 1])
            continue;
        // A marker at 0 has nothing before it and is returned as it is, which keeps the answer
        // from going negative.
        if (marker++ == n)
            return (exact || p[i] == 0) ? p[i] : p[i] - 1;
    }
    return p.back();
}

// ---------------------------------------------------------------- without a command table

void zkParsingFNCScript::createFunctions() {}
long zkParsingFNCScript::getNumOfArguments(long) const { return 0; }
long zkParsingFNCScript::getArgType(long, long) const { return 0; }
double zkParsingFNCScript::getArgMinValue(long, long) const { return 0.0; }
double zkParsingFNCScript::getArgMaxValue(long, long) const { return 0.0; }
long zkParsingFNCScript::getArgMaxRepeat(long, long) const { return 0; }
bool zkParsingFNCScript::getArgIsRequired(long, long) const { return false; }
long zkParsingFNCScript::getArgConstantType(long, long) const { return 0; }
// The empty evaluators touch neither mArgIndex nor the statement record, so calling one leaves the
// argument without an entry.
void zkParsingFNCScript::evaluateLong() {}
void zkParsingFNCScript::evaluateFloat() {}
void zkParsingFNCScript::evaluateDouble() {}
void zkParsingFNCScript::evaluateDataItem() {}
void zkParsingFNCScript::evaluateAngle() {}
void zkParsingFNCScript::evaluateStringArray() {}
void zkParsingFNCScript::evaluateShortArray() {}
void zkParsingFNCScript::evaluateLongArray() {}
void zkParsingFNCScript::evaluateFloatArray() {}
void zkParsingFNCScript::evaluateDoubleArray() {}
void zkParsingFNCScript::evaluateDataArray() {}
void zkParsingFNCScript::evaluateAngleArray() {}
void zkParsingFNCScript::evaluateFontName() {}
void zkParsingFNCScript::evaluateSourceName() {}
void zkParsingFNCScript::evaluateTargetName() {}
void zkParsingFNCScript::evaluateLineShape() {}
void zkParsingFNCScript::evaluateStroke() {}
void zkParsingFNCScript::evaluateColor() {}
void zkParsingFNCScript::evaluateShadow() {}
void zkParsingFNCScript::evaluatePolygon() {}
void zkParsingFNCScript::evaluateIndexArray() {}
void zkParsingFNCScript::verifyFunctionIndex(long, long) {}
void zkParsingFNCScript::extractSingleArgument() {}
std::wstring zkParsingFNCScript::extractErrScriptPart(int32_t, int32_t) const { return std::wstring(); }
std::wstring zkParsingFNCScript::extractErrScriptPart(std::wstring const&, int32_t) const { return std::wstring(); }
std::wstring zkParsingFNCScript::extractErrScriptPart(int32_t, int32_t, int32_t) const { return std::wstring(); }
std::wstring zkParsingFNCScript::evaluateConstant(long, std::wstring const&) const { return std::wstring(); }
long zkParsingFNCScript::evaluateCombinedConstants(long, std::wstring const&) const { return 0; }

} // namespace zkGRAPH
