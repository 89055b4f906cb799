#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "zkExternal.h"
#include "zkImage_OLD.h"
#include "zkWriteStream_MAC.h"

TEST(zkWriteStream_MAC, KeepsBytesUntilReplacedOrDeleted)
{
    zkWriteStream_MAC stream;
    EXPECT_EQ(stream.getTargetID(), zkExternal::kStream);
    EXPECT_EQ(stream.getNumOfBytes(), 0);
    EXPECT_EQ(stream.getBytePointer(), nullptr);
    EXPECT_FLOAT_EQ(stream.getWidth(), 0.0f);

    stream.storeData(std::wstring{L'a', wchar_t(0x1FF), wchar_t(0xE9)});
    ASSERT_EQ(stream.getNumOfBytes(), 3);
    EXPECT_EQ(std::vector<uint8_t>(stream.getBytePointer(), stream.getBytePointer() + 3),
              (std::vector<uint8_t>{'a', 0xFF, 0xE9}))
        << "the low 8 bits of each character";

    stream.storeData(std::vector<uint8_t>{1, 2});
    EXPECT_EQ(stream.getNumOfBytes(), 2);
    EXPECT_EQ(stream.getBytePointer()[1], 2);

    stream.storeData(std::vector<uint8_t>());
    EXPECT_EQ(stream.getNumOfBytes(), 0);
    EXPECT_NE(stream.getBytePointer(), nullptr) << "kept, though empty";

    stream.deleteDataRef();
    EXPECT_EQ(stream.getBytePointer(), nullptr);

    // Bytes held with their maker are the maker's, and stay after it lets them go.
    auto shared = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{7, 8, 9});
    stream.shareData(shared);
    EXPECT_EQ(stream.getDataRef(), shared.get());
    shared.reset();
    ASSERT_EQ(stream.getNumOfBytes(), 3);
    EXPECT_EQ(stream.getBytePointer()[2], 9);
    stream.storeData(std::vector<uint8_t>{1});
    EXPECT_EQ(stream.getNumOfBytes(), 1);

    stream.setFormatID(zkImage_OLD::kJPG);
    stream.setWidth(400.5f);
    stream.setHeight(300.0f);
    EXPECT_EQ(stream.getFormatID(), zkImage_OLD::kJPG);
    EXPECT_FLOAT_EQ(stream.getWidth(), 400.5f);
    EXPECT_FLOAT_EQ(stream.getHeight(), 300.0f);
}

TEST(zkWriteStream_MAC, TakeDataMovesWhatItAloneHoldsElseCopies)
{
    std::vector<uint8_t> const bytes{4, 5, 6};
    struct Case {
        char const* what;
        std::function<void(zkWriteStream_MAC&, std::shared_ptr<void>&)> keep;  // may hold a maker's part
        bool moved;
    };
    Case const cases[] = {
        {"stored", [&](zkWriteStream_MAC& s, std::shared_ptr<void>&) { s.storeData(std::vector<uint8_t>(bytes)); }, true},
        {"the maker's own, let go",
         [&](zkWriteStream_MAC& s, std::shared_ptr<void>&) { s.shareData(std::make_shared<std::vector<uint8_t>>(bytes)); },
         true},
        {"the maker's own, still held",
         [&](zkWriteStream_MAC& s, std::shared_ptr<void>& maker) {
             auto document = std::make_shared<std::vector<uint8_t>>(bytes);
             s.shareData(document);
             maker = document;
         },
         false},
        {"unchangeable",
         [&](zkWriteStream_MAC& s, std::shared_ptr<void>&) {
             s.shareData(std::make_shared<std::vector<uint8_t> const>(bytes));
         },
         false},
    };
    for (Case const& c : cases) {
        zkWriteStream_MAC stream;
        std::shared_ptr<void> maker;
        c.keep(stream, maker);
        uint8_t const* const before = stream.getBytePointer();
        std::vector<uint8_t> const taken = stream.takeData();
        EXPECT_EQ(taken, bytes) << c.what;
        EXPECT_EQ(taken.data() == before, c.moved) << c.what;
        EXPECT_EQ(stream.getDataRef(), nullptr) << c.what << ": nothing kept afterwards";
        EXPECT_EQ(stream.getNumOfBytes(), 0) << c.what;
        if (maker) {
            EXPECT_EQ(*std::static_pointer_cast<std::vector<uint8_t>>(maker), bytes) << "the maker's bytes stay";
        }
        // Taken again, or replaced and then taken, as any stream.
        EXPECT_TRUE(stream.takeData().empty()) << c.what;
        stream.storeData(std::vector<uint8_t>{1});
        stream.deleteDataRef();
        EXPECT_TRUE(stream.takeData().empty()) << c.what;
    }
}
