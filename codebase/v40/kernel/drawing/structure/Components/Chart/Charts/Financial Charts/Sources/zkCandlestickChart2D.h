#ifndef ZKCANDLESTICKCHART2D_H
#define ZKCANDLESTICKCHART2D_H

#include <string>

#include "zkCandlestickChart_ABC.h"
#include "zkXValueIntervals.h"

// The candlestick chart at x values ("CandlestickChart2D"): the candles stand at the
// items' x values (numbers or dates); box and gap share one x unit.
class zkCandlestickChart2D : public zkXValueIntervals<zkCandlestickChart_ABC> {
public:
    static inline const std::wstring kClassName = L"zkCandlestickChart2D";
    static constexpr short kChartID = 20;

    explicit zkCandlestickChart2D(zkAssign* statement);
    // The copy draws the same candles; a failed copy ends with an exception.
    explicit zkCandlestickChart2D(const zkCandlestickChart2D* other);
    zkCandlestickChart2D(const zkCandlestickChart2D&) = delete;
    zkCandlestickChart2D& operator=(const zkCandlestickChart2D&) = delete;
    ~zkCandlestickChart2D() override;

    short getID() const override;

    virtual void set(const zkCandlestickChart2D* other);

private:
    void setKindParameters();
};

#endif
