#include "zkStreamParserBinary.h"

#include <bit>
#include <cstdint>
#include <new>
#include <string>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"

namespace zkGRAPH {

namespace {
template <typename Element>
void resizeFor(std::vector<Element>& buffer, unsigned long count, unsigned long offset)
{
    try {
        buffer.resize(offset + count);
    } catch (std::bad_alloc const&) {
        zkDictionary info;
        info.addProperty(zkString_v3("dstIndexOffset"), offset);
        info.addProperty(zkString_v3("numOfBytes"), count);
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "readBlock", __FILE__, info);
    }
}
} // namespace

zkStreamParserBinary::zkStreamParserBinary(zkString_v3 const& path, bool swapBytes)
    : mFileStream(path.getStringSTL(), std::ios_base::in | std::ios_base::binary),
      mSwapBytes(swapBytes)
{
}

zkStreamParserBinary::~zkStreamParserBinary() = default;

void zkStreamParserBinary::close()
{
    if (mFileStream.is_open())
        mFileStream.close();
}

unsigned long zkStreamParserBinary::getSize()
{
    std::streampos const position = mFileStream.tellg();
    mFileStream.seekg(0, std::ios_base::end);
    std::streampos const end = mFileStream.tellg();
    mFileStream.seekg(position);
    return end < 0 ? 0 : static_cast<unsigned long>(end);
}

void zkStreamParserBinary::resetPointer()
{
    mFileStream.clear();
    mFileStream.seekg(0);
}

void zkStreamParserBinary::setPointerAbs(unsigned long offset)
{
    mFileStream.seekg(static_cast<std::streamoff>(offset), std::ios_base::beg);
}

void zkStreamParserBinary::setPointerRel(unsigned long delta)
{
    mFileStream.seekg(static_cast<std::streamoff>(delta), std::ios_base::cur);
}

unsigned long zkStreamParserBinary::readUnsigned(unsigned count)
{
    unsigned char bytes[4] = {};
    if (!mFileStream.read(reinterpret_cast<char*>(bytes), count))
        return 0;
    // The bytes as the machine stores a value, reversed when asked.
    bool const bigEndianValue = (std::endian::native == std::endian::big) != mSwapBytes;
    uint32_t value = 0;
    for (unsigned i = 0; i < count; ++i) {
        unsigned const byte = bigEndianValue ? bytes[i] : bytes[count - 1 - i];
        value = (value << 8) | byte;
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
    return static_cast<double>(high) + static_cast<double>(low) / 65536.0;
}

zkString_v3 zkStreamParserBinary::readString(unsigned long n)
{
    std::string bytes(n, '\0');
    mFileStream.read(bytes.data(), static_cast<std::streamsize>(n));
    if (!mFileStream.good())
        return zkString_v3();
    return zkString_v3(bytes.c_str(), zkString_v3::kEncodingUndefined);
}

zkString_v3 zkStreamParserBinary::readWString(unsigned long n)
{
    std::wstring text;
    for (unsigned long i = 0; i < n && mFileStream.good(); ++i) {
        int const c = mFileStream.get();
        if (c == std::char_traits<char>::eof())
            break;
        if (c != 0)
            text.push_back(static_cast<wchar_t>(c));
    }
    return zkString_v3(text);
}

zkString_v3 zkStreamParserBinary::readPString()
{
    unsigned long const length = readUInt8();
    return isGood() ? readString(length) : zkString_v3();
}

void zkStreamParserBinary::readBlock(unsigned long count, std::vector<unsigned char>& buffer,
                                     unsigned long offset)
{
    resizeFor(buffer, count, offset);
    mFileStream.read(reinterpret_cast<char*>(buffer.data() + offset),
                     static_cast<std::streamsize>(count));
}

void zkStreamParserBinary::readBlock(unsigned long count, std::vector<unsigned short>& buffer,
                                     unsigned long offset)
{
    resizeFor(buffer, count, offset);
    mFileStream.read(reinterpret_cast<char*>(buffer.data() + offset),
                     static_cast<std::streamsize>(count));
}

void zkStreamParserBinary::readAll(std::vector<unsigned char>& buffer)
{
    unsigned long const size = getSize();
    mFileStream.clear();
    std::streampos const position = mFileStream.tellg();
    mFileStream.seekg(0);
    mFileStream.exceptions(std::ios_base::badbit | std::ios_base::failbit);
    buffer.assign(size, 0);
    for (unsigned long i = 0; i < size; ++i)
        buffer[i] = static_cast<unsigned char>(mFileStream.get());
    mFileStream.clear();
    mFileStream.seekg(position);
}

} // namespace zkGRAPH
