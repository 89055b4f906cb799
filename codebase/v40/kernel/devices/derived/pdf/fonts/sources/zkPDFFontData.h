#ifndef ZKPDFFONTDATA_H
#define ZKPDFFONTDATA_H

#include <map>

#include "zkPDFFontAttributes.h"
#include "zkPDFFontName.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The built-in metrics beside a descriptor's font file: the four Verdana styles, which fill a
// font's attributes without reading a file. The source is switched off: kDoFavorHardcodedFontData
// is false, so descriptors always read their font file, and the built-in set stays a complete
// alternative that only that switch turns on.
class zkPDFFontData {
public:
    static constexpr bool kDoFavorHardcodedFontData = false;
    static constexpr char const* kVerdanaFontKey = "verdana";
    static constexpr char const* kVerdanaBoldFontKey = "verdanaB";
    static constexpr char const* kVerdanaItalicFontKey = "verdanaI";
    static constexpr char const* kVerdanaBoldItalicFontKey = "verdanaBI";

    zkPDFFontData(long fontType, zkPDFFontName const& name);
    zkPDFFontData(zkPDFFontData const& other) = default;
    zkPDFFontData& operator=(zkPDFFontData const& other) = default;
    ~zkPDFFontData() = default;

    // Font type and name; the key list is the same in every object.
    bool operator==(zkPDFFontData const& other) const;
    bool operator!=(zkPDFFontData const& other) const;

    bool doUseHardcodedFontData() const { return kDoFavorHardcodedFontData; }
    // A TrueType font whose key has built-in metrics.
    bool isFontAvailable() const;
    // Fills attributes from the style the font key names exactly (letter case counts); any
    // other key leaves them as they are.
    void setUp(zkPDFFontAttributes& attributes) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    int32_t mFontType;
    zkPDFFontName mName;
    std::map<zkString_v3, zkString_v3> mAvailableFonts;
};

} // namespace zkGRAPH

#endif
