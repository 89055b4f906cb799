#ifndef ZKLINESTYLE_H
#define ZKLINESTYLE_H

#include <memory>
#include <string>

#include "zkStyle.h"

class zkBasicPaint;
class zkBasicStroke;
class zkCombinedStroke;
class zkLineShape_OLD;
class zkLinearGradient;
class zkPaint_OLD;
class zkRadialGradient;
class zkStroke_OLD;
class zkTexturePaint_OLD;
class zkWaveStroke;

// How the lines of a series are drawn: a stroke, a paint and a line shape. The colour
// counts as the user's own once a statement or another paint gave it, so that a line
// colour scheme leaves it alone.
class zkLineStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkLineStyle";
    static constexpr short kNumOfDefaultStyles = 16;
    static constexpr float kDefaultLineWidth = 1.0f;
    static const short kDefaultLineShapeType;
    static const short kDefaultPatternIndex;

    zkLineStyle(const zkUserSettings* settings, long series);
    explicit zkLineStyle(const zkUserSettings* settings);
    explicit zkLineStyle(zkAssign* statement);
    explicit zkLineStyle(const zkLineStyle* source);
    ~zkLineStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual void set(const zkLineStyle* source);
    virtual void assign(zkAssign* statement);
    virtual void setStroke(const zkStroke_OLD* stroke);
    virtual void setPaint(const zkPaint_OLD* paint);
    virtual void setShape(const zkLineShape_OLD* shape);
    virtual zkStroke_OLD* getStroke() const;
    virtual zkPaint_OLD* getPaint() const;
    virtual zkLineShape_OLD* getShape() const;
    virtual bool isVisible() const;
    virtual float getLineWidth() const;
    virtual short getLineShapeType() const;

    bool getHasUserDefinedPaint() const;
    void setHasUserDefinedPaint(bool flag);

    void createBasicStroke();
    void createBasicStroke(const zkBasicStroke* stroke);
    void createBasicStroke(zkAssign* statement);
    void createWaveStroke(const zkWaveStroke* stroke);
    void createWaveStroke(zkAssign* statement);
    void createCombinedStroke(const zkCombinedStroke* stroke);
    void createCombinedStroke(zkAssign* statement);
    void createShape();
    void createShape(const zkLineShape_OLD* shape);
    void createShape(zkAssign* statement);
    void createBasicPaint();
    void createBasicPaint(short pattern);
    void createBasicPaint(const zkBasicPaint* paint);
    void createBasicPaint(zkAssign* statement);
    void createLinearGradient(const zkLinearGradient* paint);
    void createLinearGradient(zkAssign* statement);
    void createRadialGradient(const zkRadialGradient* paint);
    void createRadialGradient(zkAssign* statement);
    void createTexturePaint(const zkTexturePaint_OLD* paint);
    void createTexturePaint(zkAssign* statement);
    void deleteStroke();
    void deletePaint();
    void deleteShape();

protected:
    // What borders do differently: their name, one black colour for every series, the
    // stroke's cap and join, and a line-shape argument in every statement.
    explicit zkLineStyle(const std::wstring& className);
    void createDefaults();
    virtual std::unique_ptr<zkPaint_OLD> makeSeriesPaint(short pattern) const;
    virtual std::unique_ptr<zkBasicStroke> makeDefaultStroke() const;
    virtual void finishStatementStroke();
    virtual bool readsShape(long fnIndex) const;
    virtual short getDefaultShapeType() const;
    virtual short getDefaultPatternIndex() const;

private:
    template <class Part, class Make>
    void replace(std::unique_ptr<Part>& part, Make make, const wchar_t* location);

    // Refers to the kind's constant text: styles and shapes are made by the dozen per chart.

    std::wstring const& mClassName;
    std::unique_ptr<zkStroke_OLD> mStroke;
    std::unique_ptr<zkPaint_OLD> mPaint;
    std::unique_ptr<zkLineShape_OLD> mShape;
    bool mHasUserDefinedPaint;
};

#endif
