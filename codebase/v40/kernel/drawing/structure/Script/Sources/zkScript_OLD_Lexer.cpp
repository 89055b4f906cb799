// The lexical layer of the interpreter: blanks, lines, comments, command names, argument
// splitting, strings and escapes.

#include "zkScript_OLD.h"

#include <new>

#include "zkError.h"
#include "zkFunction.h"
#include "zkMath.h"
#include "zkUTF16.h"

namespace {

// The quotes that open, close or double in a string all lie in one block of punctuation.
constexpr bool isQuoteLike(wchar_t c)
{
    // A range test, so it relies on these two constants being the lowest and highest codes of the
    // block. Other characters in between count as quote-like too; that merely ends a run early and
    // leaves them to the full tests.
    return c >= zkCharacter::kCurlyQuotesEnglish1Open && c <= zkCharacter::kCurlyQuotesGerman2Open;
}

} // namespace

// More than a test: it remembers which quote opened the string, and isStringCloseSpecifier depends
// on that. A call with any other character resets the memory, so none may come between the opening
// quote and the end of its string.
bool zkScript_OLD::isStringOpenSpecifier(wchar_t c)
{
    switch (c) {
    case kStringSpecifier:
    case zkCharacter::kCurlyQuotesEnglish1Open:
    case zkCharacter::kCurlyQuotesEnglish2Open:
    case zkCharacter::kCurlyQuotesEnglish3Open:
    case zkCharacter::kCurlyQuotesGerman2Open:
        mStringSpecifierType = static_cast<short>(c);
        return true;
    default:
        mStringSpecifierType = kUnknownStringSpecifier;
        return false;
    }
}

// The closing quote must match the remembered opening one. The second English form accepts two
// closing characters, its own and the first German one; with no opening quote remembered, nothing
// closes.
bool zkScript_OLD::isStringCloseSpecifier(wchar_t c) const
{
    switch (static_cast<wchar_t>(mStringSpecifierType)) {
    case kStringSpecifier:
        return c == kStringSpecifier;
    case zkCharacter::kCurlyQuotesEnglish1Open:
        return c == zkCharacter::kCurlyQuotesEnglish1Close;
    case zkCharacter::kCurlyQuotesEnglish2Open:
        return c == zkCharacter::kCurlyQuotesEnglish2Close ||
               c == zkCharacter::kCurlyQuotesGerman1Close;
    case zkCharacter::kCurlyQuotesEnglish3Open:
        return c == zkCharacter::kCurlyQuotesEnglish3Close;
    case zkCharacter::kCurlyQuotesGerman2Open:
        return c == zkCharacter::kCurlyQuotesGerman2Close;
    default:
        return false;
    }
}

// Tells whether a quote stands twice in a row, which inside a string means one literal quote. The
// last index is refused because the test reads one character further.
bool zkScript_OLD::isDoubleStringSpecifier(long position) const
{
    if (position < 0 || position >= mMaxCharIndex)
        return false;
    wchar_t const c = mSrcString[position];
    if (c != mSrcString[position + 1])
        return false;
    return c == kStringSpecifier || c == zkCharacter::kCurlyQuotesEnglish1Open ||
           c == zkCharacter::kCurlyQuotesEnglish1Close ||
           c == zkCharacter::kCurlyQuotesEnglish2Open ||
           c == zkCharacter::kCurlyQuotesEnglish2Close ||
           c == zkCharacter::kCurlyQuotesGerman2Open;
}

// Line ends are left out on purpose: callers handle them separately, since they must also advance
// mLineNumber.
bool zkScript_OLD::isWhiteSpaceCharacter(wchar_t c) const
{
    return c == zkCharacter::kSpace || c == zkCharacter::kTab || c == zkCharacter::kVerticalTab ||
           c == zkCharacter::kNoBreakSpace;
}

bool zkScript_OLD::isNewLineCharacter(wchar_t c) const
{
    return c == kLineSeparator;
}

bool zkScript_OLD::isCommentSpecifier(wchar_t c) const
{
    return c == kCommentSpecifier;
}

// A character that an argument takes as it is: no separator, bracket, quote, comment, blank or
// line end.
bool zkScript_OLD::isPlainArgumentCharacter(wchar_t c)
{
    return c != kArgumentSeparator && c != kFunctionCloseChar && c != kStringSpecifier &&
           c != kCommentSpecifier && c != zkCharacter::kSpace && c != zkCharacter::kTab &&
           c != zkCharacter::kVerticalTab && c != zkCharacter::kNoBreakSpace &&
           c != kLineSeparator && !isQuoteLike(c);
}

