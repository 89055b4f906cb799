#ifndef ZKLABEL_OLD_H
#define ZKLABEL_OLD_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>

class zkAuxiliaryLine2D;
class zkFont_OLD;
class zkPath2D_OLD;
class zkText_OLD;

// A text that may sit on a background shape (a path fitted around the text with margins)
// and may carry an auxiliary line, such as a leader to the labelled item. The overall
// bounds are cached and recalculated when a part changes.
class zkLabel_OLD : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkLabel_OLD";
    static constexpr float kDefaultMargins[4] = {20.0f, 10.0f, 20.0f, 10.0f};
    static constexpr bool kDefaultUseRelativeMargins = true;
    static constexpr short kDefaultBackgroundShape = 1;
    static constexpr short kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static constexpr short kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;
    static constexpr short kDefaultBackgroundBorderPattern = 0;
    static constexpr short kDefaultBackgroundFillPattern = 0;
    static constexpr float kDefaultLocationXOffsetPercent = 30.0f;
    static constexpr float kDefaultLocationYOffsetPercent = 15.0f;
    // Corners of a scripted regular polygon: the script's count is not bounded otherwise.
    static constexpr long kMaxMultigonCorners = 1000;

    explicit zkLabel_OLD(const zkUserSettings* settings);
    explicit zkLabel_OLD(const zkLabel_OLD* other);
    zkLabel_OLD(const zkLabel_OLD& other);
    ~zkLabel_OLD() override;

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
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;

    virtual void drawSelectionKnobs(zkDevice_OLD* device);
    virtual bool hasText() const;
    virtual bool hasBackground() const;
    virtual bool hasAuxiliaryLine() const;
    virtual zkText_OLD* getText() const;
    virtual zkPath2D_OLD* getBackground() const;
    virtual zkAuxiliaryLine2D* getAuxiliaryLine() const;
    virtual void getMargins(float* out) const;
    virtual bool getUseRelativeMargins() const;
    virtual void set(const zkLabel_OLD* other);
    virtual void set(const zkLabel_OLD& other);
    // Beside a point by one of the nine point codes; the gap grows with the font.
    virtual void setPosition(short alignment, const float* point, const float* offsets,
                             bool useGap);
    // At a bar by a bar code and the bar's direction, within the frame.
    virtual void setPosition(short location, short direction, const float* bar,
                             const float* frame, float distance, const float* offsets,
                             const float* extra);
    virtual void setText(const zkText_OLD* text);
    virtual void setString(const std::wstring& s);
    virtual void setFont(const zkFont_OLD* font);
    virtual void setBackground(const zkPath2D_OLD* path);
    virtual void setAuxiliaryLine(const zkAuxiliaryLine2D* line);
    virtual void setMargins(const float* margins);
    virtual void setMargins(float all);
    virtual void setMargins(float horizontal, float vertical);
    virtual void setMargins(float left, float top, float right, float bottom);
    virtual void assignString(zkAssign* statement);
    virtual void assignFont(zkAssign* statement);
    virtual void assignBackground(zkAssign* statement);
    virtual void assignBackgroundOptions(zkAssign* statement);
    virtual void deleteBackground();

    void createText();
    void createBackground();
    void createBackground(const zkPath2D_OLD* path);
    void createAuxiliaryLine();
    void createAuxiliaryLine(const zkAuxiliaryLine2D* line);
    void deleteAuxiliaryLine();
    void deleteText();
    bool isTextError();
    bool isBackgroundError();
    bool isAuxiliaryLineError();
    float getLineHeight() const;
    float getBorderWidth() const;
    float getXShadowOffset() const;
    float getYShadowOffset() const;

    // The background options every labelled box reads (labels, chart titles, legends): a
    // margins array at p of 2, 3 or 5 items (relative flag, then the margins; other counts
    // change nothing) and, when p + 1 is given, a shape at p + 1 with its parameters at
    // p + 2, rebuilt in the 100 by 100 box at the origin.
    static void assignMargins(zkAssign* statement, long p, bool* relative, float* margins);
    static void assignBackgroundShape(zkPath2D_OLD* path, zkAssign* statement, long p);

private:
    void copyText(const zkText_OLD& text);
    // The parts set() copies before and after the text.
    void copyObjectParts(const zkLabel_OLD& other);
    void copyOwnParts(const zkLabel_OLD& other);
    void emptyBounds();
    void refreshBounds();
    void calculateBounds();
    void initSelectionKnobs(zkSelectionKnobs& knobs) const override;
    float getMarginScale() const;
    float getScaledMargin(short side) const;
    template <class Operation> void changeText(Operation operation);
    template <class Operation> void forEachPart(Operation operation);
    template <class Make>
    void createPart(Make make, const wchar_t* location);

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    std::unique_ptr<zkText_OLD> mText;
    std::unique_ptr<zkPath2D_OLD> mBackground;
    std::unique_ptr<zkAuxiliaryLine2D> mAuxiliaryLine;
    float mMargins[4];
    bool mUseRelativeMargins;
    float mBounds[4];
    bool mDoRecalcBounds;
    // The knobs, once made, are the bounds last measured (kept apart: moving and sizing the
    // label move its bounds but not its knobs): until then they are left unmade.
    float mKnobsRect[4] = {};
    bool mKnobsFollowBounds = false;
};

#endif
