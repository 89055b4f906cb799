#ifndef ZKPDFXOBJECTIMAGE_H
#define ZKPDFXOBJECTIMAGE_H

namespace zkGRAPH {

// An image XObject of the page.
class zkPDFXObjectImage {
public:
    // How the image's transparency is written.
    static constexpr long kPDFMaskNone = 0;
    static constexpr long kPDFColorKeyMask = 1;
    static constexpr long kPDFMaskImage = 2;
    static constexpr long kPDFSoftMaskImage = 3;
    static constexpr long kPDFSoftMaskAlphaChannel = 4;
};

} // namespace zkGRAPH

#endif
