/*
 * Declares a small value holder for line shapes: type codes, defaults and range limits as
 * constants, and virtual accessors over plain fields. It owns no other objects, so copying field
 * by field is enough.
 */
#ifndef ZKLINESHAPE_OLD_H
#define ZKLINESHAPE_OLD_H

#include <string>

class zkAssign;

// How a series line runs between its points (none, jump, step, poly, smooth) and the
// factors that shape steps, jumps and curves. Values are stored as given; the script
// evaluator checks their ranges.
class zkLineShape_OLD {
public:
    static inline const std::wstring kClassName = L"zkLineShape_OLD";
    // assign stores the number read from the statement as the type, so these values are part of
    // the script input and renumbering them changes the meaning of existing scripts.
    static constexpr short kNone = 0;
    static constexpr short kJump = 1;
    static constexpr short kStep = 2;
    static constexpr short kPoly = 3;
    static constexpr short kSmooth = 4;
    static constexpr short kDefaultType = kPoly;
    static constexpr float kDefaultStartOutdentFactor = 0.0f;
    static constexpr float kDefaultEndOutdentFactor = 0.0f;
    static constexpr float kDefaultShiftFactor = 0.5f;
    static constexpr float kDefaultLengthFactor = 1.0f;
    static constexpr float kDefaultTensionFactor = 1.0f;
    // The limits from here on are constants for callers; the setters and assign do not clamp to
    // them.
    static constexpr float kMinShiftFactor = 0.0f;
    static constexpr float kMaxShiftFactor = 1.0f;
    static constexpr float kMinLengthFactor = 0.0f;
    static constexpr float kMaxLengthFactor = 2.0f;
    static constexpr float kMinTensionFactor = 0.0f;
    static constexpr float kMaxTensionFactor = 2.0f;

    zkLineShape_OLD();
    explicit zkLineShape_OLD(short type);
    explicit zkLineShape_OLD(const zkLineShape_OLD* source);
    explicit zkLineShape_OLD(zkAssign* statement);
    virtual ~zkLineShape_OLD();

    virtual void setDefaults();
    // Null resets to the defaults.
    virtual void set(const zkLineShape_OLD* source);
    virtual short getType() const;
    virtual bool getHasUserDefinedStartOutdent() const;
    virtual bool getHasUserDefinedEndOutdent() const;
    virtual float getStartOutdentFactor() const;
    virtual float getEndOutdentFactor() const;
    virtual float getShiftFactor() const;
    virtual float getLengthFactor() const;
    virtual float getTensionFactor() const;
    // Changes the type alone; factors and flags keep their values, even those the new type has no
    // use for.
    virtual void setType(short type);
    virtual void setStartOutdentFactor(float factor);
    virtual void setEndOutdentFactor(float factor);
    virtual void setShiftFactor(float factor);
    virtual void setLengthFactor(float factor);
    virtual void setTensionFactor(float factor);
    // Reads the line-shape argument at the statement's offset and leaves the offset alone.
    virtual void assign(zkAssign* statement);
    virtual void dump(short level, const std::wstring& parentPath) const;

private:
    short mType;
    // Needed because the default outdent is 0: the factor alone cannot show whether a 0 was given
    // or never set.
    bool mHasUserDefinedStartOutdent;
    bool mHasUserDefinedEndOutdent;
    float mStartOutdentFactor;
    float mEndOutdentFactor;
    float mShiftFactor;
    float mLengthFactor;
    float mTensionFactor;
};

#endif
