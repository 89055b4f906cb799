/*
 * Holds the fixed texts and the tag kinds from which zkSVGFormat::toTagID builds definition ids. A
 * kind selects a prefix, in its full or minified form, and the caller's number is put right after
 * it.
 */
#ifndef ZKSVGCONSTANTS_H
#define ZKSVGCONSTANTS_H

// The version and namespace texts of an SVG document's head and the kinds of definitions
// with the prefixes of their ids, in the full and the minified form.

#include <cstdint>

namespace zkGRAPH {

class zkSVGConstants {
public:
    static constexpr char kXMLVersion[] = "1.0";
    static constexpr char kXMLEncoding[] = "UTF-8";
    // The public identifier and the address after it name the same DTD and must change together,
    // in step with the SVG version below.
    static constexpr char kDTDIdentifier[] = "-//W3C//DTD SVG 1.1//EN";
    static constexpr char kDTDUri[] = "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd";
    static constexpr char kSVGVersion[] = "1.1";
    static constexpr char kSVGBaseProfile[] = "full";
    // XML compares namespace names character by character, so even a change of scheme would stop
    // the elements from being recognised as SVG.
    static constexpr char kSVGNamespace[] = "http://www.w3.org/2000/svg";
    static constexpr char kXLinkNamespace[] = "http://www.w3.org/1999/xlink";
    static constexpr char kEventsNamespace[] = "http://www.w3.org/2001/xml-events";

    // A new kind also needs two prefixes and a case in toTagID, which throws for a kind it does
    // not know.
    static constexpr int32_t kTagTypeTextPath = 1;
    static constexpr int32_t kTagTypeClipPath = 2;
    static constexpr int32_t kTagTypeClipMask = 3;
    static constexpr int32_t kTagTypeGradient = 4;
    static constexpr int32_t kTagTypePattern = 5;
    static constexpr int32_t kTagTypeEffects = 6;
    static constexpr int32_t kTagTypeResult = 7;

    // Each writer counts for itself, so equal numbers occur across kinds and the prefixes must
    // stay distinct. The leading underscore makes a valid start for an XML id, which a digit would
    // not.
    static constexpr char kTagNameTextPath[] = "_text_path_";
    static constexpr char kTagNameClipPath[] = "_clip_path_";
    static constexpr char kTagNameClipMask[] = "_clip_mask_";
    static constexpr char kTagNameGradient[] = "_gradient_";
    static constexpr char kTagNamePattern[] = "_pattern_";
    static constexpr char kTagNameEffects[] = "_effect_";
    static constexpr char kTagNameResult[] = "_result_";
    // Clip path number 3 is _cp3 here and _clip_path_3 in the full form.
    static constexpr char kTagNameTextPathMinify[] = "_tp";
    static constexpr char kTagNameClipPathMinify[] = "_cp";
    static constexpr char kTagNameClipMaskMinify[] = "_cm";
    static constexpr char kTagNameGradientMinify[] = "_g";
    static constexpr char kTagNamePatternMinify[] = "_p";
    static constexpr char kTagNameEffectsMinify[] = "_e";
    static constexpr char kTagNameResultMinify[] = "_r";
};

} // namespace zkGRAPH

#endif
