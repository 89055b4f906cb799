#ifndef ZK_EXCEPTION_INPUT_H
#define ZK_EXCEPTION_INPUT_H

#include <cstdint>

#include "zkException.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSettingsError_OLD;
class zkSettingsFrontEnd_OLD;

// An input error of a script reader: the exception plus the position in the script and
// the offending part of it, worded by the old-generation settings.
class zkExceptionInput : public zkException {
public:
    // An index that holds this value is unknown and left out of the message.
    static constexpr int32_t kUndefined = -1;

    zkExceptionInput(long errorID, long lineNumber, long fnIndex, long argIndex, long elemIndex,
                     zkString_v3 const& fnName, zkString_v3 const& errScriptPart,
                     unsigned long sourceLine, char const* functionName, char const* filePath);
    zkExceptionInput(long errorID, long lineNumber, long fnIndex, long argIndex,
                     zkString_v3 const& fnName, zkString_v3 const& errScriptPart,
                     unsigned long sourceLine, char const* functionName, char const* filePath);
    zkExceptionInput(long errorID, long lineNumber, long fnIndex, zkString_v3 const& fnName,
                     zkString_v3 const& errScriptPart, unsigned long sourceLine,
                     char const* functionName, char const* filePath);
    zkExceptionInput(long errorID, long lineNumber, zkString_v3 const& errScriptPart,
                     unsigned long sourceLine, char const* functionName, char const* filePath);
    zkExceptionInput(long errorID, unsigned long sourceLine, char const* functionName,
                     char const* filePath);
    zkExceptionInput(zkExceptionInput const& other);
    zkExceptionInput& operator=(zkExceptionInput const& other);
    ~zkExceptionInput() override;

    // The script line; it hides the source line of the throw.
    long getLineNumber() const { return mLineNumber; }
    long getFnIndex() const { return mFnIndex; }
    long getArgIndex() const { return mArgIndex; }
    long getElemIndex() const { return mElemIndex; }
    zkString_v3 getFnName() const { return mFnName; }
    zkString_v3 getErrScriptPart() const { return mErrScriptPart; }

    // The parameters are old front-end language ids.
    zkString_v3 getDescription(long languageID, long errorID) const;
    zkString_v3 getElement(long languageID) const;
    zkString_v3 getArgument(long languageID) const;
    zkString_v3 getFunction(long languageID) const;
    zkString_v3 getLine(long languageID) const;

    zkString_v3 getErrorMessage(zkSettingsFrontEnd_OLD const& frontEnd,
                                zkSettingsError_OLD const& error) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Index to the number a message shows; an unknown index stays unknown.
    static int32_t toNumber(long index);

    int32_t mLineNumber;
    int32_t mFnIndex;
    int32_t mArgIndex;
    int32_t mElemIndex;
    zkString_v3 mFnName;
    zkString_v3 mErrScriptPart;
};

} // namespace zkGRAPH

#endif
