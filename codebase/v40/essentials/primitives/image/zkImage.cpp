#include "zkImage.h"

#include "zkDictionary.h"
#include "zkDictionary_v3.h"
#include "zkEncodeBase64.h"
#include "zkEncodeConstants.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkImage::zkImage() = default;

zkImage::zkImage(zkXMLNode const&) : zkImage() {}

zkImage::zkImage(zkFilePath const& path, zkMetadata_v3 const& metadata)
    : mData(), mSourcePath(path), mMetadata(metadata)
{
}

zkImage::zkImage(zkStreamBinary const& stream) : mData(stream.getData()), mSourcePath(), mMetadata() {}

zkImage::zkImage(zkImage const& other) = default;

zkImage& zkImage::operator=(zkImage const& other)
{
    if (this != &other) {
        mData = other.mData;
        mSourcePath = other.mSourcePath;
        mMetadata = other.mMetadata;
    }
    return *this;
}

zkImage::~zkImage() = default;

zkImage* zkImage::clone() const
{
    return new zkImage(*this);
}

bool zkImage::hasPaint() const
{
    return !mData.empty() || mSourcePath.hasPath();
}

namespace {

zkString_v3 imageEntry(char const* name) { return zkString_v3(name, zkString_v3::kEncodingUndefined); }

} // namespace

long zkImage::getTypeID() const
{
    return mMetadata.getAsSInt(imageEntry(zkDictionary_v3::kImage), imageEntry(zkMetadata_v3::kImageTypeID));
}

double zkImage::getWidth() const
{
    return mMetadata.getAsReal(imageEntry(zkDictionary_v3::kImage), imageEntry(zkMetadata_v3::kImageWidth));
}

double zkImage::getHeight() const
{
    return mMetadata.getAsReal(imageEntry(zkDictionary_v3::kImage), imageEntry(zkMetadata_v3::kImageHeight));
}

void zkImage::getAsImageStream(zkStreamBinary& stream, long, long encodingID) const
{
    if (encodingID == zkEncodeConstants::kNone) {
        stream.setData(mData);
        return;
    }
    if (encodingID == zkEncodeConstants::kBase64) {
        std::vector<unsigned char> text;
        zkEncodeBase64().encode(text, mData, 0, zkEncodeConstants::kInsertNoLineBreaks);
        stream.setData(text);
        return;
    }
    zkDictionary details;
    details.addProperty("encodingID", encodingID);
    throw zkException(zkErrorConstants::kInvalidEncodeFormat, __LINE__, "getAsImageStream", __FILE__,
                      details);
}

zkString_v3 zkImage::serialize(long target, long what, long levels, long indent,
                               zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mData.size()",
                           static_cast<unsigned long>(mData.size()));
        zkString_v3 const subPath = writer.getNewPath(path, __FILE__);
        out << mSourcePath.serialize(target, what, levels - 1, indent + 1, subPath);
        out << mMetadata.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
