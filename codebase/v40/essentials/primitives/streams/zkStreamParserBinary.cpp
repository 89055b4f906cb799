#include "zkStreamParserBinary.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zkGRAPH {

zkStreamParserBinary::zkStreamParserBinary(zkString_v3 const& path, bool swapBytes)
    : mSwapBytes(swapBytes)
{
    std::string const name = path.getStringSTL();
    // A name with a NUL byte would open a shorter one.
    if (name.find('\0') == std::string::npos) {
        mFileStream.open(name, std::ios::in | std::ios::binary);
    }
    if (!mFileStream.is_open()) {
        mFileStream.setstate(std::ios::failbit);
    }
}

zkStreamParserBinary::~zkStreamParserBinary() = default;

bool zkStreamParserBinary::isOpen() const
{
    return mFileStream.is_open();
}

bool zkStreamParserBinary::isGood() const
{
    return mFileStream.good();
}

void zkStreamParserBinary::close()
{
    if (mFileStream.is_open()) {
        mFileStream.close();
    }
}

void zkStreamParserBinary::fail()
{
    mFileStream.setstate(std::ios::eofbit | std::ios::failbit);
}

unsigned long zkStreamParserBinary::getSize()
{
    if (!mFileStream.is_open()) {
        return 0;
    }
    std::ios::iostate const state = mFileStream.rdstate();
    mFileStream.clear();
    std::streampos const mark = mFileStream.tellg();
    mFileStream.seekg(0, std::ios::end);
    std::streamoff const end = mFileStream.tellg();
    mFileStream.seekg(mark);
    mFileStream.clear(state);
    return end > 0 ? static_cast<unsigned long>(end) : 0;
}

unsigned long zkStreamParserBinary::getRemaining()
{
    if (!mFileStream.good()) {
        return 0;
    }
    std::streamoff const mark = mFileStream.tellg();
    unsigned long const size = getSize();
    return mark >= 0 && static_cast<unsigned long>(mark) < size
               ? size - static_cast<unsigned long>(mark)
               : 0;
}

void zkStreamParserBinary::resetPointer()
{
    mFileStream.clear();
    mFileStream.seekg(0);
}

void zkStreamParserBinary::setPointerAbs(unsigned long offset)
{
    mFileStream.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
}

void zkStreamParserBinary::setPointerRel(unsigned long delta)
{
    mFileStream.seekg(static_cast<std::streamoff>(delta), std::ios::cur);
}

bool zkStreamParserBinary::readBytes(unsigned char* bytes, unsigned long n)
{
    mFileStream.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(n));
    if (static_cast<unsigned long>(mFileStream.gcount()) != n || !mFileStream.good()) {
        fail();
        return false;
    }
    return true;
}

uint32_t zkStreamParserBinary::readUnsigned(unsigned long n)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (!readBytes(bytes, n)) {
        return 0;
    }
    // The value as this machine holds those bytes, reversed on request.
    uint32_t value = 0;
    bool const littleEndianMachine = [] {
        uint16_t const probe = 1;
        return *reinterpret_cast<unsigned char const*>(&probe) == 1;
    }();
    bool const bigEndianValue = littleEndianMachine == mSwapBytes;
    for (unsigned long i = 0; i < n; ++i) {
        unsigned long const index = bigEndianValue ? i : n - 1 - i;
        value = (value << 8) | bytes[index];
    }
    return value;
}

long zkStreamParserBinary::readSInt8()
{
    return static_cast<int8_t>(readUnsigned(1));
}

unsigned long zkStreamParserBinary::readUInt8()
{
    return readUnsigned(1);
}

long zkStreamParserBinary::readSInt16()
{
    return static_cast<int16_t>(readUnsigned(2));
}

unsigned long zkStreamParserBinary::readUInt16()
{
    return readUnsigned(2);
}

long zkStreamParserBinary::readSInt32()
{
    return static_cast<int32_t>(readUnsigned(4));
}

unsigned long zkStreamParserBinary::readUInt32()
{
    return readUnsigned(4);
}

double zkStreamParserBinary::readFixed()
{
    long const high = readSInt16();
    unsigned long const low = readUInt16();
    if (!isGood()) {
        return 0.0;
    }
    return static_cast<double>(high) + static_cast<double>(low) / 65536.0;
}

zkString_v3 zkStreamParserBinary::readString(unsigned long n)
{
    if (n > getRemaining()) {
        fail();
        return zkString_v3();
    }
    std::string bytes(n, '\0');
    if (n > 0 && !readBytes(reinterpret_cast<unsigned char*>(bytes.data()), n)) {
        return zkString_v3();
    }
    return zkString_v3(bytes.c_str(), zkString_v3::kEncodingUndefined);
}

zkString_v3 zkStreamParserBinary::readWString(unsigned long n)
{
    std::wstring text;
    for (unsigned long i = 0; i < n && isGood(); ++i) {
        unsigned char byte = 0;
        if (!readBytes(&byte, 1)) {
            break;
        }
        if (byte != 0) {
            text += static_cast<wchar_t>(byte);
        }
    }
    return zkString_v3(text);
}

zkString_v3 zkStreamParserBinary::readPString()
{
    unsigned long const length = readUInt8();
    if (!isGood()) {
        return zkString_v3();
    }
    return readString(length);
}

template <typename Element>
void zkStreamParserBinary::readBlockInto(unsigned long count, std::vector<Element>& buffer,
                                         unsigned long offset)
{
    // As many elements as bytes in either form: callers of the 16-bit form pass byte lengths.
    unsigned long const available = std::min(count, getRemaining());
    buffer.resize(offset + available);
    if (available > 0) {
        mFileStream.read(reinterpret_cast<char*>(buffer.data() + offset),
                         static_cast<std::streamsize>(available));
    }
    if (available < count || !mFileStream.good()) {
        fail();
    }
}

void zkStreamParserBinary::readBlock(unsigned long count, std::vector<unsigned char>& buffer,
                                     unsigned long offset)
{
    readBlockInto(count, buffer, offset);
}

void zkStreamParserBinary::readBlock(unsigned long count, std::vector<unsigned short>& buffer,
                                     unsigned long offset)
{
    readBlockInto(count, buffer, offset);
}

void zkStreamParserBinary::readAll(std::vector<unsigned char>& buffer)
{
    buffer.clear();
    if (!mFileStream.is_open()) {
        fail();
        return;
    }
    unsigned long const size = getSize();
    if (size > kMaxWholeFile) {
        fail();
        return;
    }
    mFileStream.clear();
    std::streampos const mark = mFileStream.tellg();
    mFileStream.seekg(0);
    buffer.resize(size);
    if (size > 0) {
        mFileStream.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
    }
    if (static_cast<unsigned long>(mFileStream.gcount()) != size) {
        buffer.clear();
        fail();
        return;
    }
    mFileStream.clear();
    mFileStream.seekg(mark);
}

} // namespace zkGRAPH
