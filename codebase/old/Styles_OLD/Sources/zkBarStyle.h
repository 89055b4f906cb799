/*
 * Declares the codes, defaults and accessors of a bar shape. The codes are the numbers that
 * statements carry, because assign stores arguments without translating them. A style is usable
 * straight after construction, and set, assign or the single setters may then change it in any
 * order, since no field depends on another.
 */
#ifndef ZKBARSTYLE_H
#define ZKBARSTYLE_H

#include <string>

#include "zkStyle.h"

// The shape of a series' bars: a profile with angle and flag, and the caps at both ends
// with their sizes in percent ("BarStyle"). Numbers are stored as the statement gives them.
class zkBarStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkBarStyle";
    static constexpr short kNumOfDefaultStyles = 1;
    // Profile codes start at 1, so 0 names no profile, while cap codes start at 0. Renumbering
    // either group changes what existing statements mean.
    static constexpr short kProfileRect = 1;
    static constexpr short kProfileOval = 2;
    static constexpr short kProfilePlate = 3;
    static constexpr short kProfileTriangle = 4;
    static constexpr short kProfileDiamond = 5;
    static constexpr short kProfilePentagon = 6;
    static constexpr short kProfileHexagon = 7;
    static constexpr short kCapStraight = 0;
    static constexpr short kCapPike = 1;
    static constexpr short kCapSkewUp = 2;
    static constexpr short kCapSkewDown = 3;
    static constexpr short kCapNotch = 4;
    static constexpr short kCapRound = 5;
    static constexpr short kCapRoundUp = 6;
    static constexpr short kCapRoundDown = 7;
    static constexpr short kCapBeakUp = 8;
    static constexpr short kCapBeakDown = 9;
    static constexpr short kCapRoundNotch = 10;
    // The default types are written as plain numbers: 1 equals kProfileRect and 0 equals
    // kCapStraight. They have to be kept in step if the codes change.
    static constexpr short kDefaultProfileType = 1;
    static constexpr short kDefaultStartCapType = 0;
    static constexpr short kDefaultEndCapType = 0;
    static constexpr short kDefaultProfileFlag = 0;
    static constexpr float kDefaultStartCapSizePercent = 50.0f;
    static constexpr float kDefaultEndCapSizePercent = 50.0f;
    static constexpr float kDefaultProfileAngle = 0.0f;

    zkBarStyle(const zkUserSettings* settings, long series);
    explicit zkBarStyle(zkAssign* statement);
    explicit zkBarStyle(const zkBarStyle* source);
    ~zkBarStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual void set(const zkBarStyle* source);
    // Every field from its argument; an empty argument resets the field.
    virtual void assign(zkAssign* statement);
    // Virtual, but each constructor calls it, and during construction this class's version runs
    // even when a derived class overrides it.
    virtual void setDefaults();
    virtual short getProfileType() const;
    virtual float getProfileAngle() const;
    virtual short getProfileFlag() const;
    virtual short getStartCapType() const;
    virtual short getEndCapType() const;
    virtual float getStartCapSizePercent() const;
    virtual float getEndCapSizePercent() const;
    // The setters store what they are given; a type of 12, which has no code here, is kept as 12.
    virtual void setProfileType(short type);
    virtual void setProfileAngle(float angle);
    virtual void setProfileFlag(short flag);
    virtual void setStartCapType(short type);
    virtual void setEndCapType(short type);
    virtual void setStartCapSizePercent(float percent);
    virtual void setEndCapSizePercent(float percent);

private:
    std::wstring mClassName;
    // No initialisers here: a new field must also be added to setDefaults, set, assign and dump.
    short mProfileType;
    float mProfileAngle;
    short mProfileFlag;
    short mStartCapType;
    float mStartCapSizePercent;
    short mEndCapType;
    float mEndCapSizePercent;
};

#endif
