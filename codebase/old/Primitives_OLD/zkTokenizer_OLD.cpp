/*
 * Reads a text token by token through one cursor, mPosition, which counting with skipping and the
 * indexed access also move. The constructors set a known state with start and then pass their
 * delimiters to the public setters. getNextToken picks one of two readers by doSkip, and both ask
 * isDelimiter about the characters in reading order. That order matters in quote mode, because
 * isDelimiter changes quoteDelimiterFlag while it answers.
 */
#include "zkTokenizer_OLD.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

using zkGRAPH::zkString_v3;

zkTokenizer_OLD::zkTokenizer_OLD()
{
    start(std::wstring(), kDefaultDoSkip);
}

zkTokenizer_OLD::zkTokenizer_OLD(bool skip)
{
    start(std::wstring(), skip);
}

zkTokenizer_OLD::zkTokenizer_OLD(short flag)
{
    start(std::wstring(), kDefaultDoSkip);
    setDelimiterFlag(flag);
}

// start puts back the blank as delimiter and turns the quote mode off, so a delimiter setter has
// to run after it.
zkTokenizer_OLD::zkTokenizer_OLD(short flag, bool skip)
{
    start(std::wstring(), skip);
    setDelimiterFlag(flag);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text)
{
    start(text, kDefaultDoSkip);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text, bool skip)
{
    start(text, skip);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text, wchar_t c)
{
    start(text, kDefaultDoSkip);
    setDelimiter(c);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text, wchar_t c, bool skip)
{
    start(text, skip);
    setDelimiter(c);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text, short flag)
{
    start(text, kDefaultDoSkip);
    setDelimiterFlag(flag);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text, short flag, bool skip)
{
    start(text, skip);
    setDelimiterFlag(flag);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text, std::wstring const& s)
{
    start(text, kDefaultDoSkip);
    setDelimiters(s);
}

zkTokenizer_OLD::zkTokenizer_OLD(std::wstring const& text, std::wstring const& s, bool skip)
{
    start(text, skip);
    setDelimiters(s);
}

zkTokenizer_OLD::~zkTokenizer_OLD() = default;

void zkTokenizer_OLD::start(std::wstring const& text, bool skip)
{
    mClassName = kClassName;
    delimiters.assign(1, kDefaultDelimiter);
    doSkip = skip;
    quoteDelimiterFlag = 0;
    tokens = text;
    rewind();
}

// mEnd holds the length of tokens, so a change of the text must be followed by a rewind, as in
// start and setTokens.
void zkTokenizer_OLD::rewind()
{
    mPosition = 0;
    mEnd = tokens.size();
    mOnEndingDelimiter = false;
}

short zkTokenizer_OLD::quoteModeFor(std::wstring const& s)
{
    return s.find(zkCharacter::kDoubleQuote) != std::wstring::npos ? 1 : 0;
}

// The flag is 0 without quote mode, 1 outside quotes and 2 inside them, where nothing but the next
// double quote separates. With blank and double quote as delimiters, the blank in "a b" is text,
// while the same blank after the closing quote is a delimiter again.
bool zkTokenizer_OLD::isDelimiter(wchar_t c)
{
    if (quoteDelimiterFlag != 0 && c == zkCharacter::kDoubleQuote) {
        quoteDelimiterFlag = quoteDelimiterFlag == 1 ? 2 : 1;
        return true;
    }
    if (quoteDelimiterFlag == 2) {
        return false;
    }
    return delimiters.find(c) != std::wstring::npos;
}

long zkTokenizer_OLD::getNumOfTokens()
{
    if (tokens.empty()) {
        return 0;
    }
    if (!doSkip) {
        // Occurrences of the whole delimiter text, overlapping ones included.
        long count = 1;
        // An empty search text matches at each position, so without this exit the loop would count
        // characters instead of separators.
        if (delimiters.empty()) {
            return count;
        }
        for (std::size_t at = tokens.find(delimiters); at != std::wstring::npos;
             at = tokens.find(delimiters, at + 1)) {
            ++count;
        }
        return count;
    }
    // The count reads with the shared cursor and leaves it at the end of the text.
    rewind();
    long count = 0;
    // A token read with skipping holds at least one character, so an empty one means that the text
    // is used up.
    while (!getNextToken().empty()) {
        ++count;
    }
    return count;
}

std::wstring zkTokenizer_OLD::getNextToken()
{
    return doSkip ? nextSkipping() : nextKeeping();
}

