#ifndef ZKDATATOFILE_H
#define ZKDATATOFILE_H

#include "zkErrorHolder_OLD.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class zkAssign;
class zkBaseChartParameters;
class zkDataChartSeries;
class zkDataRawInput;
class zkFormatSettings;
class zkUserSettings;
class zkWriteFile_MAC;

// Writes chart data as a delimited text file that "ChartDataRead" reads back: one line
// per value series (or, transposed, per item), every line ended by the series separator,
// missing values as "NULL", each value printed by the format given for its series or
// found from its values. The whole text is built during the chart's set-up, where the target's
// name is settled (an existing file under the throw-error flag fails the set-up), and written in
// one piece by commit(), which the drawing calls only once its run has succeeded: a run that
// fails replaces no data file, as it replaces no saved picture.
class zkDataToFile : public zkErrorHolder_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkDataToFile";
    static constexpr wchar_t kDefaultInvalidityToken[] = L"NULL";
    static const short kFormatID;

    explicit zkDataToFile(const zkUserSettings* settings);
    ~zkDataToFile() override;

    virtual void write(const zkBaseChartParameters* parameters, zkDataRawInput* rawInput);
    virtual void write(const zkBaseChartParameters* parameters,
                       std::vector<zkDataChartSeries*> chartSeries, bool withIntervalSeries);
    // Writes the text the last write() built, if any, whole or not at all.
    void commit();
    virtual void setDefaults();
    virtual void set(const zkDataToFile* other);
    virtual void assign(zkAssign* a);
    virtual void dump(short level, const std::wstring& parentPath) const;

    std::wstring toString(double value, const std::wstring& format, short dataType) const;
    std::wstring getNthFormatSpecifier(long n) const;
    void createOutputFile();
    void deleteOutputFile();
    void deleteFormatSpecifiers();
    bool isOutputFileError();

private:
    // One value series in the making: its values, data type and validity per value.
    struct Column {
        std::vector<double> values;
        std::vector<bool> valid;
        short dataType = 0;
        std::wstring format;
        // The values are written in their shortest exact form instead of by the format.
        bool exact = false;
        // No chart series reads it (the last of an odd number in a 2-D chart).
        bool unread = false;
        // The items as given, for an unread series that is neither numbers nor dates.
        std::vector<std::wstring> given;
    };

    bool extract(zkDataRawInput* raw, long k, bool unread, Column& column);
    bool isUnread(const zkBaseChartParameters* parameters, zkDataRawInput* raw, long k) const;
    zkFormatSettings fileSettings() const;
    void settleFileSettings();
    bool writesEveryTime(const Column& column, long position);
    bool readsBackInOrder(const std::vector<Column>& columns);
    Column fromChartSeries(zkDataChartSeries* series, long v) const;
    wchar_t decimalPoint() const;
    bool settleFormat(Column& column, long position);
    std::wstring cell(const Column& column, long i) const;
    std::wstring patternOf(const Column& column, long i) const;
    bool writesNumbers(const Column& column, long position);
    void appendCell(std::wstring& text, const Column& column, long i);
    bool isClashFree();
    bool areSeparatorsReadable();
    void refuse(short code, const std::wstring& detail, const wchar_t* location);
    void refuseSeparator(const std::wstring& separators, const wchar_t* location);
    std::wstring writeData(const zkBaseChartParameters* parameters, zkDataRawInput* raw);
    std::wstring writeTransposedData(const zkBaseChartParameters* parameters, zkDataRawInput* raw);
    std::wstring lines(const std::vector<Column>& columns);
    std::wstring transposedLines(const std::vector<Column>& columns);
    void writeText(const std::wstring& text);
    void keepText(const std::wstring& text);

    const zkUserSettings* mUserSettings;
    std::unique_ptr<zkWriteFile_MAC> mOutputFile;
    std::optional<std::wstring> mPendingText;
    std::unique_ptr<zkFormatSettings> mFileSettings;
    std::wstring mFileCreator;
    std::wstring mFileName;
    short mFileFlag;
    bool mDoTranspose;
    wchar_t mSeriesSeparator;
    wchar_t mElementSeparator;
    std::wstring mInvalidityToken;
    std::vector<std::wstring> mFormatSpecifiers;
    // The date order the drawing's settings give a reader of the file, undefined when its data
    // decide; taken at the statement, before a chart settles the order of its own data.
    short mReadingDateOrder = -1;
    // The first separator that a cell of the file in the making holds; 0 while none does.
    wchar_t mClashingSeparator = 0;
};

#endif
