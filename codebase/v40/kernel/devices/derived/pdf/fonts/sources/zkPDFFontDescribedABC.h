#ifndef ZKPDFFONTDESCRIBEDABC_H
#define ZKPDFFONTDESCRIBEDABC_H

#include "zkPDFFontABC.h"
#include "zkPDFFontDescriptor.h"
#include "zkPDFFontEncoding.h"
#include "zkPDFFontName.h"

namespace zkGRAPH {

// The base of the implementations whose font descriptor is an object of their own (TrueType,
// Type 1 and composite fonts): they always attach it, and its data, its object number and its
// embedded font program are the descriptor's. The font dictionary cites the descriptor's number.
class zkPDFFontDescribedABC : public zkPDFFontABC {
public:
    zkPDFFontDescribedABC(zkPDFFontDescribedABC const& other) = default;
    zkPDFFontDescribedABC& operator=(zkPDFFontDescribedABC const& other) = default;
    ~zkPDFFontDescribedABC() override = default;

    bool doAttachFontDescriptor() const override;
    void setFontDescriptorObjectID(long objectID) override;
    bool hasFontDescriptorData() const override;
    void getFontDescriptorData(zkStreamStringOut& out) const override;
    bool doAttachFontFile() const override;
    void setFontFileObjectID(long objectID) override;
    void getFontFileData(zkStreamStringOut& out) const override;

    zkPDFFontDescriptor const& getFontDescriptor() const { return mFontDescriptor; }

protected:
    // The descriptor takes the implementation's subtype as its font type.
    zkPDFFontDescribedABC(long subtype, zkPDFFontName const& name,
                          zkPDFFontEncoding const& encoding, bool embed);

private:
    zkPDFFontDescriptor mFontDescriptor;
};

} // namespace zkGRAPH

#endif
