/*
 * Implements the base exception: it stores an error id, the throw position in fixed character
 * arrays and a dictionary of details, and turns them into text on request. The position is cut to
 * size and formatted once, in the constructor that receives it, so later reads just return the
 * stored characters. Message wording happens late: getErrorMessage takes flags and language from
 * the settings, and addDescription joins language labels with values found in the dictionary. Two
 * language numberings meet here, the locale ids resolved by textsOf and the old front-end ids
 * resolved by getOldDescriptionText, and they must not be mixed.
 */
#include "zkException.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "zkErrorTexts_ENG.h"
#include "zkErrorTexts_GER.h"
#include "zkErrorTexts_JAP.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkSettingsLocale.h"
#include "zkSettingsSource.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Copies at most size - 1 characters and always terminates; a null text counts as empty.
void copyCut(char* target, std::size_t size, char const* source)
{
    // With a size of 40, a text of 50 characters keeps its first 39 and the terminator takes the
    // last place. The size must be at least 1, since size - 1 is unsigned and would wrap at zero.
    std::size_t n = 0;
    if (source != nullptr)
        n = std::min(std::strlen(source), size - 1);
    // memcpy must not be given a null pointer even for a length of zero, hence the empty literal.
    std::memcpy(target, source == nullptr ? "" : source, n);
    target[n] = '\0';
}

// One language's text functions bundled as pointers, so the language is chosen in one place and a
// composer can reuse the choice for several labels.
struct zkLanguageTexts {
    char const* (*line)();
    char const* (*function)();
    char const* (*argument)();
    char const* (*element)();
    char const* (*description)(long);
};

// Expects a locale language id. Any id other than the German and Japanese ones gets the English
// texts, so there is no failure case.
zkLanguageTexts textsOf(long languageID)
{
    if (languageID == zkSettingsLocale::kLanguageIDGerman)
        return {zkErrorTexts_GER::getLineText, zkErrorTexts_GER::getFunctionText,
                zkErrorTexts_GER::getArgumentText, zkErrorTexts_GER::getElementText,
                zkErrorTexts_GER::getDescriptionText};
    if (languageID == zkSettingsLocale::kLanguageIDJapanese)
        return {zkErrorTexts_JAP::getLineText, zkErrorTexts_JAP::getFunctionText,
                zkErrorTexts_JAP::getArgumentText, zkErrorTexts_JAP::getElementText,
                zkErrorTexts_JAP::getDescriptionText};
    return {zkErrorTexts_ENG::getLineText, zkErrorTexts_ENG::getFunctionText,
            zkErrorTexts_ENG::getArgumentText, zkErrorTexts_ENG::getElementText,
            zkErrorTexts_ENG::getDescriptionText};
}

} // namespace

zkException::zkException() : zkException(zkErrorConstants::kUnknownError, zkDictionary())
{
}

zkException::zkException(long errorID, zkDictionary const& info)
    : mErrorID(static_cast<int32_t>(errorID)), mLineNumber(0), mFunctionName{}, mFileName{},
      mWhat{}, mWhere{}, mInfo(info)
{
}

zkException::zkException(long errorID, unsigned long lineNumber, char const* functionName,
                         char const* filePath, zkDictionary const& info)
    : mErrorID(static_cast<int32_t>(errorID)), mLineNumber(static_cast<uint32_t>(lineNumber)),
      mFunctionName{}, mFileName{}, mWhat{}, mWhere{}, mInfo(info)
{
    // Both names must be stored before the formatting below, which reads the members and not the
    // parameters. At worst the text takes 6 + 39 + 12 + 39 + 8 characters plus 11 for the number,
    // 115 in all, which fits mWhere with its terminator.
    setFileName(filePath);
    setFunctionName(functionName);
    std::snprintf(mWhere, sizeof mWhere, "File: %s, Function: %s, Line: %li", mFileName,
                  mFunctionName, static_cast<long>(static_cast<int32_t>(mLineNumber)));
}

