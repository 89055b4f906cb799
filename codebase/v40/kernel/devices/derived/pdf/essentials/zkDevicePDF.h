#ifndef ZKDEVICEPDF_H
#define ZKDEVICEPDF_H

#include "zkDeviceClipping.h"
#include "zkDevice_ABC.h"
#include "zkPDFCatalog.h"
#include "zkPDFColorSpace.h"
#include "zkPDFDocumentInfo.h"
#include "zkPDFPage.h"
#include "zkPDFResources.h"
#include "zkPDFStream.h"

namespace zkGRAPH {

class zkPath2D;
class zkRect2D;

// The v40 device that writes a PDF document with the library's own writer. It writes the
// page frame (media box, a flip to y growing downwards from the top left, a clip to the
// drawing) and the balanced saved states of its views; shapes, markers and texts write
// nothing yet. The content stream is stored uncompressed.
class zkDevicePDF : public zkDevice_ABC {
public:
    zkDevicePDF(zkSettings const& settings, zkSize2D const& drawingSize,
                zkDictionary const& metadata);
    ~zkDevicePDF() override;

    long getClassID() const override { return kDevicePDF; }
    // The writer applies no protection: metadata asking for passwords or forbidding printing
    // or copying is refused (kFileImageFormatNotSupported) rather than written unprotected.
    void open() override;
    // Closes the views left open, innermost first, then writes the file.
    void close() override;
    void openView(zkObjView2D const* view) override;
    // Restores the states saved for clips in the view and the view's own; nothing without an
    // open view.
    void closeView() override;
    void drawShape(zkObjShape_ABC const* shape) override;
    void drawMarker(zkObjMarker2D const* marker) override;
    void drawText(zkObjText const* text) override;
    void drawText(zkObjTextFlow const* text) override;
    void drawText(zkObjTextPath const* text) override;
    void drawText(zkObjTextShape const* text) override;
    void getOutput(zkStreamBinary& stream) const override;

    void writePath(zkPath2D const& path);
    void writePathFill(long fillRule);
    void writePathStroke();
    void writeClipToPath(zkPath2D const& path);
    void writeClipToRect(zkRect2D const& rect);
    // The registry's name; empty for a colour-space id without a kind.
    zkString_v3 addColorSpace(long type);
    zkString_v3 addStrokeAlpha(double alpha);
    zkString_v3 addFillAlpha(double alpha);

    zkPDFPage const& getPage() const { return mPage; }
    zkPDFDocumentInfo const& getDocumentInfo() const { return mDocumentInfo; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPDFStream mStream;
    zkPDFCatalog mCatalog;
    zkPDFDocumentInfo mDocumentInfo;
    zkPDFResources mResources;
    zkPDFPage mPage;
    zkPDFColorSpace mColorSpace;
    zkDeviceClipping mClipping;
};

} // namespace zkGRAPH

#endif
