#ifndef ZKERRORSETTINGS_H
#define ZKERRORSETTINGS_H

#include <string>

// How the errors of a drawing are presented: which parts of a message to show, the
// longest script excerpt, the prefix of every message and the markers around the faulty
// part of a script excerpt. The user settings of a drawing own one.
class zkErrorSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkErrorSettings";
    // Excerpt length meaning "the whole script line".
    static constexpr short kOneLine = -1;

    zkErrorSettings();
    explicit zkErrorSettings(zkErrorSettings const* other);
    zkErrorSettings(zkErrorSettings const& other) = default;
    zkErrorSettings& operator=(zkErrorSettings const& other) = default;
    virtual ~zkErrorSettings();

    virtual void setDefaults();
    // Null means setDefaults().
    virtual void set(zkErrorSettings const* other);

    virtual bool getDoPlayAlertSound() const;
    virtual bool getDoShowErrorCode() const;
    virtual bool getDoShowDescription() const;
    virtual bool getDoShowLocation() const;
    virtual bool getDoShowAddlInfo() const;
    virtual bool getDoShowParsingErrorLocation() const;
    virtual bool getDoShowErrScriptPart() const;
    virtual bool getDoShowSystemErrorCode() const;
    virtual short getMaxCharsOfErrScriptPart() const;
    virtual std::wstring getMessagePrefix() const;
    virtual std::wstring getErrPartPrefix() const;
    virtual std::wstring getErrPartPostfix() const;

    virtual void setDoPlayAlertSound(bool value);
    virtual void setDoShowErrorCode(bool value);
    virtual void setDoShowDescription(bool value);
    virtual void setDoShowLocation(bool value);
    virtual void setDoShowAddlInfo(bool value);
    virtual void setDoShowParsingErrorLocation(bool value);
    virtual void setDoShowErrScriptPart(bool value);
    virtual void setDoShowSystemErrorCode(bool value);
    virtual void setMaxCharsOfErrScriptPart(short value);
    virtual void setMessagePrefix(std::wstring const& value);
    virtual void setErrPartPrefix(std::wstring const& value);
    virtual void setErrPartPostfix(std::wstring const& value);

    virtual void dump(short level, std::wstring const& parentPath) const;

private:
    std::wstring mClassName;
    bool mDoPlayAlertSound;
    bool mDoShowErrorCode;
    bool mDoShowDescription;
    bool mDoShowLocation;
    bool mDoShowAddlInfo;
    bool mDoShowParsingErrorLocation;
    bool mDoShowErrScriptPart;
    bool mDoShowSystemErrorCode;
    std::wstring mMessagePrefix;
    std::wstring mErrPartPrefix;
    std::wstring mErrPartPostfix;
    short mMaxCharsOfErrScriptPart;
};

#endif
