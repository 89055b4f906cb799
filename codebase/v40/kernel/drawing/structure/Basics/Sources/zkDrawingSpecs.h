#ifndef ZKDRAWINGSPECS_H
#define ZKDRAWINGSPECS_H

#include <string>

// The drawing's size in points and its rendering kind, as "OpenDrawing" sets them; every
// device takes them through setDrawingSpecs. No setter checks its value.
class zkDrawingSpecs {
public:
    static constexpr wchar_t kClassName[] = L"zkDrawingSpecs";
    static constexpr short kVector = 0;
    static constexpr short kBitmap = 1;

    zkDrawingSpecs() = default;
    // A null source gives the defaults.
    explicit zkDrawingSpecs(const zkDrawingSpecs* other);
    zkDrawingSpecs(float width, float height, short renderingInfo)
        : mWidth(width), mHeight(height), mRenderingInfo(renderingInfo)
    {
    }
    virtual ~zkDrawingSpecs() = default;

    virtual float getWidth() const { return mWidth; }
    virtual float getHeight() const { return mHeight; }
    // out[0] width, out[1] height.
    virtual void getDimension(float* out) const;
    virtual short getRenderingInfo() const { return mRenderingInfo; }
    virtual void setDefaults();
    virtual void set(const zkDrawingSpecs* other);
    virtual void setWidth(float width) { mWidth = width; }
    virtual void setHeight(float height) { mHeight = height; }
    virtual void setDimension(float width, float height);
    virtual void setRenderingInfo(short info) { mRenderingInfo = info; }
    virtual void dump(short level, const std::wstring& parentPath) const;

private:
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    short mRenderingInfo = kVector;
};

#endif
