#ifndef ZKFONTSETTINGS_H
#define ZKFONTSETTINGS_H

#include "zkFont_OLD.h"

#include <string>

// The default font of a drawing: name, size and style for each of three platforms, what
// to do when a font is missing and how fonts are embedded in PDF output. The
// platform-neutral getters answer the Mac OS X values, the platform the engine runs on;
// the platform-neutral setters write all three.
class zkFontSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkFontSettings";
    static constexpr wchar_t kDefaultFontNameWinOS[] = L"arial";
    static constexpr wchar_t kDefaultFontNameMacOSX[] = L"geneva";
    static constexpr wchar_t kDefaultFontNameMacOSClassic[] = L"geneva";
    static constexpr float kDefaultSizeWinOS = 10.0f;
    static constexpr float kDefaultSizeMacOSX = 9.0f;
    static constexpr float kDefaultSizeMacOSClassic = 9.0f;
    static constexpr short kDefaultStyleWinOS = zkFont_OLD::kPlain;
    static constexpr short kDefaultStyleMacOSX = zkFont_OLD::kPlain;
    static constexpr short kDefaultStyleMacOSClassic = zkFont_OLD::kPlain;

    zkFontSettings();
    // A copy of other; null gives the defaults.
    explicit zkFontSettings(zkFontSettings const* other);
    zkFontSettings(zkFontSettings const& other) = default;
    zkFontSettings& operator=(zkFontSettings const& other) = default;
    virtual ~zkFontSettings();

    virtual void setDefaults();
    // Null means setDefaults().
    virtual void set(zkFontSettings const* other);

    virtual std::wstring getName() const;
    virtual float getSize() const;
    virtual short getStyle() const;
    virtual std::wstring getNameWinOS() const;
    virtual float getSizeWinOS() const;
    virtual short getStyleWinOS() const;
    virtual std::wstring getNameMacOSX() const;
    virtual float getSizeMacOSX() const;
    virtual short getStyleMacOSX() const;
    virtual std::wstring getNameMacOSClassic() const;
    virtual float getSizeMacOSClassic() const;
    virtual short getStyleMacOSClassic() const;
    virtual short getMissingFontFlag() const;
    virtual void setName(std::wstring const& name);
    virtual void setSize(float size);
    virtual void setStyle(short style);
    virtual void setNameWinOS(std::wstring const& name);
    virtual void setSizeWinOS(float size);
    virtual void setStyleWinOS(short style);
    virtual void setNameMacOSX(std::wstring const& name);
    virtual void setSizeMacOSX(float size);
    virtual void setStyleMacOSX(short style);
    virtual void setNameMacOSClassic(std::wstring const& name);
    virtual void setSizeMacOSClassic(float size);
    virtual void setStyleMacOSClassic(short style);
    virtual void setMissingFontFlag(short flag);
    virtual void dump(short level, std::wstring const& parentPath) const;

    short getEmbedPDFFontFlag() const;
    void setEmbedPDFFontFlag(short flag);

private:
    std::wstring mClassName;
    std::wstring mNameWinOS;
    float mSizeWinOS;
    short mStyleWinOS;
    std::wstring mNameMacOSX;
    float mSizeMacOSX;
    short mStyleMacOSX;
    std::wstring mNameMacOSClassic;
    float mSizeMacOSClassic;
    short mStyleMacOSClassic;
    short mMissingFontFlag;
    short mEmbedPDFFontFlag;
};

#endif
