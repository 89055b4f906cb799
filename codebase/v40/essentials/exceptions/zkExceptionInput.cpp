/*
 * Implements the script input error, which adds a position inside the user's script to the base
 * exception's position in the C++ source. The shorter constructors fill the parts they lack with
 * kUndefined or empty strings and delegate to the longest one, which alone sets the fields.
 * getErrorMessage then builds the text from these fields and the old-generation settings, skipping
 * what is unknown. It relies on the base class for the message head, the description and the throw
 * location, and the language ids used here are the old front-end ones.
 */
#include "zkExceptionInput.h"

#include "zkErrorTexts_ENG.h"
#include "zkErrorTexts_GER.h"
#include "zkSerialize.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Compares with the old front-end id; a locale language id must not be passed in. Whatever is not
// German is worded in English by the label getters below.
bool isGerman(long languageID)
{
    return languageID == zkSettingsFrontEnd_OLD::kLanguageIDGerman;
}

zkString_v3 toText(char const* text)
{
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

} // namespace

// Two line numbers arrive here: sourceLine goes to the base as the place of the throw, while
// lineNumber is the script line kept in this class. The argument and element indexes are shifted
// to message numbers, but the line and function index are stored unshifted. The base gets an empty
// dictionary, as the details live in the fields of this class.
zkExceptionInput::zkExceptionInput(long errorID, long lineNumber, long fnIndex, long argIndex,
                                   long elemIndex, zkString_v3 const& fnName,
                                   zkString_v3 const& errScriptPart, unsigned long sourceLine,
                                   char const* functionName, char const* filePath)
    : zkException(errorID, sourceLine, functionName, filePath, zkDictionary()),
      mLineNumber(static_cast<int32_t>(lineNumber)), mFnIndex(static_cast<int32_t>(fnIndex)),
      mArgIndex(toNumber(argIndex)), mElemIndex(toNumber(elemIndex)), mFnName(fnName),
      mErrScriptPart(errScriptPart)
{
}

// For errors that concern an argument as a whole. The undefined element index passes through
// toNumber unchanged and so stays out of the message.
zkExceptionInput::zkExceptionInput(long errorID, long lineNumber, long fnIndex, long argIndex,
                                   zkString_v3 const& fnName, zkString_v3 const& errScriptPart,
                                   unsigned long sourceLine, char const* functionName,
                                   char const* filePath)
    : zkExceptionInput(errorID, lineNumber, fnIndex, argIndex, kUndefined, fnName,
                       errScriptPart, sourceLine, functionName, filePath)
{
}

zkExceptionInput::zkExceptionInput(long errorID, long lineNumber, long fnIndex,
                                   zkString_v3 const& fnName, zkString_v3 const& errScriptPart,
                                   unsigned long sourceLine, char const* functionName,
                                   char const* filePath)
    : zkExceptionInput(errorID, lineNumber, fnIndex, kUndefined, kUndefined, fnName,
                       errScriptPart, sourceLine, functionName, filePath)
{
}

// For errors tied to a script line but to no function; the empty name is never shown because the
// function index is undefined.
zkExceptionInput::zkExceptionInput(long errorID, long lineNumber,
                                   zkString_v3 const& errScriptPart, unsigned long sourceLine,
                                   char const* functionName, char const* filePath)
    : zkExceptionInput(errorID, lineNumber, kUndefined, kUndefined, kUndefined, zkString_v3(),
                       errScriptPart, sourceLine, functionName, filePath)
{
}

// For errors without a script position. The message then goes straight from its head to the
// description.
zkExceptionInput::zkExceptionInput(long errorID, unsigned long sourceLine,
                                   char const* functionName, char const* filePath)
    : zkExceptionInput(errorID, kUndefined, kUndefined, kUndefined, kUndefined, zkString_v3(),
                       zkString_v3(), sourceLine, functionName, filePath)
{
}

zkExceptionInput::zkExceptionInput(zkExceptionInput const& other) = default;

// Lists the fields by hand, unlike the defaulted copy constructor, so a new field must be added
// here as well. The base operator copies the id, the throw position and the dictionary.
zkExceptionInput& zkExceptionInput::operator=(zkExceptionInput const& other)
{
    if (this != &other) {
        zkException::operator=(other);
        mLineNumber = other.mLineNumber;
        mFnIndex = other.mFnIndex;
        mArgIndex = other.mArgIndex;
        mElemIndex = other.mElemIndex;
        mFnName = other.mFnName;
        mErrScriptPart = other.mErrScriptPart;
    }
    return *this;
}