std::wstring zkTokenizer_OLD::nextKeeping()
{
    if (mPosition >= mEnd) {
        return std::wstring();
    }
    // A delimiter right at the cursor stands for an empty token: "a,,b" split at the comma gives
    // "a", "" and "b". The end of the text also gives an empty result, so emptiness alone does not
    // tell a caller to stop.
    if (isDelimiter(tokens[mPosition])) {
        ++mPosition;
        return std::wstring();
    }
    std::size_t const first = mPosition;
    while (mPosition < mEnd && !isDelimiter(tokens[mPosition])) {
        ++mPosition;
    }
    std::wstring token = tokens.substr(first, mPosition - first);
    if (mPosition < mEnd) {
        ++mPosition;
    }
    return token;
}

std::wstring zkTokenizer_OLD::nextSkipping()
{
    // For "a  b" the first call stops at index 1 and sets the flag; the second steps to 2, skips
    // that blank and reads "b" from 3.
    if (mOnEndingDelimiter && mPosition < mEnd) {
        ++mPosition;
    }
    mOnEndingDelimiter = false;
    while (mPosition < mEnd && isDelimiter(tokens[mPosition])) {
        ++mPosition;
    }
    if (mPosition >= mEnd) {
        return std::wstring();
    }
    std::size_t const first = mPosition;
    while (mPosition < mEnd && !isDelimiter(tokens[mPosition])) {
        ++mPosition;
    }
    mOnEndingDelimiter = mPosition < mEnd;
    return tokens.substr(first, mPosition - first);
}

// Tokens count from 0, and reading restarts at the front for each call. The cursor stays behind
// the token found, so getNextToken goes on with the one after it.
std::wstring zkTokenizer_OLD::getNthToken(long n)
{
    if (tokens.empty()) {
        return std::wstring();
    }
    rewind();
    std::wstring token;
    for (long index = 0; mPosition < mEnd; ++index) {
        token = getNextToken();
        if (index == n) {
            break;
        }
    }
    return token;
}

void zkTokenizer_OLD::setTokens(std::wstring const& text)
{
    tokens = text;
    rewind();
}

// An unknown flag selects the default blank. None of these sets holds a double quote, hence the
// quote mode ends here.
void zkTokenizer_OLD::setDelimiterFlag(short flag)
{
    switch (flag) {
        case kDelimiterSpace:
            delimiters = {zkCharacter::kSpace};
            break;
        case kDelimiterSpaceAndTab:
            delimiters = {zkCharacter::kSpace, zkCharacter::kTab};
            break;
        case kDelimiterWhiteSpaces:
            delimiters = {zkCharacter::kSpace, zkCharacter::kTab, zkCharacter::kNewLine,
                          zkCharacter::kLineBreak};
            break;
        default:
            delimiters.assign(1, kDefaultDelimiter);
            break;
    }
    quoteDelimiterFlag = 0;
}

void zkTokenizer_OLD::setDelimiter(wchar_t c)
{
    delimiters.assign(1, c);
    quoteDelimiterFlag = quoteModeFor(delimiters);
}

void zkTokenizer_OLD::setDelimiters(std::wstring const& s)
{
    delimiters = s;
    quoteDelimiterFlag = quoteModeFor(s);
}

void zkTokenizer_OLD::addDelimiter(wchar_t c)
{
    delimiters += c;
    quoteDelimiterFlag = quoteModeFor(std::wstring(1, c));
}

void zkTokenizer_OLD::addDelimiters(std::wstring const& s)
{
    delimiters += s;
    quoteDelimiterFlag = quoteModeFor(s);
}

void zkTokenizer_OLD::setDoSkip(bool skip)
{
    doSkip = skip;
}

// Takes value apart from the highest power of two down, for values from 0 to 2^n - 1; flags must
// have room for n entries. With n = 3 and value 5, 4 fits and leaves 1, 2 does not fit, and 1
// fits: flags[2] and flags[0] are true.
void zkTokenizer_OLD::splitFlags(long n, bool* flags, long value)
{
    if (n < 1 || flags == nullptr) {
        return;
    }
    long long rest = value;
    for (long k = n - 1; k >= 0; --k) {
        // 1LL << k has no positive value in 64 bits from k = 63 on, so these high flags are false
        // without a division.
        if (k >= 63) {
            flags[k] = false;
            continue;
        }
        long long const power = 1LL << k;
        flags[k] = rest / power == 1;
        rest %= power;
    }
}

void zkTokenizer_OLD::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, __FILE__);
    if (!frame.isActive()) {
        return;
    }
    zkLogFile::write(zkString_v3("wstring tokens:             "), zkString_v3(tokens));
    zkLogFile::write(zkString_v3("wstring delimiters:         "), zkString_v3(delimiters));
    zkLogFile::write(zkString_v3("bool    doSkip:             "), doSkip);
    zkLogFile::write(zkString_v3("short   quoteDelimiterFlag: "), quoteDelimiterFlag);
}
