/*
 * Puts a v3 error into words on top of zkException, which takes the error ID, source position and
 * info dictionary; the class adds no fields of its own. Message building runs through
 * getErrorMessage, which collects its pieces in one output stream and gets the description from
 * getDescription. The texts come from the old-generation message functions, and their results are
 * wrapped as zkString_v3 with the encoding left undefined.
 */
#include "zkExceptionRuntime_v3.h"

#include "zkSerialize.h"
#include "zkSettingsError_OLD.h"
#include "zkSettingsFrontEnd_OLD.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkExceptionRuntime_v3::zkExceptionRuntime_v3(long errorID, unsigned long sourceLine,
                                             char const* functionName, char const* filePath,
                                             zkDictionary const& info)
    : zkException(errorID, sourceLine, functionName, filePath, info)
{
}

zkExceptionRuntime_v3::zkExceptionRuntime_v3(long errorID, unsigned long sourceLine,
                                             char const* functionName, char const* filePath,
                                             zkString_v3 const& info)
    : zkException(errorID, sourceLine, functionName, filePath, zkDictionary())
{
    // The base starts with an empty dictionary because the text must first be wrapped as a
    // property; setInfo then hands over the filled one.
    zkDictionary details;
    details.addProperty(zkString_v3("info"), info);
    setInfo(details);
}

zkExceptionRuntime_v3::zkExceptionRuntime_v3(zkExceptionRuntime_v3 const& other) = default;

zkExceptionRuntime_v3& zkExceptionRuntime_v3::operator=(zkExceptionRuntime_v3 const& other)
{
    zkException::operator=(other);
    return *this;
}

zkExceptionRuntime_v3::~zkExceptionRuntime_v3() = default;

zkString_v3 zkExceptionRuntime_v3::toString(long value) const
{
    return zkString_v3(std::to_string(value), zkString_v3::kEncodingUndefined);
}

zkString_v3 zkExceptionRuntime_v3::getDescription(long languageID, long errorID) const
{
    return zkString_v3(getOldDescriptionText(languageID, errorID),
                       zkString_v3::kEncodingUndefined);
}

zkString_v3 zkExceptionRuntime_v3::getErrorMessage(zkSettingsError_OLD const& error,
                                                   zkSettingsFrontEnd_OLD const& frontEnd) const
{
    zkStreamStringOut out;
    addOldMessageHead(out, error);
    // The head is written in every case, and each flag adds one line ending in a line feed. With
    // both flags off the message is the head alone.
    if (error.getDoShowDescription())
        out << getDescription(frontEnd.getLanguageID(), getErrorID()) << '\n';
    if (error.getDoShowLocation())
        out << where() << '\n';
    return out.getString();
}

zkString_v3 zkExceptionRuntime_v3::serialize(long target, long what, long levels, long indent,
                                             zkString_v3 const& path) const
{
    // Only zero stops the output. Any other value, 1 or 5 alike, writes the same opening and
    // closing tag with nothing between them.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
