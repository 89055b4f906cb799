#ifndef ZKPDFRESOURCES_H
#define ZKPDFRESOURCES_H

#include <map>
#include <vector>

#include "zkPDFColorSpace.h"
#include "zkPDFExtGState.h"
#include "zkPDFFont.h"
#include "zkPDFShadingPattern.h"
#include "zkPDFTilingPattern.h"
#include "zkPDFXObjectForm.h"
#include "zkPDFXObjectImage.h"
#include "zkPDFXObjectPostScript.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The named resources of the page. Each kind maps names (a prefix and a running number) to
// copies of its objects in the text order of the names (/Cs10 before /Cs2); an object equal to
// one held gets that one's name. At close the writers append every object as a numbered
// object, continuing the file's offset list, and the dictionary lines name those numbers.
// Objects that cannot be written (a pattern whose image or colour space is missing, forms and
// PostScript objects, which have no content) are left out of the file and of the dictionary.
class zkPDFResources {
public:
    static constexpr long kProcSetPDF = 1;
    static constexpr long kProcSetText = 2;
    static constexpr long kProcSetImageB = 4;
    static constexpr long kProcSetImageC = 8;
    static constexpr long kProcSetImageI = 16;
    static constexpr long kTypeProcSet = 1;
    static constexpr long kTypeXObjectImage = 2;
    static constexpr long kTypeXObjectForm = 3;
    static constexpr long kTypeXObjectPostScript = 4;
    static constexpr long kTypeTilingPattern = 5;
    static constexpr long kTypeShadingPattern = 6;
    static constexpr long kTypeColorSpace = 7;
    static constexpr long kTypeExtGState = 8;

    zkString_v3 add(zkPDFColorSpace const& space);
    zkString_v3 add(zkPDFExtGState const& state);
    zkString_v3 add(zkPDFFont const& font);
    zkString_v3 add(zkPDFXObjectImage const& image);
    zkString_v3 add(zkPDFXObjectForm const& form);
    zkString_v3 add(zkPDFXObjectPostScript const& postScript);
    zkString_v3 add(zkPDFTilingPattern const& pattern);
    zkString_v3 add(zkPDFShadingPattern const& shading);

    // A colour space of a kind of zkPDFColorSpaceABC (device spaces without their flag, the
    // indexed and pattern spaces of their defaults); an empty name, registering nothing, for
    // a kind without a space.
    zkString_v3 addColorSpace(long kind);
    // A graphics state that sets the stroke (/CA) or fill (/ca) opacity.
    zkString_v3 addStrokeAlpha(double alpha);
    zkString_v3 addFillAlpha(double alpha);

    // The font registered under a name add returned; an empty handle for any other name.
    zkPDFFont const& getFont(zkString_v3 const& name) const;

    // A sum of the procedure-set bits; the list stands in the order /PDF, /Text, /ImageB,
    // /ImageC, /ImageI.
    void setProcSets(long sets);

    // Each line ends with the line end; an empty kind gives the empty text.
    zkString_v3 getProcSetArray() const;
    zkString_v3 getColorSpaceDictionary() const;
    zkString_v3 getExtGStateDictionary() const;
    zkString_v3 getFontDictionary() const;
    zkString_v3 getXObjectDictionary() const;
    zkString_v3 getPatternDictionary() const;
    zkString_v3 getShadingDictionary() const;

    // Append the objects of one kind to the file; the offset list ends with the offset of the
    // next free object, whose number is the list's length.
    using Bytes = std::vector<unsigned char>;
    using Offsets = std::vector<unsigned long>;
    void getColorSpaceData(Bytes& bytes, Offsets& offsets);
    void getExtGStateData(Bytes& bytes, Offsets& offsets);
    void getFontData(Bytes& bytes, Offsets& offsets);
    void getXObjectImageData(Bytes& bytes, Offsets& offsets);
    void getXObjectFormData(Bytes& bytes, Offsets& offsets);
    void getXObjectPostScriptData(Bytes& bytes, Offsets& offsets);
    void getTilingPatternData(Bytes& bytes, Offsets& offsets);
    void getShadingPatternData(Bytes& bytes, Offsets& offsets);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<zkString_v3> mProcSets;
    std::map<zkString_v3, zkPDFColorSpace> mColorSpaces;
    std::map<zkString_v3, zkPDFExtGState> mExtGStates;
    std::map<zkString_v3, zkPDFFont> mFonts;
    std::map<zkString_v3, zkPDFXObjectImage> mXObjectImages;
    std::map<zkString_v3, zkPDFXObjectForm> mXObjectForms;
    std::map<zkString_v3, zkPDFXObjectPostScript> mXObjectPostScripts;
    std::map<zkString_v3, zkPDFTilingPattern> mTilingPatterns;
    std::map<zkString_v3, zkPDFShadingPattern> mShadingPatterns;
};

} // namespace zkGRAPH

#endif
