#ifndef ZKWRITESTREAM_MAC_H
#define ZKWRITESTREAM_MAC_H

// An in-memory target that owns the bytes a device produced, or holds them with the device
// that made them. The bytes stay unchanged until they are replaced or deleted, so a pointer
// to them stays valid that long.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zkWriteStream.h"

class zkWriteStream_MAC : public zkWriteStream {
public:
    static constexpr wchar_t kClassName[] = L"zkWriteStream_MAC";

    zkWriteStream_MAC();
    ~zkWriteStream_MAC() override;

    void dump(short level, std::wstring const& parentPath) const override;

    // Keeps a copy of the bytes in place of the data kept before.
    void storeData(std::vector<uint8_t> const& bytes);
    // The same, taking the bytes over instead of copying them.
    void storeData(std::vector<uint8_t>&& bytes);
    // The same, holding the bytes with their maker, which changes them no more: a large
    // page's document is not copied for its stream.
    void shareData(std::shared_ptr<std::vector<uint8_t> const> bytes);
    // The same for the maker's own document: once the maker lets go of it, takeData moves it.
    void shareData(std::shared_ptr<std::vector<uint8_t>> bytes);
    // Keeps one byte per character, the low 8 bits of each.
    void storeData(std::wstring const& text);
    void deleteDataRef();
    // The kept bytes handed over, nothing kept afterwards: moved when this stream alone holds
    // them (and they were kept or shared as its maker's own), else copied.
    std::vector<uint8_t> takeData();
    // The kept data; null when nothing is kept.
    std::vector<uint8_t> const* getDataRef() const;
    // 0 and none when nothing is kept.
    long getNumOfBytes() const;
    uint8_t const* getBytePointer() const;

private:
    std::wstring mClassName;
    std::shared_ptr<std::vector<uint8_t> const> mData;
    // mData's vector where it may be moved from: made by this stream or its maker's own.
    std::vector<uint8_t>* mOwnData = nullptr;
};

#endif
