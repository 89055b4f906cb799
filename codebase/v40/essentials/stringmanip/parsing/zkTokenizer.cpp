#include "zkTokenizer.h"

#include <locale>
#include <sstream>

#include "zkCharUtils.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkLatin1.h"
#include "zkLength.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

std::wstring withoutPercent(std::wstring text, bool& hadPercent)
{
    hadPercent = !text.empty() && text.back() == L'%';
    if (hadPercent)
        text.pop_back();
    return text;
}

} // namespace

zkTokenizer::zkTokenizer(zkString_v3 const& text)
    : mSource(text), mArgumentIndex(0), mDoExtractFunctionName(true),
      mDoExtractArguments(true), mSourceAsWString(text.getWStringSTL()), mPosition(0)
{
}

zkString_v3 const& zkTokenizer::getSource() const
{
    return mSource;
}

zkString_v3& zkTokenizer::getFunctionName()
{
    if (mDoExtractFunctionName)
        extractFunctionName();
    return mFunctionName;
}

unsigned long zkTokenizer::getNumOfArguments()
{
    if (mDoExtractArguments)
        extractArguments();
    return static_cast<unsigned long>(mArguments.size());
}

zkString_v3 zkTokenizer::getTextBehindArguments()
{
    getNumOfArguments();
    if (atEnd() || mSourceAsWString[mPosition] != kFunctionCloseChar)
        return zkString_v3();
    return zkString_v3(trim(mSourceAsWString.substr(mPosition + 1)));
}

bool zkTokenizer::atEnd() const
{
    return mPosition >= mSourceAsWString.size();
}

void zkTokenizer::skipWhiteSpace()
{
    while (!atEnd() && isWhiteSpace(mSourceAsWString[mPosition]))
        ++mPosition;
}

// A name is name characters directly followed, blanks allowed, by "(": "RGB (1;2)"
// gives "rgb"; "red", "#FF0000" and "rg b(1)" give no name.
void zkTokenizer::extractFunctionName()
{
    mFunctionName = zkString_v3();
    mDoExtractFunctionName = false;
    skipWhiteSpace();
    if (atEnd())
        return;
    if (mSourceAsWString[mPosition] == kFunctionOpenChar) {
        ++mPosition;
        return;
    }
    std::wstring name;
    bool sawBlank = false;
    for (;;) {
        wchar_t const c = mSourceAsWString[mPosition];
        if (isValidFunctionChar(c) && !sawBlank)
            name += zkCharUtils::toLower(c);
        else if (isWhiteSpace(c))
            sawBlank = true;
        else
            return;
        ++mPosition;
        if (atEnd())
            return;
        if (mSourceAsWString[mPosition] == kFunctionOpenChar) {
            mFunctionName = zkString_v3(name);
            ++mPosition;
            return;
        }
    }
}

// ";" keeps the argument slot open and a blank closes it, so "1; 2" has an empty
// middle argument while "1 ;2" has none. Reading stops at ")".
void zkTokenizer::extractArguments()
{
    mArguments.clear();
    mArgumentIndex = 0;
    mDoExtractArguments = false;
    skipWhiteSpace();
    if (atEnd())
        return;
    std::wstring current;
    bool open = true;
    while (mSourceAsWString[mPosition] != kFunctionCloseChar) {
        wchar_t const c = mSourceAsWString[mPosition];
        if (isValidArgumentChar(c)) {
            current += zkCharUtils::toLower(c);
            open = true;
        } else if (isWhiteSpace(c)) {
            if (open) {
                mArguments.push_back(current);
                current.clear();
                open = false;
            }
        } else if (c == kArgumentSeparator) {
            if (open) {
                mArguments.push_back(current);
                current.clear();
            } else {
                open = true;
            }
        } else {
            recordError(zkErrorConstants::kSyntaxError, zkString_v3(current));
            return;
        }
        ++mPosition;
        if (atEnd()) {
            if (!current.empty())
                mArguments.push_back(current);
            return;
        }
    }
    if (!current.empty() || open)
        mArguments.push_back(current);
}

// ---------------------------------------------------------------- arguments

zkString_v3 zkTokenizer::getNextArg()
{
    ++mArgumentIndex;
    if (mArgumentIndex > mArguments.size()) {
        zkDictionary info;
        info.addProperty(zkString_v3("mArgumentIndex"), mArgumentIndex);
        info.addProperty(zkString_v3("mArguments.size()"), static_cast<unsigned long>(mArguments.size()));
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, "getNextArg", __FILE__, info);
    }
    return zkString_v3(mArguments[mArgumentIndex - 1], zkString_v3::kEncodingUndefined);
}

