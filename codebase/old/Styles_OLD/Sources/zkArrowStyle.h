#ifndef ZKARROWSTYLE_H
#define ZKARROWSTYLE_H

#include <memory>
#include <string>

#include "zkStyle.h"

class zkLine2D_OLD;
class zkPaint_OLD;
class zkStroke_OLD;

// The arrow of a series: a line whose border stroke and paint draw the shaft and which
// carries the heads ("ArrowStyle"). The colour counts as the user's own once a statement
// gave one, so that an arrow colour scheme leaves it alone.
class zkArrowStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkArrowStyle";
    static constexpr short kNumOfDefaultStyles = 1;
    static const short kDefaultLocation;

    zkArrowStyle(const zkUserSettings* settings, long series);
    explicit zkArrowStyle(zkAssign* statement);
    explicit zkArrowStyle(const zkArrowStyle* source);
    ~zkArrowStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual void set(const zkArrowStyle* source);
    virtual void assign(zkAssign* statement);
    virtual void setStroke(const zkStroke_OLD* stroke);
    virtual void setPaint(const zkPaint_OLD* paint);
    virtual zkLine2D_OLD* getArrow() const;
    virtual zkStroke_OLD* getStroke() const;
    virtual zkPaint_OLD* getPaint() const;
    virtual bool isVisible() const;

    void setArrowHead(short location, float length, float width, float inset, bool hollow);
    bool getHasUserDefinedPaint() const;
    void setHasUserDefinedPaint(bool flag);
    bool isArrowError();
    void deleteArrow();
    void createArrow();
    void createArrow(const zkLine2D_OLD* arrow);
    void createArrow(zkAssign* statement);

private:
    template <class Make>
    void replaceArrow(Make make, const wchar_t* location);

    std::wstring mClassName;
    std::unique_ptr<zkLine2D_OLD> mArrow;
    bool mHasUserDefinedPaint;
};

#endif
