// A chart-data file of arbitrary bytes read as "ChartDataRead" does, then set up as a chart's
// series: the reader and the value parsing must answer data or an error, never crash or hang.
// The first input byte picks the reading options (transposed, record and field separators,
// the number of value series per chart series); the rest is the file.
#include "private_folder.h"
#include "zkAssign.h"
#include "zkBaseChartParameters.h"
#include "zkDataConstants.h"
#include "zkDataManager.h"
#include "zkFunction.h"
#include "zkUserSettings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    zkFuzzRun run;
    const std::string& root = zkFuzzPrivateFolder();
    const uint8_t options = data[0];
    std::filesystem::create_directories(root + "/Disk");
    std::ofstream(root + "/Disk/data.txt", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    zkUserSettings settings;
    zkDataManager manager(&settings);
    zkAssign read(&settings, zkFunction::kChartDataRead);
    read.addString(L"Disk/data.txt");
    if (options & 1)
        read.addString(L"1");
    else
        read.addVoid();
    static const wchar_t* const kRecordSeparators[] = {nullptr, L"\r", L";", L"\xE9"};
    static const wchar_t* const kFieldSeparators[] = {nullptr, L";", L",", L" "};
    const wchar_t* records = kRecordSeparators[(options >> 1) & 3];
    const wchar_t* fields = kFieldSeparators[(options >> 3) & 3];
    records ? read.addString(records) : read.addVoid();
    fields ? read.addString(fields) : read.addVoid();
    manager.assign(&read);
    if (manager.isError())
        return 0;

    zkBaseChartParameters p;
    p.setMinNumOfDataSeries(1 + ((options >> 5) & 3));
    p.setNumOfIntervalAxes((options >> 7) & 1);
    p.setNumOfSubValues(1);
    p.setNumOfDimensions(1);
    p.setCoordinateSystem(zkGRAPH::zkDataConstants::kCartesian);
    manager.setUpRawInput(&p);
    if (manager.isError())
        return 0;
    manager.writeRawData(&p);
    if (manager.isError())
        return 0;
    manager.setUpChartSeries(&p);
    if (manager.isError())
        return 0;
    if (!manager.setUp(&p)) {
        for (long c = 0; c < manager.getNumOfChartSeries(); ++c)
            for (long i = 0; i < manager.getNumOfItems(c); ++i)
                (void)manager.getValue(c, 0, i);
    }
    return 0;
}
