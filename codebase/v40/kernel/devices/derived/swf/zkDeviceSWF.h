#ifndef ZKDEVICESWF_H
#define ZKDEVICESWF_H

// Writes a drawing as a one-frame movie file of version 8, assembled in memory: open writes
// the frame header and the FileAttributes tag, close appends the drawing's tags, ShowFrame
// and End and fixes the file length, getOutput emits the 8-byte file header and the body.
// The drawing operations add no tags, so a file is an empty frame of the drawing's size.

#include <cstdint>

#include "zkDeviceClipping.h"
#include "zkDevice_ABC.h"
#include "zkSWFControlTags.h"
#include "zkSWFDefinitionTags.h"
#include "zkSWFStream.h"

namespace zkGRAPH {

class zkDeviceSWF : public zkDevice_ABC {
public:
    static constexpr unsigned long kSWFFileHeaderSize = 8;
    static constexpr unsigned long kSWFFileVersion = 8;

    zkDeviceSWF(zkSettings const& settings, zkSize2D const& drawingSize,
                zkDictionary const& metadata);
    ~zkDeviceSWF() override;

    long getClassID() const override;
    void open() override;
    // Called once: a second call would append the drawing, ShowFrame and End again.
    void close() override;
    void openView(zkObjView2D const*) override {}
    void closeView() override {}
    void drawShape(zkObjShape_ABC const*) override {}
    void drawMarker(zkObjMarker2D const*) override {}
    void drawText(zkObjText const*) override {}
    void drawText(zkObjTextFlow const*) override {}
    void drawText(zkObjTextPath const*) override {}
    void drawText(zkObjTextShape const*) override {}
    // Appends one whole file to the stream, which keeps what it held.
    void getOutput(zkStreamBinary& stream) const override;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSWFStream fileBody;
    zkSWFStream drawingStream;
    zkSWFDefinitionTags definitionTags;
    zkSWFControlTags controlTags;
    zkDeviceClipping clipping;
    uint32_t fileLength = 0;
    bool isCompressed = false;
};

} // namespace zkGRAPH

#endif
