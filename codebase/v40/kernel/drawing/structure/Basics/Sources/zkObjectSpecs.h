#ifndef ZKOBJECTSPECS_H
#define ZKOBJECTSPECS_H

#include <string>

class zkGObjectAppearance_OLD;
class zkGObjectGeometry_OLD;
class zkGObjectState;

// The record of a hit test: a cursor point goes in, the kind, appearance and state of the
// object found there come back. The pointers are lent by that object.
class zkObjectSpecs {
public:
    static inline const std::wstring kClassName = L"zkObjectSpecs";
    static constexpr float kUndefined = -1.0f;

    zkObjectSpecs();
    zkObjectSpecs(float x, float y);
    explicit zkObjectSpecs(const zkObjectSpecs* other);
    zkObjectSpecs(const zkObjectSpecs&) = delete;
    zkObjectSpecs& operator=(const zkObjectSpecs&) = delete;
    virtual ~zkObjectSpecs();

    virtual float getXCursor() const;
    virtual float getYCursor() const;
    virtual short getID() const;
    virtual void setDefaults();
    virtual void set(const zkObjectSpecs* other);
    virtual void set(float x, float y);
    virtual void setCursorPosition(float x, float y);
    virtual void setID(short id);
    virtual void setObjectGeometry(const zkGObjectGeometry_OLD* geometry);
    virtual void setObjectAppearance(const zkGObjectAppearance_OLD* appearance);
    virtual void setObjectState(const zkGObjectState* state);
    // The cursor point lies in the rectangle left, top, right, bottom (edges included).
    virtual bool contains(const float* rect) const;
    virtual void dump(short level, const std::wstring& parentPath) const;

    const zkGObjectAppearance_OLD* getObjectAppearance() const { return mAppearance; }
    const zkGObjectState* getObjectState() const { return mState; }

private:
    std::wstring mClassName;
    float mXCursor;
    float mYCursor;
    short mID;
    const zkGObjectGeometry_OLD* mGeometry;
    const zkGObjectAppearance_OLD* mAppearance;
    const zkGObjectState* mState;
};

#endif
