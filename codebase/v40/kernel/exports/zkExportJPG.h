#ifndef ZK_EXPORT_JPG_H
#define ZK_EXPORT_JPG_H

#include <cstdint>

namespace zkGRAPH {

// A JPEG file of the drawing, written at one of five qualities.
class zkExportJPG {
public:
    zkExportJPG() = delete;

    static constexpr int32_t kQualityMin = 0;
    static constexpr int32_t kQualityLow = 1;
    static constexpr int32_t kQualityNormal = 2;
    static constexpr int32_t kQualityHigh = 3;
    static constexpr int32_t kQualityMax = 4;
    static constexpr int32_t kNumOfQualityConst = 5;
    static constexpr int32_t kQualityDefault = kQualityHigh;
    static constexpr char const* kQualityNames[kNumOfQualityConst] = {"min", "low", "normal",
                                                                      "high", "max"};
};

} // namespace zkGRAPH

#endif
