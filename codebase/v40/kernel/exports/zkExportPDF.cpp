/*
 * Extends the common export request with two switches and a metadata part that the request owns.
 * Attributes and "metadata" children are read from one node after the base constructor has taken
 * its own share. The handling of the metadata is left to helpers of the base, to which this class
 * lends its pointer. Since that pointer is a unique_ptr, copying is written out by hand and clones
 * the part.
 */
#include "zkExportPDF.h"

#include "zkMetadata.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkExportPDF::zkExportPDF(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : zkExport_ABC(settings, counter, node), mDoCompress(kDoCompressDefault),
      mDoEmbedFonts(kDoEmbedFontsDefault)
{
    setUp(node);
}

zkExportPDF::zkExportPDF(zkExportPDF const& other)
    : zkExport_ABC(other), mDoCompress(other.mDoCompress), mDoEmbedFonts(other.mDoEmbedFonts),
      mMetadata(copyOf(other.mMetadata))
{
}

zkExportPDF& zkExportPDF::operator=(zkExportPDF const& other)
{
    if (this != &other) {
        // Cloned before anything is changed, so an exception thrown by the cloning leaves this
        // request as it was.
        std::unique_ptr<zkMetadata> copy = copyOf(other.mMetadata);
        zkExport_ABC::operator=(other);
        mDoCompress = other.mDoCompress;
        mDoEmbedFonts = other.mDoEmbedFonts;
        // The metadata held until now is destroyed here.
        mMetadata = std::move(copy);
    }
    return *this;
}

// Defined here because the header only declares zkMetadata, and unique_ptr needs the complete type
// to delete it.
zkExportPDF::~zkExportPDF() = default;

zkExportPDF* zkExportPDF::clone() const
{
    return new zkExportPDF(*this);
}

void zkExportPDF::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) == zkXMLConstants::kAttrConstExportCompress)
            mDoCompress = attributes.getBoolValue(i);
        else if (attributes.getID(i) == zkXMLConstants::kAttrConstExportEmbedFonts)
            mDoEmbedFonts = attributes.getBoolValue(i);
    }
    // Without a "metadata" child mMetadata is not touched: it stays null after construction and
    // keeps its part on a later call.
    setUpMetadata(mMetadata, node);
}

// The node is the "metadata" element itself, not its parent as in setUp.
void zkExportPDF::setMetadata(zkXMLNode const& node)
{
    setMetadataOf(mMetadata, node);
}

zkString_v3 zkExportPDF::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    return serializeExport(
        __FILE__, target, what, levels, indent, path,
        [&](zkSerialize const& writer, zkStreamStringOut& out) {
            if (writer.doAddConstants()) {
                writer.addConstant(out, "tBool", "kDoEmbedFontsDefault", kDoEmbedFontsDefault);
                writer.addConstant(out, "tBool", "kDoCompressDefault  ", kDoCompressDefault);
                writer.addEmptyLine(out, 1);
            }
            if (writer.doAddVariables()) {
                writer.addVariable(out, "tBool", "mDoCompress  ", mDoCompress);
                writer.addVariable(out, "tBool", "mDoEmbedFonts", mDoEmbedFonts);
                // Sits under the variables switch, so a dump without variables leaves out the
                // whole metadata part.
                addMetadataItem(writer, out, mMetadata, target, what, levels, indent,
                                writer.getNewPath(path, __FILE__));
            }
        });
}

} // namespace zkGRAPH
