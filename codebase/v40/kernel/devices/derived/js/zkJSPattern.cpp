/*
 * Builds the statement that declares a repeating canvas pattern from a picture variable named by
 * the caller.
 */
#include "zkJSPattern.h"

#include "zkJSFormat.h"

namespace zkGRAPH {

std::string zkJSPattern::getName() const { return kName + std::to_string(mID); }

std::string zkJSPattern::getCreatePattern(bool doMinify, zkString_v3 const& contextName,
                                          std::string const& imageName)
{
    // Counting first makes the first variable "pattern1", and getName then refers to it until the
    // next call.
    ++mID;
    return "var " + getName() + zkJSFormat::toAssignment(doMinify) + contextName.getStringSTL() +
           ".createPattern(" + imageName + ",\"repeat\");" + zkJSFormat::toLineEnd(doMinify);
}

zkString_v3 zkJSPattern::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    return zkJSFormat::serializeCounter(target, what, levels, indent, path, "zkJSPattern", kName, mID);
}

} // namespace zkGRAPH
