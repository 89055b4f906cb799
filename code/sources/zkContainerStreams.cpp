/*
 * Chooses which picture streams a container result asks for, checks container arguments for a
 * known picture, and puts the finished streams into the container. The add and take entry points
 * share one routine: it first adds each present stream of a known format under its four-character
 * type, then one size entry, then the file name if there is one. Taking differs from adding in
 * that a stream's bytes may be handed over instead of copied, so the output can't be relied on to
 * still hold them afterwards.
 */
#include "zkContainerStreams.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>

#include "zkFMHelpers.h"
#include "zkImageProperties.h"
#include "zkImage_OLD.h"
#include "zkInterface.h"
#include "zkLogFile.h"
#include "zkOutput.h"
#include "zkString_v3.h"
#include "zkUserSettings.h"
#include "zkWriteStream_MAC.h"

namespace {

struct zkStreamType {
    short formatID;
    char const* type;
};

// The picture formats a container can hold; no other format reaches it.
constexpr zkStreamType kStreamTypes[] = {
    {zkImage_OLD::kGIF, "GIFf"}, {zkImage_OLD::kJPG, "JPEG"}, {zkImage_OLD::kTIF, "TIFF"},
    {zkImage_OLD::kPNG, "PNGf"}, {zkImage_OLD::kBMP, "BMP "}, {zkImage_OLD::kPCT, "PICT"},
    {zkImage_OLD::kEMF, "META"}, {zkImage_OLD::kPDF, "PDF "},
};

// The order in which the container arguments are searched.
constexpr char const* kSearchOrder[] = {"PDF ", "META", "JPEG", "PNGf", "TIFF", "BMP ", "GIFf", "PICT"};

char const* streamTypeOf(short formatID)
{
    // The table is searched by format, so its order doesn't matter here. A format without an entry
    // gives null, and the adding loop then skips that stream without an error.
    for (zkStreamType const& t : kStreamTypes)
        if (t.formatID == formatID)
            return t.type;
    return nullptr;
}

zkplatform::TypeCode typeCode(char const* type)
{
    // Reads exactly four characters, so the shorter names carry a trailing blank: "PDF " and "BMP
    // ".
    return zkplatform::TypeCode(type[0], type[1], type[2], type[3]);
}

// The value truncated toward zero, then cut to its low 16 bits.
int16_t toSizeUnit(float value)
{
    // NaN and the infinities become 0 here, since converting them to an integer is undefined.
    if (!std::isfinite(value))
        return 0;
    // The range is checked before the cast to 32 bits for the same reason. Inside it the low 16
    // bits are kept and read as signed: 612.9 gives 612, 40000 gives -25536 and 70000 gives 4464.
    double const whole = std::trunc(double(value));
    if (whole >= 2147483648.0 || whole < -2147483648.0)
        return 0;
    return int16_t(uint16_t(uint32_t(int32_t(whole)) & 0xFFFFu));
}

double readVersion(zkplatform::CalcEnv const& env)
{
    std::wstring text;
    if (zkGetFMVersion(env, text) != 0)
        return -1.0;
    std::wistringstream in(text);
    // The classic locale makes the point the decimal sign, whatever the global locale is.
    in.imbue(std::locale::classic());
    double version = -1.0;
    if (!(in >> version))
        return -1.0;
    return version;
}

} // namespace

// Sets eight formats to 1 (wanted) or 0, overwriting earlier values; other keys already in the map
// stay.
void zkSetupOutputStreamInfo(zkplatform::CalcEnv const& env, std::map<long, long>& info)
{
    using zkGRAPH::zkImageProperties;
    // Every version band keeps the same streams: PDF and JPEG.
    (void)readVersion(env);
    info[zkImageProperties::kImageFormatPDF] = 1;
    info[zkImageProperties::kImageFormatTIF] = 0;
    info[zkImageProperties::kImageFormatPCT] = 0;
    info[zkImageProperties::kImageFormatJPG] = 1;
    info[zkImageProperties::kImageFormatPNG] = 0;
    info[zkImageProperties::kImageFormatGIF] = 0;
    info[zkImageProperties::kImageFormatBMP] = 0;
    info[zkImageProperties::kImageFormatRaw] = 0;
}

