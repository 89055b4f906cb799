#ifndef PDF417_H
#define PDF417_H

#include <cstdint>

// A PDF417 encoder: a byte text becomes numeric, text and byte compacted codewords, the
// symbol's size and error-correction level are chosen, Reed-Solomon codewords appended, and
// the symbol painted into a bitmap of one bit per module (most significant bit first, a set
// bit a bar, rows padded to whole bytes).
//
// Calling order: pdf417init, set the fields wanted, paintCode, read error and the bitmap,
// pdf417free. All working state lives in the record and on the stack.

// options
constexpr int32_t kFixedSize = 1;       // keep columnCount x rowCount when it holds the codewords
constexpr int32_t kFixedColumns = 2;    // keep columnCount, derive rowCount
constexpr int32_t kFixedRows = 4;       // keep rowCount, derive columnCount (wins over columns)
constexpr int32_t kUseErrorLevel = 16;  // take errorLevel instead of choosing it
constexpr int32_t kRawCodewords = 64;   // encode no text: codewords and codewordCount are given
constexpr int32_t kInvertBitmap = 128;  // complement every byte of the bitmap at the end

// error
constexpr int32_t kEncodeOk = 0;
constexpr int32_t kEncodeTextTooLong = 1;    // over 5420 text bytes or 926 data codewords
constexpr int32_t kEncodeBadParameters = 2;  // raw codewords: count outside 1..926 or != [0]

constexpr int32_t kMaxTextLength = 5420;
constexpr int32_t kMaxDataCodewords = 926;
constexpr int32_t kMaxCodewords = 928;

struct pdf417params {
    unsigned char* bitmap;
    int32_t bitmapSize;   // rowCount x bytes per row
    int32_t bitsPerRow;   // 17 x columnCount + 69
    int32_t rowCount;     // 3 to 90
    int32_t columnCount;  // 1 to 30
    int32_t codewords[kMaxCodewords];  // [0] the length descriptor, data, pad, correction
    int32_t codewordCount;
    int32_t errorLevel;   // 0 to 8
    char const* text;
    int32_t textLength;   // negative: measured up to the terminating zero byte
    int32_t options;
    float aspectRatio;    // wanted height : width when neither columns nor rows are fixed
    float moduleHeight;   // height of one row in module widths
    int32_t error;
};

void pdf417init(pdf417params* p);
void paintCode(pdf417params* p);
void pdf417free(pdf417params* p);

#endif
