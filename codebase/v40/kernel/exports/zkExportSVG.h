#ifndef ZK_EXPORT_SVG_H
#define ZK_EXPORT_SVG_H

#include <memory>

#include "zkExport_ABC.h"

namespace zkGRAPH {

// A request for an SVG document of the drawing, with the metadata of the document.
class zkExportSVG : public zkExport_ABC {
public:
    static constexpr bool kDoMinifyDefault = false;
    static constexpr bool kDoCompressDefault = false;

    zkExportSVG(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // Copies own their metadata.
    zkExportSVG(zkExportSVG const& other);
    zkExportSVG& operator=(zkExportSVG const& other);
    ~zkExportSVG() override;

    zkExportSVG* clone() const override;
    long getClassID() const override { return kSVG; }

    // "minify" and "compress", then the "metadata" children, the last one staying.
    void setUp(zkXMLNode const& node);
    void setMetadata(zkXMLNode const& node);

    bool getDoMinify() const { return mDoMinify; }
    bool getDoCompress() const { return mDoCompress; }
    bool hasMetadata() const { return mMetadata != nullptr; }
    // kNullPointer without one.
    zkMetadata const& getMetadata() const { return metadataOf(mMetadata); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mDoMinify;
    bool mDoCompress;
    std::unique_ptr<zkMetadata> mMetadata;
};

} // namespace zkGRAPH

#endif
