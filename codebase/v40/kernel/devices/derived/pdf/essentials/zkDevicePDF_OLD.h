#ifndef ZKDEVICEPDF_OLD_H
#define ZKDEVICEPDF_OLD_H

// The old drawing interface's PDF device, on the library's own writer. One device makes one
// single-page document: open() starts the page with a flip to y growing downwards from the
// top left, so the drawing operations work in the old device coordinates; close() writes the
// file in memory and hands it to every target in the order they were added.
//
// The output manager never makes this device: the charts' PDF output goes through the
// Quartz device.

#include <memory>
#include <string>
#include <vector>

#include "zkDevice_OLD.h"
#include "zkPDFCatalog.h"
#include "zkPDFDocumentInfo.h"
#include "zkPDFPage.h"
#include "zkPDFResources.h"
#include "zkPDFStream.h"
#include "zkString_v3.h"

class zkBasicPaint;
class zkUserSettings;

class zkDevicePDF_OLD : public zkDevice_OLD {
public:
    static inline const std::wstring kClassName = L"zkDevicePDF_OLD";

    explicit zkDevicePDF_OLD(const zkUserSettings* settings);
    ~zkDevicePDF_OLD() override;

    short getID() const override;
    void addTarget(short targetID) override;
    long getNumOfTargets() const override;
    zkWriteExternal* getLastTarget() const override;
    void open() override;
    // The outcome is the device's error state: the file stays in memory either way.
    void close() override;

    // Every clip replaces the one before, whatever its clip type; the drawing blocks apply
    // it inside their own saved state.
    void resetClipRegion() override;
    // left, top, right, bottom; the type is an intersection.
    void setClipRect(const float* rect) override;
    void setClipRect(const float* rect, short clipType) override;
    void setClipRect(float x, float y, float width, float height, short clipType) override;
    void setClipRegion(const std::vector<short>& verbs, const std::vector<float>& xs,
                       const std::vector<float>& ys, short windingRule, short clipType) override;

    void drawLine2D(zkStroke_OLD*, zkPaint_OLD*, float, float, float, float, const float*) override {}
    void drawLine2D(zkStroke_OLD*, zkShadow_OLD*, float, float, float, float, const float*) override
    {
    }
    void drawLineArray2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                         const std::vector<float>&, const float*) override
    {
    }
    void drawLineArray2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                         const std::vector<float>&, const float*) override
    {
    }
    void drawPolygon2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<float>&,
                       const std::vector<float>&, const float*, bool) override
    {
    }
    void drawPolygon2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<float>&,
                       const std::vector<float>&, const float*, bool) override
    {
    }
    void fillPolygon2D(zkPaint_OLD*, const std::vector<float>&, const std::vector<float>&,
                       const float*, short) override
    {
    }
    void fillPolygon2D(zkShadow_OLD*, const std::vector<float>&, const std::vector<float>&,
                       const float*, short) override
    {
    }
    void drawPath2D(zkStroke_OLD*, zkPaint_OLD*, const std::vector<short>&,
                    const std::vector<float>&, const std::vector<float>&, const float*) override
    {
    }
    void drawPath2D(zkStroke_OLD*, zkShadow_OLD*, const std::vector<short>&,
                    const std::vector<float>&, const std::vector<float>&, const float*) override
    {
    }
    void fillPath2D(zkPaint_OLD*, const std::vector<short>&, const std::vector<float>&,
                    const std::vector<float>&, const float*, short) override
    {
    }
    void fillPath2D(zkShadow_OLD*, const std::vector<short>&, const std::vector<float>&,
                    const std::vector<float>&, const float*, short) override
    {
    }
    void drawText2D(const std::wstring&, zkFont_OLD*, zkPaint_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawText2D(const std::wstring&, zkFont_OLD*, zkShadow_OLD*, const float*, short, short,
                    float, float, float) override
    {
    }
    void drawSymbol(zkStroke_OLD*, zkPaint_OLD*, zkPaint_OLD*, short, float, float, float) override
    {
    }
    void drawSymbol(zkStroke_OLD*, zkShadow_OLD*, short, float, float, float) override {}
    void drawImage(zkImage_OLD*) override {}
    void drawSelectionKnobs(zkSelectionKnobs*) override {}

    // One stream, made by a stream target at close; none until then.
    long getNumOfStreams() const override;
    zkWriteStream_MAC* getNthStream(long n) const override;
    void dump(short level, const std::wstring& parentPath) const override;

    // An empty text keeps the one set before.
    void setTitle(const std::wstring& text);
    void setSubject(const std::wstring& text);
    void setAuthor(const std::wstring& text);
    void setCreator(const std::wstring& text);
    void setKeywords(const std::wstring& text);

    void deleteTargets();
    void deleteStream();
    void writeToTargets();
    bool writeToFile(long n);
    void writeToClipboard(long n);
    bool writeToStream();

    void resetClippingPath();
    void writeClippingPath();
    const zkGRAPH::zkString_v3& getClippingPath() const { return mClippingPath; }

    // Path operators of an old path, each point moved by (dx, dy). A quadratic becomes the
    // cubic that draws the same curve; the walk stops at a verb whose points are missing.
    zkGRAPH::zkString_v3 toPDFPath(const std::vector<short>& verbs, const std::vector<float>& xs,
                                   const std::vector<float>& ys, float dx, float dy) const;
    void writePath(const std::vector<short>& verbs, const std::vector<float>& xs,
                   const std::vector<float>& ys, float dx, float dy);
    // The colour operator of the paint's colour, without its alpha.
    zkGRAPH::zkString_v3 getStrokeColor(const zkBasicPaint* paint) const;
    zkGRAPH::zkString_v3 getFillColor(const zkBasicPaint* paint) const;
    // Resource names; an empty one when nothing was registered.
    zkGRAPH::zkString_v3 addColorSpace(long kind);
    zkGRAPH::zkString_v3 addStrokeAlpha(double alpha);
    zkGRAPH::zkString_v3 addFillAlpha(double alpha);
    // The grid of tiles over bounds (left, top, right, bottom) that the picture sources lay:
    // origin of the first tile, counts as rows, then columns.
    void prepareMapping(const float* bounds, const float* tile, float* origin, long* counts) const;
    // Gradients and textures stroke as the outline of the stroke, filled.
    bool doOutlineStroke(zkPaint_OLD* paint) const;
    // A black-and-white pattern is drawn over white.
    bool doDrawWhiteBackground(const zkPaint_OLD* paint) const;

    const zkGRAPH::zkPDFPage& getPage() const { return mPage; }
    // The file's bytes once close() has run.
    const std::vector<unsigned char>& getData() const { return mFile.getData(); }

protected:
    const zkUserSettings* mSettings;
    std::vector<std::unique_ptr<zkWriteExternal>> mTargets;
    zkGRAPH::zkString_v3 mClippingPath;
    std::unique_ptr<zkWriteStream_MAC> mStream;
    zkGRAPH::zkPDFStream mFile;
    zkGRAPH::zkPDFCatalog mCatalog;
    zkGRAPH::zkPDFDocumentInfo mDocumentInfo;
    zkGRAPH::zkPDFResources mResources;
    zkGRAPH::zkPDFPage mPage;
};

#endif
