#ifndef ZK_EXPORT_PDF_H
#define ZK_EXPORT_PDF_H

namespace zkGRAPH {

// A PDF file of the drawing.
class zkExportPDF {
public:
    zkExportPDF() = delete;

    static constexpr bool kDoEmbedFontsDefault = false;
    static constexpr bool kDoCompressDefault = false;
};

} // namespace zkGRAPH

#endif
