#ifndef ZK_FONT_COLLECTION_H
#define ZK_FONT_COLLECTION_H

#include <map>
#include <set>

#include "zkString_v3.h"

namespace zkGRAPH {

// A look-up table of installed fonts: family names, and font keys with the file names that
// the font folders hold for them. Nothing fills it (its filling operations are empty), so
// every collection is empty and answers every family and key as unavailable.
class zkFontCollection {
public:
    static constexpr long kNumOfFontDirectoryPaths = 3;
    // The user's, the local and the system's font folders; only the first is ever answered.
    static constexpr char const* kFontDirectoryPaths[kNumOfFontDirectoryPaths] = {
        "/Users/.../Library/Fonts/", "/Library/Fonts/", "/System/Library/Fonts/"};

    zkFontCollection() = default;
    ~zkFontCollection();

    void setUpFontFamilyNames() const {}
    void setUpFontFileNameMap() const {}

    bool isFontFamilyAvailable(zkString_v3 const& family) const;
    bool isFontKeyAvailable(zkString_v3 const& key) const;
    // Empty for a key that is not in the table.
    zkString_v3 getFontFileName(zkString_v3 const& key) const;
    zkString_v3 getFontFilePath() const;
    zkString_v3 getFontFilePath(zkString_v3 const& key) const;
    zkString_v3 getFontFileNameWithPath(zkString_v3 const& key) const;

    // The table's keys with their files, then its families; empty for `levels` 0.
    zkString_v3 serialize(long target, long what, long levels, long indent, zkString_v3 const& path) const;

protected:
    std::map<zkString_v3, zkString_v3> mFontFileNames;
    std::set<zkString_v3> mFontFamilyNames;
};

} // namespace zkGRAPH

#endif
