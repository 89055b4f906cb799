/*
 * Defines what a concrete stroke must provide: width, cap, join and miter limit, plus reading
 * itself from a statement. The codes, defaults and limits for those values sit beside the
 * interface. Since the class name is held by reference, strokes cannot be copy-assigned.
 */
#ifndef ZKSTROKE_OLD_H
#define ZKSTROKE_OLD_H

#include "zkAppearance_OLD.h"

class zkAssign;

// The abstract stroke: how an outline is drawn.
class zkStroke_OLD : public zkAppearance_OLD {
public:
    static inline const std::wstring kClassName = L"zkStroke_OLD";
    static constexpr short kUnknown = 0;
    static constexpr short kBasic = 1;
    static constexpr short kWave = 2;
    static constexpr short kCombined = 3;
    // Cap and join codes overlap without matching: 2 is a square cap but a round join, 3 a round
    // cap but a bevel join.
    static constexpr short kCapFlat = 1;
    static constexpr short kCapSquare = 2;
    static constexpr short kCapRound = 3;
    static constexpr short kJoinMiter = 1;
    static constexpr short kJoinRound = 2;
    static constexpr short kJoinBevel = 3;
    // Square caps, and with the next constant mitered joins.
    static constexpr short kDefaultLineCap = 2;
    static constexpr short kDefaultLineJoin = 1;
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr float kDefaultMiterLimit = 10.0f;
    // This class only states the upper limits; it does not enforce them.
    static constexpr float kMaxLineWidth = 10000.0f;
    static constexpr float kMaxMiterLimit = 10000.0f;

    zkStroke_OLD();

    virtual bool isVisible() const = 0;
    virtual float getLineWidth() const = 0;
    virtual short getLineCap() const = 0;
    virtual short getLineJoin() const = 0;
    virtual float getMiterLimit() const = 0;
    virtual void setLineWidth(float width) = 0;
    virtual void setLineCap(short cap) = 0;
    virtual void setLineJoin(short join) = 0;
    virtual void setMiterLimit(float limit) = 0;
    virtual bool assign(zkAssign* statement) = 0;

private:
    // The one text of kClassName: objects of this kind are made by the hundred per chart.
    std::wstring const& mClassName;
};

#endif
