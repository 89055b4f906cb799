#ifndef ZKTOKENIZER_H
#define ZKTOKENIZER_H

#include <string>
#include <vector>

#include "zkDictionary.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkLength;

// Reads one attribute value of the drawing markup: a list of words or numbers
// ("bold italic", "1;2;3") or a function form ("rgb(100%;50%;0%)"). The name and
// the arguments come back lower-cased. Bad arguments never throw: the error is
// recorded ("errorCode", "value") and the caller tests isStatusOkay() after each
// read. Only reading past the last argument throws.
class zkTokenizer {
public:
    static constexpr wchar_t kFunctionOpenChar = L'(';
    static constexpr wchar_t kFunctionCloseChar = L')';
    static constexpr wchar_t kArgumentSeparator = L';';

    explicit zkTokenizer(zkString_v3 const& text);
    zkTokenizer(zkTokenizer const&) = delete;
    zkTokenizer& operator=(zkTokenizer const&) = delete;
    ~zkTokenizer() = default;

    zkString_v3 const& getSource() const;
    // Extracted on first demand; the name first moves the read position behind "(".
    zkString_v3& getFunctionName();
    unsigned long getNumOfArguments();
    // What stands behind the ")" that ended the argument list, white space trimmed; empty
    // when the list ended otherwise. The value grammars refuse a second call written there.
    zkString_v3 getTextBehindArguments();

    zkString_v3 getNextArg();
    unsigned long getNextArgAsUInt(unsigned long defaultValue);
    long getNextArgAsSInt(long defaultValue);
    double getNextArgAsReal(double defaultValue);
    // "50%" gives 0.5, "50" gives 50.
    double getNextArgAsPercent(double defaultValue);
    zkLength getNextArgAsLength(zkLength const& defaultValue);
    unsigned long getNextArgAsUInt(unsigned long defaultValue, unsigned long minimum,
                                   unsigned long maximum);
    long getNextArgAsSInt(long defaultValue, long minimum, long maximum);
    double getNextArgAsReal(double defaultValue, double minimum, double maximum);
    double getNextArgAsPercent(double defaultValue, double minimum, double maximum);

    bool isStatusOkay() const;
    zkDictionary const& getErrorInfo() const;

    std::wstring getNextTokenWithUniqueDelimiter(char delimiter);
    std::wstring getNextTokenWithWhiteSpaceDelimiters();
    std::wstring getNextTokenWithMultipleDelimiters(std::wstring const& delimiters);

    static bool isValidSyntaxUInt(std::wstring const& text);
    static bool isValidSyntaxSInt(std::wstring const& text);
    static bool isValidSyntaxReal(std::wstring const& text);

    bool isWhiteSpace(wchar_t c) const;
    bool isValidFunctionChar(wchar_t c) const;
    bool isValidArgumentChar(wchar_t c) const;
    std::wstring trim(std::wstring const& text) const;
    // 0 for a text that is no number.
    double toReal(std::string const& text) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void extractFunctionName();
    void extractArguments();
    void skipWhiteSpace();
    bool atEnd() const;
    // The next argument's text, or a throw naming the getter; advances the index.
    std::wstring takeArgument(char const* function);
    void recordError(long errorCode, zkString_v3 const& value);
    // Records a value error and leaves 'value' alone when the text is no such number.
    template <typename T>
    bool readNumber(std::wstring const& text, T& value, bool (*isValid)(std::wstring const&));
    template <typename T>
    T clamped(T value, T minimum, T maximum);

    zkString_v3 mSource;
    zkString_v3 mFunctionName;
    std::vector<std::wstring> mArguments;
    unsigned long mArgumentIndex;
    bool mDoExtractFunctionName;
    bool mDoExtractArguments;
    std::wstring mSourceAsWString;
    std::wstring::size_type mPosition;
    zkDictionary mErrorInfo;
};

} // namespace zkGRAPH

#endif
