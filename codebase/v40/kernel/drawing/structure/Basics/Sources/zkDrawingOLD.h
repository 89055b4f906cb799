#ifndef ZKDRAWINGOLD_H
#define ZKDRAWINGOLD_H

#include <memory>
#include <string>

class zkCurveFittingData;
class zkDrawingSpecs;
class zkError;
class zkLayerManager;
class zkObjectSpecs;
class zkSelection;
class zkTransform2D_OLD;
class zkOutput;
class zkScript_OLD;
class zkUserSettings;
class zkView;

// The root of the old scene: one per drawing call. run() reads the script, whose
// statements build the view tree, the drawing size and the outputs as they are read, and
// then sets the main view up for the drawing's bounds, lets the view tree fill the layer
// manager and hands the drawing to the output.
// The first error of any part stops the run and is copied into this drawing's record.
class zkDrawingOLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDrawingOLD";

    explicit zkDrawingOLD(zkUserSettings* settings);
    zkDrawingOLD(const zkDrawingOLD&) = delete;
    zkDrawingOLD& operator=(const zkDrawingOLD&) = delete;
    virtual ~zkDrawingOLD();

    virtual void run(const std::wstring& script);
    virtual void draw();
    virtual void draw(const float* clipRect);
    virtual void drawSelectionKnobs();
    virtual void select(const float* frame, bool add);
    virtual bool getObjectSpecs(zkObjectSpecs* specs);
    virtual void transform(const zkTransform2D_OLD* transform);
    virtual void translate(float dx, float dy);
    virtual void translate(float distance, bool horizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(short kind, float cx, float cy);
    virtual void flip(short kind);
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
    zkLayerManager* getLayerManager() const { return mLayerManager.get(); }

    void init();
    void createError();
    void createView();
    void createOutput();
    void createDrawingSpecs();
    void createLayerManager();
    void createScript();
    void createSelection();
    void createCurveFittingData();
    void deleteView();
    void deleteOutput();
    void deleteDrawingSpecs();
    void deleteScript();
    void deleteSelection();
    void deleteLayerManager();
    void deleteError();
    void deleteCurveFittingData();

protected:
    // The steps of run() inside its exception guard.
    virtual void runSteps(const std::wstring& script);

private:
    void setFailure(const std::wstring& text);

    std::wstring mClassName;
    zkUserSettings* mUserSettings;
    std::unique_ptr<zkError> mError;
    std::unique_ptr<zkScript_OLD> mScript;
    std::unique_ptr<zkView> mView;
    std::unique_ptr<zkOutput> mOutput;
    std::unique_ptr<zkSelection> mSelection;
    std::unique_ptr<zkDrawingSpecs> mDrawingSpecs;
    std::unique_ptr<zkLayerManager> mLayerManager;
    std::unique_ptr<zkCurveFittingData> mCurveFittingData;
};

#endif
