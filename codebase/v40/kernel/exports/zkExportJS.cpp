/*
 * Holds the two options of a script export, whether to minify and which element to draw into, on
 * top of the common request. The base constructor takes the file name, file mode and id from the
 * node, and setUp then takes these two from the same node. The dump goes through serializeExport,
 * which calls back for the items written here.
 */
#include "zkExportJS.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkExportJS::zkExportJS(zkSettings const& settings, zkObjectCounter& counter,
                       zkXMLNode const& node)
    : zkExport_ABC(settings, counter, node), mDoMinify(kDoMinifyDefault),
      mElementID(kElementIDDefault)
{
    setUp(node);
}

zkExportJS::zkExportJS(zkExportJS const& other) = default;

zkExportJS& zkExportJS::operator=(zkExportJS const& other)
{
    if (this != &other) {
        zkExport_ABC::operator=(other);
        mDoMinify = other.mDoMinify;
        // A field added to the class needs its own line here, while the defaulted copy
        // constructor, and with it clone, picks it up unaided.
        mElementID = other.mElementID;
    }
    return *this;
}

zkExportJS::~zkExportJS() = default;

zkExportJS* zkExportJS::clone() const
{
    return new zkExportJS(*this);
}

// Hides the base's setUp rather than overriding it, so a later call on a zkExportJS touches these
// two options only. An absent attribute leaves the current value, not the default.
void zkExportJS::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) == zkXMLConstants::kAttrConstExportMinify)
            mDoMinify = attributes.getBoolValue(i);
        else if (attributes.getID(i) == zkXMLConstants::kAttrConstExportElementID)
            mElementID = attributes.getString(i);
    }
}

zkString_v3 zkExportJS::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    // With levels 1 the two options are written but not the base's fields, because the base is
    // then asked for 0 levels.
    return serializeExport(__FILE__, target, what, levels, indent, path,
                           [this](zkSerialize const& writer, zkStreamStringOut& out) {
                               if (writer.doAddConstants()) {
                                   writer.addConstant(out, "tBool", "kDoMinifyDefault ",
                                                      kDoMinifyDefault);
                                   writer.addConstant(out, "zkString_v3", "kElementIDDefault",
                                                      kElementIDDefault);
                                   writer.addEmptyLine(out, 1);
                               }
                               if (writer.doAddVariables()) {
                                   writer.addVariable(out, "tBool", "mDoMinify ", mDoMinify);
                                   writer.addVariable(out, "zkString_v3", "mElementID",
                                                      mElementID);
                               }
                           });
}

} // namespace zkGRAPH
