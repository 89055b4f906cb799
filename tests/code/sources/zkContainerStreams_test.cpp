/*
 * Fills outputs with hand-made streams, has them turned into the entries of a container and
 * compares entry types and bytes with the expected ones. zkFakeOutput plays the device side, while
 * typesOf and sizeEntry bring the result into a form that compares in one line. One path copies
 * the streams' bytes and the other takes them over, and a test runs both on equal outputs to show
 * that the entries agree. The last two tests go through zkFakeHost instead: one sets up which
 * formats are wanted, the other counts container arguments without a picture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zkContainerStreams.h"
#include "zkFakeHost.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkOutput.h"
#include "zkWriteStream_MAC.h"

namespace {

// An output whose streams the test sets; a null entry is a stream the device did not make.
class zkFakeOutput : public zkOutput {
public:
    void setUp(zkDrawingSpecs const*) override {}
    void reset() override {}
    void write(zkLayerManager*) override {}
    void assign(zkAssign*) override {}
    // Absent streams count too, so a caller that walks up to this number has to expect null from
    // getNthStream.
    long getNumOfStreams() const override { return long(mStreams.size() + mAgain.size()); }
    // Indices past the owned streams run on into mAgain, which leads back to an owned stream. With
    // four streams and addAgain(3) the count is 5, and n = 4 reads mAgain[0] = 3, so indices 3 and
    // 4 give the same pointer.
    zkWriteStream_MAC* getNthStream(long n) const override
    {
        if (n >= long(mStreams.size()) && n < getNumOfStreams())
            return mStreams[mAgain[std::size_t(n) - mStreams.size()]].get();
        // An index outside the list gives null, just as an absent stream does.
        return n >= 0 && n < long(mStreams.size()) ? mStreams[std::size_t(n)].get() : nullptr;
    }

    // Each wide character of the text stands for one byte of the stream: L"\xFF\xD8\xFF" is
    // expected back as the three bytes FF D8 FF.
    void add(short formatID, std::wstring const& bytes, float width, float height)
    {
        auto stream = std::make_unique<zkWriteStream_MAC>();
        stream->setFormatID(formatID);
        stream->storeData(bytes);
        stream->setWidth(width);
        stream->setHeight(height);
        mStreams.push_back(std::move(stream));
    }
    void addAbsent() { mStreams.push_back(nullptr); }
    // The nth stream listed once more at the end.
    void addAgain(std::size_t n) { mAgain.push_back(n); }
    // Only counts the call, which lets a test check that taking asks for it exactly once.
    void leaveStreamsTheirBytes() override { ++mLeft; }
    int timesLeft() const { return mLeft; }

private:
    // The sole owner of the streams. Repeats are kept as indices in mAgain, so no stream is owned
    // twice and a later push_back cannot invalidate them.
    std::vector<std::unique_ptr<zkWriteStream_MAC>> mStreams;
    std::vector<std::size_t> mAgain;
    int mLeft = 0;
};

// The types in entry order, so comparing with a list checks order and number of the entries as
// well.
std::vector<std::string> typesOf(zkplatform::ContainerData const& data)
{
    std::vector<std::string> types;
    for (auto const& e : data.entries())
        types.push_back(e.type.text());
    return types;
}

// The four bytes expected in a SIZE entry: width before height, each with its high byte first. 400
// by 300 is 0x0190 by 0x012C and gives 01 90 01 2C. The step through uint16_t keeps the bit
// pattern of a negative value, so -3 becomes FF FD.
std::vector<uint8_t> sizeEntry(int16_t w, int16_t h)
{
    return {uint8_t(uint16_t(w) >> 8), uint8_t(w), uint8_t(uint16_t(h) >> 8), uint8_t(h)};
}

} // namespace

TEST(ContainerStreams, PicturesThenSizeThenFileName)
{
    zkFakeOutput output;
    output.add(zkImage_OLD::kPDF, L"%PDF", 400.0f, 300.0f);
    // Its size differs from the PDF's, so a SIZE entry built from the wrong stream would show.
    output.add(zkImage_OLD::kJPG, L"\xFF\xD8\xFF", 800.0f, 600.0f);
    zkplatform::ContainerData data;
    EXPECT_EQ(zkAddOutputStreams(output, output.getNumOfStreams(), L"chart", data), 0);
    EXPECT_EQ(typesOf(data), (std::vector<std::string>{"PDF ", "JPEG", "SIZE", "FNAM"}));
    EXPECT_EQ(data.entries()[0].bytes, (std::vector<uint8_t>{'%', 'P', 'D', 'F'}));
    EXPECT_EQ(data.entries()[1].bytes, (std::vector<uint8_t>{0xFF, 0xD8, 0xFF}));
    EXPECT_EQ(data.entries()[2].bytes, sizeEntry(400, 300)) << "size of the first stream";
    EXPECT_EQ(data.entries()[3].bytes, (std::vector<uint8_t>{'c', 'h', 'a', 'r', 't'}));
}

TEST(ContainerStreams, TakenStreamsGiveTheSameEntriesAndAreLeftEmpty)
{
    // Fills both outputs alike, because taking empties the streams and one output could not serve
    // both runs. Five indices result: absent, PDF, SVG, JPEG and the JPEG again.
    auto const make = [](zkFakeOutput& output) {
        output.addAbsent();
        output.add(zkImage_OLD::kPDF, L"%PDF", 400.0f, 300.0f);
        output.add(zkImage_OLD::kSVG, L"<svg/>", 1, 1);
        output.add(zkImage_OLD::kJPG, L"\xFF\xD8\xFF", 800.0f, 600.0f);
        output.addAgain(3);  // the JPEG's stream once more
    };
    zkFakeOutput copied, taken;
    make(copied);
    make(taken);
    zkplatform::ContainerData expected, data;
    ASSERT_EQ(zkAddOutputStreams(copied, copied.getNumOfStreams(), L"chart", expected), 0);
    // Noted before the call, since afterwards the stream no longer has its bytes. Finding the same
    // address in the entry proves that the buffer itself moved; equal contents would not tell a
    // move from a copy.
    uint8_t const* const pdfBytes = taken.getNthStream(1)->getBytePointer();
    ASSERT_EQ(zkTakeOutputStreams(taken, taken.getNumOfStreams(), L"chart", data), 0);
    EXPECT_EQ(taken.timesLeft(), 1) << "the devices let go of their streams' bytes first";
    EXPECT_EQ(typesOf(data), (std::vector<std::string>{"PDF ", "JPEG", "JPEG", "SIZE", "FNAM"}));
    // Has to stop the test on a mismatch, because the loop below uses one index for both entry
    // lists.
    ASSERT_EQ(data.getCount(), expected.getCount());
    for (int32_t i = 0; i < data.getCount(); ++i)
        EXPECT_EQ(data.entries()[i].bytes, expected.entries()[i].bytes) << typesOf(data)[i];
    EXPECT_EQ(data.entries()[0].bytes.data(), pdfBytes) << "taken, not copied";
    EXPECT_EQ(taken.getNthStream(1)->getDataRef(), nullptr);
    // Indices 3 and 4 share this stream and both JPEG entries must carry its bytes. The first
    // therefore has to leave them in place, and the stream may be emptied only at the second.
    EXPECT_EQ(taken.getNthStream(3)->getDataRef(), nullptr) << "taken by its last entry";
    EXPECT_NE(taken.getNthStream(2)->getDataRef(), nullptr) << "no entry of its format: kept";
    // Taking removes the bytes but leaves the stream's measurements.
    EXPECT_FLOAT_EQ(taken.getNthStream(1)->getWidth(), 400.0f);
    EXPECT_NE(copied.getNthStream(1)->getDataRef(), nullptr) << "copied: the streams keep their bytes";
}

TEST(ContainerStreams, EveryPictureFormatHasItsType)
{
    struct Case {
        short formatID;
        char const* type;
    };
    // The one stream is present, so SIZE follows the picture; the empty name adds no FNAM entry.
    for (Case const c : {Case{zkImage_OLD::kGIF, "GIFf"}, Case{zkImage_OLD::kJPG, "JPEG"}, Case{zkImage_OLD::kTIF, "TIFF"},
                         Case{zkImage_OLD::kPNG, "PNGf"}, Case{zkImage_OLD::kBMP, "BMP "}, Case{zkImage_OLD::kPCT, "PICT"},
                         Case{zkImage_OLD::kEMF, "META"}, Case{zkImage_OLD::kPDF, "PDF "}}) {
        zkFakeOutput output;
        output.add(c.formatID, L"x", 1, 1);
        zkplatform::ContainerData data;
        zkAddOutputStreams(output, 1, L"", data);
        EXPECT_EQ(typesOf(data), (std::vector<std::string>{c.type, "SIZE"})) << c.formatID;
    }
    // These formats give no picture entry, yet their stream is present and still supplies the SIZE
    // entry.
    for (short other : {zkImage_OLD::kSVG, zkImage_OLD::kSWF, zkImage_OLD::kXAML, zkImage_OLD::kHTML, zkImage_OLD::kRaw}) {
        zkFakeOutput output;
        output.add(other, L"x", 1, 1);
        zkplatform::ContainerData data;
        zkAddOutputStreams(output, 1, L"", data);
        EXPECT_EQ(typesOf(data), (std::vector<std::string>{"SIZE"})) << other;
    }
}

TEST(ContainerStreams, SizeComesFromTheFirstPresentStreamTruncated)
{
    struct Case {
        float width, height;
        int16_t w, h;
    };
    // Fractions are cut toward zero, so 199.9 gives 199 and -3.7 gives -3. Larger values keep
    // their low 16 bits: 70000 - 65536 = 4464, and 65536 leaves 0.
    for (Case const c : {Case{199.9f, 99.99f, 199, 99}, Case{-3.7f, 0.5f, -3, 0}, Case{70000.0f, 65536.0f, 4464, 0}}) {
        zkFakeOutput output;
        output.addAbsent();
        // The SVG yields no entry of its own but is the first present stream, so the size must be
        // its size and not the JPEG's 1 by 1.
        output.add(zkImage_OLD::kSVG, L"<svg/>", c.width, c.height);
        output.add(zkImage_OLD::kJPG, L"j", 1, 1);
        zkplatform::ContainerData data;
        EXPECT_EQ(zkAddOutputStreams(output, 3, L"", data), 0);
        // Stops here on a mismatch, since the next check reads the entry at index 1.
        ASSERT_EQ(typesOf(data), (std::vector<std::string>{"JPEG", "SIZE"}));
        EXPECT_EQ(data.entries()[1].bytes, sizeEntry(c.w, c.h)) << c.width;
    }
}

TEST(ContainerStreams, AbsentStreamsGiveNoEntries)
{
    zkFakeOutput output;
    output.addAbsent();
    output.addAbsent();
    zkplatform::ContainerData data;
    EXPECT_EQ(zkAddOutputStreams(output, 2, L"", data), 0);
    EXPECT_EQ(data.getCount(), 0);
    // Uses the same container again, which works because the first call added nothing. Without a
    // present stream there is no SIZE, but a name still gets its entry.
    EXPECT_EQ(zkAddOutputStreams(output, 2, L"name", data), 0);
    EXPECT_EQ(typesOf(data), (std::vector<std::string>{"FNAM"}));
}

TEST(ContainerStreams, OutputStreamsKeepPDFAndJPEGForEveryHostVersion)
{
    using zkGRAPH::zkImageProperties;
    std::map<long, long> const expected = {
        {zkImageProperties::kImageFormatPDF, 1}, {zkImageProperties::kImageFormatTIF, 0},
        {zkImageProperties::kImageFormatPCT, 0}, {zkImageProperties::kImageFormatJPG, 1},
        {zkImageProperties::kImageFormatPNG, 0}, {zkImageProperties::kImageFormatGIF, 0},
        {zkImageProperties::kImageFormatBMP, 0}, {zkImageProperties::kImageFormatRaw, 0}};
    for (char const* version : {"Pro 12.0", "Pro 11.0", "Pro 10.0", "Pro", ""}) {
        zkFakeHost host;
        // The empty string stands for a host that does not answer the version question at all; the
        // formats must come out the same then.
        if (*version)
            host.answers["Get(ApplicationVersion)"] = version;
        // JPEG starts at 0 to show that an existing entry is overwritten, and SVG at 1 to show
        // that an entry outside the expected set is left alone.
        std::map<long, long> info = {{zkImageProperties::kImageFormatJPG, 0}, {zkImageProperties::kImageFormatSVG, 1}};
        zkSetupOutputStreamInfo(host.env(), info);
        // With SVG removed the whole maps can be compared, so a format added by mistake fails the
        // test as well as a wrong value.
        std::map<long, long> withoutSVG = info;
        withoutSVG.erase(zkImageProperties::kImageFormatSVG);
        EXPECT_EQ(withoutSVG, expected) << version;
        EXPECT_EQ(info[zkImageProperties::kImageFormatSVG], 1) << "other entries stay";
    }
}

TEST(ContainerStreams, ArgumentsWithoutPicturesAreCounted)
{
    // Builds an argument with one single-byte entry for each type; an empty list gives a container
    // without entries.
    auto container = [](std::vector<std::string> const& types) {
        zkplatform::ContainerData data;
        for (auto const& t : types)
            data.add(zkplatform::TypeCode::fromText(t), 1, "x");
        zkplatform::HostData value;
        value.setBinaryData(data, true);
        return value;
    };
    zkFakeHost host;
    // The script is the first argument and is not counted, although it is no container either.
    zkplatform::HostDataList onlyScript = zkFakeHost::args({"script"});
    EXPECT_EQ(zkExtractStreams(nullptr, onlyScript, host.env()), 0);
    zkplatform::HostDataList withPNG = zkFakeHost::args({"script"});
    withPNG.push(container({"PNGf"}));
    EXPECT_EQ(zkExtractStreams(nullptr, withPNG, host.env()), 0);
    // The picture container adds nothing and the one without entries adds one, hence 1.
    zkplatform::HostDataList withEmpty = zkFakeHost::args({"script"});
    withEmpty.push(container({"PNGf"}));
    withEmpty.push(container({}));
    EXPECT_EQ(zkExtractStreams(nullptr, withEmpty, host.env()), 1);
    // A plain text after the script counts like a container without a picture.
    zkplatform::HostDataList withText = zkFakeHost::args({"script", "not a container"});
    EXPECT_EQ(zkExtractStreams(nullptr, withText, host.env()), 1);
}
