/*
 * Assembles an SWF file in memory and hands it out on request. The calls must come in the order
 * open, close, getOutput: open starts the body, close completes it and records the length, and
 * getOutput puts the file header in front. The header is kept apart from the body because it stays
 * uncompressed and needs a length known only at the end.
 */
#include "zkDeviceSWF.h"

#include "zkDictionary.h"
#include "zkEncodeFlate.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamBinary.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {

// Frames per second; with a single frame it has no visible effect, but the frame header requires
// the field.
constexpr double kFrameRate = 12.0;
constexpr unsigned long kFrameCount = 1;

} // namespace

zkDeviceSWF::zkDeviceSWF(zkSettings const& settings, zkSize2D const& drawingSize,
                         zkDictionary const& metadata)
    : zkDevice_ABC(settings, drawingSize, metadata)
{
}

zkDeviceSWF::~zkDeviceSWF() = default;

long zkDeviceSWF::getClassID() const { return kDeviceSWF; }

void zkDeviceSWF::open()
{
    // Clearing first lets a repeated open start a fresh body. The rectangle, frame rate and frame
    // count must follow in this order, as SWF readers expect them before the first tag.
    fileBody.clear();
    fileBody.addRect(getDrawingRect());
    fileBody.addFixed8(kFrameRate);
    fileBody.addUInt16(kFrameCount);
    fileBody.addData(definitionTags.getFileAttributes());
}

void zkDeviceSWF::close()
{
    fileBody.addData(drawingStream.getData());
    fileBody.addData(definitionTags.getShowFrame());
    fileBody.addData(definitionTags.getEnd());
    // Taken before compression because the SWF header states the uncompressed length, including
    // its own 8 bytes: a body of 20 bytes gives 28.
    fileLength = static_cast<uint32_t>(fileBody.getNumOfBytes() + kSWFFileHeaderSize);
    if (!isCompressed)
        return;
    // Only the body is deflated, into a separate buffer, so fileBody is replaced only after the
    // encoder has succeeded.
    std::vector<unsigned char> deflated;
    if (!zkEncodeFlate().encode(deflated, fileBody.getData()))
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "close", __FILE__,
                          zkDictionary());
    fileBody.setData(deflated);
}

void zkDeviceSWF::getOutput(zkStreamBinary& stream) const
{
    // The file's bytes follow what the stream holds, so the base's replacing fill does not
    // serve; the properties are set alike.
    std::vector<unsigned char> const held = stream.getData();
    fillOutput(stream, zkImageProperties::kImageFormatSWF, held);
    zkSWFStream header;
    // The first signature byte tells readers how to treat the body: "CWS" announces a compressed
    // one, "FWS" a plain one. It must match what close did.
    unsigned long const signature = isCompressed ? 'C' : 'F';
    header.addUInt8(std::vector<unsigned long>{signature, 'W', 'S'});
    header.addUInt8(kSWFFileVersion);
    // This is the length recorded by close; before close it is still 0.
    header.addUInt32(static_cast<unsigned long>(fileLength));
    stream.addData(header.getData());
    stream.addData(fileBody.getData());
}

zkString_v3 zkDeviceSWF::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // The level count limits the depth of the dump: each nested member gets one level less, and at
    // 0 the text is empty.
    if (levels == 0)
        return zkString_v3();
    static constexpr char const* kSourceName = "zkDeviceSWF";
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tUInt", "kSWFFileHeaderSize", kSWFFileHeaderSize);
        writer.addConstant(out, "tUInt", "kSWFFileVersion   ", kSWFFileVersion);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "fileLength  ", static_cast<unsigned long>(fileLength));
        writer.addVariable(out, "tBool", "isCompressed", isCompressed);
        zkString_v3 const inner = writer.getNewPath(path, kSourceName);
        out << fileBody.serialize(target, what, levels - 1, indent + 1, inner);
        out << drawingStream.serialize(target, what, levels - 1, indent + 1, inner);
        out << definitionTags.serialize(target, what, levels - 1, indent + 1, inner);
        out << clipping.serialize(target, what, levels - 1, indent + 1, inner);
        out << zkDevice_ABC::serialize(target, what, levels - 1, indent + 1, inner);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
