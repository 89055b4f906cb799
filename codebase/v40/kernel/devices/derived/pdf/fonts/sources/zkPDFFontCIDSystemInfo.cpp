/*
 * Holds a registry, an ordering and a supplement and turns them into the PDF dictionary text that
 * zkPDFFontComposite places after its /CIDSystemInfo key. There are no setters, so the values are
 * fixed when the object is built and change only when another object is assigned to it.
 */
#include "zkPDFFontCIDSystemInfo.h"

#include "zkPDFFormat.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkPDFFontCIDSystemInfo::zkPDFFontCIDSystemInfo() : mSupplement(0) {}

zkPDFFontCIDSystemInfo::zkPDFFontCIDSystemInfo(zkString_v3 const& registry,
                                               zkString_v3 const& ordering, long supplement)
    : mRegistry(registry), mOrdering(ordering), mSupplement(supplement)
{
}

bool zkPDFFontCIDSystemInfo::operator==(zkPDFFontCIDSystemInfo const& other) const
{
    return mRegistry == other.mRegistry && mOrdering == other.mOrdering &&
           mSupplement == other.mSupplement;
}

bool zkPDFFontCIDSystemInfo::operator!=(zkPDFFontCIDSystemInfo const& other) const
{
    return !(*this == other);
}

zkString_v3 zkPDFFontCIDSystemInfo::getData() const
{
    zkStreamStringOut out;
    // The two texts go through toPDFString because the PDF format wants strings there, while the
    // supplement is a bare integer. All three keys are written whatever the values, so a
    // default-built object still yields /Supplement 0.
    out << "<<" << " /Registry " << zkPDFFormat::toPDFString(mRegistry) << " /Ordering "
        << zkPDFFormat::toPDFString(mOrdering) << " /Supplement " << mSupplement << " >>";
    return out.getString();
}

zkString_v3 zkPDFFontCIDSystemInfo::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    // Only a depth of exactly 0 suppresses the output.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mRegistry", mRegistry);
        writer.addVariable(out, "zkString_v3", "mOrdering", mOrdering);
        writer.addVariable(out, "tSInt", "mSupplement", mSupplement);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
