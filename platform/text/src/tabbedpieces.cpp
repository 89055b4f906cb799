#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

namespace zkplatform {

// The line up to and with each tab is shaped in the whole text's context: its advance ends at the
// stop the tab reaches, as in the whole line.
int tabbedPieceStarts(const Font& font, const char16_t* text, std::size_t offset, std::size_t length,
                      std::size_t total, std::vector<double>& starts) {
  starts.clear();
  if (text == nullptr || offset > total || length > total - offset) return kTextParameterError;
  thread_local GlyphRun run;
  for (std::size_t i = offset; i < offset + length; ++i) {
    if (text[i] != u'\t') continue;
    int const status = shapeLine(font, text, offset, i + 1 - offset, total, run);
    if (status != kTextOK) return status;
    starts.push_back(run.advance);
  }
  return kTextOK;
}

}  // namespace zkplatform