std::wstring zkTokenizer::takeArgument(char const* function)
{
    if (mArgumentIndex >= mArguments.size()) {
        zkDictionary info;
        info.addProperty(zkString_v3("mArgumentIndex"), mArgumentIndex);
        info.addProperty(zkString_v3("mArguments.size()"), static_cast<unsigned long>(mArguments.size()));
        throw zkException(zkErrorConstants::kIndexOutOfRange, __LINE__, function, __FILE__, info);
    }
    return mArguments[mArgumentIndex++];
}

void zkTokenizer::recordError(long errorCode, zkString_v3 const& value)
{
    mErrorInfo.addProperty(zkString_v3("errorCode"), errorCode);
    mErrorInfo.addProperty(zkString_v3("value"), value);
}

// Text of valid syntax that still does not fit the type is a value error too.
template <typename T>
bool zkTokenizer::readNumber(std::wstring const& text, T& value,
                             bool (*isValid)(std::wstring const&))
{
    if (isValid(text)) {
        std::wistringstream in(text);
        in.imbue(std::locale::classic());
        T read = 0;
        in >> read;
        if (!in.fail()) {
            value = read;
            return true;
        }
    }
    recordError(zkErrorConstants::kValueError, zkString_v3(text));
    return false;
}

// The recorded value is the one read, before it is clamped.
template <typename T>
T zkTokenizer::clamped(T value, T minimum, T maximum)
{
    for (bool const outside : { value < minimum, value > maximum }) {
        if (!outside)
            continue;
        mErrorInfo.addProperty(zkString_v3("errorCode"), static_cast<long>(zkErrorConstants::kValueOutOfRange));
        mErrorInfo.addProperty(zkString_v3("value"), value);
    }
    return value < minimum ? minimum : (value > maximum ? maximum : value);
}

unsigned long zkTokenizer::getNextArgAsUInt(unsigned long defaultValue)
{
    std::wstring const text = takeArgument("getNextArgAsUInt");
    unsigned long value = defaultValue;
    if (!text.empty())
        readNumber(text, value, isValidSyntaxUInt);
    return value;
}

long zkTokenizer::getNextArgAsSInt(long defaultValue)
{
    std::wstring const text = takeArgument("getNextArgAsSInt");
    long value = defaultValue;
    if (!text.empty())
        readNumber(text, value, isValidSyntaxSInt);
    return value;
}

double zkTokenizer::getNextArgAsReal(double defaultValue)
{
    std::wstring const text = takeArgument("getNextArgAsReal");
    double value = defaultValue;
    if (!text.empty())
        readNumber(text, value, isValidSyntaxReal);
    return value;
}

double zkTokenizer::getNextArgAsPercent(double defaultValue)
{
    std::wstring const text = takeArgument("getNextArgAsPercent");
    bool hadPercent = false;
    double value = 0.0;
    if (text.empty() || !readNumber(withoutPercent(text, hadPercent), value, isValidSyntaxReal))
        return defaultValue;
    return hadPercent ? value * 0.01 : value;
}

zkLength zkTokenizer::getNextArgAsLength(zkLength const& defaultValue)
{
    std::wstring const text = takeArgument("getNextArgAsLength");
    bool hadPercent = false;
    double value = 0.0;
    if (text.empty() || !readNumber(withoutPercent(text, hadPercent), value, isValidSyntaxReal))
        return zkLength(defaultValue);
    return hadPercent ? zkLength(value * 0.01, zkLength::kUnitPercent)
                      : zkLength(value, zkLength::kUnitNumber);
}

unsigned long zkTokenizer::getNextArgAsUInt(unsigned long defaultValue, unsigned long minimum,
                                            unsigned long maximum)
{
    return clamped(getNextArgAsUInt(defaultValue), minimum, maximum);
}

long zkTokenizer::getNextArgAsSInt(long defaultValue, long minimum, long maximum)
{
    return clamped(getNextArgAsSInt(defaultValue), minimum, maximum);
}

double zkTokenizer::getNextArgAsReal(double defaultValue, double minimum, double maximum)
{
    return clamped(getNextArgAsReal(defaultValue), minimum, maximum);
}

double zkTokenizer::getNextArgAsPercent(double defaultValue, double minimum, double maximum)
{
    return clamped(getNextArgAsPercent(defaultValue), minimum, maximum);
}

bool zkTokenizer::isStatusOkay() const
{
    return mErrorInfo.isEmpty();
}

