#ifndef ZKPDFCONSTANTS_H
#define ZKPDFCONSTANTS_H

namespace zkGRAPH {

// Constants of the PDF writer library.
class zkPDFConstants {
public:
    // Font embedding modes.
    static constexpr long kFontEmbedNone = 0;
    static constexpr long kFontEmbedAll = 1;
    static constexpr long kFontEmbedAllButStandard = 2;
};

} // namespace zkGRAPH

#endif
