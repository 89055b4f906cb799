#ifndef ZKWRITECLIPBOARD_MAC_H
#define ZKWRITECLIPBOARD_MAC_H

// The clipboard target. Every write replaces the clipboard's content in one step: it clears
// the clipboard, then puts its flavours on one item, and other programs find the content
// before or after the write, never part of it; a write that fails leaves the content as it
// was. Systems up to 10.2 are served through the
// scrap (four-character codes), later ones through the pasteboard (type identifiers); text
// always goes through the scrap.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zkWriteClipboard.h"
#include "zkplatform/files.h"
#include "zkplatform/imageio.h"
#include "zkplatform/quartz_geometry.h"

class zkWriteStream_MAC;

class zkWriteClipboard_MAC : public zkWriteClipboard {
public:
    static constexpr wchar_t kClassName[] = L"zkWriteClipboard_MAC";

    zkWriteClipboard_MAC();
    ~zkWriteClipboard_MAC() override;

    void dump(short level, std::wstring const& parentPath) const override;

    virtual void open();
    virtual void close();
    virtual void writeString(std::string const& text);
    virtual void writeString(std::wstring const& text);
    // The device's results in the order PDF, TIFF, PICT, JPEG, PNG, GIF, BMP, raw; absent
    // (null) streams are skipped and the raw one is never put.
    virtual void writeStreams(zkWriteStream_MAC const* pdf, zkWriteStream_MAC const* tiff,
                              zkWriteStream_MAC const* pict, zkWriteStream_MAC const* jpeg,
                              zkWriteStream_MAC const* png, zkWriteStream_MAC const* gif,
                              zkWriteStream_MAC const* bmp, zkWriteStream_MAC const* raw);
    virtual void writePDF(std::vector<uint8_t> const* pdf);
    // Pixels are 8-bit RGBA, alpha premultiplied and last, width x 4 bytes per row.
    virtual void writePDF(unsigned char const* pixels, unsigned long length, zkplatform::DrawRect rect);
    virtual void writeBitmap(std::vector<uint8_t> const* pdf, zkplatform::DrawRect rect);
    virtual void writeBitmap(unsigned char const* pixels, unsigned long length, zkplatform::DrawRect rect);

    uint32_t getExportFormatType() const;
    char const* getExportFormatUTI() const;
    short compressionQualityToCodecQ(short quality) const;
    void deletePDFData();
    bool createCFWriteStream(std::wstring const& path, zkplatform::FileSpec& spec);
    void writeToClipboard(std::vector<uint8_t> const* data);
    // The exporter's output for the image; null after recording an error.
    std::unique_ptr<std::vector<uint8_t>> convertCGImage(unsigned char const* pixels,
                                                         unsigned long length,
                                                         zkplatform::RgbaImage const& image);
    void verifyQuickTimeComponents();

private:
    struct Flavour {
        uint32_t code;
        char const* typeId;
        std::vector<uint8_t> const* data;
        wchar_t const* scrapLocation;
        wchar_t const* pasteboardLocation;
    };
    std::wstring location(wchar_t const* operation, int step) const;
    // Replaces the clipboard's content by the flavours in order, in one step; the first refusal
    // ends the call and keeps the content as it was.
    void putOnClipboard(wchar_t const* operation, std::vector<Flavour> const& flavours);
    void writeText(std::vector<uint8_t> const& bytes);

    std::wstring mClassName;
    std::unique_ptr<std::vector<uint8_t>> mPDFData;
};

#endif
