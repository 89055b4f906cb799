/*
 * Declares a shadow that owns its paint and its error object and exposes its state through virtual
 * getters and setters. Paints and other shadows come in as const pointers and are copied, so the
 * caller keeps its own objects. Problems met after construction are not thrown but recorded, so
 * callers check isError() after a change.
 */
#ifndef ZKSHADOW_OLD_H
#define ZKSHADOW_OLD_H

#include <memory>
#include <string>

class zkAssign;
class zkError;
class zkPaint_OLD;

// The shadow of an old graphic object: a paint, offsets and a blur radius. After every
// change it writes the drop-shadow record of its own paint so that the filter-shadow
// devices see the same shadow.
class zkShadow_OLD {
public:
    static inline const std::wstring kClassName = L"zkShadow_OLD";
    // The four components go to zkBasicPaint in this order; 136 three times is a mid grey, and 255
    // makes it fully opaque.
    static constexpr short kDefaultColor[4] = {136, 136, 136, 255};
    static constexpr float kDefaultOffset = 3.0f;
    static constexpr float kDefaultBlurRadius = 2.0f;

    zkShadow_OLD();
    explicit zkShadow_OLD(const zkPaint_OLD* paint);
    zkShadow_OLD(const zkPaint_OLD* paint, float x, float y);
    zkShadow_OLD(const zkPaint_OLD* paint, float x, float y, float blur);
    explicit zkShadow_OLD(const zkShadow_OLD* other);
    explicit zkShadow_OLD(zkAssign* statement);
    // Copying goes through the pointer constructor or set(), which can report a paint that failed
    // to copy.
    zkShadow_OLD(const zkShadow_OLD&) = delete;
    zkShadow_OLD& operator=(const zkShadow_OLD&) = delete;
    virtual ~zkShadow_OLD();

    virtual zkPaint_OLD* getPaint() const;
    virtual bool hasShadow() const;
    virtual float getXOffset() const;
    virtual float getYOffset() const;
    // Writes x to out[0] and y to out[1], so out needs room for two floats.
    virtual void getOffsets(float* out) const;
    virtual float getBlurRadius() const;
    virtual bool isDimmed() const;
    virtual bool isHilited() const;
    virtual short getStateFlag() const;
    virtual void setDefaults();
    virtual void set(const zkShadow_OLD* other);
    virtual void set(const zkPaint_OLD* paint, float x, float y);
    virtual void set(const zkPaint_OLD* paint, float x, float y, float blur);
    virtual void assign(zkAssign* statement);
    virtual void setStateFlag(short flag);
    virtual void setPaint(const zkPaint_OLD* paint);
    virtual void setXOffset(float x);
    virtual void setYOffset(float y);
    virtual void setOffsets(float both);
    virtual void setOffsets(float x, float y);
    virtual void setOffsets(const float* xy);
    virtual void setBlurRadius(float radius);
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

private:
    void init();
    void createDefaultPaint();
    void createPaintFromStatement(zkAssign* statement);
    // Must run after any change to the paint, the offsets or the blur, or the paint's record goes
    // stale.
    void setV4Shadow();
    void failIfError() const;

    std::wstring mClassName;
    // Null only if its allocation failed in init(); isError() is then true for good.
    std::unique_ptr<zkError> mError;
    // Null after a failed allocation, so test it before use.
    std::unique_ptr<zkPaint_OLD> mPaint;
    float mXOffset;
    float mYOffset;
    float mBlurRadius;
};

#endif
