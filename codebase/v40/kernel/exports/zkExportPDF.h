#ifndef ZK_EXPORT_PDF_H
#define ZK_EXPORT_PDF_H

#include <memory>

#include "zkExport_ABC.h"

namespace zkGRAPH {

// A request for a PDF document of the drawing, with the metadata of the document.
class zkExportPDF : public zkExport_ABC {
public:
    static constexpr bool kDoEmbedFontsDefault = false;
    static constexpr bool kDoCompressDefault = false;

    zkExportPDF(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    // Copies own their metadata.
    zkExportPDF(zkExportPDF const& other);
    zkExportPDF& operator=(zkExportPDF const& other);
    ~zkExportPDF() override;

    zkExportPDF* clone() const override;
    long getClassID() const override { return kPDF; }

    // "compress" and "embed_fonts", then the "metadata" children, the last one staying.
    void setUp(zkXMLNode const& node);
    void setMetadata(zkXMLNode const& node);

    bool getDoCompress() const { return mDoCompress; }
    bool getDoEmbedFonts() const { return mDoEmbedFonts; }
    bool hasMetadata() const { return mMetadata != nullptr; }
    // kNullPointer without one.
    zkMetadata const& getMetadata() const { return metadataOf(mMetadata); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mDoCompress;
    bool mDoEmbedFonts;
    std::unique_ptr<zkMetadata> mMetadata;
};

} // namespace zkGRAPH

#endif
