#ifndef ZKDASHSTYLE_OLD_H
#define ZKDASHSTYLE_OLD_H

#include <string>
#include <vector>

#include "zkErrorHolder_OLD.h"

class zkAssign;

// The dash pattern of a basic stroke: dash and gap lengths in points, an offset and a
// cap type.
class zkDashStyle_OLD : public zkErrorHolder_OLD {
public:
    static inline const std::wstring kClassName = L"zkDashStyle_OLD";
    static constexpr short kMaxNumOfSegments = 100;
    static constexpr short kSolid = 0;
    static constexpr short kDash = 1;
    static constexpr short kDashDot = 2;
    static constexpr short kDashDotDot = 3;
    static constexpr short kDot = 4;
    static constexpr short kLongDash = 5;
    static constexpr short kLongDashDash = 6;
    static constexpr short kLongDashDot = 7;
    static constexpr short kLongDashDotDot = 8;
    static constexpr short kCapFlat = 1;
    static constexpr short kCapRound = 2;
    static constexpr short kCapTriangle = 3;
    static constexpr short kDefaultCapType = 1;
    static constexpr float kDefaultOffset = 0.0f;

    zkDashStyle_OLD();
    explicit zkDashStyle_OLD(short id);
    zkDashStyle_OLD(short count, const float* segments);
    zkDashStyle_OLD(short count, const float* segments, float offset);
    zkDashStyle_OLD(short count, const float* segments, float offset, short capType);
    explicit zkDashStyle_OLD(const zkDashStyle_OLD* other);
    explicit zkDashStyle_OLD(zkAssign* statement);
    zkDashStyle_OLD(const zkDashStyle_OLD&) = delete;
    zkDashStyle_OLD& operator=(const zkDashStyle_OLD&) = delete;
    ~zkDashStyle_OLD() override;

    virtual float getPatternLength() const;
    virtual short getNumOfSegments() const;
    virtual float getNthSegment(short i) const;
    virtual void getPattern(float* out) const;
    virtual float getOffset() const;
    virtual short getCapType() const;
    // Walking a dashed line: the length left in the segment at position, and whether that
    // segment is a gap. The caller adds the offset.
    virtual float getSegmentLength(float position) const;
    virtual bool isGap(float position) const;
    virtual void setDefaults();
    virtual void set(const zkDashStyle_OLD* other);
    virtual void set(short id);
    virtual void set(short count, const float* segments);
    virtual void set(short count, const float* segments, float offset);
    virtual void set(short count, const float* segments, float offset, short capType);
    virtual void assign(zkAssign* statement);
    virtual void addSegment(float length);
    virtual void setOffset(float offset);
    virtual void setCapType(short capType);
    virtual void setPattern(short count, const float* segments);
    virtual void dump(short level, const std::wstring& parentPath) const;

    const std::vector<float>& getPattern() const { return mPattern; }
    void setCapacity(short count);
    void calculatePatternLength();
    void deletePattern();

private:
    // Index of the segment holding position, or -1 past the end of the pattern; remainder
    // receives the length left in it.
    long findSegment(float position, float& remainder) const;

    std::wstring mClassName;
    std::vector<float> mPattern;
    float mOffset;
    short mCapType;
    float mPatternLength;
};

#endif
