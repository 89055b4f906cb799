#ifndef ZKCANDLESTICKCHART1D_H
#define ZKCANDLESTICKCHART1D_H

#include <string>

#include "zkCandlestickChart_ABC.h"

// The candlestick chart over categories ("CandlestickChart"): one candle in the middle of
// every category, box and gap sharing the category width.
class zkCandlestickChart1D : public zkCandlestickChart_ABC {
public:
    static inline const std::wstring kClassName = L"zkCandlestickChart1D";
    static constexpr short kChartID = 19;

    explicit zkCandlestickChart1D(zkAssign* statement);
    // The copy draws the same candles; a failed copy ends with an exception.
    explicit zkCandlestickChart1D(const zkCandlestickChart1D* other);
    zkCandlestickChart1D(const zkCandlestickChart1D&) = delete;
    zkCandlestickChart1D& operator=(const zkCandlestickChart1D&) = delete;
    ~zkCandlestickChart1D() override;

    short getID() const override;

    virtual void set(const zkCandlestickChart1D* other);

private:
    void setKindParameters();
};

#endif
