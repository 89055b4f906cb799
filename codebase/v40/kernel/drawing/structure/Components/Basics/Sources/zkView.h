#ifndef ZKVIEW_H
#define ZKVIEW_H

#include <memory>
#include <string>
#include <vector>

#include "zkGObject_OLD.h"
#include "zkViewCorners.h"

class zkAssign;
class zkCalendar;
class zkTable_OLD;
class zkChart;
class zkCurveFittingData;
class zkLayerManager;
class zkLayer_OLD;
class zkPath2D_OLD;
class zkSelection;

// The container of the old scene. The interpreter hands it every statement but the output
// and format statements; the view answers the view that takes the next statement (a new
// sub-view after "OpenView", the parent after "CloseView"). It opens and closes sub-views
// and charts, keeps the table and calendar placeholders and hands every chart statement to
// its active chart, creating one that covers the view when none is active. A view never
// draws: its components fill the layer manager after the script.
//
// It also keeps one background, the barcodes and the drawing primitives of its statements,
// which it layers between its components in statement order. A primitive statement whose
// object this build cannot make is refused with an error naming the statement, so no script
// is silently drawn incomplete.
class zkView : public zkGObject_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkView";
    static constexpr short kMaxSubViewLevels = 100;
    static constexpr short kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr short kDefaultBackgroundBorderPattern = 0;
    static constexpr short kDefaultBackgroundFillPattern = 0;
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;

    explicit zkView(const zkUserSettings* settings);
    // A sub-view of "OpenView": position relative to the parent, size from the statement.
    zkView(zkView* parent, zkAssign* statement, short level);
    ~zkView() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void transform(const zkTransform2D_OLD* transform) override;
    void translate(float dx, float dy) override;
    void translate(float distance, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(short kind, float cx, float cy) override;
    void flip(short kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float left) override;
    void setTop(float top) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void setUp(const float* bounds) override;
    void setIndex(long index) override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void setUpLayers(zkLayerManager* layerManager);
    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void select(zkSelection* selection);
    virtual bool hasBackground() const;
    virtual bool isMainView() const;
    virtual bool isDirty() const;
    virtual void clearDirtyFlags();
    virtual std::wstring getScriptText() const;
    virtual void setRect(const std::vector<float>& x, const std::vector<float>& y);
    virtual void setRect(float left, float top, float width, float height);
    virtual void setRotation(float angle, float xPivot, float yPivot);
    virtual zkView* assign(zkAssign* statement);
    virtual void collectCurveFittingData(zkCurveFittingData* data);
    // The data files of the charts' "ChartDataWrite", written once the run has succeeded.
    void commitDataFiles();

    // The error text of a statement whose part of the scene this build does not have.
    static std::wstring getNotAvailableText(const zkAssign* statement);

    float getAngle() const { return mViewAngle; }
    float getXPivot() const { return mViewXPivot; }
    float getYPivot() const { return mViewYPivot; }
    short getSubViewLevel() const { return mSubViewLevel; }
    long getNumOfObjects() const { return static_cast<long>(mObjects.size()); }
    zkGObject_OLD* getObject(long i) const;

    zkChart* getActiveChart() const;
    zkTable_OLD* getActiveTable() const;
    zkCalendar* getActiveCalendar() const;
    bool hasActiveChart() const { return mChartIndex != -1; }
    bool hasActiveTable() const { return mTableIndex != -1; }
    bool hasActiveCalendar() const { return mCalendarIndex != -1; }
    bool hasActiveComponent() const;

    bool isActiveChartError();
    bool isActiveTableError();
    bool isActiveCalendarError();
    bool isObjectError(long i);
    bool isObjectError();
    bool isLayerError(const zkLayer_OLD& layer);
    bool tooManyObjects();

    void calculateBounds();
    // The view's bounds less half the background border, cut to clip.
    float* getViewClipRect(const float* clip, float* out);
    // The view's bounds widened by half the background border and, for the main view, by
    // the background's shadow, cut to clip.
    float* getBackgroundClipRect(const float* clip, float* out);

    void createBackground();
    void createBackground(const zkPath2D_OLD* path);
    void createBackgroundPict();
    void deleteBackground();
    bool isBackgroundError();
    const zkPath2D_OLD* getBackground() const { return mBackground.get(); }
    void assignBackground(zkAssign* statement);
    void assignAdditions(zkAssign* statement);
    void setUpBackground();
    void setUpBackgroundLayer(zkLayerManager* layerManager);

private:
    zkView* assignLayout(zkAssign* statement);
    // Appends a new chart and makes it the active one; null (error 5000) when it cannot.
    zkChart* createChart(zkAssign* statement, const wchar_t* location);
    void openChart(zkAssign* statement);
    void assignChart(zkAssign* statement);
    void assignTable(zkAssign* statement);
    void assignCalendar(zkAssign* statement);
    // Creates the placeholder of a table or calendar statement when none is active, hands it
    // the statement, and ends it with its closing statement.
    template <class Placeholder>
    void assignPlaceholder(zkAssign* statement, long& activeIndex, long closingFnIndex,
                           const wchar_t* location);
    void refuse(zkAssign* statement);
    // Appends a new component, gives it the next index and answers its position.
    long appendComponent(std::unique_ptr<zkGObject_OLD> component);
    static void setUpComponentLayers(zkGObject_OLD* component, zkLayerManager* layerManager);
    // A drawing object made from a primitive statement; null for a kind this build lacks.
    std::unique_ptr<zkGObject_OLD> createAddition(zkAssign* statement);
    // Half the background's border width: the border lies inside the view.
    float getBorderInset() const;
    // A transform reaches a sub-view's background and then every part in list order.
    template <class Action>
    void forEachPart(Action action);

    long mObjectCounter;
    zkViewCorners mCorners;
    float mViewAngle;
    float mViewXPivot;
    float mViewYPivot;
    short mSubViewLevel;
    zkView* mParent;
    long mChartIndex;
    long mTableIndex;
    long mCalendarIndex;
    std::vector<std::unique_ptr<zkGObject_OLD>> mObjects;
    // Declared after the objects so that it is deleted before them.
    std::unique_ptr<zkPath2D_OLD> mBackground;
};

#endif