// A character that a string takes as it is: no quote or escape.
bool zkScript_OLD::isPlainStringCharacter(wchar_t c)
{
    return c != kStringSpecifier && c != kSpecialCharSpecifier && !isQuoteLike(c);
}

// The script text ends with the separator that loading appended, and often with line ends
// of its own; an error at the end of the text belongs to the last line that holds text.
long zkScript_OLD::getLastLineNumber() const
{
    // Counts the separators before the last character that is not one. For a text of nothing but
    // line ends the search gives npos, the loop does not run and the line is 1.
    std::size_t const last = mSrcString.find_last_not_of(kLineSeparator);
    long line = 1;
    for (std::size_t i = 0; last != std::wstring::npos && i < last; ++i) {
        if (mSrcString[i] == kLineSeparator)
            ++line;
    }
    return mLineNumber < line ? mLineNumber : line;
}

// A lone slash is data in dates of chart data and of the scaling limits and in the
// reference values of three chart option commands.
bool zkScript_OLD::isSlashData() const
{
    // Outside an argument list a slash can only begin a comment.
    if (!mInArgumentList)
        return false;
    // The argument being read is not in mArguments yet, so its number, counted from 1, is one more
    // than the size.
    long const argument = static_cast<long>(mArguments.size()) + 1;
    switch (mFnIndex) {
    case zkFunction::kChartData:
        return true;
    case zkFunction::kScaling:
        return argument == 3 || argument == 4;
    case zkFunction::kBarChartOptions:
    case zkFunction::kAreaChartOptions:
    case zkFunction::kGanttChartOptions:
        return argument == 2;
    default:
        return false;
    }
}

// Expects the index on a slash. True means that the slash is data: the index stands just after it
// and the caller has to store it. False covers both a skipped comment and a recorded error, so
// callers must ask isError.
bool zkScript_OLD::skipComment()
{
    long const slash = mCharIndex;
    ++mCharIndex;
    wchar_t const next = mSrcString[mCharIndex];
    if (next == kCommentSpecifier) {
        std::size_t const end = mSrcString.find(kLineSeparator, mCharIndex);
        // The line end is consumed with the comment, which is why the line is counted here.
        // Without one the index moves past the text, and the callers' end checks take over.
        mCharIndex = end == std::wstring::npos ? mMaxCharIndex + 1 : static_cast<long>(end) + 1;
        ++mLineNumber;
        return false;
    }
    if (next == L'*') {
        std::size_t const end = mSrcString.find(L"*/", mCharIndex + 1);
        if (end == std::wstring::npos) {
            setError(zkError::kInvalidComment, mLineNumber, extractErrScriptPart(slash, slash + 1));
            return false;
        }
        // The index is about to jump over the comment, so its line ends must be counted first.
        for (long i = mCharIndex; i < static_cast<long>(end); ++i) {
            if (mSrcString[i] == kLineSeparator)
                ++mLineNumber;
        }
        mCharIndex = static_cast<long>(end) + 2;
        return false;
    }
    if (isSlashData())
        return true;
    setError(zkError::kSyntaxError, mLineNumber, extractErrScriptPart(slash, slash));
    return false;
}

