#ifndef ZKBASICSTROKE_H
#define ZKBASICSTROKE_H

#include <memory>

#include "zkStroke_OLD.h"

class zkDashStyle_OLD;

// The stroke devices draw: width, cap, join, miter limit and an optional dash style.
class zkBasicStroke : public zkStroke_OLD {
public:
    static inline const std::wstring kClassName = L"zkBasicStroke";

    zkBasicStroke();
    explicit zkBasicStroke(float width);
    zkBasicStroke(float width, short cap, short join);
    zkBasicStroke(float width, short dashStyleId);
    zkBasicStroke(float width, short cap, short join, short dashStyleId);
    zkBasicStroke(float width, short numOfSegments, const float* segments, float dashOffset);
    zkBasicStroke(float width, short cap, short join, short numOfSegments, const float* segments,
                  float dashOffset);
    explicit zkBasicStroke(const zkBasicStroke* other);
    explicit zkBasicStroke(zkAssign* statement);
    ~zkBasicStroke() override;

    short getID() const override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    bool isVisible() const override;
    float getLineWidth() const override;
    short getLineCap() const override;
    short getLineJoin() const override;
    float getMiterLimit() const override;
    void setLineWidth(float width) override;
    void setLineCap(short cap) override;
    void setLineJoin(short join) override;
    void setMiterLimit(float limit) override;
    bool assign(zkAssign* statement) override;

    virtual bool set(const zkBasicStroke* other);
    virtual void set(float width);
    virtual void set(float width, short cap, short join);
    virtual void set(float width, short dashStyleId);
    virtual void set(float width, short cap, short join, short dashStyleId);
    virtual void set(float width, short numOfSegments, const float* segments, float dashOffset);
    virtual void set(float width, short cap, short join, short numOfSegments, const float* segments,
                     float dashOffset);
    virtual zkDashStyle_OLD* getDashStyle() const;
    virtual bool hasDashStyle() const;
    // The dash accessors report a pattern that strokes nothing (all lengths zero or a
    // negative length) as no segments, so devices draw such a line solid.
    virtual short getNumOfDashSegments() const;
    virtual float getNthDashSegment(short i) const;
    virtual void getDashPattern(float* out) const;
    virtual float getDashOffset() const;
    virtual void setDashStyle(const zkDashStyle_OLD* style);
    virtual void setDashStyle(short id);
    virtual void setDashStyle(short numOfSegments, const float* segments);
    virtual void setDashStyle(short numOfSegments, const float* segments, float offset);
    virtual void setDashOffset(float offset);
    virtual void setDashPattern(short numOfSegments, const float* segments);

    // True when this stroke draws and answers as a copy of other would: the same width,
    // cap, join, miter limit and display state, neither in error nor dashed (dashed strokes
    // are not compared).
    bool isSameAs(const zkBasicStroke& other) const;

    const float* getDashPattern() const;
    void createDashStyle();
    void createDashStyle(zkAssign* statement);
    void deleteDashStyle();

private:
    void init();
    bool prepareDashStyle();
    void copyDashStyleError();
    bool hasDrawableDashes() const;

    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
    float mLineWidth;
    short mLineCap;
    short mLineJoin;
    float mMiterLimit;
    std::unique_ptr<zkDashStyle_OLD> mDashStyle;
};

#endif
