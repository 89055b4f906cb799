/*
 * Implements a texture that shows one image with a single opacity for the whole picture. The
 * mapping says how the image is placed and also supplies the alignment of the base class. Whether
 * anything is visible depends on the opacity, the image and the background together, and is worked
 * out on the first call of hasPaint().
 */
#include "zkTextureImage_v3.h"

#include "zkAlignment2D.h"
#include "zkColor.h"
#include "zkImageConstants_OLD.h"
#include "zkMath.h"
#include "zkPaintConstants_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// Reads the alignment from the parameter, not from mMapping, because the base class is built
// before the members exist. Base and mapping thus start with the same alignment.
zkTextureImage_v3::zkTextureImage_v3(zkImage const& image, zkImageMapping_v3 const& mapping,
                                     double alpha, zkFill_v3 const& background,
                                     zkTransform2D const& transform,
                                     zkMetadata_v3 const& metadata)
    : zkTextureABC_v3(mapping.getAlignment(), background, transform, metadata),
      mImage(image),
      mMapping(mapping),
      mAlpha(alpha),
      mOwnMetadata(),
      mHasPaint(false),
      mDoRecalcHasPaint(true)
{
}

// Sets up a centred, opaque texture with a default image. kCenterCenter is given twice, to the
// base and to the mapping, so that the two agree as they do in the other constructor.
zkTextureImage_v3::zkTextureImage_v3(zkXMLNode const& node)
    : zkTextureABC_v3(zkAlignment2D::kCenterCenter, zkFill_v3(), zkTransform2D(),
                      zkMetadata_v3()),
      mImage(),
      mMapping(zkImageConstants_OLD::kAdjustmentReduceOrEnlarge, zkAlignment2D::kCenterCenter,
               false),
      mAlpha(zkColor::kOpaque),
      mOwnMetadata(),
      mHasPaint(false),
      mDoRecalcHasPaint(true)
{
    setUp(node);
}

zkTextureImage_v3::zkTextureImage_v3(zkTextureImage_v3 const& other) = default;

zkTextureImage_v3& zkTextureImage_v3::operator=(zkTextureImage_v3 const& other)
{
    if (this != &other) {
        // Without this call the target would keep its old alignment, background, transform and
        // metadata.
        zkTextureABC_v3::operator=(other);
        mImage = other.mImage;
        mMapping = other.mMapping;
        mAlpha = other.mAlpha;
        mOwnMetadata = other.mOwnMetadata;
        // The cached answer is valid only together with its flag, so both are copied.
        mHasPaint = other.mHasPaint;
        mDoRecalcHasPaint = other.mDoRecalcHasPaint;
    }
    return *this;
}

zkTextureImage_v3::~zkTextureImage_v3() = default;

zkTextureImage_v3* zkTextureImage_v3::clone() const
{
    return new zkTextureImage_v3(*this);
}

long zkTextureImage_v3::getClassID() const
{
    return zkPaintConstants_v3::kTextureImage;
}

bool zkTextureImage_v3::hasPaint() const
{
    if (mDoRecalcHasPaint)
        calculateHasPaint();
    return mHasPaint;
}

// A transparent image leaves only the background to be seen, and an opaque one is judged by
// itself. In between either may show: an image without paint over a filled background gives true
// there, but false when opaque.
void zkTextureImage_v3::calculateHasPaint() const
{
    if (zkColor::isTransparent(mAlpha))
        mHasPaint = getBackgroundFill().hasFill();
    else if (zkColor::isOpaque(mAlpha))
        mHasPaint = mImage.hasPaint();
    else
        mHasPaint = mImage.hasPaint() || getBackgroundFill().hasFill();
    mDoRecalcHasPaint = false;
}

// Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. An alpha of
// 1.0 gives 255.5 and is clamped to 255. The clamp has to come before the cast, since converting a
// negative or too large double to uint32_t is undefined.
uint32_t zkTextureImage_v3::getAlpha255() const
{
    return static_cast<uint32_t>(zkMath::clamp(255.0 * mAlpha + 0.5, 0.0, 255.0));
}

// The markup element carries nothing this texture reads.
void zkTextureImage_v3::setUp(zkXMLNode const&) {}

zkString_v3 zkTextureImage_v3::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mAlpha", mAlpha);
        // Written as stored, without a calculation; the flag after it tells whether the value
        // counts yet.
        writer.addVariable(out, "tBool", "mHasPaint", mHasPaint);
        writer.addVariable(out, "tBool", "mDoRecalcHasPaint", mDoRecalcHasPaint);
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mImage.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMapping.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mOwnMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
        out << zkTextureABC_v3::serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
