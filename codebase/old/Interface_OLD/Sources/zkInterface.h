#ifndef ZK_INTERFACE_H
#define ZK_INTERFACE_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zkString_v3.h"

class zkCurveFittingData;
class zkDrawingOLD;
class zkError;
class zkOutput;
class zkUserSettings;
namespace zkGRAPH {
class zkStreamBinary;
}

// The engine as one drawing call sees it: runs a chart script in a fresh drawing with the
// plug-in's settings, keeps the drawing (and its output streams) after a successful run,
// and the script's error after a failed one. Callers test isError() after construction and
// after every run.
class zkInterface {
public:
    static constexpr wchar_t kClassName[] = L"zkInterface";
    static constexpr wchar_t kScriptSeparator[] = L"@@";

    // The input streams are accepted and not used.
    zkInterface(std::wstring const& filePath, std::wstring const& systemLanguage, short languageID,
                std::vector<zkGRAPH::zkStreamBinary> const& inputStreams,
                std::map<long, long> const& outputStreams,
                std::map<long, zkGRAPH::zkString_v3> const& cgiSettings);
    zkInterface(zkInterface const&) = delete;
    zkInterface& operator=(zkInterface const&) = delete;
    virtual ~zkInterface();

    virtual void runScript(std::wstring const& script);
    virtual void runFile(std::wstring const& filePath);
    virtual void runConsole(std::wstring const& text, bool flag, long number);
    virtual long getNumOfStreams() const;
    virtual bool hasCurveFittings() const;
    // Clears the target, then copies this facade's results into it.
    virtual void getCurveFittingData(zkCurveFittingData* target) const;
    // Resets the target, then copies this facade's error into it.
    virtual void getError(zkError* target) const;
    virtual std::wstring getErrorMessage(std::wstring const& options) const;
    // True also when the error record could not be created.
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

    zkOutput* getOutput() const;
    zkUserSettings* getUserSettings() const { return mUserSettings.get(); }
    zkGRAPH::zkString_v3 getErrorMsg(zkGRAPH::zkString_v3 const& options) const;

private:
    void createError();
    void createUserSettings(std::wstring const& filePath, std::wstring const& systemLanguage,
                            short languageID, std::map<long, long> const& outputStreams,
                            std::map<long, zkGRAPH::zkString_v3> const& cgiSettings);
    void createDrawing();
    void createCurveFittingData();
    void deleteError();
    void deleteUserSettings();
    void deleteDrawing();
    void deleteCurveFittingData();

    void init();
    void setUpRenderingSettings();
    void setUpFontSettings();
    void setUpFormatSettings();
    void setUpStyleSettings();
    void setUpErrorSettings();

    void storeError();
    void storeCurveFittingData();
    // Runs one script in a drawing of its own and keeps what it leaves; false after an error.
    bool runOne(std::wstring const& script);

    void readScripts(std::wstring const& filePath);
    void displayScripts() const;

    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    std::unique_ptr<zkDrawingOLD> mDrawing;
    std::unique_ptr<zkUserSettings> mUserSettings;
    std::unique_ptr<zkCurveFittingData> mCurveFittingData;
    std::wstring mScripts;
};

#endif