short zkExtractStreams(zkInterface*, zkplatform::HostDataList const& args, zkplatform::CalcEnv const&)
{
    // Argument 0 is not looked at, so a list of one or none succeeds with 0.
    uint32_t const n = args.size();
    if (n <= 1)
        return 0;
    short result = 0;
    for (uint32_t i = 1; i < n; ++i) {
        zkplatform::ContainerData const copy = args.atAsBinaryData(i);
        int32_t const count = copy.getCount();
        bool found = false;
        for (char const* type : kSearchOrder) {
            int32_t const index = copy.getIndex(typeCode(type));
            // An index counts as a hit only within 0 to count - 1; one known type is enough for
            // the argument.
            if (index >= 0 && index < count) {
                found = true;
                break;
            }
        }
        // One argument without a known picture makes the whole result 1, and later arguments can't
        // reset it.
        if (!found)
            result = 1;
    }
    return result;
}

short zkAddStreams(zkInterface const* facade, zkplatform::ContainerData& data, zkplatform::CalcEnv const&)
{
    long const n = facade->getNumOfStreams();
    if (n < 1)
        return 0;
    return zkAddOutputStreams(*facade->getOutput(), n, facade->getUserSettings()->getFileName(), data);
}

short zkTakeStreams(zkInterface* facade, zkplatform::ContainerData& data, zkplatform::CalcEnv const&)
{
    // With no streams nothing is added, not even the size or the file name.
    long const n = facade->getNumOfStreams();
    if (n < 1)
        return 0;
    return zkTakeOutputStreams(*facade->getOutput(), n, facade->getUserSettings()->getFileName(), data);
}

namespace {

// Whether the stream comes again after the nth of the output's first `count`: its bytes are
// then copied for each entry, not taken by the first.
bool listedAgain(zkOutput const& output, long count, long n, zkWriteStream_MAC const* stream)
{
    // Only later entries are compared, so the last listing of a stream is the one that may take.
    // With the same stream at 0 and 2, entry 0 copies the bytes while they are still there and
    // entry 2 takes them.
    for (long i = n + 1; i < count; ++i)
        if (output.getNthStream(i) == stream)
            return true;
    return false;
}

// zkAddOutputStreams, the streams' bytes copied or (take) taken.
short addOutputStreams(zkOutput const& output, long count, std::wstring const& fileName,
                       zkplatform::ContainerData& data, bool take)
{
    short code = 0;
    for (long i = 0; i < count; ++i) {
        zkWriteStream_MAC* stream = output.getNthStream(i);
        if (!stream) {
            zkLogFile::write(L"streamRef == 0L");
            continue;
        }
        char const* type = streamTypeOf(stream->getFormatID());
        if (!type)
            continue;
        if (take && stream->getDataRef() && !listedAgain(output, count, i, stream))
            code = data.add(typeCode(type), stream->takeData());
        else
            code = data.add(typeCode(type), uint32_t(stream->getNumOfBytes()), stream->getBytePointer());
        // The first failure ends the call; streams added before it stay in the container, without
        // size or name.
        if (code != 0)
            return code;
    }
    // The size of the first present stream, whatever its format.
    for (long i = 0; i < count; ++i) {
        zkWriteStream_MAC const* stream = output.getNthStream(i);
        if (!stream)
            continue;
        code = data.addSIZEData(toSizeUnit(stream->getWidth()), toSizeUnit(stream->getHeight()));
        break;
    }
    if (fileName.empty())
        return code;
    zkplatform::HostText name;
    name.assignWide(fileName.c_str());
    return data.addFNAMData(name);
}

} // namespace

short zkAddOutputStreams(zkOutput const& output, long count, std::wstring const& fileName,
                         zkplatform::ContainerData& data)
{
    return addOutputStreams(output, count, fileName, data, false);
}

short zkTakeOutputStreams(zkOutput& output, long count, std::wstring const& fileName,
                          zkplatform::ContainerData& data)
{
    // Must come before the loop, which may empty the streams.
    output.leaveStreamsTheirBytes();
    return addOutputStreams(output, count, fileName, data, true);
}
