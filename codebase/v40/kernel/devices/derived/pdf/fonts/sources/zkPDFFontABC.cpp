/*
 * Supplies the state and default behaviour that concrete fonts inherit: a subtype, two underline
 * metrics, and hooks for a descriptor and a font file that do nothing until overridden. The
 * underline metrics start from the shared defaults and stay there until a setter replaces them.
 * Comparison and serialization cover just these three fields, so a derived class has to handle its
 * own data itself.
 */
#include "zkPDFFontABC.h"

#include "zkPDFConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

// The subtype has no setter: after construction only assignment from another font changes it.
zkPDFFontABC::zkPDFFontABC(long subtype)
    : mSubtype(subtype),
      mUnderlinePosition(zkPDFConstants::kDefaultUnderlinePosition),
      mUnderlineThickness(zkPDFConstants::kDefaultUnderlineThickness)
{
}

zkPDFFontABC::~zkPDFFontABC() = default;

// These defaults let zkPDFFont call the hooks on an implementation without knowing its class. They
// belong together: a class that answers true to a doAttach question also needs the matching setter
// and writer, or the number is dropped and the object stays empty.
bool zkPDFFontABC::doAttachFontDescriptor() const { return false; }
void zkPDFFontABC::setFontDescriptorObjectID(long) {}
bool zkPDFFontABC::hasFontDescriptorData() const { return false; }
void zkPDFFontABC::getFontDescriptorData(zkStreamStringOut&) const {}
bool zkPDFFontABC::doAttachFontFile() const { return false; }
void zkPDFFontABC::setFontFileObjectID(long) {}
void zkPDFFontABC::getFontFileData(zkStreamStringOut&) const {}

// Not virtual, so a call through base references ignores whatever a derived class adds. zkPDFFont
// casts to the concrete class before comparing for that reason.
bool zkPDFFontABC::operator==(zkPDFFontABC const& other) const
{
    return mSubtype == other.mSubtype && mUnderlinePosition == other.mUnderlinePosition &&
           mUnderlineThickness == other.mUnderlineThickness;
}

bool zkPDFFontABC::operator!=(zkPDFFontABC const& other) const
{
    return !(*this == other);
}

long zkPDFFontABC::getSubtype() const { return mSubtype; }
double zkPDFFontABC::getUnderlinePosition() const { return mUnderlinePosition; }
double zkPDFFontABC::getUnderlineThickness() const { return mUnderlineThickness; }
void zkPDFFontABC::setUnderlinePosition(double position) { mUnderlinePosition = position; }
void zkPDFFontABC::setUnderlineThickness(double thickness) { mUnderlineThickness = thickness; }

zkString_v3 zkPDFFontABC::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        // Class ids and PDF subtypes are separate series whose numbers overlap: 5 is
        // kPDFFontStandard in one and kCIDFontType0 in the other. A value from getClassID() must
        // therefore not be compared with one from getSubtype().
        static struct {
            char const* name;
            long value;
        } const kConstants[] = {
            {"kPDFFontStub", kPDFFontStub},       {"kPDFFontType0", kPDFFontType0},
            {"kPDFFontType1", kPDFFontType1},     {"kPDFFontType3", kPDFFontType3},
            {"kPDFFontTrueType", kPDFFontTrueType}, {"kPDFFontStandard", kPDFFontStandard},
            {"kPDFFontComposite", kPDFFontComposite}, {"kType0", kType0},
            {"kType1", kType1},                   {"kMMType1", kMMType1},
            {"kType3", kType3},                   {"kTrueType", kTrueType},
            {"kCIDFontType0", kCIDFontType0},     {"kCIDFontType2", kCIDFontType2},
        };
        for (auto const& constant : kConstants)
            writer.addConstant(out, "tSInt", constant.name, constant.value);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tSInt", "mSubtype", mSubtype);
        writer.addVariable(out, "tReal", "mUnderlinePosition", mUnderlinePosition);
        writer.addVariable(out, "tReal", "mUnderlineThickness", mUnderlineThickness);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
