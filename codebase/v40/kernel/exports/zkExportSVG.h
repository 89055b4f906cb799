#ifndef ZK_EXPORT_SVG_H
#define ZK_EXPORT_SVG_H

namespace zkGRAPH {

// An SVG file of the drawing.
class zkExportSVG {
public:
    zkExportSVG() = delete;

    static constexpr bool kDoMinifyDefault = false;
    static constexpr bool kDoCompressDefault = false;
};

} // namespace zkGRAPH

#endif
