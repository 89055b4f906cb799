/*
 * Sets up, copies and dumps the text defaults. The constructor copies the compile-time defaults of
 * each platform into fields that can then be changed, so the dump can show both the fixed defaults
 * and the current values. Missing-font and PDF embedding choices start from constants that belong
 * to other headers.
 */
#include "zkSettingsText.h"

#include "zkPDFConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

constexpr char const* kSettingsTextSourceName = "zkSettingsText";

} // namespace

// Every scalar field is set here because the class gives none of them an initialiser; a new one
// has to be added to this list. The fixed-size wide arrays become std::wstring copies, so later
// changes to a name leave the constants alone.
zkSettingsText::zkSettingsText()
    : mFamilies{zkString_v3("Arial"), zkString_v3("sans-serif")},
      mNameWinOS(kDefaultFontNameWinOS), mSizeWinOS(kDefaultSizeWinOS),
      mStyleWinOS(kDefaultStyleWinOS), mNameMacOSX(kDefaultFontNameMacOSX),
      mSizeMacOSX(kDefaultSizeMacOSX), mStyleMacOSX(kDefaultStyleMacOSX),
      mNameMacOSClassic(kDefaultFontNameMacOSClassic), mSizeMacOSClassic(kDefaultSizeMacOSClassic),
      mStyleMacOSClassic(kDefaultStyleMacOSClassic), mDoHyphenate(kDefaultDoHyphenate),
      mMissingFontHandling(zkFontConstants::kUseDefaults),
      mEmbedPDFFontHandling(static_cast<int32_t>(zkPDFConstants::kFontEmbedAllButStandard))
{
}

// Memberwise copying is enough: the strings and the vector own their contents, so the copy shares
// nothing with its source.
zkSettingsText::zkSettingsText(zkSettingsText const& other) = default;

zkSettingsText& zkSettingsText::operator=(zkSettingsText const& other) = default;

zkSettingsText::~zkSettingsText() = default;

zkString_v3 zkSettingsText::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Zero levels yields an empty string; any other value dumps everything, as there are no nested
    // parts to pass a lower level to.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSettingsTextSourceName);
    if (writer.doAddConstants()) {
        // The brackets mark an array and count towards the alignment: this label has 23
        // characters, and the size and style labels of the same platform are padded to 23 as well.
        writer.addConstant(out, "wchar_t", "kDefaultFontNameWinOS[]",
                           zkString_v3(kDefaultFontNameWinOS).getString());
        writer.addConstant(out, "tReal", "kDefaultSizeWinOS      ", kDefaultSizeWinOS);
        writer.addConstant(out, "tSInt", "kDefaultStyleWinOS     ",
                           static_cast<long>(kDefaultStyleWinOS));
        writer.addConstant(out, "wchar_t", "kDefaultFontNameMacOSX[]",
                           zkString_v3(kDefaultFontNameMacOSX).getString());
        writer.addConstant(out, "tReal", "kDefaultSizeMacOSX      ", kDefaultSizeMacOSX);
        writer.addConstant(out, "tSInt", "kDefaultStyleMacOSX     ",
                           static_cast<long>(kDefaultStyleMacOSX));
        writer.addConstant(out, "wchar_t", "kDefaultFontNameMacOSClassic[]",
                           zkString_v3(kDefaultFontNameMacOSClassic).getString());
        writer.addConstant(out, "tReal", "kDefaultSizeMacOSClassic      ",
                           kDefaultSizeMacOSClassic);
        writer.addConstant(out, "tSInt", "kDefaultStyleMacOSClassic     ",
                           static_cast<long>(kDefaultStyleMacOSClassic));
        // Passed as text here, whereas the mDoHyphenate field further down is handed over as a
        // bool.
        writer.addConstant(out, "tBool", "kDefaultDoHyphenate",
                           kDefaultDoHyphenate ? "true" : "false");
    }
    if (writer.doAddVariables()) {
        // Padding is counted per platform, not over the whole list: "mNameWinOS" takes one blank
        // to match the 11 characters of "mStyleWinOS". The names are wrapped in zkString_v3 for
        // the writer, though the type shown is that of the field.
        writer.addVariable(out, "std::wstring", "mNameWinOS ", zkString_v3(mNameWinOS));
        writer.addVariable(out, "tReal", "mSizeWinOS ", mSizeWinOS);
        writer.addVariable(out, "tSInt", "mStyleWinOS", static_cast<long>(mStyleWinOS));
        writer.addVariable(out, "std::wstring", "mNameMacOSX ", zkString_v3(mNameMacOSX));
        writer.addVariable(out, "tReal", "mSizeMacOSX ", mSizeMacOSX);
        writer.addVariable(out, "tSInt", "mStyleMacOSX", static_cast<long>(mStyleMacOSX));
        writer.addVariable(out, "std::wstring", "mNameMacOSClassic ",
                           zkString_v3(mNameMacOSClassic));
        writer.addVariable(out, "tReal", "mSizeMacOSClassic ", mSizeMacOSClassic);
        writer.addVariable(out, "tSInt", "mStyleMacOSClassic",
                           static_cast<long>(mStyleMacOSClassic));
        // The last three lines form their own group, aligned to the 21 characters of
        // "mEmbedPDFFontHandling".
        writer.addVariable(out, "tBool", "mDoHyphenate         ", mDoHyphenate);
        writer.addVariable(out, "tSInt", "mMissingFontHandling ",
                           static_cast<long>(mMissingFontHandling));
        writer.addVariable(out, "tSInt", "mEmbedPDFFontHandling",
                           static_cast<long>(mEmbedPDFFontHandling));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
