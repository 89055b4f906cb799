/*
 * Builds the text of the document's root entry from the stored zoom, layout and viewer
 * preferences, and a separate diagnostic dump of the same state. The setters only store values;
 * they are interpreted when getData runs, so changes have to be made before that call. References
 * to the page tree and the first page are fixed object numbers, which the numbering of the written
 * file has to match.
 */
#include "zkPDFCatalog.h"

#include "zkPDFConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFCatalogSourceName = "zkPDFCatalog";
}

// Left untouched, the catalog opens the page at full width in one continuous column; the object
// number stays undefined until it is set.
zkPDFCatalog::zkPDFCatalog()
    : mObjectID(zkPDFConstants::kUndefined), mZoomMode(kZoomFullWidth),
      mLayoutMode(kLayoutContinuous)
{
}

zkString_v3 zkPDFCatalog::getData() const
{
    zkStreamStringOut out;
    out << " /Type /Catalog /Pages 1 0 R";
    // The open action always shows object 3, the page.
    switch (mZoomMode) {
    case kZoomFullPage:
        out << " /OpenAction [3 0 R /Fit]";
        break;
    case kZoomFullWidth:
        out << " /OpenAction [3 0 R /FitH null]";
        break;
    case kZoomReal:
        out << " /OpenAction [3 0 R /XYZ null null 1]";
        break;
    default:
        // Percent becomes a factor: 150 is written as 1.5. Zero and unlisted negative values write
        // no open action.
        if (mZoomMode > 0)
            out << " /OpenAction [3 0 R /XYZ null null " << mZoomMode * 0.01 << "]";
        break;
    }
    switch (mLayoutMode) {
    case kLayoutSingle:
        out << " /PageLayout /SinglePage";
        break;
    case kLayoutContinuous:
        out << " /PageLayout /OneColumn";
        break;
    case kLayoutTwo:
        out << " /PageLayout /TwoColumnLeft";
        break;
    default:
        break;
    }
    out << mViewerPreferences.getData();
    return out.getString();
}

zkString_v3 zkPDFCatalog::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    // The nested preferences get one level less, so a call with levels 1 dumps this object while
    // passing 0 down to them.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFCatalogSourceName);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tSInt", "kZoomFullPage", kZoomFullPage);
        writer.addConstant(out, "tSInt", "kZoomFullWidth", kZoomFullWidth);
        writer.addConstant(out, "tSInt", "kZoomReal", kZoomReal);
        writer.addConstant(out, "tSInt", "kLayoutSingle", kLayoutSingle);
        writer.addConstant(out, "tSInt", "kLayoutContinuous", kLayoutContinuous);
        writer.addConstant(out, "tSInt", "kLayoutTwo", kLayoutTwo);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mObjectID", mObjectID);
        writer.addVariable(out, "tSInt", "mZoomMode", mZoomMode);
        writer.addVariable(out, "tSInt", "mLayoutMode", mLayoutMode);
        out << mViewerPreferences.serialize(target, what, levels - 1, indent + 1,
                                            writer.getNewPath(path, kPDFCatalogSourceName));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
