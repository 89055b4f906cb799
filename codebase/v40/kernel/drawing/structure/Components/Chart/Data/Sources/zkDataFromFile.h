#ifndef ZKDATAFROMFILE_H
#define ZKDATAFROMFILE_H

#include "zkErrorHolder_OLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zkAssign;
class zkDataRawInput;
class zkReadFile_MAC;
class zkUserSettings;

// Reads a delimited chart-data file into the raw input: one record per series (or, when
// transposed, one column per series), the non-empty fields joined by blanks exactly as a
// "ChartData" argument arrives. Values are not interpreted here.
class zkDataFromFile : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDataFromFile";
    static const short kFormatID;

    zkDataFromFile(const zkUserSettings* settings, zkAssign* a);
    ~zkDataFromFile() override;

    virtual void read(zkDataRawInput* raw);
    virtual void setDefaults();
    virtual void assign(zkAssign* a);
    virtual void dump(short level, const std::wstring& parentPath) const;

    void readData(std::vector<std::wstring>& texts);
    void readTransposedData(std::vector<std::wstring>& texts);
    void setUpSeriesIndices(long numOfSeries);
    void createInputFile();
    void deleteInputFile();
    void deleteSeriesIndices();
    bool isInputFileError();

private:
    bool isSelected(long series) const;
    bool rewind();
    wchar_t recordSeparator();
    // Records the series limit's error when a file holds more series than a "ChartData"
    // statement may give.
    bool isTooManySeries(long numOfSeries, const wchar_t* operation);
    // Selects the series, gives each an empty text and goes back to the start.
    bool prepareTexts(long numOfSeries, std::vector<std::wstring>& texts);
    void reserveColumns(int64_t fileBytes, std::vector<std::wstring>& texts);

    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkReadFile_MAC> mInputFile;
    std::wstring mFileName;
    bool mDoTranspose;
    wchar_t mSeriesSeparator;
    wchar_t mElementSeparator;
    std::vector<long> mSeriesIndices;
    // Whether each series is among the indices: a file of a million lines asks a million
    // times, so the answer may not depend on the number of indices.
    std::vector<bool> mIsSelected;
};

#endif
