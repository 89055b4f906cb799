#include "pdf_oplog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zkplatform {

PdfOpLog::PdfOpLog() { mContent.reserve(16 * 1024); }

void PdfOpLog::markIncomplete() {
  mComplete = false;
  // Nothing of it will be written: give the memory back now.
  std::string().swap(mContent);
  mSaved.clear();
  mRuns.clear();
  mFaces.clear();
}

void PdfOpLog::appendNumber(std::string& out, double value, int decimals) {
  char buffer[64];
  // Beyond this a viewer has no use for a number, and fixed point would not fit the buffer.
  constexpr double kLargest = 1e12;
  if (!std::isfinite(value)) value = 0.0;
  value = std::clamp(value, -kLargest, kLargest);
  double const whole = std::nearbyint(value);
  std::to_chars_result r;
  if (std::fabs(value - whole) < 0.5e-6 && std::fabs(whole) < 1e15) {
    r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(whole));
  } else {
    r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return;
    char* end = r.ptr;
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    r.ptr = end;
    if (r.ptr - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {  // "-0.0000001"
      buffer[0] = '0';
      r.ptr = buffer + 1;
    }
  }
  if (r.ec == std::errc()) out.append(buffer, r.ptr);
}

void PdfOpLog::number(double v, int decimals) {
  appendNumber(mContent, v, decimals);
  mContent += ' ';
}

void PdfOpLog::numbers(std::initializer_list<double> values) {
  for (double v : values) number(v);
}

void PdfOpLog::save() {
  if (!mComplete) return;
  mSaved.push_back(mState);
  mContent += "q\n";
}

void PdfOpLog::restore() {
  if (!mComplete || mSaved.empty()) return;
  mState = mSaved.back();
  mSaved.pop_back();
  mContent += "Q\n";
}

void PdfOpLog::concat(DrawTransform const& t) {
  if (!mComplete) return;
  numbers({t.a, t.b, t.c, t.d, t.tx, t.ty});
  mContent += "cm\n";
}

void PdfOpLog::clipRect(DrawRect const& r) {
  if (!mComplete) return;
  numbers({r.x, r.y, r.width, r.height});
  mContent += "re W n\n";
}

void PdfOpLog::path(cairo_path_t const* p) {
  for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
    cairo_path_data_t const* d = &p->data[i];
    switch (d->header.type) {
      case CAIRO_PATH_MOVE_TO:
        numbers({d[1].point.x, d[1].point.y});
        mContent += "m ";
        break;
      case CAIRO_PATH_LINE_TO:
        numbers({d[1].point.x, d[1].point.y});
        mContent += "l ";
        break;
      case CAIRO_PATH_CURVE_TO:
        numbers({d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x, d[3].point.y});
        mContent += "c ";
        break;
      case CAIRO_PATH_CLOSE_PATH:
        mContent += "h ";
        break;
    }
  }
}

void PdfOpLog::clipPath(cairo_path_t const* p, bool evenOdd) {
  if (!mComplete) return;
  if (p == nullptr || p->status != CAIRO_STATUS_SUCCESS) return markIncomplete();
  if (p->num_data == 0)
    mContent += "0 0 0 0 re ";  // an empty path leaves nothing inside the clip
  else
    path(p);
  mContent += evenOdd ? "W* n\n" : "W n\n";
}

std::size_t PdfOpLog::alphaIndex(std::vector<float>& table, float alpha) {
  auto const found = std::find(table.begin(), table.end(), alpha);
  if (found != table.end()) return static_cast<std::size_t>(found - table.begin());
  table.push_back(alpha);
  return table.size() - 1;
}

void PdfOpLog::usePaint(Rgba const& c, std::array<float, 3>& rgbNow, float& alphaNow, std::vector<float>& alphas,
                        char const* colorOperator, char const* statePrefix) {
  std::array<float, 3> const rgb{c[0], c[1], c[2]};
  if (rgb != rgbNow) {
    numbers({rgb[0], rgb[1], rgb[2]});
    mContent += colorOperator;
    rgbNow = rgb;
  }
  if (c[3] != alphaNow) {
    mContent += statePrefix;
    number(static_cast<double>(alphaIndex(alphas, c[3])));
    mContent += "gs\n";
    alphaNow = c[3];
  }
}

void PdfOpLog::useFill(Rgba const& c) { usePaint(c, mState.fill, mState.fillAlpha, mFillAlphas, "rg\n", "/a"); }