zkExceptionInput::~zkExceptionInput() = default;

int32_t zkExceptionInput::toNumber(long index)
{
    // Adding 1 to the unknown index would make it read as the first argument.
    if (index == kUndefined)
        return kUndefined;
    // Index 0 becomes 1 and index 4 becomes 5. The stored values are thus already message numbers,
    // and feeding getArgIndex() back into a constructor would shift them a second time.
    return static_cast<int32_t>(index + 1);
}

// Describes the id passed in, which need not be the one this exception carries.
zkString_v3 zkExceptionInput::getDescription(long languageID, long errorID) const
{
    return toText(getOldDescriptionText(languageID, errorID));
}

// The label ends with its own space or sign, as in "Element ", so the number can follow directly.
zkString_v3 zkExceptionInput::getElement(long languageID) const
{
    return toText(isGerman(languageID) ? zkErrorTexts_GER::getElementText()
                                       : zkErrorTexts_ENG::getElementText());
}

zkString_v3 zkExceptionInput::getArgument(long languageID) const
{
    return toText(isGerman(languageID) ? zkErrorTexts_GER::getArgumentText()
                                       : zkErrorTexts_ENG::getArgumentText());
}

zkString_v3 zkExceptionInput::getFunction(long languageID) const
{
    return toText(isGerman(languageID) ? zkErrorTexts_GER::getFunctionText()
                                       : zkErrorTexts_ENG::getFunctionText());
}

// Unlike the argument and element labels, "Zeile" has no trailing space; the composer adds it.
zkString_v3 zkExceptionInput::getLine(long languageID) const
{
    return toText(isGerman(languageID) ? zkErrorTexts_GER::getLineText()
                                       : zkErrorTexts_ENG::getLineText());
}

zkString_v3 zkExceptionInput::getErrorMessage(zkSettingsFrontEnd_OLD const& frontEnd,
                                              zkSettingsError_OLD const& error) const
{
    long const language = frontEnd.getLanguageID();
    zkStreamStringOut out;
    addOldMessageHead(out, error);
    if (error.getDoShowDescription()) {
        // The function, argument and element only mean something inside a known line.
        if (mLineNumber != kUndefined) {
            out << getLine(language) << " " << static_cast<long>(mLineNumber) << ": ";
            // The function index only decides whether the function is shown; the text uses the
            // name.
            if (mFnIndex != kUndefined) {
                out << getFunction(language) << " \"" << mFnName << "\": ";
                if (mArgIndex != kUndefined)
                    out << getArgument(language) << static_cast<long>(mArgIndex) << ": ";
                // Tested separately from the argument, so an element number can appear without an
                // argument number.
                if (mElemIndex != kUndefined)
                    out << getElement(language) << static_cast<long>(mElemIndex) << ": ";
            }
        }
        // The description line is closed here, so the script part and the location each start on a
        // line of their own.
        out << getDescription(language, getErrorID()) << '\n';
        if (error.getDoShowErrScriptPart() && !mErrScriptPart.isEmpty())
            out << mErrScriptPart << '\n';
    }
    // Independent of the description flag. The text was formatted by the base constructor and
    // names the C++ source position, not the script line.
    if (error.getDoShowLocation())
        out << where() << '\n';
    return out.getString();
}

// Writes the fields of this class without calling the base version, so the error id and the throw
// position are not in the result. As in the base, a level of zero gives an empty string.
zkString_v3 zkExceptionInput::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants())
        writer.addConstant(out, "tSInt", "kUndefined", static_cast<long>(kUndefined));
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt   ", "mLineNumber   ", static_cast<long>(mLineNumber));
        writer.addVariable(out, "tSInt   ", "mFnIndex      ", static_cast<long>(mFnIndex));
        // The argument and element values appear as message numbers, one above the index given to
        // the constructor, or as -1 if unknown.
        writer.addVariable(out, "tSInt   ", "mArgIndex     ", static_cast<long>(mArgIndex));
        writer.addVariable(out, "tSInt   ", "mElemIndex    ", static_cast<long>(mElemIndex));
        writer.addVariable(out, "zkString_v3", "mFnName       ", mFnName);
        writer.addVariable(out, "zkString_v3", "mErrScriptPart", mErrScriptPart);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
