/*
 * Asks the system about the media toolkit and the image compressor, and turns a 0 to 100 quality
 * into one of the codec's steps; nothing is kept between calls.
 */
#include "zkQuickTimeCheck.h"

#include <cstdint>

#include "zkError.h"
#include "zkExternal.h"
#include "zkWriteExternal.h"
#include "zkplatform/imageio.h"
#include "zkplatform/system.h"

namespace zkQuickTimeCheck {

bool isVersion64orHigher()
{
    int32_t version = 0;
    // A failed query counts as too old. The lowest version accepted is 0x06408000, compared
    // unsigned.
    return zkplatform::querySystemFact(zkplatform::kFactMediaVersion, version) ==
               zkplatform::kFactNoError &&
           static_cast<uint32_t>(version) > 0x06407FFFu;
}

short codecQuality(short compressionQuality)
{
    // Tested first, because lossless is asked for with -1, which would otherwise pass as 20 or
    // less and give the minimum. Each limit belongs to the lower step: 20 is minimum, 21 low, 80
    // high, 81 maximum.
    if (compressionQuality == zkWriteExternal::kLossLessQuality)
        return zkplatform::kCodecLosslessQuality;
    if (compressionQuality <= 20)
        return zkplatform::kCodecMinQuality;
    if (compressionQuality <= 40)
        return zkplatform::kCodecLowQuality;
    if (compressionQuality <= 60)
        return zkplatform::kCodecNormalQuality;
    if (compressionQuality <= 80)
        return zkplatform::kCodecHighQuality;
    return zkplatform::kCodecMaxQuality;
}

void verifyComponents(zkExternal& object, std::wstring const& className)
{
    int32_t answer = 0;
    int status = zkplatform::querySystemFact(zkplatform::kFactMediaVersion, answer);
    if (status != zkplatform::kFactNoError) {
        object.setError(zkError::kQuickTimeNotAvailable, static_cast<short>(status),
                        className + L"/verifyQuickTimeComponents/1");
        return;
    }
    // Reached only when the toolkit answered, so one call records at most one error; the answer's
    // value is not looked at.
    status = zkplatform::querySystemFact(zkplatform::kFactImageCompression, answer);
    if (status != zkplatform::kFactNoError)
        object.setError(zkError::kImageCompNotAvailable, static_cast<short>(status),
                        className + L"/verifyQuickTimeComponents/2");
}

}  // namespace zkQuickTimeCheck
