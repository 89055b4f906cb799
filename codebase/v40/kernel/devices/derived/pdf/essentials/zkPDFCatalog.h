#ifndef ZKPDFCATALOG_H
#define ZKPDFCATALOG_H

#include "zkPDFViewerPreferences.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The entries of the document's root: the page tree, the zoom of the first view, the page
// layout and the viewer preferences. The file writer wraps them and numbers the object.
class zkPDFCatalog {
public:
    // A positive zoom mode is a magnification in percent.
    static constexpr long kZoomFullPage = -1;
    static constexpr long kZoomFullWidth = -2;
    static constexpr long kZoomReal = -3;
    static constexpr long kLayoutSingle = 1;
    static constexpr long kLayoutContinuous = 2;
    static constexpr long kLayoutTwo = 3;

    zkPDFCatalog();

    long getObjectID() const { return mObjectID; }
    void setObjectID(long id) { mObjectID = id; }
    void setZoomMode(long mode) { mZoomMode = mode; }
    void setLayoutMode(long mode) { mLayoutMode = mode; }
    zkPDFViewerPreferences& getViewerPreferences() { return mViewerPreferences; }

    // Zoom and layout values outside their tables give no entry.
    zkString_v3 getData() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    long mObjectID;
    long mZoomMode;
    long mLayoutMode;
    zkPDFViewerPreferences mViewerPreferences;
};

} // namespace zkGRAPH

#endif
