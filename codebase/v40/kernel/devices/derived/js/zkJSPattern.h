/*
 * Declares a small counter-based writer that numbers canvas pattern variables and returns their
 * create statements as text.
 */
#ifndef ZKJSPATTERN_H
#define ZKJSPATTERN_H

#include <cstdint>
#include <string>

#include "zkString_v3.h"

namespace zkGRAPH {

// Canvas patterns of a picture variable, "pattern1", "pattern2", …
class zkJSPattern {
public:
    static constexpr char kName[] = "pattern";

    std::string getName() const;
    std::string getCreatePattern(bool doMinify, zkString_v3 const& contextName,
                                 std::string const& imageName);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Number of the latest pattern; 0 means that none has been declared yet.
    uint32_t mID = 0;
};

} // namespace zkGRAPH

#endif