zkException::zkException(zkException const& other)
    : std::exception(other), mErrorID(other.mErrorID), mLineNumber(other.mLineNumber),
      mFunctionName{}, mFileName{}, mWhat{}, mWhere{}, mInfo(other.mInfo)
{
    copyFrom(other);
}

zkException& zkException::operator=(zkException const& other)
{
    // Besides saving work, the check keeps copyFrom from calling memcpy on overlapping memory,
    // which is undefined.
    if (this != &other) {
        std::exception::operator=(other);
        mErrorID = other.mErrorID;
        mLineNumber = other.mLineNumber;
        copyFrom(other);
        mInfo = other.mInfo;
    }
    return *this;
}

zkException::~zkException() = default;

// Copies just the four arrays, terminators included; the callers handle the id, the line number
// and the dictionary themselves. A new array member has to be added here or copies will lack it.
void zkException::copyFrom(zkException const& other)
{
    std::memcpy(mFunctionName, other.mFunctionName, sizeof mFunctionName);
    std::memcpy(mFileName, other.mFileName, sizeof mFileName);
    std::memcpy(mWhat, other.mWhat, sizeof mWhat);
    std::memcpy(mWhere, other.mWhere, sizeof mWhere);
}

void zkException::setFileName(char const* filePath)
{
    if (filePath == nullptr) {
        mFileName[0] = '\0';
        return;
    }
    // The first character is never taken as the separator, so "/x" keeps its slash.
    std::size_t const length = std::strlen(filePath);
    // The search runs backwards and stops at the last slash. For "src/a/b.cpp" it stops at i = 6,
    // so "b.cpp" is stored; a path that ends in a slash gives an empty name. Only '/' counts as a
    // separator.
    std::size_t start = 0;
    for (std::size_t i = length; i > 1; --i) {
        if (filePath[i - 1] == '/') {
            start = i;
            break;
        }
    }
    copyCut(mFileName, sizeof mFileName, filePath + start);
}

void zkException::setFunctionName(char const* functionName)
{
    copyCut(mFunctionName, sizeof mFunctionName, functionName);
}

// Replaces the details as a whole; the id and the throw position stay as they were. Messages
// composed afterwards use the new dictionary.
void zkException::setInfo(zkDictionary const& info)
{
    mInfo = info;
}

// Has no language parameter, so it answers in English. The unknown error falls back to the
// standard library's own text, which differs between implementations.
char const* zkException::what() const noexcept
{
    if (mErrorID == zkErrorConstants::kUnknownError)
        return std::exception::what();
    return zkErrorTexts_ENG::getDescriptionText(mErrorID);
}

char const* zkException::getDescriptionText(long languageID) const
{
    return textsOf(languageID).description(mErrorID);
}

char const* zkException::getElementText(long languageID) const
{
    return textsOf(languageID).element();
}

char const* zkException::getArgumentText(long languageID) const
{
    return textsOf(languageID).argument();
}

char const* zkException::getFunctionText(long languageID) const
{
    return textsOf(languageID).function();
}

char const* zkException::getLineText(long languageID) const
{
    return textsOf(languageID).line();
}

// With id 12 and both flags set, the result is the prefix, "12: ", the description and a newline.
// Without the description the colon is dropped too, and the newline is written even if both flags
// are off.
zkString_v3 zkException::getErrorMessage(zkSettings const& settings) const
{
    zkSettingsSource const& source = settings.getSourceSettings();
    zkStreamStringOut out;
    out << source.getMessagePrefix();
    if (source.getDoShowErrorID()) {
        out << static_cast<long>(mErrorID);
        if (source.getDoShowDescription())
            out << ": ";
    }
    if (source.getDoShowDescription())
        addDescription(out, source, settings.getLocaleSettings().getLanguageID());
    out << '\n';
    return out.getString();
}

