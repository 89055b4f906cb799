#pragma once
// Ways of putting a complete file under a name only while the name is free, from the best a
// file system offers to the last resort; each answers kFileExists, and leaves the name as it
// was, when anything has the name (a link leading nowhere included).
#include <string>

namespace zkplatform::placement {

// A rename that refuses to replace; where the file system has none, linkIfFree, and where it
// has no second names either, claimThenRename.
int placeIfFree(std::string const& complete, std::string const& path);
// A second name for the complete file, refused when taken, then the first name removed.
int linkIfFree(std::string const& complete, std::string const& path);
// The name taken by an empty file created exclusively, then replaced by the complete file.
int claimThenRename(std::string const& complete, std::string const& path);

}  // namespace zkplatform::placement
