#ifndef ZKDRAWINGOLD_H
#define ZKDRAWINGOLD_H

#include <memory>
#include <string>

class zkCurveFittingData;
class zkDrawingSpecs;
class zkError;
class zkOutput;
class zkScript_OLD;
class zkUserSettings;
class zkView;

// The root of the old scene: one per drawing call. run() reads the script, whose
// statements build the view tree, the drawing size and the outputs as they are read, and
// then sets the main view up for the drawing's bounds and hands the drawing to the output.
// The first error of any part stops the run and is copied into this drawing's record.
class zkDrawingOLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDrawingOLD";

    explicit zkDrawingOLD(zkUserSettings* settings);
    zkDrawingOLD(const zkDrawingOLD&) = delete;
    zkDrawingOLD& operator=(const zkDrawingOLD&) = delete;
    virtual ~zkDrawingOLD();

    virtual void run(const std::wstring& script);
    virtual zkOutput* getOutput() const;
    // The curve-fitting results of the last run; empty before a run and after one without any.
    virtual zkCurveFittingData* getCurveFittingData() const;
    virtual zkError* getError() const;
    // True also without an error record.
    virtual bool isError() const;
    virtual void setError(const zkError* other);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& addlInfo);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& addlInfo);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    zkView* getView() const { return mView.get(); }
    zkDrawingSpecs* getDrawingSpecs() const { return mDrawingSpecs.get(); }

    void init();
    void createError();
    void createView();
    void createOutput();
    void createDrawingSpecs();
    void createScript();
    void createCurveFittingData();
    void deleteView();
    void deleteOutput();
    void deleteDrawingSpecs();
    void deleteScript();
    void deleteError();
    void deleteCurveFittingData();

private:
    void runSteps(const std::wstring& script);

    std::wstring mClassName;
    zkUserSettings* mUserSettings;
    std::unique_ptr<zkError> mError;
    std::unique_ptr<zkScript_OLD> mScript;
    std::unique_ptr<zkView> mView;
    std::unique_ptr<zkOutput> mOutput;
    std::unique_ptr<zkDrawingSpecs> mDrawingSpecs;
    std::unique_ptr<zkCurveFittingData> mCurveFittingData;
};

#endif
