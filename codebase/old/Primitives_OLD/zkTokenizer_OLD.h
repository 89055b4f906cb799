#ifndef ZKTOKENIZER_OLD_H
#define ZKTOKENIZER_OLD_H

// Splits a wide text at delimiter characters. With skipping, runs of delimiters count as one
// separator. A double quote among the delimiters turns on the quote mode: the text between
// two quotes is one token, delimiters included.

#include "zkCharacter.h"

#include <cstddef>
#include <string>

class zkTokenizer_OLD
{
public:
    static constexpr wchar_t kClassName[] = L"zkTokenizer_OLD";
    static constexpr short kDelimiterSpace = 1;
    static constexpr short kDelimiterSpaceAndTab = 2;
    static constexpr short kDelimiterWhiteSpaces = 3;
    static constexpr bool kDefaultDoSkip = true;
    static constexpr wchar_t kDefaultDelimiter = zkCharacter::kSpace;

    zkTokenizer_OLD();
    explicit zkTokenizer_OLD(bool doSkip);
    explicit zkTokenizer_OLD(short flag);
    zkTokenizer_OLD(short flag, bool doSkip);
    explicit zkTokenizer_OLD(std::wstring const& text);
    zkTokenizer_OLD(std::wstring const& text, bool doSkip);
    zkTokenizer_OLD(std::wstring const& text, wchar_t c);
    zkTokenizer_OLD(std::wstring const& text, wchar_t c, bool doSkip);
    zkTokenizer_OLD(std::wstring const& text, short flag);
    zkTokenizer_OLD(std::wstring const& text, short flag, bool doSkip);
    zkTokenizer_OLD(std::wstring const& text, std::wstring const& delimiters);
    zkTokenizer_OLD(std::wstring const& text, std::wstring const& delimiters, bool doSkip);

    virtual ~zkTokenizer_OLD();
    virtual long getNumOfTokens();
    virtual std::wstring getNextToken();
    virtual std::wstring getNthToken(long n);
    virtual void setTokens(std::wstring const& text);
    virtual void setDelimiterFlag(short flag);
    virtual void setDelimiter(wchar_t c);
    virtual void setDelimiters(std::wstring const& s);
    virtual void addDelimiter(wchar_t c);
    virtual void addDelimiters(std::wstring const& s);
    virtual void setDoSkip(bool doSkip);
    virtual void dump(short level, std::wstring const& parentPath) const;

    // Quote-aware: classifying a double quote flips the quote mode.
    bool isDelimiter(wchar_t c);

    static void splitFlags(long n, bool* flags, long value);

private:
    void start(std::wstring const& text, bool doSkip);
    void rewind();
    std::wstring nextSkipping();
    std::wstring nextKeeping();
    static short quoteModeFor(std::wstring const& s);

    std::wstring mClassName;
    std::wstring tokens;
    std::wstring delimiters;
    bool doSkip;
    short quoteDelimiterFlag;
    std::size_t mPosition;
    std::size_t mEnd;
    // The reading position stands on the delimiter that ended the last token; it is passed
    // over without being classified again, so each quote flips the mode exactly once.
    bool mOnEndingDelimiter;
};

#endif
