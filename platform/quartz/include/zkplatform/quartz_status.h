// Status values of the drawing layer. Creation calls answer null instead; these come from
// the calls that finish or check something (closing a PDF canvas, setting a pattern,
// drawing text).
#pragma once

namespace zkplatform {

constexpr int kDrawOK = 0;
constexpr int kDrawIOError = -36;         // the file could not be written completely
constexpr int kDrawFileNotFound = -43;    // the folder exists, the file does not
constexpr int kDrawParamError = -50;      // a null, empty or out-of-range argument
constexpr int kDrawMemoryFull = -108;     // a buffer could not be allocated
// Our own values.
constexpr int kDrawLibraryError = -31001;  // the drawing library refused the operation
constexpr int kDrawEncryptError = -31002;  // the PDF could not be encrypted
constexpr int kDrawStateError = -31003;    // call out of order (no page, already closed)
constexpr int kDrawNoFont = -31004;        // no font selected, family not installed, face unreadable
constexpr int kDrawPageDamaged = -31005;   // a PDF page could not be read or drawn whole

}  // namespace zkplatform