// Reads the name up to the opening bracket and leaves the index after that bracket. Blanks may
// stand between name and bracket, but a letter or digit after them is an error.
void zkScript_OLD::extractFunctionName()
{
    long const start = mCharIndex;
    long n = 0;
    bool inName = true;
    bool linePassed = false;
    auto fail = [&](long line) {
        setError(zkError::kSyntaxError, line, extractErrScriptPart(start, start + n));
    };
    // Once a line end has been passed, the error still belongs to the line on which the name
    // stands.
    long const nameLine = mLineNumber;
    while (true) {
        if (mCharIndex > mMaxCharIndex) {
            fail(getLastLineNumber());
            return;
        }
        wchar_t const c = mSrcString[mCharIndex];
        if (c == kFunctionOpenChar) {
            if (n == 0) {
                setError(zkError::kSyntaxError, mLineNumber,
                         extractErrScriptPart(mCharIndex, mCharIndex));
                return;
            }
            break;
        }
        if (zkCharacter::isAlphaNum(c)) {
            if (!inName) {
                fail(linePassed ? nameLine : mLineNumber);
                return;
            }
            ++n;
            ++mCharIndex;
        } else if (isCommentSpecifier(c)) {
            skipComment();
            if (isError())
                return;
            // A lone slash outside an argument list is always an error (recorded above).
        } else if (isWhiteSpaceCharacter(c)) {
            ++mCharIndex;
            inName = false;
        } else if (isNewLineCharacter(c)) {
            // A single line end directly after the name is accepted; one that follows a blank or
            // another line end is not.
            if (!inName) {
                fail(linePassed ? nameLine : mLineNumber);
                return;
            }
            ++mCharIndex;
            ++mLineNumber;
            inName = false;
            linePassed = true;
        } else {
            fail(mLineNumber);
            return;
        }
    }
    ++mCharIndex;
    mFnName = mSrcString.substr(start, n);
    mFnIndex = zkFunction::getFunctionIndex(mFnName);
    verifyFunctionIndex(start, start + n - 1);
    if (isError())
        return;
    // extractArguments reads this back as the start of the statement.
    mCharPositions.push_back(start);
}

// Splits the text up to the closing bracket into mArguments and records in mCharPositions where
// each argument starts and ends. The end shows as two equal neighbours, which getCharPositionFrom
// and getCharPositionTo count: f(12,3) gives 2, 4, 4, 5, 6, 6.
void zkScript_OLD::extractArguments()
{
    // Must be read before the positions are cleared; an unclosed list is reported from here to the
    // end of the text.
    long const statementStart = mCharPositions.empty() ? mCharIndex : mCharPositions.back();
    mCharPositions.clear();
    deleteArguments();
    mArgIndex = 0;
    // isSlashData depends on this flag, so each way out of the method has to reset it. Otherwise a
    // slash near the next command name could pass as data.
    mInArgumentList = true;
    while (true) {
        if (mCharIndex > mMaxCharIndex) {
            setError(zkError::kInvalidString, getLastLineNumber(), mFnName,
                     extractErrScriptPart(statementStart, mMaxCharIndex));
            mInArgumentList = false;
            return;
        }
        wchar_t const c = mSrcString[mCharIndex];
        bool slashData = false;
        if (isCommentSpecifier(c)) {
            // Kept because skipComment moves the index, while the argument starts at the slash
            // itself.
            long const slash = mCharIndex;
            slashData = skipComment();
            if (isError()) {
                mInArgumentList = false;
                return;
            }
            if (!slashData)
                continue;
            mCharPositions.push_back(slash);
        } else if (isWhiteSpaceCharacter(c)) {
            ++mCharIndex;
            continue;
        } else if (isNewLineCharacter(c)) {
            ++mCharIndex;
            ++mLineNumber;
            continue;
        } else {
            mCharPositions.push_back(mCharIndex);
        }
        extractSingleArgument(slashData);
        if (isError()) {
            mInArgumentList = false;
            return;
        }
        // Completes the pair of equal positions. For an empty argument the partner is its own
        // start, as extractSingleArgument adds no end then.
        mCharPositions.push_back(mCharIndex);
        if (mSrcString[mCharIndex] == kFunctionCloseChar)
            break;
        ++mCharIndex;
        ++mArgIndex;
    }
    mInArgumentList = false;
    // An empty pair of brackets yields one empty argument; dropping it makes the count 0.
    if (mArguments.size() == 1 && mArguments.front().empty())
        mArguments.clear();
    ++mCharIndex;
}

