#ifndef ZKBARCODE1D_H
#define ZKBARCODE1D_H

#include <cstdint>
#include <string>
#include <vector>

#include "zkPlaceholderShape.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

class zkAssign;

namespace zkGRAPH {

// A linear barcode of a view. The statement gives it a rectangle and a symbology; the
// encoders turn its text into one rectangle per dark bar, fitted into the rectangle. The
// object itself draws nothing.
class zkBarcode1D : public zkPlaceholderShape {
public:
    static constexpr int32_t kTypeCode39 = 1;
    static constexpr int32_t kTypeCode128 = 2;
    static constexpr int32_t kTypeCodabar = 3;
    static constexpr int32_t kTypeCodeEAN13 = 4;
    static constexpr int32_t kTypeCodei25 = 5;

    using zkPlaceholderShape::translate;

    explicit zkBarcode1D(zkAssign* statement);
    explicit zkBarcode1D(const zkBarcode1D* other);
    ~zkBarcode1D() override;

    short getID() const override;

    int32_t getType() const { return mType; }
    zkString_v3 const& getText() const { return mText; }
    void setText(zkString_v3 const& text) { mText = text; }
    std::vector<zkRect2D> const& getBars() const { return mBars; }
    void setCodabarStart(char c) { mCodabarStart = c; }
    void setCodabarStop(char c) { mCodabarStop = c; }
    void setCode39Extended(bool on) { mCode39Extended = on; }
    void setCode39Checksum(bool on) { mCode39Checksum = on; }
    void setCode39Wide(bool on) { mCode39Wide = on; }

    void scaleBars(double sx, double sy);

    void setUpCode_EAN13(long length);
    void setUpCode_UPCA();
    void setUpCode_i25();
    void setUpCode_Codabar();
    void setUpCode_39();
    void setUpCode_128();

    std::string encodeCode39Extended(std::string const& text) const;
    void verifyCodeChars(std::string const& text) const;
    char getChecksum_39(std::string const& text) const;
    int32_t getChecksum_128(std::string const& text) const;
    uint32_t getCheckDigit(std::string const& text) const;
    void testCheckDigit(std::string const& text) const;
    void toUpperCase(std::string& text) const;
    std::string translate(std::string const& text, std::string const& from,
                          std::string const& to) const;

    std::string getCodeA(char c) const;
    std::string getCodeB(char c) const;
    std::string getCodeC(char c) const;
    std::string getParity(char c) const;
    std::string getCodeData_39(char c) const;
    std::string getCodeData_39Wide(char c) const;
    std::string getCodeData_i25(char c) const;
    std::vector<double> getCodeData_Codabar(char c) const;
    std::vector<int32_t> getCodeData_128(char value) const;

    // The symbol values of a text in code sets A, B and C: start, data, code-set switches,
    // check value, stop and the final bar.
    std::vector<unsigned char> getValues_128(std::string const& text) const;

private:
    // One unit-wide bar per dark module ('1') of a module string, from the left of the
    // rectangle; returns where the last module ends.
    double addModuleBars(std::string const& modules);
    void addBar(double x, double width);
    // Maps the bars from first on, built in units from the left edge to end, into the
    // width of the rectangle.
    void fitBars(std::size_t first, double end);
    std::string getCode39Modules(std::string const& text, std::string const& gap) const;

    int32_t mType;
    zkString_v3 mText;
    std::vector<zkRect2D> mBars;
    char mCodabarStart;
    char mCodabarStop;
    bool mCode39Extended;
    bool mCode39Checksum;
    bool mCode39Wide;
};

} // namespace zkGRAPH

#endif
