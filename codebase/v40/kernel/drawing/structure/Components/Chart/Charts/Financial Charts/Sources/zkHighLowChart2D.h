#ifndef ZKHIGHLOWCHART2D_H
#define ZKHIGHLOWCHART2D_H

#include <string>

#include "zkHighLowChart_ABC.h"
#include "zkXValueIntervals.h"

// The high-low chart at x values ("HighLowChart2D"): the ranges stand at the items' x
// values (numbers or dates); tick marks are measured in percent of one x unit.
class zkHighLowChart2D : public zkXValueIntervals<zkHighLowChart_ABC> {
public:
    static inline const std::wstring kClassName = L"zkHighLowChart2D";
    static constexpr short kChartID = 18;

    explicit zkHighLowChart2D(zkAssign* statement);
    // The copy draws the same ranges; a failed copy ends with an exception.
    explicit zkHighLowChart2D(const zkHighLowChart2D* other);
    zkHighLowChart2D(const zkHighLowChart2D&) = delete;
    zkHighLowChart2D& operator=(const zkHighLowChart2D&) = delete;
    ~zkHighLowChart2D() override;

    short getID() const override;

    virtual void set(const zkHighLowChart2D* other);

private:
    void setKindParameters();
};

#endif
