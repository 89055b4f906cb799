/*
 * Keeps an ordered list of font family names and renders it as a quoted CSS list. Markup text is
 * split into names and handed to the vector overload of setFamilies, which puts the names from
 * construction behind the new ones. Those default names change only when a whole object is
 * assigned, so repeated calls replace earlier choices and do not pile up.
 */
#include "zkFontFamily.h"

#include <string>

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTextDumpLists.h"
#include "zkTokenizer.h"

namespace zkGRAPH {

zkFontFamily::zkFontFamily(zkString_v3 const& name)
    : mDefaultFamilies(1, name), mFamilies(1, name)
{
}

zkFontFamily::zkFontFamily(std::vector<zkString_v3> const& names)
    : mDefaultFamilies(names), mFamilies(names)
{
}

zkFontFamily::zkFontFamily(zkFontFamily const& other) = default;

zkFontFamily& zkFontFamily::operator=(zkFontFamily const& other) = default;

zkFontFamily::~zkFontFamily() = default;

zkFontFamily* zkFontFamily::clone() const
{
    return new zkFontFamily(*this);
}

void zkFontFamily::setFamilies(zkString_v3 const& text)
{
    std::vector<zkString_v3> names;
    zkTokenizer tokenizer(text);
    unsigned long const count = tokenizer.getNumOfArguments();
    for (unsigned long i = 0; i < count; ++i) {
        zkString_v3 name = tokenizer.getNextArg();
        if (!name.isEmpty())
            names.push_back(name);
    }
    setFamilies(names);
}

void zkFontFamily::setFamilies(std::vector<zkString_v3> const& names)
{
    // The new list is built aside and swapped in last, so names may refer to mFamilies itself and
    // a failed allocation leaves the old list intact. With the default "serif", the names "a" and
    // "b" give "a", "b", "serif", and an empty vector gives just "serif". Duplicates stay.
    std::vector<zkString_v3> families(names);
    families.insert(families.end(), mDefaultFamilies.begin(), mDefaultFamilies.end());
    mFamilies.swap(families);
}

zkString_v3 zkFontFamily::getFamiliesAsCSS() const
{
    std::wstring css;
    for (zkString_v3 const& name : mFamilies) {
        // After the first name css holds at least two quotes, even if that name was empty, so the
        // comma test cannot miss one.
        if (!css.empty())
            css += L',';
        css += L'\'';
        for (wchar_t const c : name.getWStringSTL()) {
            if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
                continue;
            // The backslash must be escaped as well as the quote, or a name ending in one would
            // escape its own closing quote. The name it's comes out as 'it\'s'.
            if (c == L'\\' || c == L'\'')
                css += L'\\';
            css += c;
        }
        css += L'\'';
    }
    return zkString_v3(css);
}

zkString_v3 zkFontFamily::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tChar", "kGenericMonospace[]", kGenericMonospace);
        writer.addConstant(out, "tChar", "kGenericSansSerif[]", kGenericSansSerif);
        writer.addConstant(out, "tChar", "kGenericSerif[]    ", kGenericSerif);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        zkTextDumpLists::addStrings(writer, out, "std::vector<zkString_v3>", "mDefaultFamilies",
                                    mDefaultFamilies);
        zkTextDumpLists::addStrings(writer, out, "std::vector<zkString_v3>", "mFamilies",
                                    mFamilies);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
