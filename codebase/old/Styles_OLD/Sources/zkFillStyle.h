#ifndef ZKFILLSTYLE_H
#define ZKFILLSTYLE_H

#include <memory>
#include <string>

#include "zkStyle.h"

class zkBasicPaint;
class zkLinearGradient;
class zkPaint_OLD;
class zkRadialGradient;
class zkTexturePaint_OLD;

// How the areas of a series are filled: a colour with a pattern, a gradient or a picture
// ("FillStyle" and "PictureStyle" statements).
class zkFillStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkFillStyle";
    static constexpr short kNumOfDefaultStyles = 16;
    static const short kDefaultPattern;

    zkFillStyle(const zkUserSettings* settings, long series);
    explicit zkFillStyle(zkAssign* statement);
    explicit zkFillStyle(const zkFillStyle* source);
    ~zkFillStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual void set(const zkFillStyle* source);
    virtual void assign(zkAssign* statement);
    // A copy of the paint's own kind; none gives the series' default paint.
    virtual void setPaint(const zkPaint_OLD* paint);
    virtual zkPaint_OLD* getPaint() const;
    virtual bool isTransparent() const;

    void createBasicPaint();
    void createBasicPaint(short pattern);
    void createBasicPaint(const zkBasicPaint* paint);
    void createBasicPaint(zkAssign* statement);
    void createTexturePaint(const zkTexturePaint_OLD* paint);
    void createTexturePaint(zkAssign* statement);
    void createLinearGradient(const zkLinearGradient* paint);
    void createLinearGradient(zkAssign* statement);
    void createRadialGradient(const zkRadialGradient* paint);
    void createRadialGradient(zkAssign* statement);
    void deletePaint();
    bool isPaintError();

private:
    template <class Make>
    void replacePaint(Make make, const wchar_t* location);

    // Refers to the kind's constant text: styles and shapes are made by the dozen per chart.

    std::wstring const& mClassName;
    std::unique_ptr<zkPaint_OLD> mPaint;
};

#endif
