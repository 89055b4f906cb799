#ifndef ZKTITLE_H
#define ZKTITLE_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>

class zkLayerManager;
class zkLayer_OLD;
class zkPath2D_OLD;
class zkText_OLD;

// The title block of one chart: a title, a subtitle below it and a background behind both,
// each optional. The chart creates the block for its first Title statement, lets it measure
// and place itself while it lays out its areas, and asks it for a title layer; the block
// never draws itself, the layer draws copies of its parts.
//
// The block's bounds are kept by the sizing and placing operations; the selection knobs
// follow the parts.
class zkTitle : public zkGObject_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkTitle";
    static constexpr short kDefaultTitleStyle = 1;    // bold
    static constexpr short kDefaultSubTitleStyle = 0; // plain
    static constexpr short kDefaultTextAlignment = 2; // centre
    static constexpr short kDefaultLocation = 2;      // top centre
    static constexpr short kDefaultTitleAlignment = 2;
    static constexpr bool kDefaultDoPlaceInside = false;
    static constexpr float kDefaultXOffsetDC = 0.0f;
    static constexpr float kDefaultYOffsetDC = 0.0f;
    static constexpr float kDefaultSubTitleOffsetDC = 0.0f;
    static constexpr float kDefaultMargins[4] = {25, 25, 25, 25};
    static constexpr bool kDefaultUseRelativeMargins = true;
    static constexpr short kDefaultBackgroundShape = 1; // rectangle
    static constexpr short kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr short kDefaultBackgroundBorderPattern = 0;
    static constexpr short kDefaultBackgroundFillPattern = 0;
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;

    explicit zkTitle(const zkUserSettings* settings);
    explicit zkTitle(const zkTitle* other);
    zkTitle(const zkTitle&) = delete;
    zkTitle& operator=(const zkTitle&) = delete;
    ~zkTitle() override;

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
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float width) override;
    void setHeight(float height) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float width, float height) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual void setUpLayer(zkLayerManager* layerManager);
    // Width and height from the texts, the subtitle gap and, with a background, the margins
    // and the border.
    virtual void setUpDimension();
    // Inside the area, within free; free loses the block on its side.
    virtual void setUpPositionInside(const float* area, float* free);
    // At the outer edge of free; free loses the block plus the gap of that side.
    virtual void setUpPositionOutside1(const float* reference, const float* gaps, float* free);
    // Outside frame around the centre of centreArea; frame grows by the block.
    virtual void setUpPositionOutside2(const float* centreArea, const float* reference,
                                       float* frame);
    // Centres a placed block again on the final area.
    virtual void fineTunePosition(const float* area);
    virtual zkText_OLD* getTitle() const;
    virtual zkText_OLD* getSubTitle() const;
    virtual zkPath2D_OLD* getBackground() const;
    virtual short getLocation() const;
    virtual bool getDoPlaceInside() const;
    virtual float getXOffsetDC() const;
    virtual float getYOffsetDC() const;
    virtual short getTitleAlignment() const;
    virtual float getSubTitleOffsetDC() const;
    virtual void getMargins(float* out) const;
    virtual bool getUseRelativeMargins() const;
    virtual void set(const zkTitle* other);
    virtual void assign(zkAssign* statement);
    virtual void setLocation(short location);
    virtual void setDoPlaceInside(bool inside);
    virtual void setXOffsetDC(float offset);
    virtual void setYOffsetDC(float offset);
    virtual void setTitleAlignment(short alignment);
    virtual void setSubTitleOffsetDC(float offset);
    virtual void setMargins(const float* margins);
    virtual void setMargins(float left, float top, float right, float bottom);
    virtual void setUseRelativeMargins(bool relative);

    // Parts: each create deletes the part first; a failed allocation records 5000.
    void createTitle();
    void createSubTitle();
    void createBackground();
    void createTitle(const zkText_OLD* other);
    void createSubTitle(const zkText_OLD* other);
    void createBackground(const zkPath2D_OLD* other);
    void deleteTitle();
    void deleteSubTitle();
    void deleteBackground();
    // Each takes over the error of its part and answers whether there was one.
    bool isTitleError();
    bool isSubTitleError();
    bool isBackgroundError();
    bool isLayerError(const zkLayer_OLD& layer);

    // The measures the placing works with.
    float getBorderWidth() const;
    float getXShadowOffset() const;
    float getYShadowOffset() const;
    float getLineHeight() const;
    float getSubTitleGap() const;

private:
    void assignText(zkAssign* statement);
    void assignStyle(zkAssign* statement);
    void assignSubStyle(zkAssign* statement);
    void assignBackground(zkAssign* statement);
    void assignBackgroundOptions(zkAssign* statement);
    void assignOptions(zkAssign* statement);
    // The string of one TitleText argument: omitted deletes the text, given creates it.
    void assignString(std::unique_ptr<zkText_OLD>& text, zkAssign* statement, long position,
                      bool subTitle);
    void assignTextStyle(std::unique_ptr<zkText_OLD>& text, zkAssign* statement, bool subTitle,
                         short defaultStyle);
    void createText(std::unique_ptr<zkText_OLD>& text, short style, const wchar_t* location);
    template <class Part>
    void copyPart(std::unique_ptr<Part>& part, const Part* other, const wchar_t* location);
    template <class Operation>
    void forEachPart(Operation operation);
    void calculateBounds();
    // The margins in whole points: relative ones are hundredths of the line height.
    void getMarginsDC(float* out) const;
    float getFullWidth() const;
    float getFullHeight() const;
    // Shifts the corner by half the border and a negative shadow, then moves the block there.
    void placeAt(float x, float y, bool roundCorner);

    std::unique_ptr<zkText_OLD> mTitle;
    std::unique_ptr<zkText_OLD> mSubTitle;
    std::unique_ptr<zkPath2D_OLD> mBackground;
    bool mDoPlaceInside;
    short mLocation;
    float mXOffsetDC;
    float mYOffsetDC;
    short mTitleAlignment;
    float mSubTitleOffsetDC;
    float mMargins[4];
    bool mUseRelativeMargins;
    bool mDoRecalcBounds;
    float mBounds[4];
};

#endif