// The script position, the description and the extra lines; an unknown error shows only
// the library's text, whatever details it carries.
void zkException::addDescription(zkStreamStringOut& out, zkSettingsSource const& source,
                                 long languageID) const
{
    if (mErrorID == zkErrorConstants::kUnknownError) {
        out << what();
        return;
    }
    zkLanguageTexts const texts = textsOf(languageID);
    if (mInfo.hasProperty(zkDictionary::kKeyErrorScriptLineIndex))
        out << texts.line() << " " << mInfo.getProperty(zkDictionary::kKeyErrorScriptLineIndex)
            << ": ";
    if (mInfo.hasProperty(zkDictionary::kKeyErrorScriptFnName))
        out << texts.function() << " \"" << mInfo.getProperty(zkDictionary::kKeyErrorScriptFnName)
            << "\": ";
    if (mInfo.hasProperty(zkDictionary::kKeyErrorScriptArgIndex))
        out << texts.argument() << mInfo.getProperty(zkDictionary::kKeyErrorScriptArgIndex)
            << ": ";
    out << texts.description(mErrorID);
    // The extra lines need both the settings flag and the key. Each starts with its newline
    // instead of ending with one, because getErrorMessage closes the message.
    if (source.getDoShowScriptLineCode()
        && mInfo.hasProperty(zkDictionary::kKeyErrorScriptLineCode))
        out << '\n' << mInfo.getProperty(zkDictionary::kKeyErrorScriptLineCode);
    if (source.getDoShowAddlInfo() && mInfo.hasProperty(zkDictionary::kKeyErrorAddlInfo))
        out << '\n' << mInfo.getProperty(zkDictionary::kKeyErrorAddlInfo);
}

// Takes an old front-end id, so it compares directly and does not go through textsOf, which
// expects locale ids. Ids other than German get English.
char const* zkException::getOldDescriptionText(long frontEndLanguageID, long errorID)
{
    if (frontEndLanguageID == zkSettingsFrontEnd_OLD::kLanguageIDGerman)
        return zkErrorTexts_GER::getDescriptionText(errorID);
    return zkErrorTexts_ENG::getDescriptionText(errorID);
}

void zkException::addOldMessageHead(zkStreamStringOut& out,
                                    zkSettingsError_OLD const& error) const
{
    out << error.getMessagePrefix();
    if (error.getDoShowErrorCode()) {
        out << static_cast<long>(mErrorID);
        // When no description follows, the newline has to come from here, since the derived
        // composer ends its lines only inside its description block.
        out << (error.getDoShowDescription() ? ": " : "\n");
    }
}

// A level of zero gives an empty string; other values, negative ones included, write the class.
// The method is not virtual, so a call through a base reference writes these fields even for a
// derived object.
zkString_v3 zkException::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // The names are padded with spaces to equal width so that the output lines up in columns.
        writer.addConstant(out, "tUInt", "kMaxFunctionNameLength", kMaxFunctionNameLength);
        writer.addConstant(out, "tUInt", "kMaxFileNameLength    ", kMaxFileNameLength);
        writer.addConstant(out, "tUInt", "kMaxWhatLength        ", kMaxWhatLength);
        writer.addConstant(out, "tUInt", "kMaxWhereLength       ", kMaxWhereLength);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mErrorID       ", static_cast<long>(mErrorID));
        writer.addVariable(out, "tUInt", "mLineNumber    ",
                           static_cast<unsigned long>(mLineNumber));
        writer.addVariable(out, "char ", "mFunctionName[]", mFunctionName);
        writer.addVariable(out, "char ", "mFileName[]    ", mFileName);
        writer.addVariable(out, "char ", "mWhat[]        ", mWhat);
        writer.addVariable(out, "char ", "mWhere[]       ", mWhere);
        writer.addEmptyLine(out, 1);
        writer.addVariable(out, "zkDictionary", "mInfo", mInfo.toString());
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
