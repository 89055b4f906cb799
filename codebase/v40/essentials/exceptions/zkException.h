#ifndef ZK_EXCEPTION_H
#define ZK_EXCEPTION_H

#include <cstdint>
#include <exception>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSettings;
class zkSettingsError_OLD;
class zkSettingsSource;
class zkStreamStringOut;

// The exception the v40 code throws everywhere. It carries an error id, the source
// position of the throw (kept in fixed arrays, so where() and copies never format or
// allocate) and a dictionary of details that the message composer reads.
class zkException : public std::exception {
public:
    static constexpr unsigned long kMaxFunctionNameLength = 40;
    static constexpr unsigned long kMaxFileNameLength = 40;
    static constexpr unsigned long kMaxWhatLength = 200;
    static constexpr unsigned long kMaxWhereLength = 120;

    zkException();
    zkException(long errorID, zkDictionary const& info);
    // The constructor of every throw site: its own line, function name and source path.
    zkException(long errorID, unsigned long lineNumber, char const* functionName,
                char const* filePath, zkDictionary const& info);
    zkException(zkException const& other);
    zkException& operator=(zkException const& other);
    ~zkException() override;

    long getErrorID() const { return mErrorID; }
    unsigned long getLineNumber() const { return mLineNumber; }
    char const* getFunctionName() const { return mFunctionName; }
    char const* getFileName() const { return mFileName; }
    char const* where() const { return mWhere; }
    zkDictionary const& getInfo() const { return mInfo; }

    void setInfo(zkDictionary const& info);

    char const* what() const noexcept override;

    // The parameter is a v40 locale language id.
    char const* getDescriptionText(long languageID) const;
    char const* getElementText(long languageID) const;
    char const* getArgumentText(long languageID) const;
    char const* getFunctionText(long languageID) const;
    char const* getLineText(long languageID) const;

    zkString_v3 getErrorMessage(zkSettings const& settings) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    // For the derived classes, which word their messages with the old settings: the
    // description chosen by the old front-end numbering, and the prefix and error code.
    static char const* getOldDescriptionText(long frontEndLanguageID, long errorID);
    void addOldMessageHead(zkStreamStringOut& out, zkSettingsError_OLD const& error) const;

private:
    void addDescription(zkStreamStringOut& out, zkSettingsSource const& source,
                        long languageID) const;
    void copyFrom(zkException const& other);
    void setFileName(char const* filePath);
    void setFunctionName(char const* functionName);

    int32_t mErrorID;
    uint32_t mLineNumber;
    char mFunctionName[kMaxFunctionNameLength];
    char mFileName[kMaxFileNameLength];
    char mWhat[kMaxWhatLength];
    char mWhere[kMaxWhereLength];
    zkDictionary mInfo;
};

} // namespace zkGRAPH

#endif
