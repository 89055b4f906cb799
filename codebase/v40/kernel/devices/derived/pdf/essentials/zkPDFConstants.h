#ifndef ZKPDFCONSTANTS_H
#define ZKPDFCONSTANTS_H

namespace zkGRAPH {

// Constants of the PDF writer library.
class zkPDFConstants {
public:
    // The one line end of every file the library writes.
    static constexpr char const* kEndOfLine = "\r\n";

    // The producer text of the document information.
    static constexpr char const* kProducer = "zkPDFLib 4.0.3";
    // The header's version: 1.4, because soft masks and constant alpha need it.
    static constexpr long kPDFMajorVersion = 1;
    static constexpr long kPDFMinorVersion = 4;

    // The object number of an object that has none yet.
    static constexpr long kUndefined = -1;

    // Font embedding modes.
    static constexpr long kFontEmbedNone = 0;
    static constexpr long kFontEmbedAll = 1;
    static constexpr long kFontEmbedAllButStandard = 2;

    // In thousandths of the em: the width of a character of a font without an implementation,
    // and the underline of an implementation until it sets its own.
    static constexpr double kDefaultCharacterWidth = 0.0;
    static constexpr double kDefaultUnderlinePosition = -100.0;
    static constexpr double kDefaultUnderlineThickness = 50.0;
};

} // namespace zkGRAPH

#endif
