/*
 * Keeps one block of bytes behind a shared pointer to const, plus a plain pointer to the same
 * vector when it may be moved from. Storing always ends in one of the shareData overloads, which
 * set the two pointers together, and deleteDataRef and takeData clear both, so the plain pointer
 * never outlasts the block.
 */
#include "zkWriteStream_MAC.h"

#include <utility>

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkWriteStream_MAC::zkWriteStream_MAC() : mClassName(kClassName) {}

zkWriteStream_MAC::~zkWriteStream_MAC() = default;

void zkWriteStream_MAC::storeData(std::vector<uint8_t> const& bytes)
{
    shareData(std::make_shared<std::vector<uint8_t>>(bytes));
}

void zkWriteStream_MAC::storeData(std::vector<uint8_t>&& bytes)
{
    shareData(std::make_shared<std::vector<uint8_t>>(std::move(bytes)));
}

void zkWriteStream_MAC::shareData(std::shared_ptr<std::vector<uint8_t> const> bytes)
{
    mData = std::move(bytes);
    mOwnData = nullptr;
}

void zkWriteStream_MAC::shareData(std::shared_ptr<std::vector<uint8_t>> bytes)
{
    // Read before the move below, which leaves bytes empty.
    mOwnData = bytes.get();
    mData = std::move(bytes);
}

void zkWriteStream_MAC::storeData(std::wstring const& text)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    // Characters above 255 lose their high bits: U+0141 is kept as 0x41.
    for (wchar_t c : text)
        bytes.push_back(uint8_t(uint32_t(c) & 0xFFu));
    shareData(std::make_shared<std::vector<uint8_t>>(std::move(bytes)));
}

void zkWriteStream_MAC::deleteDataRef()
{
    mData.reset();
    mOwnData = nullptr;
}

std::vector<uint8_t> zkWriteStream_MAC::takeData()
{
    // Moving the member into a local leaves this stream with no reference of its own, so a count
    // of 1 below means that nobody else holds the bytes. While the maker still holds them the
    // count is at least 2, and the copy leaves its document whole.
    std::shared_ptr<std::vector<uint8_t> const> const data = std::move(mData);
    std::vector<uint8_t>* const own = std::exchange(mOwnData, nullptr);
    if (!data)
        return {};
    if (own && data.use_count() == 1)
        return std::move(*own);
    return *data;
}

std::vector<uint8_t> const* zkWriteStream_MAC::getDataRef() const
{
    return mData.get();
}

long zkWriteStream_MAC::getNumOfBytes() const { return mData ? long(mData->size()) : 0; }

uint8_t const* zkWriteStream_MAC::getBytePointer() const
{
    // A kept empty data object still answers a pointer, as a kept object would.
    static uint8_t const kNoBytes = 0;
    if (!mData)
        return nullptr;
    return mData->empty() ? &kNoBytes : mData->data();
}

void zkWriteStream_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkWriteStream_MAC");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"CFIndex numOfBytes: "), getNumOfBytes());
    zkWriteStream::dump(level, frame.getPath());
}
