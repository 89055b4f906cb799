#include "zkTextHyphenation.h"

#include "zkTextDumpLists.h"

namespace zkGRAPH {

zkTextHyphenation::zkTextHyphenation(zkSettings const& settings)
    : mSettings(settings), mExceptions(), mPatterns(), mLeftMin(0.0), mRightMin(0.0),
      mMinLength(kDefaultMinLength), mLanguage(), mHyphen()
{
}

zkTextHyphenation::~zkTextHyphenation() = default;

void zkTextHyphenation::hyphenateText(zkString_v3&) const
{
}

zkString_v3 zkTextHyphenation::hyphenateWord(zkString_v3 const&) const
{
    return zkString_v3();
}

void zkTextHyphenation::createTrie()
{
}

zkString_v3 zkTextHyphenation::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    return zkTextDumpLists::emptyClass(target, what, levels, indent, path, __FILE__);
}

} // namespace zkGRAPH