zkDictionary const& zkTokenizer::getErrorInfo() const
{
    return mErrorInfo;
}

// ---------------------------------------------------------------- tokens

std::wstring zkTokenizer::getNextTokenWithUniqueDelimiter(char delimiter)
{
    return getNextTokenWithMultipleDelimiters(std::wstring(1, zkLatin1::widen(delimiter)));
}

std::wstring zkTokenizer::getNextTokenWithMultipleDelimiters(std::wstring const& delimiters)
{
    std::wstring token;
    while (!atEnd() && delimiters.find(mSourceAsWString[mPosition]) == std::wstring::npos)
        token += zkCharUtils::toLower(mSourceAsWString[mPosition++]);
    if (!atEnd())
        ++mPosition;
    return trim(token);
}

std::wstring zkTokenizer::getNextTokenWithWhiteSpaceDelimiters()
{
    skipWhiteSpace();
    std::wstring token;
    while (!atEnd() && !isWhiteSpace(mSourceAsWString[mPosition]))
        token += zkCharUtils::toLower(mSourceAsWString[mPosition++]);
    return token;
}

// ---------------------------------------------------------------- syntax and classes

bool zkTokenizer::isValidSyntaxUInt(std::wstring const& text)
{
    std::size_t const start = (!text.empty() && text[0] == L'+') ? 1 : 0;
    return text.size() > start
        && text.find_first_not_of(L"0123456789", start) == std::wstring::npos;
}

bool zkTokenizer::isValidSyntaxSInt(std::wstring const& text)
{
    std::size_t const start = (!text.empty() && (text[0] == L'+' || text[0] == L'-')) ? 1 : 0;
    return text.size() > start
        && text.find_first_not_of(L"0123456789", start) == std::wstring::npos;
}

bool zkTokenizer::isValidSyntaxReal(std::wstring const& text)
{
    bool sign = false, point = false, exponent = false, exponentSign = false;
    unsigned long mantissaDigits = 0, exponentDigits = 0;
    for (wchar_t c : text) {
        if (zkCharUtils::isDigit(c)) {
            ++(exponent ? exponentDigits : mantissaDigits);
        } else if (c == L'+' || c == L'-') {
            if (exponent) {
                if (exponentDigits > 0 || exponentSign)
                    return false;
                exponentSign = true;
            } else {
                if (mantissaDigits > 0 || point || sign)
                    return false;
                sign = true;
            }
        } else if (c == L'.') {
            if (point || exponent)
                return false;
            point = true;
        } else if (c == L'e' || c == L'E') {
            if (exponent || mantissaDigits == 0)
                return false;
            exponent = true;
        } else {
            return false;
        }
    }
    return exponent ? exponentDigits > 0 : mantissaDigits > 0;
}

bool zkTokenizer::isWhiteSpace(wchar_t c) const
{
    return zkCharUtils::isWhiteSpace(c);
}

bool zkTokenizer::isValidFunctionChar(wchar_t c) const
{
    return zkCharUtils::isAlphaNum(c) || c == L'_';
}

bool zkTokenizer::isValidArgumentChar(wchar_t c) const
{
    return isValidFunctionChar(c) || std::wstring(L"-+.,#%").find(c) != std::wstring::npos;
}

std::wstring zkTokenizer::trim(std::wstring const& text) const
{
    return mSource.trimEnding(text, zkString_v3::kTrimWhiteSpaces);
}

double zkTokenizer::toReal(std::string const& text) const
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return in.fail() ? 0.0 : value;
}

zkString_v3 zkTokenizer::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tChar", "kFunctionOpenChar ", static_cast<char>(kFunctionOpenChar));
        writer.addConstant(out, "tChar", "kFunctionCloseChar", static_cast<char>(kFunctionCloseChar));
        writer.addConstant(out, "tChar", "kArgumentSeparator", static_cast<char>(kArgumentSeparator));
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mSource", mSource);
        writer.addVariable(out, "std::wstring", "mSourceAsWString", zkString_v3(mSourceAsWString));
        writer.addVariable(out, "zkString_v3", "mFunctionName", mFunctionName);
        writer.addVariable(out, "tBool", "mDoExtractFunctionName", mDoExtractFunctionName);
        writer.addVariable(out, "tBool", "mDoExtractArguments", mDoExtractArguments);
        writer.addVariable(out, "zkDictionary", "mErrorInfo", mErrorInfo.toString());
        for (std::wstring const& argument : mArguments)
            writer.addVariable(out, "std::wstring", "mArguments[]", zkString_v3(argument));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
