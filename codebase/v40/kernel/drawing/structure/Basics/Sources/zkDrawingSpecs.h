#ifndef ZKDRAWINGSPECS_H
#define ZKDRAWINGSPECS_H

// The drawing's size in points and its rendering kind, as "OpenDrawing" sets them; every
// device takes them through setDrawingSpecs.
class zkDrawingSpecs {
public:
    static constexpr short kVector = 0;
    static constexpr short kBitmap = 1;

    zkDrawingSpecs() = default;
    zkDrawingSpecs(float width, float height, short renderingInfo)
        : mWidth(width), mHeight(height), mRenderingInfo(renderingInfo)
    {
    }
    virtual ~zkDrawingSpecs() = default;

    virtual float getWidth() const { return mWidth; }
    virtual float getHeight() const { return mHeight; }
    virtual short getRenderingInfo() const { return mRenderingInfo; }

private:
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    short mRenderingInfo = kVector;
};

#endif
