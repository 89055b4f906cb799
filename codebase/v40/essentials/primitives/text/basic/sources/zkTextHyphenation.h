#ifndef ZK_TEXT_HYPHENATION_H
#define ZK_TEXT_HYPHENATION_H

#include <map>
#include <set>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkSettings;

// Hyphenation of a text or a word. No patterns are loaded yet: texts stay as they are and
// words get no hyphenated form.
class zkTextHyphenation {
public:
    static constexpr long kDefaultMinLength = 4;

    explicit zkTextHyphenation(zkSettings const& settings);
    zkTextHyphenation(zkTextHyphenation const&) = delete;
    zkTextHyphenation& operator=(zkTextHyphenation const&) = delete;
    ~zkTextHyphenation();

    void hyphenateText(zkString_v3& text) const;
    // The empty text.
    zkString_v3 hyphenateWord(zkString_v3 const& word) const;
    void createTrie();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    std::map<zkString_v3, zkString_v3> mExceptions;
    std::set<zkString_v3> mPatterns;
    double mLeftMin;
    double mRightMin;
    long mMinLength;
    zkString_v3 mLanguage;
    zkString_v3 mHyphen;
};

} // namespace zkGRAPH

#endif
