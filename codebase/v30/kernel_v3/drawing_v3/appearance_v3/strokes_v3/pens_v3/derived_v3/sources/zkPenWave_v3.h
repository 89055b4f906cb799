#ifndef ZK_PEN_WAVE_V3_H
#define ZK_PEN_WAVE_V3_H

#include <cstdint>

#include "zkMetadata_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkXMLNode;

// A line laid as a wave; length and amplitude are kept as given, never range-checked.
class zkPenWave_v3 : public zkPenABC_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedPens = 2;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kBasic = 1;
    static constexpr double kDefaultLength = 10.0;
    static constexpr double kDefaultAmplitude = 5.0;

    zkPenWave_v3(zkPenEssentials_v3 const& essentials, double length, double amplitude,
                 zkMetadata_v3 const& metadata);
    // As the basic pen's numbers, with the default length and amplitude.
    zkPenWave_v3(unsigned long number, zkMetadata_v3 const& metadata);
    // Custom caps from the children, then "length" and "amplitude" (the later one wins).
    explicit zkPenWave_v3(zkXMLNode const& node);
    zkPenWave_v3(zkPenWave_v3 const& other);
    zkPenWave_v3& operator=(zkPenWave_v3 const& other);
    ~zkPenWave_v3() override;

    zkPenABC_v3* clone() const override;
    long getClassID() const override;

    long getPenIndex() const { return mPenIndex; }
    double getLength() const { return mLength; }
    double getAmplitude() const { return mAmplitude; }

    void setUp(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mPenIndex;
    double mLength;
    double mAmplitude;
};

} // namespace zkGRAPH

#endif
