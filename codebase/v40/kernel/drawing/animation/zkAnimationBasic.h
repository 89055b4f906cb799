/*
 * Declares a preset animation together with the numbers and names of its moves and easings. The
 * constants index the name tables, so a value, its name and the table size have to change
 * together. An object is filled from a node on construction and then read through getters, several
 * of which hand out references to its own members.
 */
#ifndef ZK_ANIMATION_BASIC_H
#define ZK_ANIMATION_BASIC_H

#include <cstdint>
#include <vector>

#include "zkAnimation_ABC.h"
#include "zkClockValue.h"
#include "zkLocation2D.h"
#include "zkOrientation.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// A ready-made animation: where the object comes from, whether it turns, scales or
// fades, with one of twelve easings. It keeps the preset as read; how a device plays the
// move, rotation, scaling, easing, begin texts and delays is the device's matter.
class zkAnimationBasic : public zkAnimation_ABC {
public:
    // The move numbers fall into three runs: 0 to 2 are general, 3 to 17 refer to the object and
    // 18 to 32 to the view. The last two runs have the same order, so a view move is its object
    // counterpart plus 15: kMoveObjectLeft is 3 and kMoveViewLeft is 18.
    static constexpr int32_t kMoveAuto = 0;
    static constexpr int32_t kMoveFan = 1;
    static constexpr int32_t kMoveOutside = 2;
    static constexpr int32_t kMoveObjectLeft = 3;
    static constexpr int32_t kMoveObjectHorizontalCenter = 4;
    static constexpr int32_t kMoveObjectRight = 5;
    static constexpr int32_t kMoveObjectTop = 6;
    static constexpr int32_t kMoveObjectVerticalCenter = 7;
    static constexpr int32_t kMoveObjectBottom = 8;
    static constexpr int32_t kMoveObjectTopLeft = 9;
    static constexpr int32_t kMoveObjectTopCenter = 10;
    static constexpr int32_t kMoveObjectTopRight = 11;
    static constexpr int32_t kMoveObjectCenterLeft = 12;
    static constexpr int32_t kMoveObjectCenter = 13;
    static constexpr int32_t kMoveObjectCenterRight = 14;
    static constexpr int32_t kMoveObjectBottomLeft = 15;
    static constexpr int32_t kMoveObjectBottomCenter = 16;
    static constexpr int32_t kMoveObjectBottomRight = 17;
    static constexpr int32_t kMoveViewLeft = 18;
    static constexpr int32_t kMoveViewHorizontalCenter = 19;
    static constexpr int32_t kMoveViewRight = 20;
    static constexpr int32_t kMoveViewTop = 21;
    static constexpr int32_t kMoveViewVerticalCenter = 22;
    static constexpr int32_t kMoveViewBottom = 23;
    static constexpr int32_t kMoveViewTopLeft = 24;
    static constexpr int32_t kMoveViewTopCenter = 25;
    static constexpr int32_t kMoveViewTopRight = 26;
    static constexpr int32_t kMoveViewCenterLeft = 27;
    static constexpr int32_t kMoveViewCenter = 28;
    static constexpr int32_t kMoveViewCenterRight = 29;
    static constexpr int32_t kMoveViewBottomLeft = 30;
    static constexpr int32_t kMoveViewBottomCenter = 31;
    static constexpr int32_t kMoveViewBottomRight = 32;
    // One more than the highest move. It also sizes kMoveNames, where too many names would not
    // compile and too few would leave null pointers at the end.
    static constexpr int32_t kNumOfMoveConst = 33;
    static constexpr int32_t kMoveDefault = kMoveAuto;
    // Indexed by move value, so the order must follow the constants above: index 2 is outside and
    // index 18 is viewleft.
    static constexpr char const* kMoveNames[kNumOfMoveConst] = {
        "auto", "fan", "outside", "objectleft", "objecthorizontalcenter", "objectright",
        "objecttop", "objectverticalcenter", "objectbottom", "objecttopleft", "objecttopcenter",
        "objecttopright", "objectcenterleft", "objectcenter", "objectcenterright",
        "objectbottomleft", "objectbottomcenter", "objectbottomright", "viewleft",
        "viewhorizontalcenter", "viewright", "viewtop", "viewverticalcenter", "viewbottom",
        "viewtopleft", "viewtopcenter", "viewtopright", "viewcenterleft", "viewcenter",
        "viewcenterright", "viewbottomleft", "viewbottomcenter", "viewbottomright"};
    static constexpr double kRotationDefault = 0.0;
    static constexpr bool kDoScaleDefault = false;
    static constexpr bool kDoFadeDefault = true;
    // These numbers name curve families and are not interchangeable with the types of
    // zkAnimationEasing, which count the in, out and in-out forms separately. The value 2 is cubic
    // here but the quadratic out form there.
    static constexpr int32_t kEasingLinear = 0;
    static constexpr int32_t kEasingQuadratic = 1;
    static constexpr int32_t kEasingCubic = 2;
    static constexpr int32_t kEasingQuartic = 3;
    static constexpr int32_t kEasingQuintic = 4;
    static constexpr int32_t kEasingCircular = 5;
    static constexpr int32_t kEasingSine = 6;
    static constexpr int32_t kEasingPower = 7;
    static constexpr int32_t kEasingExponential = 8;
    static constexpr int32_t kEasingBack = 9;
    static constexpr int32_t kEasingBounce = 10;
    static constexpr int32_t kEasingElastic = 11;
    static constexpr int32_t kNumOfEasingConst = 12;
    static constexpr int32_t kEasingDefault = kEasingLinear;
    // Indexed by easing value; a new family needs its name at the matching position and a larger
    // kNumOfEasingConst.
    static constexpr char const* kEasingNames[kNumOfEasingConst] = {
        "linear", "quadratic", "cubic", "quartic", "quintic", "circular", "sine", "power",
        "exponential", "back", "bounce", "elastic"};
    static constexpr uint32_t kNumOfBeginElementsMin = 0;
    static constexpr uint32_t kNumOfBeginElementsMax = 100;
    static constexpr uint32_t kNumOfBeginCharsMin = 0;
    static constexpr uint32_t kNumOfBeginCharsMax = 100;
    // The constructor builds the duration from this number when the node gives none.
    static constexpr double kDurationDefault = 1.0;
    static constexpr uint32_t kNumOfDelayElementsMin = 0;
    static constexpr uint32_t kNumOfDelayElementsMax = 100;

