#ifndef ZKTEXT_OLD_H
#define ZKTEXT_OLD_H

#include "zkGObject_OLD.h"

#include <memory>
#include <string>

class zkFont_OLD;

// A string placed at an anchor with a horizontal and a vertical alignment, an orientation
// and optional maxima, drawn with its own font and its fill paint. The output string, its
// size and the bounds are cached behind two recalculation flags.
class zkText_OLD : public zkGObject_OLD {
public:
    static inline const std::wstring kClassName = L"zkText_OLD";

    static constexpr short kVTop = 1;
    static constexpr short kVCenter = 2;
    static constexpr short kVBottom = 3;
    static constexpr short kVBaseline = 4;
    static constexpr short kHLeft = 1;
    static constexpr short kHCenter = 2;
    static constexpr short kHRight = 3;
    static constexpr float kHorizontal = 0.0f;
    static constexpr float kNoMaxWidth = -1.0f;
    static constexpr float kNoMaxHeight = -1.0f;
    static constexpr float kUseAutoWidth = -2.0f;
    static constexpr float kUseAutoHeight = -2.0f;
    static constexpr short kEllipsisNone = 0;
    static constexpr short kEllipsisBegin = 1;
    static constexpr short kEllipsisCenter = 2;
    static constexpr short kEllipsisEnd = 3;
    static constexpr short kEllipsisBeginAndEnd = 4;

    explicit zkText_OLD(const zkUserSettings* settings);
    explicit zkText_OLD(const zkText_OLD* other);
    // A text read from a statement; an error of the reading stays in the text for the
    // caller to poll.
    explicit zkText_OLD(zkAssign* statement);
    zkText_OLD(const zkText_OLD& other);
    ~zkText_OLD() override;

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
    virtual const float* getStringBounds();
    virtual void getStringBounds(float* out);
    virtual float getStringWidth();
    virtual float getStringHeight();
    virtual std::wstring getInputString() const;
    virtual std::wstring getOutputString() const;
    virtual zkFont_OLD* getFont() const;
    virtual zkPaint_OLD* getPaint() const;
    virtual bool isEmpty() const;
    virtual float getXAnchor() const;
    virtual float getYAnchor() const;
    virtual void getAnchor(float* out) const;
    virtual short getHAlignment() const;
    virtual short getVAlignment() const;
    virtual float getOrientation() const;
    virtual bool isHorizontal() const;
    virtual bool doRunHorizontal() const;
    virtual bool doRunVertical() const;
    virtual float getMaxWidth() const;
    virtual bool hasMaxWidth() const;
    virtual bool useAutoWidth() const;
    virtual float getMaxHeight() const;
    virtual bool hasMaxHeight() const;
    virtual bool useAutoHeight() const;
    virtual short getEllipsisPosition() const;
    virtual float getMaxDimension();
    virtual void getDimension(float* out);
    virtual long getNumOfLines();
    virtual void set(const zkText_OLD& other);
    virtual void set(const zkText_OLD* other);
    virtual void set(float x, float y, const std::wstring& text);
    virtual void set(float x, float y, const std::wstring& text, const zkFont_OLD* font);
    virtual void setString(const std::wstring& text);
    virtual void setFont(const zkFont_OLD* font);
    virtual void setPaint(const zkPaint_OLD* paint);
    virtual void setXAnchor(float x);
    virtual void setYAnchor(float y);
    virtual void setAnchor(float x, float y);
    virtual void setHAlignment(short alignment);
    virtual void setVAlignment(short alignment);
    virtual void setOrientation(float angle);
    virtual void setMaxWidth(float width);
    virtual void setMaxHeight(float height);
    virtual void setEllipsisPosition(short position);
    virtual void setMaxDimension(const float* rect);
    // A free text ("AddText": anchor, string, font, colour and layout) or the text style
    // of an owner (font, colour and layout), read from the argument offset.
    virtual void assign(zkAssign* statement);
    // Font from the three arguments at the offset, then the text colour; the offset moves
    // past both.
    virtual void assignFont(zkAssign* statement);
    virtual void assignString(zkAssign* statement);

    // Wrapping and shortening to the maxima; without maxima the text stays as it is.
    std::wstring adjust(const std::wstring& text, float maxWidth) const;
    std::wstring truncate(const std::wstring& text, float maxWidth, float maxHeight,
                          float stringHeight, float leading, short ellipsisPosition) const;

    void createFont(const zkFontSettings* settings);
    void createFont(zkAssign* statement);
    void createFont(const zkFont_OLD* font);
    void deleteFont();

private:
    // What the shortening of one text works on: the text, the width budget, its number of
    // lines, the lines that fit, and the widths of the ellipsis and the blank.
    struct Shortening {
        const std::wstring& text;
        float maxWidth;
        long lines;
        long fitting;
        float ellipsis;
        float blank;
    };

    float measure(const std::wstring& text) const;
    std::wstring wrap(const std::wstring& text, float maxWidth) const;
    std::wstring truncateWithoutEllipsis(const Shortening& s) const;
    std::wstring truncateAtEnd(const Shortening& s) const;
    std::wstring truncateAtBegin(const Shortening& s) const;
    std::wstring truncateAtCenterOfFew(const Shortening& s) const;
    std::wstring truncateAtCenter(const Shortening& s) const;
    std::wstring truncateAtBothEnds(const Shortening& s) const;
    std::wstring truncateAroundMiddleLines(const Shortening& s) const;
    void init();
    void setOwnDefaults();
    void assignLayout(zkAssign* statement, bool withVAlignment);
    void calculateStringDimension();
    void calculateBounds();
    void refreshStringDimension();
    void refreshBounds();
    void initSelectionKnobs(zkSelectionKnobs& knobs) const override;
    void invalidateAll();
    bool hasVisibleText() const;
    template <typename Make> void makeFont(Make make, const wchar_t* location);

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    std::wstring mInputString;
    std::wstring mOutputString;
    std::unique_ptr<zkFont_OLD> mFont;
    float mXAnchor;
    float mYAnchor;
    short mVAlignment;
    short mHAlignment;
    float mOrientation;
    float mMaxWidth;
    float mMaxHeight;
    long mNumOfLines;
    short mEllipsisPosition;
    float mStringWidth;
    float mStringHeight;
    float mStringBounds[4];
    bool mDoRecalcStringDimension;
    float mBounds[4];
    bool mDoRecalcBounds;
    // The knobs, once made, are the bounds last measured: until then they are left unmade.
    bool mKnobsFollowBounds = false;
};

#endif
