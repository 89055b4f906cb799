#ifndef ZKBARCODE2D_H
#define ZKBARCODE2D_H

#include <cstdint>
#include <vector>

#include "zkPlaceholderShape.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

class zkAssign;

namespace zkGRAPH {

// A two-dimensional barcode of a view: a rectangle and a symbology. Its PDF417 set-up runs
// the encoder; the object itself draws nothing.
class zkBarcode2D : public zkPlaceholderShape {
public:
    static constexpr int32_t kTypeCodePDF417 = 1;
    static constexpr int32_t kTypeCodeQR = 2;

    explicit zkBarcode2D(zkAssign* statement);
    explicit zkBarcode2D(const zkBarcode2D* other);
    ~zkBarcode2D() override;

    short getID() const override;

    int32_t getType() const { return mType; }
    zkString_v3 const& getText() const { return mText; }
    std::vector<zkRect2D> const& getRects() const { return mRects; }

    void scaleRects(double sx, double sy);
    void setUpPDF417();
    void setUpQRCode();

private:
    int32_t mType;
    zkString_v3 mText;
    std::vector<zkRect2D> mRects;
};

} // namespace zkGRAPH

#endif
