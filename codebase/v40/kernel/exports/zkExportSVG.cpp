/*
 * Extends the common export request with a minify and a compress switch and with metadata of its
 * own. The constructor lets the base read its attributes, then setUp reads the switches and the
 * metadata children from the same node. Copy, assignment and clone each end up with a separate
 * metadata object, made by the base's copyOf, while the reference number and id are taken over
 * unchanged.
 */
#include "zkExportSVG.h"

#include "zkMetadata.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkExportSVG::zkExportSVG(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : zkExport_ABC(settings, counter, node), mDoMinify(kDoMinifyDefault),
      mDoCompress(kDoCompressDefault)
{
    // mMetadata is not in the initialiser list and starts out null, which hasMetadata reports
    // until a child is read.
    setUp(node);
}

zkExportSVG::zkExportSVG(zkExportSVG const& other)
    : zkExport_ABC(other), mDoMinify(other.mDoMinify), mDoCompress(other.mDoCompress),
      mMetadata(copyOf(other.mMetadata))
{
}

zkExportSVG& zkExportSVG::operator=(zkExportSVG const& other)
{
    if (this != &other) {
        // The clone is made first and moved in last: if cloning throws, neither the switches nor
        // the old metadata have changed.
        std::unique_ptr<zkMetadata> copy = copyOf(other.mMetadata);
        zkExport_ABC::operator=(other);
        mDoMinify = other.mDoMinify;
        mDoCompress = other.mDoCompress;
        mMetadata = std::move(copy);
    }
    return *this;
}

// The deletion of the metadata needs the full zkMetadata type, which is included here but not in
// the header.
zkExportSVG::~zkExportSVG() = default;

zkExportSVG* zkExportSVG::clone() const
{
    return new zkExportSVG(*this);
}

void zkExportSVG::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) == zkXMLConstants::kAttrConstExportMinify)
            mDoMinify = attributes.getBoolValue(i);
        else if (attributes.getID(i) == zkXMLConstants::kAttrConstExportCompress)
            mDoCompress = attributes.getBoolValue(i);
    }
    setUpMetadata(mMetadata, node);
}

void zkExportSVG::setMetadata(zkXMLNode const& node)
{
    setMetadataOf(mMetadata, node);
}

zkString_v3 zkExportSVG::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // The callback captures by reference, which holds because serializeExport runs it before
    // returning and does not keep it.
    return serializeExport(
        __FILE__, target, what, levels, indent, path,
        [&](zkSerialize const& writer, zkStreamStringOut& out) {
            if (writer.doAddConstants()) {
                writer.addConstant(out, "tBool", "kDoMinifyDefault  ", kDoMinifyDefault);
                writer.addConstant(out, "tBool", "kDoCompressDefault", kDoCompressDefault);
                writer.addEmptyLine(out, 1);
            }
            if (writer.doAddVariables()) {
                writer.addVariable(out, "tBool", "mDoMinify  ", mDoMinify);
                writer.addVariable(out, "tBool", "mDoCompress", mDoCompress);
                // levels and indent go on as received, whereas serializeExport gives the base's
                // dump levels - 1 and indent + 1.
                addMetadataItem(writer, out, mMetadata, target, what, levels, indent,
                                writer.getNewPath(path, __FILE__));
            }
        });
}

} // namespace zkGRAPH
