/*
 * Holds the default font of three platforms side by side, along with the hyphenation, missing-font
 * and PDF embedding choices. Each platform has its own name, size and style, and changing one
 * platform leaves the others as they are. The accessors without a platform in their name share
 * storage with the Mac OS X ones, so a change through either pair is seen through both.
 */
#ifndef ZK_SETTINGS_TEXT_H
#define ZK_SETTINGS_TEXT_H

#include <cstdint>
#include <string>
#include <vector>

#include "zkFontConstants.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The text defaults of the v40 kernel: families to try, a font per platform, hyphenation,
// missing-font handling and PDF font embedding. The platform-neutral accessors work on the
// Mac OS X fields, the platform this system stands for.
class zkSettingsText {
public:
    // Starting values only: the constructor copies them into the fields, and the setters never
    // touch them.
    static constexpr wchar_t kDefaultFontNameWinOS[] = L"arial";
    static constexpr wchar_t kDefaultFontNameMacOSX[] = L"geneva";
    static constexpr wchar_t kDefaultFontNameMacOSClassic[] = L"geneva";
    static constexpr double kDefaultSizeWinOS = 10.0;
    static constexpr double kDefaultSizeMacOSX = 9.0;
    static constexpr double kDefaultSizeMacOSClassic = 9.0;
    // All three platforms start with the plain style.
    static constexpr int32_t kDefaultStyleWinOS = zkFontConstants::kPlain;
    static constexpr int32_t kDefaultStyleMacOSX = zkFontConstants::kPlain;
    static constexpr int32_t kDefaultStyleMacOSClassic = zkFontConstants::kPlain;
    static constexpr bool kDefaultDoHyphenate = true;

    zkSettingsText();
    zkSettingsText(zkSettingsText const& other);
    zkSettingsText& operator=(zkSettingsText const& other);
    ~zkSettingsText();

    // In order of preference.
    std::vector<zkString_v3> const& getFamilies() const { return mFamilies; }

    // Returns a copy of the string, so a caller may alter the result without changing the
    // settings.
    std::wstring getName() const { return mNameMacOSX; }
    double getSize() const { return mSizeMacOSX; }
    long getStyle() const { return mStyleMacOSX; }
    // Also changes what getNameMacOSX returns, but not the Windows or classic Mac OS name. After
    // setName(L"times"), getNameWinOS still gives "arial" if that was not set separately.
    void setName(std::wstring const& name) { mNameMacOSX = name; }
    void setSize(double size) { mSizeMacOSX = size; }
    // Styles are taken as long and narrowed to the 32-bit field without a check, here and in the
    // setters for each platform.
    void setStyle(long style) { mStyleMacOSX = static_cast<int32_t>(style); }

    std::wstring getNameWinOS() const { return mNameWinOS; }
    double getSizeWinOS() const { return mSizeWinOS; }
    long getStyleWinOS() const { return mStyleWinOS; }
    void setNameWinOS(std::wstring const& name) { mNameWinOS = name; }
    void setSizeWinOS(double size) { mSizeWinOS = size; }
    void setStyleWinOS(long style) { mStyleWinOS = static_cast<int32_t>(style); }

    // Same three fields as getName, getSize and getStyle, for callers that want to name the
    // platform.
    std::wstring getNameMacOSX() const { return mNameMacOSX; }
    double getSizeMacOSX() const { return mSizeMacOSX; }
    long getStyleMacOSX() const { return mStyleMacOSX; }
    void setNameMacOSX(std::wstring const& name) { mNameMacOSX = name; }
    void setSizeMacOSX(double size) { mSizeMacOSX = size; }
    void setStyleMacOSX(long style) { mStyleMacOSX = static_cast<int32_t>(style); }

    // A separate set of fields, although its defaults equal those of Mac OS X: geneva, 9.0, plain.
    std::wstring getNameMacOSClassic() const { return mNameMacOSClassic; }
    double getSizeMacOSClassic() const { return mSizeMacOSClassic; }
    long getStyleMacOSClassic() const { return mStyleMacOSClassic; }
    void setNameMacOSClassic(std::wstring const& name) { mNameMacOSClassic = name; }
    void setSizeMacOSClassic(double size) { mSizeMacOSClassic = size; }
    void setStyleMacOSClassic(long style) { mStyleMacOSClassic = static_cast<int32_t>(style); }

    bool getDoHyphenate() const { return mDoHyphenate; }
    void setDoHyphenate(bool doHyphenate) { mDoHyphenate = doHyphenate; }
    // zkFontConstants::kUseDefaults or zkFontConstants::kThrowError.
    long getMissingFontHandling() const { return mMissingFontHandling; }
    // Stores the number unchecked, so the caller has to keep to the two listed values.
    void setMissingFontHandling(long handling) { mMissingFontHandling = static_cast<int32_t>(handling); }
    // 0 embeds no font, 1 every font, 2 every font but the standard fourteen.
    long getEmbedPDFFontHandling() const { return mEmbedPDFFontHandling; }
    // Not checked against 0 to 2 either; a number outside that range is kept and returned by the
    // getter.
    void setEmbedPDFFontHandling(long handling) { mEmbedPDFFontHandling = static_cast<int32_t>(handling); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Has no setter: it holds "Arial" and then "sans-serif" from the constructor, and copying or
    // assigning a whole object carries it along.
    std::vector<zkString_v3> mFamilies;
    std::wstring mNameWinOS;
    double mSizeWinOS;
    int32_t mStyleWinOS;
    std::wstring mNameMacOSX;
    double mSizeMacOSX;
    int32_t mStyleMacOSX;
    std::wstring mNameMacOSClassic;
    double mSizeMacOSClassic;
    int32_t mStyleMacOSClassic;
    // This and the fields around it have no initialiser, so the constructor has to set them.
    bool mDoHyphenate;
    int32_t mMissingFontHandling;
    int32_t mEmbedPDFFontHandling;
};

} // namespace zkGRAPH

#endif