// Reads one argument and leaves the index on the separator or bracket that ended it, which the
// caller examines. The start must already be the last entry of mCharPositions.
void zkScript_OLD::extractSingleArgument(bool startsWithSlash)
{
    long const start = mCharPositions.back();
    mArgument.clear();
    // Set once a string has closed; from then on only blanks, line ends and comments may follow
    // before the separator.
    bool quoted = false;
    auto fail = [&](long to, long line) {
        setError(zkError::kInvalidString, line, mFnName, mArgIndex, extractErrScriptPart(start, to));
    };
    // skipComment has already stepped over this slash, so it is put back by hand.
    if (startsWithSlash)
        mArgument.push_back(kCommentSpecifier);
    while (true) {
        if (mCharIndex > mMaxCharIndex) {
            fail(mMaxCharIndex, getLastLineNumber());
            return;
        }
        wchar_t const c = mSrcString[mCharIndex];
        // Separators and brackets inside a string don't get here, because extractString consumes
        // the string as a whole.
        if (c == kArgumentSeparator || c == kFunctionCloseChar)
            break;
        if (isStringOpenSpecifier(c)) {
            if (quoted) {
                fail(mCharIndex, mLineNumber);
                return;
            }
            extractString();
            if (isError())
                return;
            // Chart data may mix quoted sections with other elements, so text after a string stays
            // allowed there.
            quoted = mFnIndex != zkFunction::kChartData;
        } else if (isCommentSpecifier(c)) {
            if (skipComment())
                mArgument.push_back(kCommentSpecifier);
            if (isError())
                return;
        } else if (isWhiteSpaceCharacter(c)) {
            ++mCharIndex;
            // Tabs and other blanks become plain spaces, which lets the trimming at the end look
            // for spaces alone. After a string they are dropped, so the closing quote stays the
            // last character.
            if (!quoted)
                mArgument.push_back(zkCharacter::kSpace);
        } else if (isNewLineCharacter(c)) {
            ++mCharIndex;
            ++mLineNumber;
            if (!quoted)
                mArgument.push_back(zkCharacter::kSpace);
        } else {
            if (quoted) {
                fail(mCharIndex, mLineNumber);
                return;
            }
            // The characters up to the next one this loop looks at go in as one run; a blank
            // that is a space would go in as it is.
            long end = mCharIndex + 1;
            while (end <= mMaxCharIndex && (isPlainArgumentCharacter(mSrcString[end]) ||
                                            mSrcString[end] == zkCharacter::kSpace))
                ++end;
            mArgument.append(mSrcString, static_cast<std::size_t>(mCharIndex),
                             static_cast<std::size_t>(end - mCharIndex));
            mCharIndex = end;
        }
    }
    if (mArgument.empty()) {
        mArguments.emplace_back();
        return;
    }
    // Leading blanks were skipped by extractArguments, so only trailing ones are left to cut.
    std::size_t const last = mArgument.find_last_not_of(zkCharacter::kSpace);
    mArguments.push_back(mArgument.substr(0, last + 1));
    mCharPositions.push_back(mCharIndex);
}

// Stores the string with kStringSpecifier at both ends, whichever quotes were written, so that
// evaluators need to look for one character only. isStringOpenSpecifier must have accepted the
// opening quote just before.
void zkScript_OLD::extractString()
{
    long const open = mCharIndex;
    long const openLine = mLineNumber;
    mArgument.push_back(kStringSpecifier);
    ++mCharIndex;
    // Stops before the last character of the text, so a quote in that place does not close a
    // string.
    while (mCharIndex < mMaxCharIndex) {
        wchar_t const c = mSrcString[mCharIndex];
        // Tested before the closing quote, since the first of a doubled pair would otherwise end
        // the string. "a""b" keeps one quote between a and b.
        if (isDoubleStringSpecifier(mCharIndex)) {
            mArgument.push_back(c);
            mCharIndex += 2;
        } else if (c == kSpecialCharSpecifier) {
            extractSpecialCharacter();
            if (isError())
                return;
        } else if (isStringCloseSpecifier(c)) {
            mArgument.push_back(kStringSpecifier);
            // Line ends inside the string are counted only now, so an error in one of its escapes
            // carries the line of the opening quote.
            for (long i = open; i < mCharIndex; ++i) {
                if (mSrcString[i] == kLineSeparator)
                    ++mLineNumber;
            }
            ++mCharIndex;
            return;
        } else {
            // The characters up to the next quote or escape go in as one run.
            long end = mCharIndex + 1;
            while (end < mMaxCharIndex && isPlainStringCharacter(mSrcString[end]))
                ++end;
            mArgument.append(mSrcString, static_cast<std::size_t>(mCharIndex),
                             static_cast<std::size_t>(end - mCharIndex));
            mCharIndex = end;
        }
    }
    // Reached when no closing quote was found; only the opening one is marked, as the rest of the
    // text was taken for string content.
    setError(zkError::kInvalidString, openLine, extractErrScriptPart(open, open));
}

