#ifndef ZKUTF16STRING_H
#define ZKUTF16STRING_H

// An immutable text of UTF-16 code units. It stands in for the platform string objects that
// the old text routines create from Pascal strings and hand on to their callers; whoever
// creates one owns it.
//
// The system's 8-bit text encoding is ISO-8859-1: every byte is the code of its character,
// so a Pascal string written from low 8 bits (Latin-1 text) reads back unchanged.

#include <cstdint>
#include <memory>
#include <string>

namespace zkGRAPH {

class zkUTF16String
{
public:
    explicit zkUTF16String(std::u16string units);

    // Decodes a length-prefixed byte string in the system encoding; null for a null buffer.
    static std::unique_ptr<zkUTF16String> createWithPascalString(unsigned char const* buffer);

    long getLength() const;
    // Copies count units from start; a range that leaves the text is cut at its end.
    void getCharacters(long start, long count, char16_t* out) const;
    std::u16string const& getUnits() const;

private:
    std::u16string mUnits;
};

} // namespace zkGRAPH

#endif
