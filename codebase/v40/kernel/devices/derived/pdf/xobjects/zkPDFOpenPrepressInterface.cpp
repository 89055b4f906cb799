/*
 * Dumps the object number, its only field, through the helper shared in zkPDFXObjectForm, which
 * also returns an empty text at zero levels.
 */
#include "zkPDFOpenPrepressInterface.h"

#include "zkPDFXObjectForm.h"

namespace zkGRAPH {

zkString_v3 zkPDFOpenPrepressInterface::serialize(long target, long what, long levels,
                                                  long indent, zkString_v3 const& path) const
{
    return zkPDFXObjectForm::serializeObjectID("zkPDFOpenPrepressInterface", mObjectID, target,
                                               what, levels, indent, path);
}

} // namespace zkGRAPH