    zkAnimationBasic(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkAnimationBasic(zkAnimationBasic const& other);
    // Assignment replaces the vectors, so references to their elements obtained earlier must not
    // be used afterwards.
    zkAnimationBasic& operator=(zkAnimationBasic const& other);
    ~zkAnimationBasic() override;

    // Returns the derived type, so a caller holding a zkAnimationBasic needs no cast; the new
    // object belongs to the caller.
    zkAnimationBasic* clone() const override;
    long getClassID() const override { return kBasic; }

    // This animation's own attributes; "enabled" and "id" are read by the base.
    void setUp(zkXMLNode const& node);

    // The getters that return references are valid while this object lives, and show later changes
    // made by setUp or by assignment.
    zkLocation2D const& getMove() const { return mMove; }
    zkOrientation const& getRotation() const { return mRotation; }
    bool getDoScale() const { return mDoScale; }
    bool getDoFade() const { return mDoFade; }
    long getEasing() const { return mEasing; }
    zkClockValue const& getDuration() const { return mDuration; }
    // Empty when the node carries no begin attribute; the same holds for the delays.
    std::vector<zkString_v3> const& getBegin() const { return mBegin; }
    std::vector<zkClockValue> const& getDelays() const { return mDelays; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Holds a location rather than a bare number: the constructor builds it from kMoveDefault,
    // while setUp reads it with getLocation2D.
    zkLocation2D mMove;
    zkOrientation mRotation;
    bool mDoScale;
    bool mDoFade;
    // One of the kEasing numbers; unlike the move it is a plain integer.
    int32_t mEasing;
    zkClockValue mDuration;
    std::vector<zkString_v3> mBegin;
    std::vector<zkClockValue> mDelays;
};

} // namespace zkGRAPH

#endif
