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

    void resetClipRegion() override {}
    void setClipRect(const float*) override {}
    void setClipRect(const float*, short) override {}
    void setClipRect(float, float, float, float, short) override {}
    void setClipRegion(const std::vector<short>&, const std::vector<float>&,
                       const std::vector<float>&, short, short) override
    {
    }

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
