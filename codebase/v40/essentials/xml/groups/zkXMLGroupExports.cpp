#include "zkXMLGroupExports.h"

#include "zkExportJPG.h"
#include "zkExportJS.h"
#include "zkExportPDF.h"
#include "zkExportSVG.h"
#include "zkExport_ABC.h"
#include "zkXMLGroupAttributes.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

namespace {

using E = zkXMLElement;
using C = zkXMLConstants;

bool isExport(long elementID)
{
    return elementID >= E::kExportBMP && elementID <= E::kExportTIF;
}

} // namespace

// Every export takes "file_exists", the mode its reader reads, beside its own names.
long zkXMLGroupExports::getAttributeID(long elementID, zkString_v3 const& name)
{
    zkXMLAttributePair const id{C::kAttrNameID, C::kAttrConstID};
    zkXMLAttributePair const fileName{C::kAttrNameExportFileName, C::kAttrConstExportFileName};
    zkXMLAttributePair const fileExists{C::kAttrNameExportFileExists,
                                        C::kAttrConstExportFileExists};
    zkXMLAttributePair const minify{C::kAttrNameExportMinify, C::kAttrConstExportMinify};
    zkXMLAttributePair const compress{C::kAttrNameExportCompress, C::kAttrConstExportCompress};
    switch (elementID) {
    case E::kExportJPG:
        return zkXMLFindAttributeID(
            {id, fileName, {C::kAttrNameExportQuality, C::kAttrConstExportQuality}, fileExists},
            name);
    case E::kExportPDF:
        return zkXMLFindAttributeID(
            {id,
             fileName,
             {C::kAttrNameExportEmbedFonts, C::kAttrConstExportEmbedFonts},
             compress,
             fileExists},
            name);
    case E::kExportSVG:
        return zkXMLFindAttributeID({id, fileName, minify, compress, fileExists}, name);
    case E::kExportJS:
        return zkXMLFindAttributeID(
            {id,
             fileName,
             minify,
             {C::kAttrNameExportElementID, C::kAttrConstExportElementID},
             fileExists},
            name);
    default:
        if (isExport(elementID))
            return zkXMLFindAttributeID({id, fileName, fileExists}, name);
        return C::kAttributeNameUnknown;
    }
}

// The file name is kept as written: nothing here opens it.
void zkXMLGroupExports::evaluateValue(long elementID, long attributeID, zkXMLValue& value)
{
    switch (attributeID) {
    case C::kAttrConstExportFileName:
        return value.evaluateURL();
    case C::kAttrConstID:
        return value.evaluateString();
    case C::kAttrConstExportFileExists:
        return value.evaluateSIntValue(zkExport_ABC::kFileExistsDefault,
                                       zkExport_ABC::kFileAddCounter, zkExport_ABC::kFileAppend);
    case C::kAttrConstExportQuality:
        return value.evaluateValueList(zkExportJPG::kNumOfQualityConst, zkExportJPG::kQualityNames,
                                       zkExportJPG::kQualityDefault);
    case C::kAttrConstExportEmbedFonts:
        return value.evaluateBoolValue(zkExportPDF::kDoEmbedFontsDefault);
    case C::kAttrConstExportCompress:
        return value.evaluateBoolValue(elementID == E::kExportPDF ? zkExportPDF::kDoCompressDefault
                                                                  : zkExportSVG::kDoCompressDefault);
    case C::kAttrConstExportMinify:
        return value.evaluateBoolValue(elementID == E::kExportJS ? zkExportJS::kDoMinifyDefault
                                                                 : zkExportSVG::kDoMinifyDefault);
    case C::kAttrConstExportElementID:
        return value.evaluateString(zkString_v3(zkExportJS::kElementIDDefault));
    default:
        return;
    }
}

long zkXMLGroupExports::verifyChildElement(long elementID, std::vector<long> const& childIDs)
{
    if (elementID == E::kExports)
        return zkXMLVerifyChild(childIDs, {},
                                {E::kExportBMP, E::kExportEMF, E::kExportGIF, E::kExportJPG,
                                 E::kExportPNG, E::kExportTIF, E::kExportPDF, E::kExportSVG,
                                 E::kExportJS});
    if (zkXMLIsAmong(elementID, {E::kExportPDF, E::kExportSVG, E::kExportJS}))
        return zkXMLVerifyChild(childIDs, {}, {E::kMetadata});
    return zkErrorConstants::kXMLElementChildInvalid;
}

} // namespace zkGRAPH
