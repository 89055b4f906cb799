#include "zkDeviceQuartz_OLD.h"

#include "zkplatform/quartz_pdfdoc.h"

long zkDeviceQuartz_OLD::verifyPDFDocument(zkplatform::PdfDocument const* document)
{
    if (document == nullptr)
        return kPDFLocked;
    long restrictions = 0;
    if (!document->allowsCopying())
        restrictions |= kPDFCopyingNotAllowed;
    if (!document->allowsPrinting())
        restrictions |= kPDFPrintingNotAllowed;
    if (document->isEncrypted())
        restrictions |= kPDFEncrypted;
    if (!document->isUnlocked())
        restrictions |= kPDFLocked;
    return restrictions;
}
