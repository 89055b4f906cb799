#ifndef ZK_COLOR_GRADIENT_DATA_V3_H
#define ZK_COLOR_GRADIENT_DATA_V3_H

#include <cstdint>
#include <vector>

#include "zkColor.h"
#include "zkColorGradientStop_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The colour part of every gradient: ordered stops and a spread method, with cached
// answers to the questions the outputs ask often. Also the catalogue of 42 predefined
// two-stop gradients (0 to 31 linear, 32 to 41 radial).
class zkColorGradientData_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedLinearGradients = 32;
    static constexpr uint32_t kNumOfPredefinedRadialGradients = 10;
    static constexpr int32_t kPad = 1;
    static constexpr int32_t kRepeat = 2;
    static constexpr int32_t kReflect = 3;

    zkColorGradientData_v3();
    // The stops keep the given order.
    zkColorGradientData_v3(zkColorGradientStop_v3 const& first,
                           zkColorGradientStop_v3 const& second, long spread);
    zkColorGradientData_v3(std::vector<zkColorGradientStop_v3> const& stops, long spread);
    explicit zkColorGradientData_v3(unsigned long predefinedIndex);
    zkColorGradientData_v3(zkColorGradientData_v3 const& other);
    zkColorGradientData_v3& operator=(zkColorGradientData_v3 const& other);
    ~zkColorGradientData_v3();

    unsigned long getNumOfColorStops() const { return mStops.size(); }
    long getSpread() const { return mSpread; }
    zkColor const& getColor(unsigned long i) const;
    double getOffset(unsigned long i) const;
    zkColor const& getFirstColor() const;
    double getFirstOffset() const;
    zkColor const& getLastColor() const;
    double getLastOffset() const;

    bool hasPaint() const;
    bool isOpaque() const;
    bool hasConstantAlpha() const;

    zkColorGradientStop_v3 getPredefinedColorStop(unsigned long index, unsigned long stop) const;
    void verifyMaxNumOfColorStops(unsigned long count) const;

    void setSpread(long spread);
    // Keeps the stops sorted; a stop within 0.0001 of an existing offset replaces that
    // stop's colour and offset.
    void addColorStop(zkColorGradientStop_v3 const& stop);

    bool operator==(zkColorGradientData_v3 const& other) const;
    bool operator!=(zkColorGradientData_v3 const& other) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void markStale();
    zkColorGradientStop_v3 const& getStop(unsigned long i, char const* function) const;
    zkColorGradientStop_v3 const& getFirstStop(char const* function) const;
    zkColorGradientStop_v3 const& getLastStop(char const* function) const;

    std::vector<zkColorGradientStop_v3> mStops;
    int32_t mSpread;
    mutable bool mHasPaint;
    mutable bool mDoRecalcHasPaint;
    mutable bool mIsOpaque;
    mutable bool mDoRecalcIsOpaque;
    mutable bool mHasConstantAlpha;
    mutable bool mDoRecalcHasConstantAlpha;
};

} // namespace zkGRAPH

#endif
