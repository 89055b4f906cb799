/*
 * Adds a single option, the quality index, to the common export request and puts it in the debug
 * text. Construction passes over the same XML node twice: the base constructor reads the file
 * name, file mode and id, then setUp here looks for the quality alone. Copies, assignments and
 * clones go through the base too, so they carry the reference number and id of their source. For
 * the dump, serialize hands its own items as a callback to serializeExport, which frames them and
 * appends the base's part.
 */
#include "zkExportJPG.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkExportJPG::zkExportJPG(zkSettings const& settings, zkObjectCounter& counter,
                         zkXMLNode const& node)
    : zkExport_ABC(settings, counter, node), mQuality(kQualityDefault)
{
    // The default has to be set before this call, since setUp writes mQuality only when the
    // attribute is present.
    setUp(node);
}

zkExportJPG::zkExportJPG(zkExportJPG const& other) = default;

zkExportJPG& zkExportJPG::operator=(zkExportJPG const& other)
{
    if (this != &other) {
        // Without this call the target would keep its old ids, file name and file mode.
        zkExport_ABC::operator=(other);
        mQuality = other.mQuality;
    }
    return *this;
}

zkExportJPG::~zkExportJPG() = default;

zkExportJPG* zkExportJPG::clone() const
{
    return new zkExportJPG(*this);
}

// The reader gives a quality name as its index, the scale of the default.
void zkExportJPG::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // A repeated attribute overwrites the earlier value. "low" stands at index 1 of kQualityNames,
    // so it is stored as 1.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstExportQuality)
            mQuality = static_cast<int32_t>(attributes.getSIntValue(i));
}

zkString_v3 zkExportJPG::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    return serializeExport(
        __FILE__, target, what, levels, indent, path,
        [this](zkSerialize const& writer, zkStreamStringOut& out) {
            if (writer.doAddConstants()) {
                writer.addConstant(out, "tSInt", "kQualityMin       ", long{kQualityMin});
                writer.addConstant(out, "tSInt", "kQualityLow       ", long{kQualityLow});
                writer.addConstant(out, "tSInt", "kQualityNormal    ", long{kQualityNormal});
                writer.addConstant(out, "tSInt", "kQualityHigh      ", long{kQualityHigh});
                writer.addConstant(out, "tSInt", "kQualityMax       ", long{kQualityMax});
                writer.addConstant(out, "tSInt", "kNumOfQualityConst", long{kNumOfQualityConst});
                writer.addConstant(out, "tSInt", "kQualityDefault   ", long{kQualityDefault});
                writer.addConstant(out, "zkString_v3", "kQualityNames", kNumOfQualityConst,
                                   kQualityNames);
                writer.addEmptyLine(out, 1);
            }
            if (writer.doAddVariables())
                writer.addVariable(out, "tSInt", "mQuality", static_cast<long>(mQuality));
        });
}

} // namespace zkGRAPH