// A character above U+FFFF is written as the two escapes of its UTF-16 pair, "\\ud83d\\ude00":
// a high half followed by the escape of a low half is that one character; a half without its
// partner is no character and gives U+FFFD. `unit` was read, and the index stands after it.
wchar_t zkScript_OLD::characterOfEscapedUnit(long unit)
{
    if (!zkUTF16::isSurrogate(static_cast<uint32_t>(unit)))
        return static_cast<wchar_t>(unit);
    long const at = mCharIndex;
    // The second escape takes six characters, so its last digit stands at + 5 and must lie within
    // the text.
    if (zkUTF16::isHighSurrogate(static_cast<uint32_t>(unit)) && at + 5 <= mMaxCharIndex &&
        mSrcString[at] == kSpecialCharSpecifier && mSrcString[at + 1] == L'u') {
        bool hex = true;
        for (long i = 2; i < 6 && hex; ++i)
            hex = zkCharacter::isHexDigit(mSrcString[at + i]);
        wchar_t const* d = mSrcString.data() + at + 2;
        // The -1 for invalid digits becomes a huge unsigned value, which is no low half.
        long const low = hex ? zkGRAPH::zkMath::hexToDecimal(d[0], d[1], d[2], d[3]) : -1;
        if (zkUTF16::isLowSurrogate(static_cast<uint32_t>(low))) {
            // The second escape is consumed only when it completes the pair: d83d and de00 give
            // U+1F600. Otherwise the index stays, and the caller's loop reads what follows by
            // itself.
            mCharIndex += 6;
            return zkUTF16::joined(static_cast<uint32_t>(unit), static_cast<uint32_t>(low));
        }
    }
    return zkUTF16::kReplacement;
}

// Expects the index on the escape character. Each accepted escape moves the index past itself;
// after an error it stays put and the caller has to check isError.
void zkScript_OLD::extractSpecialCharacter()
{
    long const b = mCharIndex;
    // With nothing after the escape character, the 0 leads to the default case and its error.
    wchar_t const c = b + 1 <= mMaxCharIndex ? mSrcString[b + 1] : wchar_t(0);
    // Reads the digits after the x or u without moving the index. A result of -1 means that the
    // error has been recorded.
    auto readHex = [&](long digits) {
        // The last digit stands at b + 1 + digits, for four digits b + 5.
        if (b + 1 + digits > mMaxCharIndex) {
            setError(zkError::kSyntaxError, mLineNumber, extractErrScriptPart(b, mMaxCharIndex));
            return -1L;
        }
        for (long i = 0; i < digits; ++i) {
            if (!zkCharacter::isHexDigit(mSrcString[b + 2 + i])) {
                setError(zkError::kSyntaxError, mLineNumber,
                         extractErrScriptPart(b, b + 1 + digits));
                return -1L;
            }
        }
        wchar_t const* d = mSrcString.data() + b + 2;
        return digits == 2 ? zkGRAPH::zkMath::hexToDecimal(d[0], d[1])
                           : zkGRAPH::zkMath::hexToDecimal(d[0], d[1], d[2], d[3]);
    };
    switch (c) {
    case L'n':
        // The line break depends on the command: a newline for reading and writing chart data, a
        // carriage return for the others.
        mArgument.push_back(mFnIndex == zkFunction::kChartDataRead ||
                                    mFnIndex == zkFunction::kChartDataWrite
                                ? zkCharacter::kNewLine
                                : zkCharacter::kCarriageReturn);
        mCharIndex += 2;
        break;
    case L'r':
        mArgument.push_back(zkCharacter::kCarriageReturn);
        mCharIndex += 2;
        break;
    case L't':
        mArgument.push_back(zkCharacter::kTab);
        mCharIndex += 2;
        break;
    case kSpecialCharSpecifier:
    case kStringSpecifier:
        mArgument.push_back(c);
        mCharIndex += 2;
        break;
    case L'x': {
        long const code = readHex(2);
        if (code < 0)
            return;
        // Control codes are consumed but add nothing: \x41 gives A, while \x09 disappears.
        if (code >= 0x20)
            mArgument.push_back(static_cast<wchar_t>(code));
        mCharIndex += 4;
        break;
    }
    case L'u': {
        long const code = readHex(4);
        if (code < 0)
            return;
        // The index must move first, because characterOfEscapedUnit looks for the second half of a
        // pair from there.
        mCharIndex += 6;
        mArgument.push_back(characterOfEscapedUnit(code));
        break;
    }
    default:
        setError(zkError::kInvalidString, mLineNumber, extractErrScriptPart(b, b + 1));
        break;
    }
}
