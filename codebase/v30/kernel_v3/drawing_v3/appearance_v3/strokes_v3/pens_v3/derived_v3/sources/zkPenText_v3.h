#ifndef ZK_PEN_TEXT_V3_H
#define ZK_PEN_TEXT_V3_H

#include <cstdint>

#include "zkMetadata_v3.h"
#include "zkOrientation2D_v3.h"
#include "zkPenABC_v3.h"
#include "zkPenEssentials_v3.h"
#include "zkString_v3.h"
#include "zkTextRun.h"

namespace zkGRAPH {

class zkXMLNode;

// A line laid as text written along the path, repeated or once.
class zkPenText_v3 : public zkPenABC_v3 {
public:
    static constexpr uint32_t kNumOfPredefinedPens = 4;
    static constexpr int32_t kUserDefined = -1;
    static constexpr int32_t kAsciiChars = 0;
    static constexpr int32_t kUpperCaseChars = 1;
    static constexpr int32_t kLowerCaseChars = 2;
    static constexpr int32_t kDigits = 3;
    static constexpr bool kDefaultDoRepeat = true;
    static constexpr double kDefaultGap = 0.0;

    zkPenText_v3(zkPenEssentials_v3 const& essentials, zkTextRun const& text, bool doRepeat,
                 double gap, zkOrientation2D_v3 const& orientation, zkMetadata_v3 const& metadata);
    // A run of the predefined text in the default font, paint and stroke; a number above 3
    // throws kIndexOutOfRange.
    zkPenText_v3(unsigned long number, zkMetadata_v3 const& metadata);
    // Custom caps from the children, then "repeat" and "gap"; markup gives no text.
    explicit zkPenText_v3(zkXMLNode const& node);
    zkPenText_v3(zkPenText_v3 const& other);
    zkPenText_v3& operator=(zkPenText_v3 const& other);
    ~zkPenText_v3() override;

    zkPenABC_v3* clone() const override;
    long getClassID() const override;

    long getPenIndex() const { return mPenIndex; }
    zkTextRun const& getText() const { return mText; }
    bool getDoRepeat() const { return mDoRepeat; }
    double getGap() const { return mGap; }
    zkOrientation2D_v3 const& getOrientation() const { return mOrientation; }

    static zkString_v3 getPredefinedString(unsigned long number);

    // A visible thickness and a text that is not empty.
    bool hasPen() const;

    void setUp(zkXMLNode const& node);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mPenIndex;
    zkTextRun mText;
    bool mDoRepeat;
    double mGap;
    zkOrientation2D_v3 mOrientation;
};

} // namespace zkGRAPH

#endif
