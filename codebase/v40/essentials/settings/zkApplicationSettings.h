/*
 * Declares a small copyable holder whose language id is given at construction and has no setter.
 */
#ifndef ZKAPPLICATIONSETTINGS_H
#define ZKAPPLICATIONSETTINGS_H

#include <string>

// Holds the message language id of the application.
class zkApplicationSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkApplicationSettings";

    explicit zkApplicationSettings(short languageID);
    zkApplicationSettings(zkApplicationSettings const& other);
    // Assignment is the one way to change the language id of an existing object.
    zkApplicationSettings& operator=(zkApplicationSettings const& other) = default;
    virtual ~zkApplicationSettings();

    virtual void dump(short level, std::wstring const& parentPath) const;

    short getLanguageID() const;

private:
    std::wstring mClassName;
    short mLanguageID;
};

#endif
