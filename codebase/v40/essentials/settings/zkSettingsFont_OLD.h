#ifndef ZK_SETTINGS_FONT_OLD_H
#define ZK_SETTINGS_FONT_OLD_H

#include <cstdint>
#include <string>

#include "zkSettingsText.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The old default fonts: name, size and style per platform, missing-font handling and PDF
// font embedding. The values and their defaults are those of the kernel's text settings,
// which this class keeps them in; the platform-neutral accessors work on Mac OS X.
class zkSettingsFont_OLD {
public:
    static constexpr wchar_t const* kDefaultFontNameWinOS = zkSettingsText::kDefaultFontNameWinOS;
    static constexpr wchar_t const* kDefaultFontNameMacOSX = zkSettingsText::kDefaultFontNameMacOSX;
    static constexpr wchar_t const* kDefaultFontNameMacOSClassic = zkSettingsText::kDefaultFontNameMacOSClassic;
    static constexpr double kDefaultSizeWinOS = zkSettingsText::kDefaultSizeWinOS;
    static constexpr double kDefaultSizeMacOSX = zkSettingsText::kDefaultSizeMacOSX;
    static constexpr double kDefaultSizeMacOSClassic = zkSettingsText::kDefaultSizeMacOSClassic;
    static constexpr int32_t kDefaultStyleWinOS = zkSettingsText::kDefaultStyleWinOS;
    static constexpr int32_t kDefaultStyleMacOSX = zkSettingsText::kDefaultStyleMacOSX;
    static constexpr int32_t kDefaultStyleMacOSClassic = zkSettingsText::kDefaultStyleMacOSClassic;

    zkSettingsFont_OLD() = default;
    zkSettingsFont_OLD(zkSettingsFont_OLD const& other) = default;
    zkSettingsFont_OLD& operator=(zkSettingsFont_OLD const& other) = default;
    ~zkSettingsFont_OLD() = default;

    std::wstring getNameWinOS() const { return mValues.getNameWinOS(); }
    std::wstring getNameMacOSX() const { return mValues.getNameMacOSX(); }
    std::wstring getNameMacOSClassic() const { return mValues.getNameMacOSClassic(); }
    double getSizeWinOS() const { return mValues.getSizeWinOS(); }
    double getSizeMacOSX() const { return mValues.getSizeMacOSX(); }
    double getSizeMacOSClassic() const { return mValues.getSizeMacOSClassic(); }
    int32_t getStyleWinOS() const { return mValues.getStyleWinOS(); }
    int32_t getStyleMacOSX() const { return mValues.getStyleMacOSX(); }
    int32_t getStyleMacOSClassic() const { return mValues.getStyleMacOSClassic(); }

    void setNameWinOS(std::wstring const& name) { mValues.setNameWinOS(name); }
    void setNameMacOSX(std::wstring const& name) { mValues.setNameMacOSX(name); }
    void setNameMacOSClassic(std::wstring const& name) { mValues.setNameMacOSClassic(name); }
    void setSizeWinOS(double size) { mValues.setSizeWinOS(size); }
    void setSizeMacOSX(double size) { mValues.setSizeMacOSX(size); }
    void setSizeMacOSClassic(double size) { mValues.setSizeMacOSClassic(size); }
    void setStyleWinOS(long style) { mValues.setStyleWinOS(style); }
    void setStyleMacOSX(long style) { mValues.setStyleMacOSX(style); }
    void setStyleMacOSClassic(long style) { mValues.setStyleMacOSClassic(style); }

    std::wstring getName() const { return mValues.getName(); }
    double getSize() const { return mValues.getSize(); }
    int32_t getStyle() const { return mValues.getStyle(); }
    void setName(std::wstring const& name) { mValues.setName(name); }
    void setSize(double size) { mValues.setSize(size); }
    void setStyle(long style) { mValues.setStyle(style); }

    int32_t getMissingFontHandling() const { return mValues.getMissingFontHandling(); }
    void setMissingFontHandling(long handling) { mValues.setMissingFontHandling(handling); }
    int32_t getEmbedPDFFontHandling() const { return mValues.getEmbedPDFFontHandling(); }
    void setEmbedPDFFontHandling(long handling) { mValues.setEmbedPDFFontHandling(handling); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettingsText mValues;
};

} // namespace zkGRAPH

#endif
