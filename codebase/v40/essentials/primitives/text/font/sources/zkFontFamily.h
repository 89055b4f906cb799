#ifndef ZK_FONT_FAMILY_H
#define ZK_FONT_FAMILY_H

#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// The family names a text asks for, in order of preference; the names given at
// construction always close the list as the last fallbacks.
class zkFontFamily {
public:
    static constexpr char const* kGenericMonospace = "monospace";
    static constexpr char const* kGenericSansSerif = "sans-serif";
    static constexpr char const* kGenericSerif = "serif";

    // Both lists hold the name as given (not split, not lower-cased).
    explicit zkFontFamily(zkString_v3 const& name);
    explicit zkFontFamily(std::vector<zkString_v3> const& names);
    zkFontFamily(zkFontFamily const& other);
    zkFontFamily& operator=(zkFontFamily const& other);
    ~zkFontFamily();

    zkFontFamily* clone() const;

    std::vector<zkString_v3> const& getFamilies() const { return mFamilies; }
    // The words of a markup text (lower-cased, white space or ";" between them, a refused
    // character ending the reading), empty words left out, then the default names.
    void setFamilies(zkString_v3 const& text);
    // The names unchanged, then the default names.
    void setFamilies(std::vector<zkString_v3> const& names);

    // 'a','b': each name quoted, "\" and "'" escaped with a backslash and control
    // characters dropped, so no name can end its quotes early.
    zkString_v3 getFamiliesAsCSS() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkString_v3> mDefaultFamilies;
    std::vector<zkString_v3> mFamilies;
};

} // namespace zkGRAPH

#endif
