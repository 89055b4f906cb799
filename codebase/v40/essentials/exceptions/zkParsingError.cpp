/*
 * Keeps the script position of an error as four independent pieces: line, function name, argument
 * index and script excerpt. The set overloads fill them, and getLocation turns the first three
 * into a prefix for a message, while the excerpt is fetched separately. A piece counts as missing
 * when its number is kUndefined or its string is empty.
 */
#include "zkParsingError.h"

#include "zkDumpFrame.h"
#include "zkErrorTexts.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkParsingError::zkParsingError()
    : mClassName(kClassName), mLineNumber(kUndefined), mArgIndex(kUndefined)
{
}

zkParsingError::zkParsingError(zkParsingError const* other)
    : zkParsingError()
{
    set(other);
}

zkParsingError::~zkParsingError() = default;

std::wstring zkParsingError::getLocation(short languageID) const
{
    std::wstring text;
    if (mLineNumber != kUndefined)
        text += zkErrorTexts::getLine(languageID) + L' ' + std::to_wstring(mLineNumber) + L": ";
    if (!mFnName.empty())
        text += zkErrorTexts::getFunction(languageID) + L" \"" + mFnName + L"\": ";
    // No space is added before the number, unlike after the line word, so the argument text has to
    // end in whatever should stand there, such as the "#" in "Argument #2: ".
    if (mArgIndex != kUndefined)
        text += zkErrorTexts::getArgument(languageID) + std::to_wstring(mArgIndex) + L": ";
    return text;
}

std::wstring zkParsingError::getErrScriptPart() const
{
    return mErrScriptPart;
}

void zkParsingError::setDefaults()
{
    mLineNumber = kUndefined;
    mArgIndex = kUndefined;
    mFnName.clear();
    mErrScriptPart.clear();
}

void zkParsingError::set(zkParsingError const* other)
{
    if (other == this)
        return;
    // A null source means no position is known, so it clears the object instead of leaving the old
    // position.
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // The class name is not copied, since each constructor has already set it.
    mLineNumber = other->mLineNumber;
    mArgIndex = other->mArgIndex;
    mFnName = other->mFnName;
    mErrScriptPart = other->mErrScriptPart;
}

void zkParsingError::set(long line, std::wstring const& errScriptPart)
{
    mLineNumber = line;
    mErrScriptPart = errScriptPart;
}

void zkParsingError::set(long line, std::wstring const& fnName, std::wstring const& errScriptPart)
{
    mLineNumber = line;
    mFnName = fnName;
    mErrScriptPart = errScriptPart;
}

void zkParsingError::set(long line, std::wstring const& fnName, long argIndex,
                         std::wstring const& errScriptPart)
{
    mLineNumber = line;
    mFnName = fnName;
    mArgIndex = argIndex;
    mErrScriptPart = errScriptPart;
}

void zkParsingError::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkParsingError");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"long lineNumber:       ", mLineNumber);
    zkLogFile::write(L"long argIndex:         ", mArgIndex);
    zkLogFile::write(L"wstring fnName:        ", mFnName);
    zkLogFile::write(L"wstring errScriptPart: ", mErrScriptPart);
}
