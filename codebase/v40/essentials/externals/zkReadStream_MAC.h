#ifndef ZKREADSTREAM_MAC_H
#define ZKREADSTREAM_MAC_H

// A picture held in memory: the stored bytes, of the format the creator sets, are decoded
// (through the same bounded decoders as picture files) and drawn stretched or tiled as the
// file source draws them.

#include <cstdint>
#include <memory>
#include <vector>

#include "zkPictureDrawing.h"
#include "zkRect2D.h"
#include "zkReadStream.h"

class zkReadStream_MAC : public zkReadStream {
public:
    static constexpr wchar_t kClassName[] = L"zkReadStream_MAC";

    zkReadStream_MAC();
    ~zkReadStream_MAC() override;

    short getSourceID() const override;
    void dump(short level, std::wstring const& parentPath) const override;

    // Replaces the bytes held by a copy of count bytes.
    std::vector<uint8_t> const* storeData(unsigned char const* bytes, unsigned long count);
    void deleteDataRef();
    bool isQuickTimeVersion64orHigher() const;

    // Each answers a new picture owned by the caller, or null after recording an error.
    std::unique_ptr<zkPictureDrawing::Pict> getQDPictRef();
    std::unique_ptr<zkplatform::DrawImage> getCGImageRef();
    std::unique_ptr<zkplatform::PdfDocument> getCGPDFDocumentRef();

    void draw(zkplatform::DrawCanvas* canvas, zkGRAPH::zkRect2D const& destination,
              zkGRAPH::zkRect2D const& anchor);

private:
    std::wstring location(wchar_t const* operation, int step) const;

    std::wstring mClassName;
    std::unique_ptr<std::vector<uint8_t>> mData;
};

#endif
