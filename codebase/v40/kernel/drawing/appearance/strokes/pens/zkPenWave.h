#ifndef ZK_PEN_WAVE_H
#define ZK_PEN_WAVE_H

#include <cstdint>

#include "zkLength.h"
#include "zkPenLine_ABC.h"
#include "zkStroke.h"

namespace zkGRAPH {

// A pen that draws the line as a wave of a given length and amplitude, with the caps, joins
// and custom caps of the basic pen. Devices draw its line as the basic pen's.
class zkPenWave : public zkPenLine_ABC {
public:
    static constexpr int32_t kLineCapsDefault = zkStroke::cLineCapAutomatic();
    static constexpr int32_t kLineJoinsDefault = zkStroke::cLineJoinAutomatic();
    static constexpr double kMiterLimitDefault = zkStroke::cMiterLimit();

    static constexpr double kLengthLengthDefault = 10.0;
    static constexpr double kLengthLengthMin = 1.0;
    static constexpr double kLengthLengthMax = 10000.0;
    static constexpr long kLengthTypeDefault = zkLength::kUnitNumber;
    static constexpr double kAmplitudeLengthDefault = 5.0;
    static constexpr double kAmplitudeLengthMin = 0.0;
    static constexpr double kAmplitudeLengthMax = 10000.0;
    static constexpr long kAmplitudeTypeDefault = zkLength::kUnitNumber;

    zkPenWave(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkPenWave(zkPenWave const& other) = default;
    zkPenWave& operator=(zkPenWave const& other) = default;
    ~zkPenWave() override;

    zkPenWave* clone() const override;
    long getClassID() const override { return kWave; }

    // "length" and "amplitude"; the line's own attributes are read by its base.
    void setUp(zkXMLNode const& node);

    // Against the pen's reference length.
    double getLength() const { return mLength.getLength(getRefLength()); }
    double getAmplitude() const { return mAmplitude.getLength(getRefLength()); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkLength mLength;
    zkLength mAmplitude;
};

} // namespace zkGRAPH

#endif
