/*
 * Declares a paint that fills with an owned image and adds stacking data to the common paint
 * interface. Stacking uses two separate values, UC and DC, of which doStackImage() looks at DC
 * along with the anchor bounds.
 */
#ifndef ZKTEXTUREPAINT_OLD_H
#define ZKTEXTUREPAINT_OLD_H

#include <memory>

#include "zkPaint_OLD.h"

class zkImage_OLD;

// Fills a shape with a picture; charts may stack the picture along a bar.
class zkTexturePaint_OLD : public zkPaint_OLD {
public:
    static inline const std::wstring kClassName = L"zkTexturePaint_OLD";

    zkTexturePaint_OLD();
    explicit zkTexturePaint_OLD(zkAssign* statement);
    explicit zkTexturePaint_OLD(const zkTexturePaint_OLD* other);
    explicit zkTexturePaint_OLD(const zkImage_OLD* image);
    ~zkTexturePaint_OLD() override;

    short getID() const override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    bool isTransparent() const override;
    bool isTranslucent() const override;
    bool isOpaque() const override;
    void lighten(float factor) override;
    void darken(float factor) override;
    void assign(zkAssign* statement) override;

    // May return null when the image could not be allocated. The paint keeps ownership, and
    // assign() replaces the image, which ends the life of earlier pointers.
    virtual zkImage_OLD* getImage() const;
    virtual bool doStackImage() const;
    virtual bool hasStackValueUC() const;
    virtual bool hasStackValueDC() const;
    virtual double getStackValueUC() const;
    virtual float getStackValueDC() const;
    virtual short getAlignment() const;
    // Points at the paint's own four floats, so later changes show through it.
    virtual const float* getAnchorBounds() const;
    virtual void set(const zkTexturePaint_OLD* other);
    virtual void setImage(const zkImage_OLD* image);
    virtual void setStackValueUC(double value);
    virtual void setStackValueDC(float value);
    virtual void setAlignment(short alignment);
    virtual void setAnchorBounds(const float* bounds);

    // The picture comes from the bundle's resources.
    bool useResource() const;
    // Also copies the image's error into this paint when there is one.
    bool isImageError();

private:
    void init();
    void createImage();
    void createImage(zkAssign* statement);
    void copyImageError();

    std::wstring mClassName;
    std::unique_ptr<zkImage_OLD> mImage;
    // Read from the statement by assign(), unlike the DC value, which is set through
    // setStackValueDC().
    double mStackValueUC;
    float mStackValueDC;
    // Holds -1 until an alignment is set.
    short mAlignment;
    float mAnchorBounds[4];
};

#endif
