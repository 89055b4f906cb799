#ifndef ZK_EXCEPTION_RUNTIME_V3_H
#define ZK_EXCEPTION_RUNTIME_V3_H

#include "zkException.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSettingsError_OLD;
class zkSettingsFrontEnd_OLD;

// The exception of the v3 classes. Old-generation callers catch it and pass its short
// message on into their own error record.
class zkExceptionRuntime_v3 : public zkException {
public:
    zkExceptionRuntime_v3(long errorID, unsigned long sourceLine, char const* functionName,
                          char const* filePath, zkDictionary const& info);
    // The text is kept as the one property "info".
    zkExceptionRuntime_v3(long errorID, unsigned long sourceLine, char const* functionName,
                          char const* filePath, zkString_v3 const& info);
    zkExceptionRuntime_v3(zkExceptionRuntime_v3 const& other);
    zkExceptionRuntime_v3& operator=(zkExceptionRuntime_v3 const& other);
    ~zkExceptionRuntime_v3() override;

    zkString_v3 toString(long value) const;
    zkString_v3 getDescription(long languageID, long errorID) const;

    zkString_v3 getErrorMessage(zkSettingsError_OLD const& error,
                                zkSettingsFrontEnd_OLD const& frontEnd) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
