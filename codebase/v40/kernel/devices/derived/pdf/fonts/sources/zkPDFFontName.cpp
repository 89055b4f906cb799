/*
 * Turns a font request (family, bold, italic) into the lookup keys by which fonts are found. Both
 * constructors and the three setters store their input and then run setUpFontKeys, which
 * lower-cases the family, folds known aliases and appends a style suffix for each of the two keys.
 * The getters only hand out what is stored, so a new way of changing the family or a flag has to
 * end in setUpFontKeys too, or the keys go stale.
 */
#include "zkPDFFontName.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

wchar_t const* const zkPDFFontName::kDefaultFontFamily = L"Helvetica";
char const* const zkPDFFontName::kStyleKeysRegular[2] = {"", ""};
// In these suffix pairs entry 0 goes into mFontKey and entry 1 into mFontKey2: bold "Verdana"
// gives "verdanaB" and "verdanaBD", bold italic gives "verdanaBI" and "verdanaZ".
char const* const zkPDFFontName::kStyleKeysBold[2] = {"B", "BD"};
char const* const zkPDFFontName::kStyleKeysItalic[2] = {"I", "I"};
char const* const zkPDFFontName::kStyleKeysBoldItalic[2] = {"BI", "Z"};

namespace {

// Whole lower-cased families that name a standard family under another name; a family with
// blanks ("times new roman") is a file name of its own and does not fold.
struct zkFontAlias {
    char const* family;
    char const* keyBase;
};

// Entries must be lower case, since they are compared with the lowered family. A key base must be
// spelled as in zkPDFFontStandard's keys, or the folded font is no longer recognised as a standard
// one.
constexpr zkFontAlias kFontAliases[] = {
    {"arial", "helvetica"},
    {"arialmt", "helvetica"},
    {"couriernew", "courier"},
    {"couriernewpsmt", "courier"},
    {"timesnewroman", "times"},
    {"timesnewromanps", "times"},
    {"timesnewromanpsmt", "times"},
};

} // namespace

zkPDFFontName::zkPDFFontName()
    : mFontFamily(kDefaultFontFamily), mIsBold(false), mIsItalic(false)
{
    setUpFontKeys();
}

zkPDFFontName::zkPDFFontName(zkString_v3 const& family, bool isBold, bool isItalic)
    : mFontFamily(family), mIsBold(isBold), mIsItalic(isItalic)
{
    setUpFontKeys();
}

bool zkPDFFontName::operator==(zkPDFFontName const& other) const
{
    // The family is compared as given, so "Arial" and "ArialMT" are different names although both
    // yield the key "helvetica".
    return mFontFamily == other.mFontFamily && mFontKeyBase == other.mFontKeyBase &&
           mFontKey == other.mFontKey && mFontKey2 == other.mFontKey2 &&
           mIsBold == other.mIsBold && mIsItalic == other.mIsItalic;
}

bool zkPDFFontName::operator!=(zkPDFFontName const& other) const
{
    return !(*this == other);
}

zkString_v3 zkPDFFontName::getFontFamily() const { return mFontFamily; }
zkString_v3 zkPDFFontName::getFontKeyBase() const { return mFontKeyBase; }
zkString_v3 zkPDFFontName::getFontKey() const { return mFontKey; }
zkString_v3 zkPDFFontName::getFontKey2() const { return mFontKey2; }
bool zkPDFFontName::getIsBold() const { return mIsBold; }
bool zkPDFFontName::getIsItalic() const { return mIsItalic; }
bool zkPDFFontName::isRegular() const { return !mIsBold && !mIsItalic; }
bool zkPDFFontName::hasFontKey2() const { return mIsBold; }

void zkPDFFontName::setFontFamily(zkString_v3 const& family)
{
    mFontFamily = family;
    setUpFontKeys();
}

void zkPDFFontName::setIsBold(bool isBold)
{
    mIsBold = isBold;
    setUpFontKeys();
}

void zkPDFFontName::setIsItalic(bool isItalic)
{
    mIsItalic = isItalic;
    setUpFontKeys();
}

void zkPDFFontName::setUpFontKeys()
{
    // Only this copy is lowered; mFontFamily keeps its own spelling. The base is lower case and
    // the suffixes are upper case, so the keys are case-sensitive.
    zkString_v3 const lowered = mFontFamily.getLowerCase();
    mFontKeyBase = lowered;
    for (zkFontAlias const& alias : kFontAliases) {
        // The whole family must match: "Arial" becomes "helvetica", but "Arial Narrow" keeps
        // "arial narrow" as its base.
        if (alias.family == lowered) {
            mFontKeyBase = zkString_v3(alias.keyBase, zkString_v3::kEncodingUndefined);
            break;
        }
    }
    char const* const* style = kStyleKeysRegular;
    // Both flags are tested together first; otherwise the bold branch would also take bold italic.
    if (mIsBold && mIsItalic)
        style = kStyleKeysBoldItalic;
    else if (mIsBold)
        style = kStyleKeysBold;
    else if (mIsItalic)
        style = kStyleKeysItalic;
    // "TimesNewRoman" with both flags set is lowered to "timesnewroman", folded to "times" and
    // ends as "timesBI" here and "timesZ" below.
    mFontKey = mFontKeyBase + zkString_v3(style[0], zkString_v3::kEncodingUndefined);
    mFontKey2 = mFontKeyBase + zkString_v3(style[1], zkString_v3::kEncodingUndefined);
}

zkString_v3 zkPDFFontName::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "char *", "kStyleKeysRegular", 2, kStyleKeysRegular);
        writer.addConstant(out, "char *", "kStyleKeysBold", 2, kStyleKeysBold);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mFontFamily", mFontFamily);
        writer.addVariable(out, "zkString_v3", "mFontKeyBase", mFontKeyBase);
        writer.addVariable(out, "zkString_v3", "mFontKey", mFontKey);
        writer.addVariable(out, "zkString_v3", "mFontKey2", mFontKey2);
        writer.addVariable(out, "tBool", "mIsBold", mIsBold);
        writer.addVariable(out, "tBool", "mIsItalic", mIsItalic);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
