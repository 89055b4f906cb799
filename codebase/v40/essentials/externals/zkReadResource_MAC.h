#ifndef ZKREADRESOURCE_MAC_H
#define ZKREADRESOURCE_MAC_H

// Resource pictures as PNG files of the engine's resource folder (BGRD001.png to
// BGRD042.png, CPAT001.png to CPAT064.png). Every resource picture measures 64 by 64
// points, whatever its PNG's pixel size.

#include <memory>

#include "zkReadResource.h"
#include "zkplatform/quartz_canvas.h"

class zkBitmap_OLD;

class zkReadResource_MAC : public zkReadResource {
public:
    static constexpr wchar_t kClassName[] = L"zkReadResource_MAC";
    static constexpr long kPictureSize = 64;

    zkReadResource_MAC();
    ~zkReadResource_MAC() override;

    long getWidth() override;
    long getHeight() override;
    void getDimension(long* dimension) override;
    void dump(short level, std::wstring const& parentPath) const override;

    virtual void draw(zkplatform::DrawCanvas* canvas, float const* destination);
    virtual void draw(zkplatform::DrawCanvas* canvas, float const* destination,
                      float const* anchor);
    // The picture's PNG image, owned by the caller; null after recording an error.
    virtual std::unique_ptr<zkplatform::DrawImage> getImageRef();
    virtual void copy(zkBitmap_OLD* bitmap);

    void calculateDimension();

private:
    std::wstring mClassName;
};

#endif
