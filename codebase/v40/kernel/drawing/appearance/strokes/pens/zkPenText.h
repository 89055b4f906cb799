#ifndef ZK_PEN_TEXT_H
#define ZK_PEN_TEXT_H

#include <memory>

#include "zkLength.h"
#include "zkOrientation.h"
#include "zkPen_ABC.h"
#include "zkTextRun.h"

namespace zkGRAPH {

// A pen that writes a text along the line, repeated a gap apart unless told otherwise.
// Devices draw its line as that of a stroke without a pen; the text is kept for who writes
// it.
class zkPenText : public zkPen_ABC {
public:
    static constexpr double kGapLengthDefault = 0.0;
    static constexpr double kGapLengthMin = -100000.0;
    static constexpr double kGapLengthMax = 100000.0;
    static constexpr long kGapTypeDefault = zkLength::kUnitNumber;
    // An angle, in radians.
    static constexpr double kOrientationDefault = 0.0;
    static constexpr bool kDoRepeatDefault = true;

    zkPenText(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkPenText(zkPenText const& other);
    zkPenText& operator=(zkPenText const& other);
    ~zkPenText() override;

    zkPenText* clone() const override;
    long getClassID() const override { return kText; }

    void setUp(zkXMLNode const& node);
    // The run it replaces goes first, so a run that fails to build leaves the pen without.
    void setText(zkXMLNode const& node);

    bool getDoRepeat() const { return mDoRepeat; }
    // Against the pen's reference length.
    double getGap() const { return mGap.getLength(getRefLength()); }
    zkOrientation const& getOrientation() const { return mOrientation; }
    bool hasText() const { return mText != nullptr; }
    // kNullPointer without a text.
    zkTextRun const& getText() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mDoRepeat;
    zkLength mGap;
    zkOrientation mOrientation;
    std::unique_ptr<zkTextRun> mText;
};

} // namespace zkGRAPH

#endif
