#ifndef ZKBORDERSTYLE_H
#define ZKBORDERSTYLE_H

#include "zkLineStyle.h"

// The outline style of a series: one black default for all series, square caps and
// bevel joins whatever the statement's stroke says, and a line shape in every statement.
class zkBorderStyle : public zkLineStyle {
public:
    static inline const std::wstring kClassName = L"zkBorderStyle";
    static constexpr short kNumOfDefaultStyles = 1;
    static constexpr short kDefaultColor[4] = {0, 0, 0, 255};
    static const short kDefaultLineCap;
    static const short kDefaultLineJoin;
    static const short kDefaultLineShapeType;
    static const short kDefaultPatternIndex;

    zkBorderStyle(const zkUserSettings* settings, long series);
    explicit zkBorderStyle(zkAssign* statement);
    explicit zkBorderStyle(const zkBorderStyle* source);
    ~zkBorderStyle() override;

protected:
    std::unique_ptr<zkPaint_OLD> makeSeriesPaint(short pattern) const override;
    std::unique_ptr<zkBasicStroke> makeDefaultStroke() const override;
    void finishStatementStroke() override;
    bool readsShape(long fnIndex) const override;
    short getDefaultShapeType() const override;
    short getDefaultPatternIndex() const override;
};

#endif
