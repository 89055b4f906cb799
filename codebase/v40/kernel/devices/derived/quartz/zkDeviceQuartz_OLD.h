#ifndef ZKDEVICEQUARTZ_OLD_H
#define ZKDEVICEQUARTZ_OLD_H

// The old CoreGraphics device. Here only its PDF permission test, which the picture
// sources run before they draw a PDF picture; the device itself builds on this class.

#include "zkDevice_OLD.h"

namespace zkplatform {
class PdfDocument;
}

class zkDeviceQuartz_OLD : public zkDevice_OLD {
public:
    // Bits of verifyPDFDocument.
    static constexpr long kPDFCopyingNotAllowed = 1;
    static constexpr long kPDFPrintingNotAllowed = 2;
    static constexpr long kPDFEncrypted = 4;
    static constexpr long kPDFLocked = 8;

    // 0 for an unrestricted document; a null document counts as locked.
    static long verifyPDFDocument(zkplatform::PdfDocument const* document);
};

#endif
