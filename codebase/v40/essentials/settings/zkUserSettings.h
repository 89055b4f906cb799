#ifndef ZKUSERSETTINGS_H
#define ZKUSERSETTINGS_H

#include "zkString_v3.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class zkError;
class zkErrorSettings;
class zkFontSettings;
class zkFormatSettings;
class zkRenderingSettings;
class zkStyleSettings;

// The settings of one drawing call. It owns one object of each settings part and an error
// record; the part getters hand out the owned objects themselves, so readers can change a
// part through them. A default-constructed bundle is complete: every part holds its class
// defaults. A part is null only when its creation ran out of memory; the bundle then
// records kOutOfMemory with the failing operation and stops creating.
class zkUserSettings {
public:
    static constexpr wchar_t kClassName[] = L"zkUserSettings";

    // Decides, by the name of the creation operation ("createError",
    // "createRenderingSettings", ...), whether an allocation is refused as if memory had
    // run out. Only tests install one; without it every allocation is attempted.
    using zkAllocationRefusal = std::function<bool(std::wstring const& operation)>;
    static void setAllocationRefusal(zkAllocationRefusal refusal);

    zkUserSettings();
    zkUserSettings(zkUserSettings const&) = delete;
    zkUserSettings& operator=(zkUserSettings const&) = delete;
    virtual ~zkUserSettings();

    // Every present part back to its class defaults; nothing else changes.
    virtual void setDefaults();
    // Null means setDefaults(). Copies the output-streams map and the parts; the file
    // name and path, the languages, the CGI settings and the error record stay.
    virtual void set(zkUserSettings const* other);

    virtual std::wstring getFileName() const;
    virtual std::wstring getFilePath() const;
    virtual std::wstring getSystemLanguage() const;
    virtual short getLanguageID() const;
    virtual void setFileName(std::wstring const& name);
    virtual void setFilePath(std::wstring const& path);
    virtual void setSystemLanguage(std::wstring const& language);
    virtual void setLanguageID(short languageID);

    virtual zkRenderingSettings* getRenderingSettings() const;
    virtual zkFormatSettings* getFormatSettings() const;
    virtual zkFontSettings* getFontSettings() const;
    virtual zkStyleSettings* getStyleSettings() const;
    virtual zkErrorSettings* getErrorSettings() const;
    // The own part takes over the values of the argument (null: its defaults); the bundle
    // never takes ownership of the argument.
    virtual void setRenderingSettings(zkRenderingSettings const* settings);
    virtual void setFormatSettings(zkFormatSettings const* settings);
    virtual void setFontSettings(zkFontSettings const* settings);
    virtual void setStyleSettings(zkStyleSettings const* settings);
    virtual void setErrorSettings(zkErrorSettings const* settings);

    // Null when the record itself could not be allocated.
    virtual zkError* getError() const;
    // True also when there is no error record.
    virtual bool isError() const;
    virtual void setError(zkError const* error);
    virtual void setError(short code);
    virtual void setError(short code, std::wstring const& location);
    virtual void setError(short code, std::wstring const& location, std::wstring const& addlInfo);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, std::wstring const& location);
    virtual void setError(short code, short subCode, std::wstring const& location,
                          std::wstring const& addlInfo);
    virtual void resetError();
    virtual void dump(short level, std::wstring const& parentPath) const;

    std::map<long, long> const& getOutputStreamsInfo() const;
    void setOutputStreamsInfo(std::map<long, long> const& info);
    void setCGISettings(std::map<long, zkGRAPH::zkString_v3> const& settings);
    // The zkImage_OLD format of the CGI output: kPDF or kPNG when the text under key 1
    // reads "pdf" or "png" (case and outer blanks ignored), kSVG otherwise.
    short getCGIOutputFormat() const;

private:
    template <class T>
    static std::unique_ptr<T> allocate(wchar_t const* operation);

    void createError();
    void createRenderingSettings();
    void createFormatSettings();
    void createFontSettings();
    void createStyleSettings();
    void createErrorSettings();
    void deleteRenderingSettings();
    void deleteFormatSettings();
    void deleteFontSettings();
    void deleteStyleSettings();
    void deleteErrorSettings();
    void deleteError();
    void recordOutOfMemory(wchar_t const* operation);

    std::wstring mClassName;
    std::wstring mFileName;
    std::wstring mFilePath;
    std::wstring mSystemLanguage;
    short mLanguageID;
    std::map<long, zkGRAPH::zkString_v3> mCGISettings;
    std::map<long, long> mOutputStreamsInfo;
    std::unique_ptr<zkRenderingSettings> mRenderingSettings;
    std::unique_ptr<zkFormatSettings> mFormatSettings;
    std::unique_ptr<zkFontSettings> mFontSettings;
    std::unique_ptr<zkStyleSettings> mStyleSettings;
    std::unique_ptr<zkErrorSettings> mErrorSettings;
    std::unique_ptr<zkError> mError;
};

#endif