void PdfOpLog::useStroke(Rgba const& c, LineStyle const& style) {
  usePaint(c, mState.stroke, mState.strokeAlpha, mStrokeAlphas, "RG\n", "/s");
  LineStyle& now = mState.line;
  if (style.width != now.width) {
    number(style.width);
    mContent += "w ";
  }
  if (style.cap != now.cap) {
    number(style.cap);
    mContent += "J ";
  }
  if (style.join != now.join) {
    number(style.join);
    mContent += "j ";
  }
  if (style.miterLimit != now.miterLimit) {
    number(style.miterLimit);
    mContent += "M ";
  }
  if (style.dash != now.dash || style.dashPhase != now.dashPhase) {
    mContent += '[';
    for (double l : style.dash) number(l);
    mContent += "] ";
    number(style.dashPhase);
    mContent += "d ";
  }
  now = style;
}

void PdfOpLog::fill(cairo_path_t const* p, bool evenOdd, Rgba const& color) {
  if (!mComplete) return;
  if (p == nullptr || p->status != CAIRO_STATUS_SUCCESS) return markIncomplete();
  if (p->num_data == 0) return;
  useFill(color);
  path(p);
  mContent += evenOdd ? "f*\n" : "f\n";
}

void PdfOpLog::stroke(cairo_path_t const* p, Rgba const& color, LineStyle const& style) {
  if (!mComplete) return;
  if (p == nullptr || p->status != CAIRO_STATUS_SUCCESS) return markIncomplete();
  // A line of no width draws nothing, where a PDF viewer would draw its thinnest line.
  if (p->num_data == 0 || !(style.width > 0.0)) return;
  useStroke(color, style);
  path(p);
  mContent += "S\n";
}

void PdfOpLog::showGlyphs(std::string const& file, int faceIndex, std::array<double, 4> const& tm, DrawPoint origin,
                          std::vector<Glyph> glyphs, bool fill, bool stroke, Rgba const& fillColor,
                          Rgba const& strokeColor, LineStyle const& style) {
  if (!mComplete) return;
  if (!(style.width > 0.0)) stroke = false;
  if (glyphs.empty() || (!fill && !stroke)) return;
  if (fill) useFill(fillColor);
  if (stroke) useStroke(strokeColor, style);
  int const mode = fill && stroke ? 2 : stroke ? 1 : 0;
  std::size_t face = 0;
  while (face < mFaces.size() && (mFaces[face].file != file || mFaces[face].faceIndex != faceIndex)) ++face;
  if (face == mFaces.size()) mFaces.push_back({file, faceIndex, {}});
  for (Glyph const& g : glyphs) mFaces[face].glyphs.push_back(g.id);
  mContent += "BT\n/f";
  number(static_cast<double>(face));
  mContent += "1 Tf ";
  if (mode != mState.textMode) {
    number(mode);
    mContent += "Tr ";
    mState.textMode = mode;
  }
  numbers({tm[0], tm[1], tm[2], tm[3], origin.x, origin.y});
  mContent += "Tm\n";
  mRuns.push_back({face, mContent.size(), std::move(glyphs)});
  mContent += "\nET\n";
}

void PdfOpLog::finish() {
  if (mFinished || !mComplete) return;
  mFinished = true;
  for (std::size_t i = 0; i < mSaved.size(); ++i) mContent += "Q\n";
  mSaved.clear();
}

PdfOpLog::LineStyle PdfOpLog::lineStyleOf(cairo_t* cr) {
  LineStyle s;
  s.width = cairo_get_line_width(cr);
  cairo_line_cap_t const cap = cairo_get_line_cap(cr);
  s.cap = cap == CAIRO_LINE_CAP_ROUND ? 1 : cap == CAIRO_LINE_CAP_SQUARE ? 2 : 0;
  cairo_line_join_t const join = cairo_get_line_join(cr);
  s.join = join == CAIRO_LINE_JOIN_ROUND ? 1 : join == CAIRO_LINE_JOIN_BEVEL ? 2 : 0;
  s.miterLimit = cairo_get_miter_limit(cr);
  int const count = cairo_get_dash_count(cr);
  if (count > 0) {
    s.dash.resize(static_cast<std::size_t>(count));
    cairo_get_dash(cr, s.dash.data(), &s.dashPhase);
  }
  return s;
}

}  // namespace zkplatform
