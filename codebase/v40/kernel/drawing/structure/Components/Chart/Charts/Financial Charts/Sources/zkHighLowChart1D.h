#ifndef ZKHIGHLOWCHART1D_H
#define ZKHIGHLOWCHART1D_H

#include <string>

#include "zkHighLowChart_ABC.h"

// The high-low chart over categories ("HighLowChart"): one range per item and category,
// tick marks in percent of the category width.
class zkHighLowChart1D : public zkHighLowChart_ABC {
public:
    static inline const std::wstring kClassName = L"zkHighLowChart1D";
    static constexpr short kChartID = 17;

    explicit zkHighLowChart1D(zkAssign* statement);
    // The copy draws the same ranges; a failed copy ends with an exception.
    explicit zkHighLowChart1D(const zkHighLowChart1D* other);
    zkHighLowChart1D(const zkHighLowChart1D&) = delete;
    zkHighLowChart1D& operator=(const zkHighLowChart1D&) = delete;
    ~zkHighLowChart1D() override;

    short getID() const override;

    virtual void set(const zkHighLowChart1D* other);

private:
    void setKindParameters();
};

#endif
