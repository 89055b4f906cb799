#pragma once
// Status codes of the text layer. 0 is success; -50 is the parameter error the callers
// compare with; the others are this layer's own.

namespace zkplatform {

constexpr int kTextOK = 0;
constexpr int kTextParameterError = -50;    // null text or style, range outside the text, bad size
constexpr int kTextNoFont = -211;           // font id unknown, or the face cannot be read
constexpr int kTextInvalidEncoding = -212;  // the text is not well-formed UTF-8
constexpr int kTextShapingFailed = -213;    // the shaper could not lay the line out
constexpr int kTextNoGlyph = -214;          // glyph id outside the face

}  // namespace zkplatform
