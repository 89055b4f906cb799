// Recordings written as PDF documents: the document a viewer renders shows what the
// recording renders, its texts can be extracted, and its information reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <zkplatform/font.h>
#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_gradient.h>
#include <zkplatform/quartz_image.h>
#include <zkplatform/quartz_pdf.h>
#include <zkplatform/quartz_pdfdoc.h>
#include <zkplatform/quartz_recording.h>
#include <zkplatform/quartz_status.h>
#include <zkplatform/textline.h>
#include <zkplatform/textstatus.h>

#include <zlib.h>

#include "quartz_test_support.h"
#include "../../zkCharactersNoFaceHas.h"
#include "../../zkOnTwoProcessors.h"
#include "../../../platform/quartz/src/area_fill.h"
#include "../../../platform/quartz/src/dense_strokes.h"

using namespace zkplatform;
using namespace zkquartztest;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Drawing = std::function<void(RecordingCanvas&)>;

constexpr double kPageWidth = 160, kPageHeight = 120;

std::shared_ptr<DrawRecording> record(Drawing const& draw, bool writesPdf = true, double width = kPageWidth,
                                      double height = kPageHeight) {
  auto canvas = RecordingCanvas::create(width, height, writesPdf);
  EXPECT_NE(canvas, nullptr);
  draw(*canvas);
  return canvas->finish();
}

Bytes pdfOf(DrawRecording const& recording, PdfDocumentInfo const& info = {}) {
  Bytes pdf;
  EXPECT_EQ(recording.writePdf(info, pdf), kDrawOK);
  return pdf;
}

// The layer's own writer says 1.4 in the header; the library's writer says 1.5.
bool writtenByTheLayer(Bytes const& pdf) {
  return std::string(pdf.begin(), pdf.begin() + std::min<std::size_t>(pdf.size(), 8)) == "%PDF-1.4";
}

Bytes replayed(DrawRecording const& recording, std::size_t w, std::size_t h) {
  Bytes pixels(w * h * 4);
  EXPECT_EQ(recording.render(pixels.data(), w, h, w * 4, true), kDrawOK);
  return pixels;
}

Bytes viewed(Bytes const& pdf, std::size_t w, std::size_t h) {
  Bytes pixels(w * h * 4, 0);
  auto document = PdfDocument::createFromData(pdf.data(), pdf.size());
  EXPECT_NE(document, nullptr);
  if (!document) return pixels;
  DrawColorSpace const space = rgbSpace();
  auto canvas = BitmapCanvas::create(pixels.data(), w, h, w * 4, &space);
  canvas->setFillRGBA(1, 1, 1, 1);
  canvas->fillRect({0, 0, double(w), double(h)});
  canvas->drawPdfPageInRect(*document, 1, {0, 0, double(w), double(h)});
  canvas->flush();
  return pixels;
}

struct Difference {
  double mean = 0;  // per channel
  double farShare = 0;  // pixels with a channel off by more than a third
};

Difference compare(Bytes const& a, Bytes const& b) {
  Difference d;
  std::size_t far = 0;
  for (std::size_t i = 0; i < a.size(); i += 4) {
    int worst = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int const diff = std::abs(int(a[i + k]) - int(b[i + k]));
      d.mean += diff;
      worst = std::max(worst, diff);
    }
    if (worst > 85) ++far;
  }
  d.mean /= double(a.size());
  d.farShare = double(far) / double(a.size() / 4);
  return d;
}

void bars(RecordingCanvas& c) {
  c.setFillRGBA(0.8f, 0.1f, 0.1f, 1);
  c.fillRect({10, 10, 30, 80});
  c.setFillRGBA(0.1f, 0.2f, 0.9f, 1);
  c.fillRect({50, 10, 30, 55.5});
  c.setStrokeRGBA(0, 0, 0, 1);
  c.setLineWidth(2);
  c.beginPath();
  c.moveTo(5, 10);
  c.lineTo(155, 10);
  c.strokePath();
}

void curvesAndArcs(RecordingCanvas& c) {
  c.setFillRGBA(0.2f, 0.7f, 0.3f, 1);
  c.beginPath();
  c.addArc(50, 60, 35, 0, 2 * std::numbers::pi, false);
  c.fillPath(FillRule::NonZero);
  c.setStrokeRGBA(0.5f, 0, 0.5f, 1);
  c.setLineWidth(4);
  c.setLineCap(LineCap::Round);
  c.setLineJoin(LineJoin::Round);
  c.beginPath();
  c.moveTo(100, 20);
  c.quadTo(130, 110, 150, 20);
  c.cubicTo(140, 60, 110, 60, 105, 100);
  c.strokePath();
}

void evenOddAndClip(RecordingCanvas& c) {
  c.saveState();
  c.beginPath();
  c.addRect({20, 20, 120, 80});
  c.addRect({50, 40, 60, 40});
  c.clipToPath(FillRule::EvenOdd);
  c.setFillRGBA(0.9f, 0.6f, 0.1f, 1);
  c.fillRect({0, 0, 160, 120});
  c.restoreState();
  c.saveState();
  c.clipToRect({60, 50, 40, 20});
  c.setFillRGBA(0, 0.5f, 0.5f, 1);
  c.beginPath();
  c.addRect({0, 0, 160, 120});
  c.addRect({70, 55, 20, 10});
  c.fillPath(FillRule::EvenOdd);
  c.restoreState();
}

void dashesAndMiters(RecordingCanvas& c) {
  c.setStrokeRGBA(0.1f, 0.1f, 0.6f, 1);
  c.setLineWidth(3);
  double const dash[] = {8, 4, 2, 4};
  c.setLineDash(3, dash);
  c.beginPath();
  c.moveTo(10, 100);
  c.lineTo(150, 100);
  c.strokePath();
  c.setLineDash(0, {});
  c.setLineWidth(6);
  c.setLineJoin(LineJoin::Miter);
  c.setMiterLimit(2);
  c.setLineCap(LineCap::Square);
  c.beginPath();
  c.moveTo(20, 20);
  c.lineTo(80, 80);
  c.lineTo(140, 20);
  c.closePath();
  c.strokePath();
  c.setLineWidth(0);  // draws nothing
  c.beginPath();
  c.moveTo(0, 60);
  c.lineTo(160, 60);
  c.strokePath();
}

void alphaAndTransforms(RecordingCanvas& c) {
  c.setFillRGBA(1, 0, 0, 0.5f);
  c.fillRect({20, 20, 80, 60});
  c.saveState();
  c.translate(80, 60);
  c.rotate(0.5);
  c.scale(1.5, 0.75);
  c.setFillRGBA(0, 0, 1, 0.35f);
  c.fillRect({-20, -20, 40, 40});
  c.setStrokeRGBA(0, 0.6f, 0, 0.6f);
  c.setLineWidth(2);
  c.beginPath();
  c.addRect({-30, -30, 60, 60});
  c.strokePath();
  c.restoreState();
  c.setFillRGBA(0, 0, 0, 1);
  c.fillRect({120, 90, 20, 20});
}

void texts(RecordingCanvas& c) {
  ASSERT_EQ(c.selectFont("Helvetica", 18, TextEncoding::UTF8), kDrawOK);
  c.setFillRGBA(0, 0, 0, 1);
  c.showTextAtPoint(10, 90, "Sales 2026");
  c.setFillRGBA(0.7f, 0, 0, 0.6f);
  c.showTextAtPoint(10, 60, "Na\xC3\xAFve AV");
  c.setTextMatrix(DrawTransform::rotation(std::numbers::pi / 2));
  c.setFillRGBA(0, 0, 0.8f, 1);
  c.showTextAtPoint(150, 10, "Up");
  c.setTextMatrix({});
  c.setTextDrawingMode(TextDrawingMode::FillStroke);
  c.setStrokeRGBA(0, 0.5f, 0, 1);
  c.setLineWidth(0.8);
  c.showTextAtPoint(10, 25, "Both");
  c.setTextDrawingMode(TextDrawingMode::Stroke);
  c.showTextAtPoint(80, 25, "Line");
}

// A y-down user space, as a device with its origin at the top left draws in.
void yDown(RecordingCanvas& c) {
  c.translate(0, kPageHeight);
  c.scale(1, -1);
}

void flippedText(RecordingCanvas& c) {
  yDown(c);
  ASSERT_EQ(c.selectFont("Times", 16, TextEncoding::MacRoman), kDrawOK);
  c.setTextMatrix(DrawTransform::scaling(1, -1));
  c.setFillRGBA(0.2f, 0.2f, 0.2f, 1);
  c.showTextAtPoint(12, 40, "Top line");
  c.setTextMatrix(DrawTransform::scaling(1, -1).then(DrawTransform::rotation(-0.4)));
  c.showTextAtPoint(40, 100, "Tilted");
}

// Shapes reaching past the page on every side, stroked and filled across many rows.
void pastTheEdges(RecordingCanvas& c) {
  c.setFillRGBA(0.3f, 0.6f, 0.9f, 0.8f);
  c.beginPath();
  c.moveTo(-40, -30);
  c.lineTo(200, 50.3);
  c.lineTo(70.7, 170);
  c.closePath();
  c.fillPath(FillRule::NonZero);
  c.setStrokeRGBA(0.6f, 0.1f, 0.1f, 1);
  c.setLineWidth(7);
  c.setLineJoin(LineJoin::Miter);
  c.setMiterLimit(10);
  c.beginPath();
  c.moveTo(-10, 130);
  c.lineTo(80, -5);
  c.lineTo(81, 140);
  c.strokePath();
  c.setLineWidth(1);
  c.beginPath();
  c.addArc(150, 10, 30.25, 0, 2 * std::numbers::pi, true);
  c.strokePath();
}

// Bars outlined as a bar chart outlines them (bevelled, square caps), of many heights.
void outlinedBars(RecordingCanvas& c, int first, int count) {
  c.setStrokeRGBA(0, 0, 0, 1);
  c.setLineWidth(0.5);
  c.setLineJoin(LineJoin::Bevel);
  c.setLineCap(LineCap::Square);
  for (int i = first; i < first + count; ++i) {
    DrawRect const bar{5 + i * 0.5, 5, 0.4, 5 + (i * 37 % 100) + 0.3};
    c.setFillRGBA(float(i % 7) / 7, 0.4f, 0.6f, 1);
    c.fillRect(bar);
    c.beginPath();
    c.addRect(bar);
    c.strokePath();
  }
}

// Rectangles of every kind a chart draws, filled and outlined in random places (on whole
// 1/256 pixels and not), narrower and wider than a pixel and of no width or height, in colours opaque, translucent and
// nearly clear, outlines 0.5 to 3 wide (the widest last), some under clips of whole pixels and the last under
// clips not of whole pixels (which end the bands): the bands draw many of them without the
// library and must give its pixels exactly.
void randomRectangles(RecordingCanvas& c) {
  std::mt19937 random(20261219);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto const fixed = [&](double v) { return random() % 4 == 0 ? v : std::round(v * 256) / 256; };
  float const alphas[] = {1, 1, 0.5f, 0.25f, 0.9961f, 0.9960f, 0.004f, 0.003f, 0.75f};
  c.setLineJoin(LineJoin::Bevel);
  c.setLineCap(LineCap::Square);
  for (int i = 0; i < 400; ++i) {
    bool const clipped = i % 50 >= 40 || i >= 390;
    if (clipped) {
      c.saveState();
      double const x = std::floor(uniform(0, 80)), y = std::floor(uniform(0, 60));
      c.clipToRect(i < 390 ? DrawRect{x, y, 70, 50} : DrawRect{x + 0.3, y + 0.6, 70.2, 50.1});
    }
    // Some of no width or height: the library keeps those as a line there and back.
    double const width = i % 11 == 0 ? 0 : random() % 3 == 0 ? uniform(0, 1) : uniform(1, 30);
    double const height = i % 13 == 0 ? 0 : random() % 5 == 0 ? uniform(0, 1.5) : uniform(1, 110);
    DrawRect const box{fixed(uniform(-5, kPageWidth)), fixed(uniform(-5, kPageHeight)), fixed(width), fixed(height)};
    auto const colour = [&] {
      return std::array<float, 4>{float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), alphas[random() % 9]};
    };
    auto const fill = colour();
    c.setFillRGBA(fill[0], fill[1], fill[2], fill[3]);
    c.fillRect(box);
    if (i % 3 != 0) {
      auto const stroke = colour();
      c.setStrokeRGBA(stroke[0], stroke[1], stroke[2], stroke[3]);
      // Wider bevelled outlines crossing a stripe's edge end the bands: those come last.
      c.setLineWidth(fixed(uniform(0.5, i < 300 ? 1.5 : 3)));
      c.beginPath();
      c.addRect(box);
      c.strokePath();
    }
    if (clipped) c.restoreState();
  }
}

// Level and upright lines as a chart's grid, axes and ticks draw them, in random places (on
// whole 1/256 pixels and not), 0.1 to 4 wide, with every cap, join and some miter limits, a few
// to a path (apart, touching, crossing, one of no length, a slanted one, one turning a corner),
// in colours opaque, translucent and nearly clear, some under clips of whole pixels and not:
// the drawing draws many of them without the library and must give its pixels exactly.
void randomLines(RecordingCanvas& c, int count) {
  std::mt19937 random(20261229);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto const fixed = [&](double v) { return random() % 4 == 0 ? v : std::round(v * 256) / 256; };
  float const alphas[] = {1, 1, 1, 0.5f, 0.25f, 0.9961f, 0.004f, 0.003f, 0.75f};
  LineCap const caps[] = {LineCap::Butt, LineCap::Butt, LineCap::Square, LineCap::Round};
  LineJoin const joins[] = {LineJoin::Miter, LineJoin::Miter, LineJoin::Miter, LineJoin::Bevel, LineJoin::Round};
  double const miters[] = {10, 10, 1.5, 1.4142, 1.415, 1};
  for (int i = 0; i < count; ++i) {
    bool const clipped = i % 40 >= 32;
    if (clipped) {
      c.saveState();
      double const x = std::floor(uniform(0, 80)), y = std::floor(uniform(0, 60));
      c.clipToRect(i % 40 < 38 ? DrawRect{x, y, 70, 50} : DrawRect{x + 0.3, y + 0.6, 70.2, 50.1});
    }
    c.setStrokeRGBA(float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), alphas[random() % 9]);
    c.setLineWidth(random() % 6 == 0 ? uniform(0.1, 4) : fixed(random() % 2 == 0 ? 1.0 : uniform(0.5, 3)));
    c.setLineCap(caps[random() % 4]);
    c.setLineJoin(joins[random() % 5]);
    c.setMiterLimit(miters[random() % 6]);
    c.beginPath();
    int const lines = 1 + int(random() % 4);
    double x = fixed(uniform(-5, kPageWidth + 5)), y = fixed(uniform(-5, kPageHeight + 5));
    for (int k = 0; k < lines; ++k) {
      int const kind = int(random() % 16);
      double const length = kind == 0 ? 0.0 : fixed(uniform(0.2, kind < 8 ? 20 : 150));
      bool const level = random() % 2 == 0;
      c.moveTo(x, y);
      if (kind == 1) {
        c.lineTo(x + length, y + 0.5);  // slanted
      } else if (kind == 2) {
        c.lineTo(x + length, y);  // and round a corner
        c.lineTo(x + length, y + length);
      } else {
        c.lineTo(level ? x + length : x, level ? y : y + length);
      }
      // The next line apart from this one, beside it or across it.
      int const next = int(random() % 4);
      if (next == 0) {
        x += fixed(uniform(-3, 3)), y += fixed(uniform(-3, 3));
      } else {
        x = fixed(uniform(-5, kPageWidth + 5)), y = fixed(uniform(-5, kPageHeight + 5));
      }
    }
    c.strokePath();
    if (clipped) c.restoreState();
  }
}

// Crosses as a scatter chart marks its points: two slanted flat-capped lines each, saved and
// restored around, in random places (on whole 1/256 pixels and not, some past the page's edges),
// 9 units and other sizes, 0.3 to 3 wide, now and then a third line or a steep or flat one, in
// colours opaque and translucent, under no clip, clips of whole pixels and a plot area's clip not
// of whole pixels: the drawing strokes most of them without the library and must give its pixels
// exactly.
void randomCrosses(RecordingCanvas& c, int count) {
  std::mt19937 random(20261230);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto const place = [&](double v) {
    int const kind = int(random() % 3);
    return kind == 0 ? v : kind == 1 ? std::round(v * 10) / 10 : std::round(v * 256) / 256;
  };
  float const alphas[] = {1, 1, 1, 0.5f, 0.9961f, 0.004f, 0.75f};
  c.setLineCap(LineCap::Butt);
  for (int i = 0; i < count; ++i) {
    int const clip = i / 60 % 3;  // none, whole pixels, not whole pixels, in runs
    if (clip != 0) {
      c.saveState();
      c.clipToRect(clip == 1 ? DrawRect{12, 9, 130, 95} : DrawRect{12.5, 9.25, 130.3, 95.6});
    }
    c.saveState();
    c.setStrokeRGBA(float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), alphas[random() % 7]);
    c.setLineWidth(random() % 3 == 0 ? uniform(0.3, 3) : 1.0);
    double const x = place(uniform(-5, kPageWidth + 5)), y = place(uniform(-5, kPageHeight + 5));
    double const half = random() % 2 == 0 ? 4.5 : uniform(0.5, 12);
    c.beginPath();
    c.moveTo(x - half, y - half);
    c.lineTo(x + half, y + half);
    c.moveTo(x + half, y - half);
    c.lineTo(x - half, y + half);
    if (random() % 8 == 0) {
      c.moveTo(x - half, y);
      c.lineTo(x + half, y + (random() % 2 == 0 ? 0.3 : 3 * half));
    }
    c.strokePath();
    c.restoreState();
    if (clip != 0) c.restoreState();
  }
}

// Spokes as a radar chart draws them, each line a stroke of its own from near one centre, at
// every slant, most reaching across many bands: butt and square caps, widths under a pixel to
// three, under no clip, a clip of whole pixels and one not, in colours opaque and translucent.
void randomSpokes(RecordingCanvas& c, int count) {
  std::mt19937 random(20270103);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  for (int i = 0; i < count; ++i) {
    int const clip = i / 50 % 3;
    if (clip != 0) {
      c.saveState();
      c.clipToRect(clip == 1 ? DrawRect{12, 9, 130, 95} : DrawRect{12.5, 9.25, 130.3, 95.6});
    }
    c.saveState();
    c.setStrokeRGBA(float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), random() % 3 == 0 ? 0.6f : 1.0f);
    c.setLineWidth(random() % 3 == 0 ? uniform(0.3, 3) : 1.0);
    c.setLineCap(random() % 4 == 0 ? LineCap::Square : LineCap::Butt);
    double const angle = uniform(0, 2 * std::numbers::pi), length = uniform(5, 75);
    double const x = 80.3 + uniform(-0.5, 0.5), y = 60.7 + uniform(-0.5, 0.5);
    c.beginPath();
    c.moveTo(x, y);
    c.lineTo(x + length * std::cos(angle), y + length * std::sin(angle));
    c.strokePath();
    c.restoreState();
    if (clip != 0) c.restoreState();
  }
}

// Markers as charts draw them many to a place (a box plot's outliers of whole values): circles,
// squares, triangles and diamonds filled and outlined and crosses, each place with its own figure, size,
// width, join and place within a pixel (on whole 1/256 pixels, tenths and neither), drawn again
// and again there and moved by whole pixels (some across a band's edges or a clip's), in colours
// opaque, translucent and nearly clear, under no clip, a clip of whole pixels and a plot area's
// clip not of whole pixels: the bands lay most of the repeated ones from the coverage the
// library gave the first, and must give its pixels exactly. bevels: some joins bevelled.
// inside: the clip not of whole pixels instead (the other one rounded out from it), the places
// within it, each as far from its edges as its marker reaches under scales of 0.8 to 1.25 and
// moved, and only the last eighth of the markers moved across the page: the markers that cross
// a band's edge are then kept, each band laying its rows of the coverage the library gives the
// whole marker, until one crosses a clip's edge too.
void randomMarkers(RecordingCanvas& c, int count, bool bevels = true, DrawRect const* inside = nullptr) {
  std::mt19937 random(20261231);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto const place = [&](double v) {
    int const kind = int(random() % 3);
    return kind == 0 ? v : kind == 1 ? std::round(v * 10) / 10 : std::round(v * 256) / 256;
  };
  struct Place {
    double x, y, size, width;
    int figure;  // circle, square, triangle, diamond, cross
    LineJoin join;
    bool fill, stroke;
  };
  LineJoin const joins[] = {LineJoin::Miter, LineJoin::Miter, LineJoin::Round, LineJoin::Bevel};
  std::vector<Place> places;
  for (int i = 0; i < 24; ++i) {
    if (inside == nullptr) {
      places.push_back({place(uniform(4, kPageWidth - 4)), place(uniform(4, kPageHeight - 4)),
                        i % 4 == 0 ? uniform(0.5, 10) : 3.5, random() % 3 == 0 ? uniform(0.4, 2.5) : 1.0,
                        int(random() % 5), joins[random() % (bevels ? 4 : 3)], random() % 5 != 0, random() % 4 != 0});
      continue;
    }
    Place at{0, 0, i % 4 == 0 ? uniform(0.5, 6) : 3.5, random() % 3 == 0 ? uniform(0.4, 1.5) : 1.0,
             int(random() % 5), joins[random() % (bevels ? 4 : 3)], random() % 5 != 0, random() % 4 != 0};
    // A mitred outline reaches the miter limit (10) times its width past a sharp corner.
    double const margin = 1.6 * (at.size + (at.join == LineJoin::Miter ? 14.2 : 1.0) * at.width) + 9;
    at.x = place(uniform(inside->x + margin, inside->x + inside->width - margin));
    at.y = place(uniform(inside->y + margin, inside->y + inside->height - margin));
    places.push_back(at);
  }
  float const alphas[] = {1, 1, 1, 0.5f, 0.9961f, 0.004f, 0.75f};
  for (int i = 0; i < count; ++i) {
    int const clip = i / 80 % 3;  // none, whole pixels, not whole pixels, in runs
    if (clip != 0) {
      c.saveState();
      DrawRect const loose = inside != nullptr ? *inside : DrawRect{12.5, 9.25, 130.3, 95.6};
      DrawRect const whole = inside != nullptr ? DrawRect{std::floor(loose.x), std::floor(loose.y),
                                                          std::ceil(loose.x + loose.width) - std::floor(loose.x),
                                                          std::ceil(loose.y + loose.height) - std::floor(loose.y)}
                                               : DrawRect{12, 9, 130, 95};
      c.clipToRect(clip == 1 ? whole : loose);
    }
    Place const& at = places[random() % places.size()];
    // Mostly where the place is, else moved by whole pixels, a few rows or across the page.
    int const move = int(random() % 6);
    bool const far = move == 5 && (inside == nullptr || i >= count * 7 / 8);
    double const dx = move < 3 ? 0.0 : !far ? double(int(random() % 7) - 3) : double(int(random() % 61) - 30);
    double const dy = move < 3 ? 0.0 : !far ? double(int(random() % 7) - 3) : double(int(random() % 61) - 30);
    double const x = at.x + dx, y = at.y + dy, r = at.size;
    DrawPath figure;
    switch (at.figure) {
      case 0:
        figure.addArc(x, y, r, 0, 2 * std::numbers::pi, false);
        figure.close();
        break;
      case 1:
        figure.addRect({x - r, y - r, 2 * r, 2 * r});
        break;
      case 2:
        figure.moveTo(x, y + r);
        figure.lineTo(x + r, y - r);
        figure.lineTo(x - r, y - r);
        figure.close();
        break;
      case 3:
        figure.moveTo(x, y + r);
        figure.lineTo(x + r, y);
        figure.lineTo(x, y - r);
        figure.lineTo(x - r, y);
        figure.close();
        break;
      default:  // a cross, which the bands may stroke themselves
        figure.moveTo(x - r, y - r);
        figure.lineTo(x + r, y + r);
        figure.moveTo(x + r, y - r);
        figure.lineTo(x - r, y + r);
        break;
    }
    c.saveState();
    c.setLineWidth(at.width);
    c.setLineJoin(at.join);
    if (at.fill && at.figure != 4) {
      c.setFillRGBA(float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), alphas[random() % 7]);
      c.fillPath(figure, FillRule::NonZero);
    }
    if (at.stroke || !at.fill || at.figure == 4) {
      c.setStrokeRGBA(float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)), alphas[random() % 7]);
      c.strokePath(figure);
    }
    c.restoreState();
    if (clip != 0) c.restoreState();
  }
}

// Small outlines with round joins, which a band's edge would change: each is kept only where
// it lies within one band, so those kept before the bands begin ask for bands of one size.
void roundDots(RecordingCanvas& c, int count) {
  c.setStrokeRGBA(0.1f, 0.6f, 0.2f, 1);
  c.setLineWidth(1.5);
  c.setLineJoin(LineJoin::Round);
  c.setLineCap(LineCap::Round);
  for (int i = 0; i < count; ++i) {
    double const x = 8 + (i * 23) % 144, y = 4 + (i * 13) % 110 + 0.25 * (i % 4);
    c.beginPath();
    c.moveTo(x, y);
    c.lineTo(x + 2, y + 1);
    c.lineTo(x + 0.5, y + 2.25);
    c.closePath();
    c.strokePath();
  }
}

// A chart's worth of bars: more shapes than a drawing draws on one thread. Then a stroke whose
// overlapping boxes a band would merge differently, which ends the bands, and more bars after it.
void manyBars(RecordingCanvas& c) {
  outlinedBars(c, 0, 240);
  c.setLineJoin(LineJoin::Miter);
  c.setLineCap(LineCap::Butt);
  c.setLineWidth(3);
  c.setStrokeRGBA(0.9f, 0.2f, 0, 1);
  c.saveState();
  c.clipToRect({25.3, 1.84, 130.4, 110.6});  // the plot area; the first tick reaches past it
  c.beginPath();
  c.moveTo(30.5, 10.25);
  c.lineTo(30.5, 100.75);
  c.moveTo(14.2, 40.4);
  c.lineTo(30.5, 40.4);
  c.moveTo(30.5, 70.6);
  c.lineTo(45.9, 70.6);
  c.moveTo(60.25, 20.5);
  c.lineTo(60.25, 90.5);
  c.moveTo(51.2, 90.5);
  c.lineTo(69.3, 90.5);
  c.strokePath();
  c.restoreState();
  outlinedBars(c, 240, 60);
  auto font = findFamily("Helvetica", 12);
  ASSERT_TRUE(font && *font);
  GlyphRun run;
  ASSERT_EQ(shapeLine(**font, "Underlined", run), kTextOK);
  c.setFillRGBA(0, 0, 0, 1);
  EXPECT_EQ(c.showGlyphRun(run, {20, 100}, true), kDrawOK);
}

// Tasks as a Gantt chart draws them, each under the plot area's clip in a state of its own, which
// the bands draw themselves; among them shapes and texts only the library draws, under clips
// taken at several levels of saves (the outer ones not saved for anything else), after a
// restore that took clips away, under a clip of another shape and under clips upon clips.
void clippedTasks(RecordingCanvas& c) {
  auto const tasks = [&](int first, int count) {
    c.setStrokeRGBA(0, 0, 0, 1);
    c.setLineWidth(1);
    c.setLineJoin(LineJoin::Bevel);
    c.setLineCap(LineCap::Square);
    for (int i = first; i < first + count; ++i) {
      c.saveState();
      c.clipToRect({12, 4, 140, 106});
      DrawRect const task{8 + (i * 29 % 60) + 0.25, 4 + (i % 200) * 0.53, 20.0 + (i * 53 % 90), 0.11};
      c.setFillRGBA(float(i % 5) / 5, 0.3f, 0.5f, 1);
      c.fillRect(task);
      c.beginPath();
      c.addRect(task);
      c.strokePath();
      c.restoreState();
    }
  };
  auto const curve = [&](float red) {
    c.setFillRGBA(red, 0.6f, 0.1f, 0.7f);
    c.beginPath();
    c.moveTo(0, 0);
    c.cubicTo(200, 30, -40, 90, 160, 120);
    c.lineTo(0, 120);
    c.closePath();
    c.fillPath(FillRule::NonZero);
  };
  tasks(0, 450);
  c.saveState();
  c.clipToRect({20, 10, 120, 100});
  c.saveState();
  c.saveState();
  c.clipToRect({30, 15, 90, 95});
  tasks(450, 50);
  curve(0.9f);  // under both clips, its levels saved only now
  c.restoreState();
  curve(0.2f);  // under the outer clip only
  c.saveState();
  c.clipToRect({40, 40, 30, 30});
  c.restoreState();  // a clip no shape was drawn under
  c.restoreState();
  ASSERT_EQ(c.selectFont("Helvetica", 18, TextEncoding::UTF8), kDrawOK);
  c.setFillRGBA(0, 0, 0.8f, 1);
  c.showTextAtPoint(4, 50, "Clipped");
  c.restoreState();
  tasks(500, 100);
  c.saveState();
  c.beginPath();
  c.addArc(80.5, 60.25, 55, 0, 2 * std::numbers::pi, false);
  c.clipToPath(FillRule::NonZero);
  for (int i = 0; i < 100; ++i) c.clipToRect({1.0 + i * 0.25, 2, 150, 110});
  tasks(600, 20);
  curve(0.5f);
  c.showTextAtPoint(4, 80, "Clipped");
  c.restoreState();
  tasks(620, 100);
  curve(0.7f);  // no clip left
}

struct DrawingCase {
  char const* name;
  Drawing draw;
};

DrawingCase const kDrawingCases[] = {
    {"bars", bars},
    {"curves and arcs", curvesAndArcs},
    {"even-odd fills and clips", evenOddAndClip},
    {"dashes, caps, joins, miters", dashesAndMiters},
    {"alpha, transforms, save and restore", alphaAndTransforms},
    {"text: fill, alpha, rotated, stroked", texts},
    {"text in a flipped space", flippedText},
    {"shapes past the page's edges", pastTheEdges},
};

TEST(RecordingPdf, ViewerShowsWhatTheRecordingRenders) {
  for (DrawingCase const& c : kDrawingCases) {
    SCOPED_TRACE(c.name);
    auto recording = record(c.draw);
    ASSERT_NE(recording, nullptr);
    Bytes const pdf = pdfOf(*recording);
    EXPECT_TRUE(writtenByTheLayer(pdf));
    for (std::size_t scale : {1, 3}) {
      std::size_t const w = std::size_t(kPageWidth) * scale, h = std::size_t(kPageHeight) * scale;
      Difference const d = compare(viewed(pdf, w, h), replayed(*recording, w, h));
      EXPECT_LT(d.mean, 1.5) << "scale " << scale;
      EXPECT_LT(d.farShare, 0.004) << "scale " << scale;
    }
  }
}

TEST(RecordingPdf, ACanvasForBitmapsOnlyRendersTheSamePixelsAndStillWritesADocument) {
  for (DrawingCase const& c : kDrawingCases) {
    SCOPED_TRACE(c.name);
    auto withPage = record(c.draw);
    auto bitmapsOnly = record(c.draw, false);
    ASSERT_NE(withPage, nullptr);
    ASSERT_NE(bitmapsOnly, nullptr);
    for (std::size_t scale : {1, 3}) {
      std::size_t const w = std::size_t(kPageWidth) * scale, h = std::size_t(kPageHeight) * scale;
      EXPECT_EQ(replayed(*bitmapsOnly, w, h), replayed(*withPage, w, h)) << "scale " << scale;
    }
    Bytes const pdf = pdfOf(*bitmapsOnly);
    EXPECT_FALSE(writtenByTheLayer(pdf));
    Difference const d = compare(viewed(pdf, 160, 120), replayed(*bitmapsOnly, 160, 120));
    EXPECT_LT(d.mean, 1.5);
  }
}

TEST(RecordingPdf, DocumentChecksAndTellsItsInformationAndTexts) {
  auto recording = record([](RecordingCanvas& c) {
    bars(c);
    texts(c);
  });
  PdfDocumentInfo info;
  info.title = "Quarterly (sales) \xE2\x80\xA6";
  info.author = "Anna M\xC3\xBCller";
  info.creator = "zkGRAPH";
  info.subject = "Bars";
  info.keywords = "sales, 2026";
  Bytes const pdf = pdfOf(*recording, info);
  ASSERT_TRUE(writtenByTheLayer(pdf));
  std::string const path = writeTemp(pdf, "lean.pdf");
  int status = -1;
  runCommand("qpdf --check '" + path + "' >/dev/null 2>&1", &status);
  EXPECT_EQ(status, 0);
  std::string const shown = runCommand("pdfinfo -enc UTF-8 '" + path + "'");
  for (char const* line : {"Title:           Quarterly (sales) \xE2\x80\xA6\n", "Author:          Anna M\xC3\xBCller\n",
                           "Creator:         zkGRAPH\n", "Subject:         Bars\n", "Keywords:        sales, 2026\n",
                           "Producer:        zkGRAPH\n", "CreationDate:", "Pages:           1\n", "Encrypted:       no\n",
                           "Page size:       160 x 120 pts"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
  std::string const text = runCommand("pdftotext -enc UTF-8 '" + path + "' -");
  for (char const* word : {"Sales 2026", "Na\xC3\xAFve AV", "Up", "Both", "Line"})
    EXPECT_NE(text.find(word), std::string::npos) << word << " in\n" << text;
  std::string const fonts = runCommand("pdffonts '" + path + "'");
  EXPECT_NE(fonts.find("CID TrueType"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("Identity-H"), std::string::npos) << fonts;
  std::remove(path.c_str());
}

TEST(RecordingPdf, MalformedAndEmptyInformation) {
  auto recording = record(bars);
  PdfDocumentInfo info;
  info.title = "Bad \xFF\xC3 text";
  info.author = "Fine";
  std::string const path = writeTemp(pdfOf(*recording, info), "lean-badinfo.pdf");
  std::string const out = runCommand("pdfinfo -enc UTF-8 '" + path + "'");
  EXPECT_NE(out.find("Title:           Bad \xEF\xBF\xBD\xEF\xBF\xBD text\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("Subject:"), std::string::npos) << out;
  EXPECT_EQ(out.find("Keywords:"), std::string::npos) << out;
  std::remove(path.c_str());
}

TEST(RecordingPdf, PasswordsStillEncrypt) {
  auto recording = record(texts);
  PdfDocumentInfo info;
  info.ownerPassword = "owner";
  info.allowsCopying = false;
  Bytes const pdf = pdfOf(*recording, info);
  auto document = PdfDocument::createFromData(pdf.data(), pdf.size());
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->isEncrypted());
  EXPECT_FALSE(document->allowsCopying());
}

TEST(RecordingPdf, SameGlyphsInLaterDocumentsEmbedTheSameFont) {
  auto first = record(texts), second = record(texts);
  std::string const a = writeTemp(pdfOf(*first), "lean-a.pdf"), b = writeTemp(pdfOf(*second), "lean-b.pdf");
  std::string const fontsA = runCommand("pdffonts '" + a + "'"), fontsB = runCommand("pdffonts '" + b + "'");
  EXPECT_NE(fontsA.find("+LiberationSans"), std::string::npos) << fontsA;
  EXPECT_EQ(fontsA, fontsB);
  std::remove(a.c_str());
  std::remove(b.c_str());
}

struct FallbackCase {
  char const* name;
  Drawing draw;
};

// Drawings the page's log cannot say, each drawn after bars: the library has to write them.
struct Unsayable {
  std::vector<std::uint8_t> const pixels = std::vector<std::uint8_t>(4 * 4 * 4, 200);
  DrawColorSpace const space = rgbSpace();
  std::unique_ptr<DrawImage> const image = DrawImage::createFromRGBA(pixels.data(), 4, 4, 16, &space, false);
  std::unique_ptr<DrawGradient> const gradient = gradientOf(space);
  std::vector<FallbackCase> const cases{
      {"image", [this](RecordingCanvas& c) { c.drawImage(*image, {10, 10, 40, 40}); }},
      {"gradient", [this](RecordingCanvas& c) { c.drawLinearGradient(*gradient, {0, 0}, {160, 0}, {true, true}); }},
      {"emboldened face",
       [](RecordingCanvas& c) {
         auto plain = findFamily("Helvetica", 20);
         ASSERT_TRUE(plain && *plain);
         Font bold = **plain;
         bold.syntheticBold = true;
         GlyphRun run;
         ASSERT_EQ(shapeLine(bold, "Bold", run), kTextOK);
         EXPECT_EQ(c.showGlyphRun(run, {10, 40}), kDrawOK);
       }},
      {"clipping text",
       [](RecordingCanvas& c) {
         ASSERT_EQ(c.selectFont("Helvetica", 30, TextEncoding::UTF8), kDrawOK);
         c.setTextDrawingMode(TextDrawingMode::Clip);
         c.showTextAtPoint(10, 40, "Clip");
         c.fillRect({0, 0, 160, 120});
       }},
      {"nested recording",
       [](RecordingCanvas& c) {
         auto inner = record(bars);
         c.drawRecording(*inner, {0, 0, 80, 60});
       }},
      // TrueType faces only (the font's own missing glyph is empty, the box is another face's).
      {"characters no face has", missingCharacters},
  };

  // Two characters that no installed face has, as fontconfig finds them.
  static std::string const& charactersNoFaceHas() {
    static std::string const text = [] {
      std::string made;
      for (char32_t c : privateUseCharactersNoFaceHas(2)) made += utf8Of(c);
      return made;
    }();
    return text;
  }

  static void missingCharacters(RecordingCanvas& c) {
    ASSERT_EQ(c.selectFont("Liberation Serif", 30, TextEncoding::UTF8), kDrawOK);
    c.setFillRGBA(0, 0, 0, 1);
    ASSERT_FALSE(charactersNoFaceHas().empty());
    // A noncharacter is a box too, which stands for no text.
    EXPECT_EQ(c.showTextAtPoint(10, 40, "a" + charactersNoFaceHas() + "\uFFFFb"), kDrawOK);
  }

  static std::unique_ptr<DrawGradient> gradientOf(DrawColorSpace const& space) {
    float const ramp[] = {1, 0, 0, 1, 0, 0, 1, 1};
    float const locations[] = {0, 1};
    return DrawGradient::create(&space, ramp, locations, 2);
  }
  bool ready() const { return image != nullptr && gradient != nullptr; }
};

Drawing afterBars(Drawing const& draw) {
  return [draw](RecordingCanvas& canvas) {
    bars(canvas);
    draw(canvas);
  };
}

TEST(RecordingPdf, WhatThePageCannotSayGoesThroughTheLibrary) {
  Unsayable const unsayable;
  ASSERT_TRUE(unsayable.ready());
  for (FallbackCase const& c : unsayable.cases) {
    SCOPED_TRACE(c.name);
    auto recording = record(afterBars(c.draw));
    Bytes const pdf = pdfOf(*recording);
    EXPECT_FALSE(writtenByTheLayer(pdf));
    Difference const d = compare(viewed(pdf, 160, 120), replayed(*recording, 160, 120));
    EXPECT_LT(d.mean, 1.5);
  }
}

// The boxes of characters that no installed face has stand for them in the document's text.
TEST(RecordingPdf, CharactersNoFaceHasAreInTheDocumentsText) {
  auto recording = record(afterBars(Unsayable::missingCharacters));
  std::string const path = writeTemp(pdfOf(*recording), "missing.pdf");
  // The noncharacter's box is a gap in the text, which the reader may take for a blank.
  std::string text = runCommand("pdftotext -enc UTF-8 '" + path + "' -");
  text = text.substr(0, text.find('\n'));
  std::erase(text, ' ');
  EXPECT_EQ(text, "a" + Unsayable::charactersNoFaceHas() + "b");
  std::remove(path.c_str());
}

std::shared_ptr<DrawRecording> recordOnPixels(Drawing const& draw, RecordingCanvas** used = nullptr,
                                              std::size_t bands = 0, std::size_t width = std::size_t(kPageWidth),
                                              std::size_t height = std::size_t(kPageHeight)) {
  static std::unique_ptr<RecordingCanvas> canvas;
  // Storage left over from another drawing: what it held must not show.
  canvas = RecordingCanvas::createOnPixels(width, height, Bytes(width * height * 4, 0x5a), bands);
  EXPECT_NE(canvas, nullptr);
  draw(*canvas);
  if (used != nullptr) *used = canvas.get();
  return canvas->finish();
}

// The document with its dates blanked: two documents written a moment apart can straddle a
// second.
Bytes undated(Bytes pdf) {
  std::string const mark = "(D:";
  for (auto at = std::search(pdf.begin(), pdf.end(), mark.begin(), mark.end()); at != pdf.end();
       at = std::search(at, pdf.end(), mark.begin(), mark.end()))
    for (at += std::ptrdiff_t(mark.size()); at != pdf.end() && *at != ')'; ++at) *at = '0';
  return pdf;
}

// The pixels over transparency and over white, and the document.
void expectTheRecordings(DrawRecording const& onPixels, DrawRecording const& recorded, std::size_t w, std::size_t h) {
  for (bool white : {false, true}) {
    Bytes a(w * h * 4), b(w * h * 4, 1);
    ASSERT_EQ(recorded.render(a.data(), w, h, w * 4, white), kDrawOK);
    ASSERT_EQ(onPixels.render(b.data(), w, h, w * 4, white), kDrawOK);
    EXPECT_TRUE(a == b) << (white ? "over white" : "over transparency");
  }
  EXPECT_EQ(undated(pdfOf(onPixels)), undated(pdfOf(recorded)));
}

// The same with every pixel's channels within `levels` of the recording's: a long outline drawn in
// stripes, which the library samples otherwise here and there.
void expectTheRecordingsWithin(DrawRecording const& onPixels, DrawRecording const& recorded, std::size_t w,
                               std::size_t h, int levels) {
  for (bool white : {false, true}) {
    Bytes a(w * h * 4), b(w * h * 4, 1);
    ASSERT_EQ(recorded.render(a.data(), w, h, w * 4, white), kDrawOK);
    ASSERT_EQ(onPixels.render(b.data(), w, h, w * 4, white), kDrawOK);
    std::size_t far = 0, first = a.size();
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      int const off = std::abs(int(a[i]) - int(b[i]));
      most = std::max(most, off);
      if (off > levels) ++far, first = std::min(first, i);
    }
    EXPECT_EQ(far, 0u) << (white ? "over white" : "over transparency") << ": up to " << most
                       << " levels, the first beyond at pixel (" << first / 4 % w << ", " << first / 4 / w << ")";
  }
  EXPECT_EQ(undated(pdfOf(onPixels)), undated(pdfOf(recorded)));
}

// The drawing on a page of w x h pixels as the layer decides has the recording's pixels (within
// `levels` of them) and document.
void expectOnPixelsAsRecorded(Drawing const& draw, std::size_t w, std::size_t h, int levels = 0) {
  auto const recorded = record(draw, true, double(w), double(h));
  auto const onPixels = recordOnPixels(draw, nullptr, 0, w, h);
  ASSERT_NE(onPixels, nullptr);
  if (levels == 0)
    expectTheRecordings(*onPixels, *recorded, w, h);
  else
    expectTheRecordingsWithin(*onPixels, *recorded, w, h, levels);
}

// Runs `check` on the process's processors, then on two of them.
void onTheProcessorsAndTwo(std::function<void()> const& check) {
  for (bool two : {false, true}) {
    SCOPED_TRACE(two ? "on two processors" : "on the process's processors");
    std::unique_ptr<OnTwoProcessors> const limited = two ? std::make_unique<OnTwoProcessors>() : nullptr;
    check();
  }
}

// The drawing on pixels as the layer decides, on one band, in bands of seven rows and in rows of
// one has the recording's pixels and document.
void expectTheRecordingsInBands(Drawing const& draw, std::size_t w, std::size_t h) {
  auto const recorded = record(draw);
  for (std::size_t bands : {std::size_t(0), std::size_t(1), std::size_t(7), h}) {
    SCOPED_TRACE("bands " + std::to_string(bands));
    auto const onPixels = recordOnPixels(draw, nullptr, bands);
    ASSERT_NE(onPixels, nullptr);
    expectTheRecordings(*onPixels, *recorded, w, h);
  }
}

void withoutAntialiasing(RecordingCanvas& c) {
  c.setShouldAntialias(false);
  curvesAndArcs(c);
  texts(c);
}

TEST(RecordingPdf, ADrawingOnPixelsHasTheRecordingsPixelsAndDocument) {
  std::vector<DrawingCase> cases(std::begin(kDrawingCases), std::end(kDrawingCases));
  cases.push_back({"without antialiasing", withoutAntialiasing});
  cases.push_back({"many bars", manyBars});
  cases.push_back({"tasks under clips, and shapes only the library draws", clippedTasks});
  cases.push_back({"random rectangles", randomRectangles});
  // Fewer shapes than the bands begin with (the drawing draws them all), then more.
  cases.push_back({"random level lines", [](RecordingCanvas& c) { randomLines(c, 300); }});
  cases.push_back({"random level lines, y down as a device draws", [](RecordingCanvas& c) {
                     yDown(c);
                     randomLines(c, 300);
                   }});
  cases.push_back({"random level lines, scaled", [](RecordingCanvas& c) {
                     c.scale(1.5, 0.75);
                     randomLines(c, 300);
                   }});
  cases.push_back({"many random level lines", [](RecordingCanvas& c) { randomLines(c, 900); }});
  cases.push_back({"random crosses", [](RecordingCanvas& c) { randomCrosses(c, 300); }});
  cases.push_back({"many random crosses, y down as a device draws", [](RecordingCanvas& c) {
                     yDown(c);
                     randomCrosses(c, 1200);
                   }});
  // More lines than the bands stroke themselves, two crossing in a band's first row (44 for one-row
  // bands): the library's, on a picture of its own rows.
  cases.push_back({"five lines crossing in a band's first row", [](RecordingCanvas& c) {
                     yDown(c);
                     c.setFillRGBA(0.2f, 0.5f, 0.7f, 0.6f);
                     c.fillRect({0, 0, kPageWidth, kPageHeight});
                     c.setStrokeRGBA(0.1f, 0.6f, 0.3f, 1);
                     c.setLineCap(LineCap::Butt);
                     c.beginPath();
                     c.moveTo(3363 / 256.0, 9939 / 256.0);
                     c.lineTo(5667 / 256.0, 12243 / 256.0);
                     c.moveTo(5667 / 256.0, 9939 / 256.0);
                     c.lineTo(3363 / 256.0, 12243 / 256.0);
                     for (int i = 0; i < 3; ++i) {
                       c.moveTo(100 + 10 * i, 20);
                       c.lineTo(105 + 10 * i, 28);
                     }
                     c.strokePath();
                   }});
  cases.push_back({"random spokes, y down as a device draws", [](RecordingCanvas& c) {
                     yDown(c);
                     randomSpokes(c, 900);
                   }});
  cases.push_back({"random spokes, scaled", [](RecordingCanvas& c) {
                     c.scale(1.25, 0.8);
                     randomSpokes(c, 600);
                   }});
  cases.push_back({"many random crosses, scaled", [](RecordingCanvas& c) {
                     c.scale(1.25, 0.8);
                     randomCrosses(c, 900);
                   }});
  cases.push_back({"random markers", [](RecordingCanvas& c) { randomMarkers(c, 900); }});
  cases.push_back({"random markers, y down as a device draws", [](RecordingCanvas& c) {
                     yDown(c);
                     c.setFillRGBA(0.2f, 0.5f, 0.7f, 0.6f);
                     c.fillRect({0, 0, kPageWidth, kPageHeight});
                     randomMarkers(c, 900);
                   }});
  cases.push_back({"random markers, scaled, turned", [](RecordingCanvas& c) {
                     c.scale(1.25, 0.8);
                     randomMarkers(c, 600);
                     c.rotate(0.02);
                     randomMarkers(c, 300);
                   }});
  // Markers across the bands' edges, inside the clips: near the page's edges, and within what
  // the scales leave of the page.
  static constexpr DrawRect kInside{2.5, 1.25, 155.3, 117.6}, kScaledInside{2.5, 1.25, 123.1, 147.3};
  cases.push_back(
      {"random markers inside the clips", [](RecordingCanvas& c) { randomMarkers(c, 900, true, &kInside); }});
  cases.push_back({"random markers inside the clips, y down as a device draws", [](RecordingCanvas& c) {
                     yDown(c);
                     c.setFillRGBA(0.2f, 0.5f, 0.7f, 0.6f);
                     c.fillRect({0, 0, kPageWidth, kPageHeight});
                     randomMarkers(c, 900, true, &kInside);
                   }});
  cases.push_back({"random markers inside the clips, scaled, turned", [](RecordingCanvas& c) {
                     c.scale(1.25, 0.8);
                     randomMarkers(c, 600, false, &kScaledInside);
                     c.rotate(0.02);
                     randomMarkers(c, 300, false, &kScaledInside);
                   }});
  cases.push_back({"random rectangles, y down as a device draws", [](RecordingCanvas& c) {
                     yDown(c);
                     randomRectangles(c);
                   }});
  cases.push_back({"many bars, y down as a device draws", [](RecordingCanvas& c) {
                     yDown(c);
                     manyBars(c);
                   }});
  // The bands laid by what their first shapes cost, or of one size for the round outlines.
  cases.push_back({"round outlines, then bars", [](RecordingCanvas& c) {
                     c.setFillRGBA(0.9f, 0.9f, 0.2f, 1);
                     c.fillRect({0, 0, 3, 3});
                     roundDots(c, 8);
                     outlinedBars(c, 0, 600);
                     roundDots(c, 30);
                   }});
  cases.push_back({"bars, then round outlines", [](RecordingCanvas& c) {
                     outlinedBars(c, 0, 600);
                     roundDots(c, 30);
                     outlinedBars(c, 300, 200);
                   }});
  // Upright bars are drawn in stripes of columns; what the stripes' edges could change ends
  // them where it crosses one (a clip not on whole pixels, a slanted one, a wide bevelled
  // outline), text is drawn in each.
  auto const text = [](RecordingCanvas& c, DrawPoint at) {
    auto font = findFamily("Helvetica", 12);
    ASSERT_TRUE(font && *font);
    GlyphRun run;
    ASSERT_EQ(shapeLine(**font, "Stripes", run), kTextOK);
    c.setFillRGBA(0, 0, 0, 1);
    EXPECT_EQ(c.showGlyphRun(run, at, true), kDrawOK);
  };
  cases.push_back({"bars under a clip, text, then other clips", [text](RecordingCanvas& c) {
                     c.saveState();
                     c.clipToRect({3, 2, 150, 110});
                     outlinedBars(c, 0, 500);
                     text(c, {20, 60});
                     c.restoreState();
                     c.saveState();
                     c.clipToRect({3.3, 2.6, 150.2, 110.1});
                     outlinedBars(c, 40, 100);
                     c.restoreState();
                     c.saveState();
                     c.beginPath();
                     c.moveTo(10, 10);
                     c.lineTo(150.5, 30.25);
                     c.lineTo(40.75, 100);
                     c.clipToPath(FillRule::NonZero);
                     c.setFillRGBA(0.2f, 0.8f, 0.8f, 0.5f);
                     c.fillRect({0, 0, 160, 120});
                     c.restoreState();
                     outlinedBars(c, 100, 100);
                   }});
  cases.push_back({"bars, then round outlines, wider than high", [](RecordingCanvas& c) {
                     c.scale(2, 0.5);
                     outlinedBars(c, 0, 120);
                     roundDots(c, 30);
                   }});
  cases.push_back({"bars of no width or height among others", [](RecordingCanvas& c) {
                     c.setStrokeRGBA(0, 0, 0, 1);
                     c.setLineWidth(1);
                     c.setLineJoin(LineJoin::Bevel);
                     c.setLineCap(LineCap::Square);
                     for (int i = 1; i < 600; ++i) {
                       double const x = 4 + i * 0.25 + (i % 3) / 256.0;
                       DrawRect const bar{x, 5, i % 4 == 0 ? 0 : 0.5 / 256 * (i % 5), i % 7 == 0 ? 0.0 : 3.0 + (i * 37 % 100)};
                       c.setFillRGBA(float(i % 7) / 7, 0.4f, 0.6f, 1);
                       c.fillRect(bar);
                       c.beginPath();
                       c.addRect(bar);
                       c.strokePath();
                     }
                   }});
  cases.push_back({"bars under a clip not on whole pixels", [](RecordingCanvas& c) {
                     c.clipToRect({3.3, 2.6, 150.2, 110.1});
                     outlinedBars(c, 0, 500);
                   }});
  cases.push_back({"bars, then a wide bevelled outline", [text](RecordingCanvas& c) {
                     outlinedBars(c, 0, 500);
                     c.setLineWidth(3);
                     c.beginPath();
                     c.addRect({12.25, 20.5, 100.5, 60.75});
                     c.strokePath();
                     text(c, {30, 90});
                     outlinedBars(c, 200, 100);
                   }});
  cases.push_back({"everything", [](RecordingCanvas& c) {
                     for (DrawingCase const& each : kDrawingCases) each.draw(c);
                   }});
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  // 0: as the layer decides; 1: the kept shapes on one band; rows of one; more bands than rows.
  std::size_t const bandCounts[] = {0, 1, 2, 7, h, h + 1, 500};
  for (DrawingCase const& c : cases) {
    SCOPED_TRACE(c.name);
    auto const recorded = record(c.draw);
    for (std::size_t bands : bandCounts) {
      SCOPED_TRACE("bands " + std::to_string(bands));
      auto const onPixels = recordOnPixels(c.draw, nullptr, bands);
      ASSERT_NE(onPixels, nullptr);
      expectTheRecordings(*onPixels, *recorded, w, h);
      // One size only: there is nothing to scale from.
      Bytes larger(w * h * 16);
      EXPECT_EQ(onPixels->render(larger.data(), w * 2, h * 2, w * 8, false), kDrawParamError);
    }
  }
}

// Squares' bevelled outlines, which the bands outline themselves, under transforms of scales
// only: none, y down, and scales of determinant 1 or -1 other than 1 (under which the library
// draws a stroke only within the box it reckons the stroke to reach, short of the outline there)
// and others; widths from under a pixel to nearly three, butt and square caps, centres all over a
// pixel, under no clip, one of whole pixels and one not, in several band counts: the library's
// pixels exactly.
TEST(RecordingPdf, BevelledSquaresOnPixelsHaveTheLibrarysPixelsUnderScales) {
  struct Scales {
    double x, y;
  };
  Scales const scales[] = {{1, 1},    {1, -1},  {1.25, 0.8},      {0.8, 1.25}, {2, 0.5},
                           {0.5, 2},  {1.25, -0.8}, {1.5, 1 / 1.5}, {1.1, 0.9},  {1.5, 1.5}};
  double const widths[] = {0.3, 0.5, 1, 1.5, 2, 2.25};
  // Where in a pixel a square's centre lies, across and down.
  double const places[] = {0, 0.25, 0.5, 0.1, 0.3, 0.75, 0.9, 77 / 256.0};
  // In pixels: one of whole pixels and one not.
  DrawRect const clips[] = {{6, 5, 140, 100}, {6.3, 5.6, 139.25, 100.4}};
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  for (Scales const s : scales)
    for (int clip = 0; clip < 3; ++clip) {
      SCOPED_TRACE("scales " + std::to_string(s.x) + " by " + std::to_string(s.y) + ", clip " + std::to_string(clip));
      double const top = s.y < 0 ? kPageHeight : 0;
      auto const user = [&](double x, double y) { return DrawPoint{x / s.x, (y - top) / s.y}; };
      auto const draw = [&](RecordingCanvas& c) {
        c.translate(0, top);
        c.scale(s.x, s.y);
        if (clip != 0) {
          DrawRect const& r = clips[clip - 1];
          DrawPoint const a = user(r.x, r.y), b = user(r.x + r.width, r.y + r.height);
          c.clipToRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
        }
        c.setLineJoin(LineJoin::Bevel);
        int k = 0;
        for (LineCap cap : {LineCap::Butt, LineCap::Square})
          for (double width : widths)
            for (std::size_t i = 0; i < std::size(places); ++i, ++k) {
              // 14 a row, 11 pixels apart, the outer ones across the clips' edges.
              DrawPoint const centre = user(5 + (k % 14) * 11 + places[i], 5 + (k / 14) * 14 + places[(i + 3) % 8]);
              double const half = 2.5;
              c.setLineCap(cap);
              c.setLineWidth(width);
              c.setStrokeRGBA(float(k % 5) / 5, 0.3f, 0.7f, k % 3 == 0 ? 0.6f : 1.0f);
              c.beginPath();
              c.addRect({centre.x - half, centre.y - half, 2 * half, 2 * half});
              c.strokePath();
            }
      };
      expectTheRecordingsInBands(draw, w, h);
    }
}

// Bars narrower than their outline's stroke (a chart of many bars: its outline's sides cross,
// its corners' slanted edges and short upright ones begin and end on the same sample rows),
// each overlapping the ones before it, their tops and bottoms all over a pixel, some on the
// page's or the clip's edge: the library's pixels exactly.
TEST(RecordingPdf, BarsNarrowerThanTheirOutlineHaveTheLibrarysPixels) {
  struct Bars {
    double width, step, stroke;
    LineCap cap;
  };
  Bars const bars[] = {{7 / 256.0, 15.3 / 256.0, 1, LineCap::Square},
                       {0.2, 0.37, 1, LineCap::Butt},
                       {0.45, 0.5, 0.75, LineCap::Square},
                       {0.05, 0.9, 2, LineCap::Square}};
  DrawRect const clip{6.3, 5.6, 139.25, 100.4};
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  for (bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clipped" : "page");
    auto const draw = [&](RecordingCanvas& c) {
      if (clipped) c.clipToRect(clip);
      c.setLineJoin(LineJoin::Bevel);
      double left = 3.1;
      for (std::size_t b = 0; b < std::size(bars); ++b) {
        Bars const& s = bars[b];
        c.setLineCap(s.cap);
        c.setLineWidth(s.stroke);
        for (int i = 0; i < 90; ++i, left += s.step) {
          // Tops at a fraction of a pixel that moves with the bar, bottoms on a whole pixel or not.
          double const top = 2 + (i * 37 % 90) + (i % 17) / 17.0, bottom = b % 2 == 0 ? 104 : 103.6;
          c.setFillRGBA(0.2f, 0.4f, 0.8f, 1);
          c.beginPath();
          c.addRect({left, top, s.width, bottom - top});
          c.fillPath(FillRule::NonZero);
          c.setStrokeRGBA(0, 0, 0, i % 7 == 0 ? 0.5f : 1.0f);
          c.beginPath();
          c.addRect({left, top, s.width, bottom - top});
          c.strokePath();
        }
        left += 2;
      }
    };
    expectTheRecordingsInBands(draw, w, h);
  }
}

// A polar chart's grid over the page: circles, spokes at a slant with square caps over thinner
// ones, and a filled and outlined figure of slanted edges across the middle.
void polarGrid(RecordingCanvas& c) {
  double const cx = 512.25, cy = 500.5;
  c.setStrokeRGBA(0.53f, 0.53f, 0.53f, 1);
  c.setLineWidth(1);
  for (int r = 1; r <= 5; ++r) {
    c.beginPath();
    c.addArc(cx, cy, 90.8 * r, 0, 2 * std::numbers::pi, false);
    c.strokePath();
  }
  for (bool axis : {false, true}) {
    c.setStrokeRGBA(axis ? 0.0f : 0.53f, axis ? 0.0f : 0.53f, axis ? 0.0f : 0.53f, 1);
    c.setLineCap(axis ? LineCap::Square : LineCap::Butt);
    for (int i = 0; i < 12; ++i) {
      double const a = i * std::numbers::pi / 6;
      c.beginPath();
      c.moveTo(cx, cy);
      c.lineTo(cx + 454 * std::sin(a), cy - 454 * std::cos(a));
      c.strokePath();
    }
  }
  c.setLineCap(LineCap::Butt);
  c.setLineJoin(LineJoin::Bevel);
  c.beginPath();
  c.moveTo(980.5, 420.25);
  c.lineTo(700.3, 80.6);
  c.lineTo(540, 460);
  c.lineTo(300.75, 900.2);
  c.lineTo(620.5, 560.4);
  c.closePath();
  c.setFillRGBA(1, 0.2f, 0, 1);
  c.fillPath(FillRule::NonZero);
  c.setStrokeRGBA(0, 0, 0, 1);
  c.strokePath();
}

// A drawing on pixels paused for other work (its bands handed every shape kept so far, at most
// a few pieces left to them) has the recording's pixels and document wherever it pauses: before
// any shape, among the first shapes (drawn at once), among thousands kept for the bands, twice,
// under a clip saved before the pause and restored after it, and just before its end. Also on
// two processors, where the one band is handed small pieces first, each twice as large, and
// the rooms of pieces it has drawn are written again.
TEST(RecordingPdf, ADrawingOnPixelsPausedHasTheRecordingsPixelsAndDocument) {
  // Bars over one another, enough for the bands to be given many pieces.
  auto const bars = [](RecordingCanvas& c, int first, int count) {
    c.setStrokeRGBA(0, 0, 0, 1);
    c.setLineWidth(0.5);
    c.setLineJoin(LineJoin::Bevel);
    c.setLineCap(LineCap::Square);
    for (int i = first; i < first + count; ++i) {
      DrawRect const bar{5 + (i % 290) * 0.5, 5, 0.4, 5 + (i * 37 % 100) + 0.3};
      c.setFillRGBA(float(i % 7) / 7, 0.4f, 0.6f, 1);
      c.fillRect(bar);
      c.beginPath();
      c.addRect(bar);
      c.strokePath();
    }
  };
  struct Case {
    char const* name;
    Drawing draw;
  };
  Case const cases[] = {
      {"paused first", [&](RecordingCanvas& c) {
         c.pauseDrawing();
         bars(c, 0, 3000);
       }},
      {"paused among the first shapes", [&](RecordingCanvas& c) {
         bars(c, 0, 20);
         c.pauseDrawing();
         bars(c, 20, 3000);
       }},
      {"paused twice among many kept", [&](RecordingCanvas& c) {
         bars(c, 0, 4000);
         c.pauseDrawing();
         bars(c, 4000, 1500);
         c.pauseDrawing();
         roundDots(c, 30);
       }},
      {"paused under a clip", [&](RecordingCanvas& c) {
         c.saveState();
         c.clipToRect({3, 2, 150, 110});
         bars(c, 0, 3000);
         c.pauseDrawing();
         bars(c, 3000, 500);
         c.restoreState();
         bars(c, 100, 200);
       }},
      {"paused at the end", [&](RecordingCanvas& c) {
         bars(c, 0, 3000);
         c.pauseDrawing();
       }},
      {"paused among the first small pieces, many pieces after", [&](RecordingCanvas& c) {
         bars(c, 0, 480);
         c.pauseDrawing();
         bars(c, 480, 12000);
       }},
  };
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    auto const recorded = record(c.draw);
    for (std::size_t bands : {0, 1, 3}) {
      SCOPED_TRACE("bands " + std::to_string(bands));
      auto const onPixels = recordOnPixels(c.draw, nullptr, bands);
      ASSERT_NE(onPixels, nullptr);
      expectTheRecordings(*onPixels, *recorded, w, h);
    }
    SCOPED_TRACE("on two processors");
    OnTwoProcessors const limited;
    auto const onPixels = recordOnPixels(c.draw);
    ASSERT_NE(onPixels, nullptr);
    expectTheRecordings(*onPixels, *recorded, w, h);
  }
}

// A page of a million pixels is looked at after its first shape; its few shapes are drawn in
// bands when they cover many pixels, else by the drawing on one band. They are kept to the
// page's end, where the drawing draws bands too: on two processors, two bands.
TEST(RecordingPdf, ALargePageOfFewShapesHasTheRecordingsPixelsAndDocument) {
  std::size_t const w = 1024, h = 1024;
  auto const scaled = [](Drawing const& draw) {
    return [draw](RecordingCanvas& c) {
      c.scale(1024 / kPageWidth, 1024 / kPageHeight);
      draw(c);
    };
  };
  DrawingCase const cases[] = {
      {"bars over the page", scaled(bars)},
      {"bars in a corner", bars},
      {"a translucent first shape over the page, then bars", scaled([](RecordingCanvas& c) {
         c.setFillRGBA(0.2f, 0.5f, 0.9f, 0.4f);
         c.fillRect({1.3, 0.6, 150.2, 110.7});
         bars(c);
       })},
      {"text first, then bars", scaled([](RecordingCanvas& c) {
         texts(c);
         bars(c);
       })},
      {"alpha, transforms, save and restore", scaled(alphaAndTransforms)},
      {"curves and arcs, then bars far down", [](RecordingCanvas& c) {
         curvesAndArcs(c);
         c.translate(300, 800);
         c.scale(4, 1.5);
         bars(c);
       }},
      {"a polar grid over the page", polarGrid},
      {"curves and arcs over the page, round outlines", scaled([](RecordingCanvas& c) {
         curvesAndArcs(c);
         roundDots(c, 30);
       })},
  };
  onTheProcessorsAndTwo([&] {
    for (DrawingCase const& c : cases) {
      SCOPED_TRACE(c.name);
      expectOnPixelsAsRecorded(c.draw, w, h);
    }
  });
}

// A page's pixels cleared ahead on a kept thread draw what fresh storage cleared by the drawing
// draws, also where the library composes the first shapes on its clear page another way (a
// translucent first shape, text first); storage cleared for another size is used as storage.
// A line chart's line through 10,000 points at heights of whole steps, stroked and filled down
// to its foot, after a small outline that asks for bands of one size: where a band's first row
// meets its edges the library draws the rows below otherwise (with 15 bands of 32 rows, from row
// 448 down), so such an outline is kept only within one band, else drawn at once.
TEST(RecordingPdf, ALongOutlineAcrossBandsHasTheRecordingsPixelsAndDocument) {
  std::size_t const w = 640, h = 480;
  auto const zigZag = [](RecordingCanvas& c, bool filled) {
    c.setFillRGBA(1, 1, 1, 1);
    c.fillRect({0, 0, 640, 480});
    c.saveState();
    c.translate(292, 236);
    roundDots(c, 1);
    c.restoreState();
    c.setLineCap(LineCap::Butt);
    c.translate(0, 480);
    c.scale(1, -1);
    c.setStrokeRGBA(0.8f, 0.2f, 0.1f, 1);
    c.setFillRGBA(0.8f, 0.2f, 0.1f, 1);
    c.setLineWidth(1);
    c.setMiterLimit(10);
    c.setLineJoin(LineJoin::Miter);
    std::mt19937 random(1);
    c.beginPath();
    for (int i = 0; i < 10000; ++i) {
      double const x = std::round((30.5 + 587.0 * i / 9999) * 256) / 256;
      double const y = std::round((455.5 - 442.0 * double(random() % 96) / 100) * 256) / 256;
      if (i == 0)
        c.moveTo(x, y);
      else
        c.lineTo(x, y);
    }
    if (filled) {
      c.lineTo(617.5, 455.5);
      c.lineTo(30.5, 455.5);
      c.closePath();
      c.fillPath(FillRule::NonZero);
    } else {
      c.strokePath();
    }
  };
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "filled" : "stroked");
    Drawing const draw = [&](RecordingCanvas& c) { zigZag(c, filled); };
    auto const onPixels = recordOnPixels(draw, nullptr, 15, w, h);
    ASSERT_NE(onPixels, nullptr);
    // The fill is drawn by its exact cover, which the library samples on its sub-rows.
    expectTheRecordingsWithin(*onPixels, *record(draw, true, double(w), double(h)), w, h,
                              filled ? detail::kMostAreaLevels : 3);
  }
}

// Long outlines as the line, area and polar charts draw them, under the plot's clip of half
// pixels: a line chart's lines (thin and mitred, thick with round joins, square caps and
// bevels), an area chart's polygon filled and outlined, and a scribble (points at random angles
// and radii joined into one closed figure) filled and outlined. The first two are drawn in
// stripes, every pixel within 3 levels of the library's drawing of each outline in one call; the
// scribble, whose segments cross every stripe, stays the library's: its pixels are the same.
// A chart's page of 640 x 480 with its plot's clip of half pixels.
void chartPage(RecordingCanvas& c) {
  c.setFillRGBA(1, 1, 1, 1);
  c.fillRect({0, 0, 640, 480});
  c.clipToRect({30.5, 24.5, 587, 442});
  c.setMiterLimit(10);
}

// A series of values at random in the plot's height, from `left` across `across` pixels.
void randomSeries(RecordingCanvas& c, int points, unsigned seed, double left = 30.5, double across = 587) {
  std::mt19937 random(seed);
  c.beginPath();
  for (int i = 0; i < points; ++i) {
    double const x = left + across * i / (points - 1), y = 24.5 + 442.0 * double(random() % 96) / 100;
    i == 0 ? c.moveTo(x, y) : c.lineTo(x, y);
  }
}

// The same as a smooth line draws it (of finer values, on `levels` of them across `height`
// pixels from `top`): a curve from each value to the next, leaving each along its neighbours'
// chord.
//
// smoothThrough draws such a line through the values `y`; `arms`, where given, may give the curve
// from value i its own arms (the way it leaves i, and the way it comes to i + 1).
using Arm = std::pair<double, double>;
void smoothThrough(RecordingCanvas& c, std::vector<double> const& y, double left, double across,
                   std::function<void(int, Arm&, Arm&)> const& arms = {}) {
  int const points = int(y.size());
  auto const x = [&](int i) { return left + across * i / (points - 1); };
  auto const slope = [&](int i) {
    int const a = std::max(i - 1, 0), b = std::min(i + 1, points - 1);
    return Arm{(x(b) - x(a)) / 6, (y[std::size_t(b)] - y[std::size_t(a)]) / 6};
  };
  c.beginPath();
  c.moveTo(x(0), y[0]);
  for (int i = 0; i + 1 < points; ++i) {
    Arm leave = slope(i), come = slope(i + 1);
    if (arms) arms(i, leave, come);
    c.cubicTo(x(i) + leave.first, y[std::size_t(i)] + leave.second, x(i + 1) - come.first,
              y[std::size_t(i) + 1] - come.second, x(i + 1), y[std::size_t(i) + 1]);
  }
}
void smoothSeries(RecordingCanvas& c, int points, unsigned seed, double left, double across, int levels = 9600,
                  double top = 24.5, double height = 442) {
  std::mt19937 random(seed);
  std::vector<double> y(static_cast<std::size_t>(points));
  for (double& v : y) v = top + height * 0.96 * double(random() % unsigned(levels)) / levels;
  smoothThrough(c, y, left, across);
}

// One closed figure of `count` points about (cx, cy), each at the angle and radius `at` gives.
void closedFigureAbout(RecordingCanvas& c, double cx, double cy, int count,
                       std::function<std::pair<double, double>(int)> const& at) {
  c.beginPath();
  for (int i = 0; i < count; ++i) {
    auto const [a, r] = at(i);
    double const x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    i == 0 ? c.moveTo(x, y) : c.lineTo(x, y);
  }
  c.closePath();
}

TEST(RecordingPdf, LongOutlinesInStripesStayWithinThreeLevelsOfOneCall) {
  std::size_t const w = 640, h = 480;
  struct Case {
    char const* name;
    bool exact;
    Drawing draw;
  };
  Case const cases[] = {
      {"lines", false,
       [&](RecordingCanvas& c) {
         chartPage(c);
         struct Line {
           double width;
           LineJoin join;
           LineCap cap;
         } const lines[] = {{1, LineJoin::Miter, LineCap::Butt},
                            {3.5, LineJoin::Round, LineCap::Round},
                            {2.25, LineJoin::Bevel, LineCap::Square}};
         for (int k = 0; k < 3; ++k) {
           c.setStrokeRGBA(0.2f * float(k), 0.3f, 0.9f - 0.3f * float(k), k == 1 ? 0.6f : 1.0f);
           c.setLineWidth(lines[k].width);
           c.setLineJoin(lines[k].join);
           c.setLineCap(lines[k].cap);
           randomSeries(c, 3000, unsigned(k + 1));
           c.strokePath();
         }
       }},
      {"an area", false,
       [&](RecordingCanvas& c) {
         chartPage(c);
         for (bool filled : {true, false}) {
           randomSeries(c, 3000, 7);
           c.lineTo(617.5, 466.5);
           c.lineTo(30.5, 466.5);
           c.closePath();
           c.setFillRGBA(0.9f, 0.5f, 0.1f, 0.8f);
           c.setStrokeRGBA(0.1f, 0.1f, 0.1f, 1);
           c.setLineWidth(1.5);
           c.setLineJoin(LineJoin::Miter);
           filled ? c.fillPath(FillRule::NonZero) : c.strokePath();
         }
       }},
      {"a scribble", true,
       [&](RecordingCanvas& c) {
         chartPage(c);
         std::mt19937 random(3);
         std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi), radius(0, 200);
         for (bool filled : {true, false}) {
           random.seed(3);
           closedFigureAbout(c, 320, 240, 1200, [&](int) {
             double const a = turn(random);
             return std::make_pair(a, radius(random));
           });
           c.setFillRGBA(0.3f, 0.6f, 0.3f, 0.5f);
           c.setStrokeRGBA(0.1f, 0.2f, 0.6f, 1);
           c.setLineWidth(1);
           filled ? c.fillPath(FillRule::NonZero) : c.strokePath();
         }
       }},
  };
  onTheProcessorsAndTwo([&] {
    for (Case const& c : cases) {
      SCOPED_TRACE(c.name);
      expectOnPixelsAsRecorded(c.draw, w, h, c.exact ? 0 : 3);
    }
  });
}

// A step line's series of values at random in the plot's height, from `left` across `across`
// pixels: each value a level line to the next one's place, then upright to its height.
void randomSteps(RecordingCanvas& c, int points, unsigned seed, double left, double across) {
  std::mt19937 random(seed);
  c.beginPath();
  double y = 0;
  for (int i = 0; i < points; ++i) {
    double const x = left + across * i / (points - 1);
    if (i > 0) c.lineTo(x, y);
    y = 24.5 + 442.0 * double(random() % 96) / 100;
    i == 0 ? c.moveTo(x, y) : c.lineTo(x, y);
  }
}

// Series of many points a pixel (a noisy signal's: each segment spans much of the plot) as the
// line, step line, area and radar charts draw them under the plot's clip of half pixels, each
// stroke thinned (a dashed one drawn as the path of its dashes, those deep inside the others
// drawn as one line) and each area (an area chart's, a radar's) filled by its exact cover on the page's pixels: every pixel
// within the thinned stroke's levels of the library's drawing of the whole path, and the
// document (which keeps the whole path) the same.
TEST(RecordingPdf, DenseSeriesStayWithinTheEdgesLevelsOfTheWholePath) {
  std::size_t const w = 640, h = 480;
  // 300 values a pixel across a part of the plot, from beyond its left edge (where the clip cuts
  // the outline); as a step line, in two figures (each dashed from the pattern's start), or
  // going on sparsely across the plot (the pattern's phase carried from the dense part on); a
  // step line, or one ending in a slanted line (which the library dashes otherwise).
  // A smooth line, too, of values on a thousand levels (many a value's neighbours equal, so it
  // leaves the value level, or turns back on it), upright or slanted, or on a hundred (where
  // the ends of a run's deep part cut its curves at their turns, a square cap there would turn
  // across the run); and one whose curves leave each value upright, their control points on the
  // levels of the values they join.
  enum class Shape {
    kLine,
    kSteps,
    kStepsThenSlanted,
    kTwoFigures,
    kThenSparse,
    kSmooth,
    kSmoothClosed,
    kSmoothThenSparse,
    kSmoothOnLevels,
    kSmoothSlantedOnLevels,
    kSmoothSlantedOnFewLevels,
    kSmoothOnThreeLevels,
    kSmoothOnThreeLevelsClosed,
    kSmoothLeavingUpright,
    kSmoothPeaks
  };
  auto const noise = [](RecordingCanvas& c, unsigned seed, Shape shape, int points = 12000) {
    if (shape == Shape::kSmoothOnThreeLevels || shape == Shape::kSmoothOnThreeLevelsClosed) {
      smoothSeries(c, points, seed, 300.5, 40, 3, 100.5, 300);
      if (shape == Shape::kSmoothOnThreeLevelsClosed) c.closePath();
      return;
    }
    if (shape == Shape::kSmoothPeaks) {
      // Noise between 150 and 350 with a peak at 100 every 200 values, which its curves come to
      // and leave along arms of their own, down and a fifth as far on: they meet there at 23
      // degrees, which a mitre draws a spike above, beyond any other curve.
      std::mt19937 random(seed);
      std::vector<double> y(static_cast<std::size_t>(points));
      for (int i = 0; i < points; ++i)
        y[std::size_t(i)] = i % 200 == 100 ? 100.5 : 150 + 200 * double(random() % 1000) / 1000;
      smoothThrough(c, y, 300.5, 40, [](int i, Arm& leave, Arm& come) {
        if (i % 200 == 100) leave = {0.6, 3};
        if ((i + 1) % 200 == 100) come = {0.6, -3};
      });
      return;
    }
    if (shape == Shape::kSmoothLeavingUpright) {
      std::mt19937 random(seed);
      double x = 300.5, y = 250;
      c.beginPath();
      c.moveTo(x, y);
      for (int i = 1; i < points; ++i) {
        double const nx = 300.5 + 40.0 * i / (points - 1), ny = 100.5 + 300 * double(random() % 9600) / 10000;
        c.cubicTo(x, ny, nx, y, nx, ny);
        x = nx, y = ny;
      }
      return;
    }
    if (shape == Shape::kSmoothOnLevels || shape == Shape::kSmoothSlantedOnLevels ||
        shape == Shape::kSmoothSlantedOnFewLevels) {
      if (shape != Shape::kSmoothOnLevels) {
        c.translate(320, 245);
        c.rotate(0.3);
        c.translate(-320, -245);
      }
      bool const few = shape == Shape::kSmoothSlantedOnFewLevels;
      smoothSeries(c, points, few ? seed + 2 : seed, 300.5, 40, few ? 100 : 1000, 100.5, 300);
      return;
    }
    if (shape == Shape::kSmooth || shape == Shape::kSmoothClosed || shape == Shape::kSmoothThenSparse) {
      // A smooth line's curves; closed by a line back to its start, or going on in curves
      // across the plot a few pixels apart.
      smoothSeries(c, points, seed, 20.5, 40);
      if (shape == Shape::kSmoothClosed) c.closePath();
      if (shape == Shape::kSmoothThenSparse) {
        std::mt19937 random(seed + 2);
        double x = 60.5, y = 300;
        for (int i = 1; i <= 150; ++i) {
          double const nx = 60.5 + 3.6 * i, ny = 24.5 + 442.0 * double(random() % 96) / 100;
          c.cubicTo(x + 1.2, y, nx - 1.2, ny, nx, ny);
          x = nx, y = ny;
        }
      }
      return;
    }
    if (shape == Shape::kSteps || shape == Shape::kStepsThenSlanted) {
      randomSteps(c, points, seed, 20.5, 40);
      if (shape == Shape::kStepsThenSlanted) c.lineTo(90.5, 300.5);
      return;
    }
    randomSeries(c, points, seed, 20.5, 40);
    if (shape == Shape::kThenSparse) {
      std::mt19937 random(seed + 2);
      for (int i = 1; i <= 150; ++i) c.lineTo(60.5 + 3.6 * i, 24.5 + 442.0 * double(random() % 96) / 100);
    }
    if (shape == Shape::kTwoFigures) {
      std::mt19937 random(seed + 1);
      for (int i = 0; i < points; ++i) {
        double const x = 70.5 + 40.0 * i / (points - 1), y = 24.5 + 442.0 * double(random() % 96) / 100;
        i == 0 ? c.moveTo(x, y) : c.lineTo(x, y);
      }
    }
  };
  struct Line {
    char const* name;
    float alpha;
    double width;
    LineJoin join;
    LineCap cap;
    std::vector<double> dash;
    double phase;
    Shape shape;
  } const lines[] = {
      {"opaque, thin and mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kLine},
      {"translucent", 0.5f, 1.5, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kLine},
      {"thick, round joins and caps", 0.8f, 6, LineJoin::Round, LineCap::Round, {}, 0, Shape::kLine},
      {"thick, mitred, square caps", 1.0f, 5, LineJoin::Miter, LineCap::Square, {}, 0, Shape::kLine},
      {"bevelled", 1.0f, 2.5, LineJoin::Bevel, LineCap::Butt, {}, 0, Shape::kLine},
      {"dashed", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 0, Shape::kLine},
      {"dashed, translucent, from a phase", 0.5f, 1.5, LineJoin::Miter, LineCap::Butt, {5, 2, 1, 2}, 7.5,
       Shape::kLine},
      {"dashed, thick, round joins and caps", 0.7f, 6, LineJoin::Round, LineCap::Round, {8, 5}, 2, Shape::kLine},
      {"dashed, thick, mitred, square caps", 1.0f, 4, LineJoin::Miter, LineCap::Square, {7, 6}, 0, Shape::kLine},
      {"short dashes, round caps", 1.0f, 2, LineJoin::Miter, LineCap::Round, {1, 4}, 0, Shape::kLine},
      {"dashed, in two figures", 1.0f, 2, LineJoin::Bevel, LineCap::Butt, {9}, 4, Shape::kTwoFigures},
      {"dashed, then sparse, mitred", 0.8f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 1, Shape::kThenSparse},
      {"dashed, then sparse, thick, mitred, square caps", 1.0f, 3, LineJoin::Miter, LineCap::Square, {7, 4}, 0,
       Shape::kThenSparse},
      {"dashed, then sparse, round joins and caps", 0.6f, 4, LineJoin::Round, LineCap::Round, {10, 6}, 5,
       Shape::kThenSparse},
      {"steps, opaque, thin and mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kSteps},
      {"steps, translucent", 0.5f, 1.5, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kSteps},
      {"steps, thick, round joins and caps", 0.8f, 6, LineJoin::Round, LineCap::Round, {}, 0, Shape::kSteps},
      {"steps, thick, mitred, square caps", 1.0f, 5, LineJoin::Miter, LineCap::Square, {}, 0, Shape::kSteps},
      {"steps, bevelled", 0.9f, 3.5, LineJoin::Bevel, LineCap::Butt, {}, 0, Shape::kSteps},
      {"steps, dashed, round joins", 0.7f, 2, LineJoin::Round, LineCap::Butt, {6, 3}, 2, Shape::kSteps},
      {"steps, dashed, bevelled, square caps", 1.0f, 3, LineJoin::Bevel, LineCap::Square, {8, 4}, 0, Shape::kSteps},
      {"steps, dashed, mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 0, Shape::kSteps},
      {"steps, dashed, thick, mitred, square caps", 0.7f, 3, LineJoin::Miter, LineCap::Square, {5, 2, 1, 2}, 3,
       Shape::kSteps},
      {"steps, dashed, mitred, ending slanted", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 0,
       Shape::kStepsThenSlanted},
      {"steps, dashed, thick, mitred, square caps, ending slanted", 0.8f, 3, LineJoin::Miter, LineCap::Square,
       {7, 4}, 1, Shape::kStepsThenSlanted},
      {"smooth, opaque, thin and mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kSmooth},
      {"smooth, translucent", 0.5f, 1.5, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kSmooth},
      {"smooth, thick, round joins and caps", 0.8f, 6, LineJoin::Round, LineCap::Round, {}, 0, Shape::kSmooth},
      {"smooth, thick, mitred, square caps", 1.0f, 5, LineJoin::Miter, LineCap::Square, {}, 0, Shape::kSmooth},
      {"smooth, bevelled", 1.0f, 2.5, LineJoin::Bevel, LineCap::Butt, {}, 0, Shape::kSmooth},
      {"smooth, closed", 0.7f, 2, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kSmoothClosed},
      {"smooth, then sparse, round joins", 0.9f, 3, LineJoin::Round, LineCap::Butt, {}, 0, Shape::kSmoothThenSparse},
      {"smooth, dashed, thin and mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 0, Shape::kSmooth},
      {"smooth, dashed, translucent, from a phase", 0.5f, 1.5, LineJoin::Miter, LineCap::Butt, {5, 2, 1, 2}, 7.5,
       Shape::kSmooth},
      {"smooth, dashed, thick, round joins and caps", 0.7f, 6, LineJoin::Round, LineCap::Round, {8, 5}, 2,
       Shape::kSmooth},
      {"smooth, dashed, mitred, square caps", 1.0f, 4, LineJoin::Miter, LineCap::Square, {7, 6}, 0, Shape::kSmooth},
      {"smooth, dashed, closed, round joins", 0.8f, 2, LineJoin::Round, LineCap::Butt, {6, 3}, 1, Shape::kSmoothClosed},
      {"smooth, dashed, then sparse, bevelled", 1.0f, 2, LineJoin::Bevel, LineCap::Butt, {9, 4}, 3,
       Shape::kSmoothThenSparse},
      {"smooth, on levels, thin and mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {}, 0, Shape::kSmoothOnLevels},
      {"smooth, on levels, thin, round joins", 1.0f, 1, LineJoin::Round, LineCap::Butt, {}, 0, Shape::kSmoothOnLevels},
      {"smooth, slanted, on levels, thin and mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {}, 0,
       Shape::kSmoothSlantedOnLevels},
      {"smooth, slanted, on levels, bevelled", 1.0f, 1, LineJoin::Bevel, LineCap::Butt, {}, 0,
       Shape::kSmoothSlantedOnLevels},
      {"smooth, slanted, on few levels, thick, mitred, square caps", 0.7f, 12, LineJoin::Miter, LineCap::Square, {},
       0, Shape::kSmoothSlantedOnFewLevels},
      {"smooth, leaving each value upright, round joins", 1.0f, 1, LineJoin::Round, LineCap::Butt, {}, 0,
       Shape::kSmoothLeavingUpright},
      {"smooth, leaving each value upright, bevelled", 1.0f, 1, LineJoin::Bevel, LineCap::Butt, {}, 0,
       Shape::kSmoothLeavingUpright},
      // Where two curves meet at an angle (a value the one two before it, a turn back on a value,
      // a value between two equal ones on three levels, a peak), the style's join: under butt caps
      // the dash broken at a bevel or a mitre and its corner filled with the dashes' outline as
      // one shape.
      {"smooth, dashed, on levels, thin and mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothOnLevels},
      {"smooth, dashed, slanted, on few levels, translucent, bevelled", 0.5f, 2, LineJoin::Bevel, LineCap::Butt,
       {5, 2, 1, 2}, 1.5, Shape::kSmoothSlantedOnFewLevels},
      {"smooth, dashed, slanted, on few levels, thick and mitred", 1.0f, 4, LineJoin::Miter, LineCap::Butt, {7, 6}, 0,
       Shape::kSmoothSlantedOnFewLevels},
      {"smooth, dashed, slanted, on few levels, thick and bevelled", 1.0f, 4, LineJoin::Bevel, LineCap::Butt, {7, 6},
       0, Shape::kSmoothSlantedOnFewLevels},
      {"smooth, dashed, slanted, on few levels, translucent, mitred", 0.6f, 1.5, LineJoin::Miter, LineCap::Butt,
       {6, 3}, 2, Shape::kSmoothSlantedOnFewLevels},
      {"smooth, dashed, slanted, on few levels, round caps", 0.8f, 2, LineJoin::Miter, LineCap::Round, {6, 3}, 0,
       Shape::kSmoothSlantedOnFewLevels},
      {"smooth, dashed, leaving each value upright, mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothLeavingUpright},
      {"smooth, dashed, peaks met at an angle, mitred", 1.0f, 1, LineJoin::Miter, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothPeaks},
      {"smooth, dashed, on three levels, bevelled", 1.0f, 1.5, LineJoin::Bevel, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothOnThreeLevels},
      {"smooth, dashed, on three levels, translucent, bevelled", 0.5f, 2.5, LineJoin::Bevel, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothOnThreeLevels},
      {"smooth, dashed, on three levels, mitred", 1.0f, 2.5, LineJoin::Miter, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothOnThreeLevels},
      {"smooth, dashed, on three levels, translucent, mitred", 0.6f, 2, LineJoin::Miter, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothOnThreeLevels},
      {"smooth, dashed, on three levels, closed, mitred", 1.0f, 2.5, LineJoin::Miter, LineCap::Butt, {6, 3}, 0,
       Shape::kSmoothOnThreeLevelsClosed},
      {"smooth, dashed, peaks met at an angle, thick, translucent, mitred", 0.6f, 3, LineJoin::Miter, LineCap::Butt,
       {9, 2}, 0, Shape::kSmoothPeaks},
      {"smooth, dashed, peaks met at an angle, bevelled", 1.0f, 2, LineJoin::Bevel, LineCap::Butt, {9, 2}, 0,
       Shape::kSmoothPeaks},
  };
  struct Case {
    std::string name;
    int levels;
    Drawing draw;
  };
  std::vector<Case> cases;
  for (Line const& line : lines)
    cases.push_back({std::string("a line, ") + line.name, detail::kMostThinnedLevels, [&, line](RecordingCanvas& c) {
                       chartPage(c);
                       c.setStrokeRGBA(0.1f, 0.3f, 0.8f, line.alpha);
                       c.setLineWidth(line.width);
                       c.setLineJoin(line.join);
                       c.setLineCap(line.cap);
                       c.setLineDash(line.phase, line.dash);
                       // Fewer dashed points: the library's dashes of the whole path are slow.
                       noise(c, 1, line.shape, line.dash.empty() ? 12000 : 6000);
                       c.strokePath();
                     }});
  // The same first on a page still clear, which the library composes on otherwise: not drawn in
  // stripes, the dashes and the joins' corners laid as one cover by the drawing itself, under a
  // clip of half pixels that cuts the series.
  cases.push_back({"a line, smooth, dashed, peaks met at an angle, translucent, bevelled, on a clear page",
                   detail::kMostThinnedLevels, [&](RecordingCanvas& c) {
                     c.clipToRect({30.5, 130.5, 587, 200});
                     c.setMiterLimit(10);
                     c.setStrokeRGBA(0.1f, 0.3f, 0.8f, 0.6f);
                     c.setLineWidth(3);
                     c.setLineJoin(LineJoin::Bevel);
                     double const dash[] = {9, 2};
                     c.setLineDash(0, dash);
                     noise(c, 1, Shape::kSmoothPeaks, 6000);
                     c.strokePath();
                   }});
  // An area of lines, and a smooth one (its border's curves filled as the library's own lines
  // for them, by their cover).
  for (bool smooth : {false, true})
    cases.push_back({smooth ? "a smooth area, translucent, and its outline" : "an area, translucent, and its outline",
                     detail::kMostThinnedLevels, [&, smooth](RecordingCanvas& c) {
                       chartPage(c);
                       for (bool filled : {true, false}) {
                         noise(c, smooth ? 3 : 2, smooth ? Shape::kSmooth : Shape::kLine);
                         c.lineTo(60.5, 466.5);
                         c.lineTo(20.5, 466.5);
                         c.closePath();
                         c.setFillRGBA(0.9f, 0.5f, 0.1f, 0.6f);
                         c.setStrokeRGBA(0.1f, 0.1f, 0.1f, 1);
                         filled ? c.fillPath(smooth ? FillRule::NonZero : FillRule::EvenOdd) : c.strokePath();
                       }
                     }});
  // Spokes of random length from the centre, one closed figure, as a radar chart's series (a
  // tenth of a turn of them).
  for (bool dashed : {false, true})
    cases.push_back({dashed ? "a radar's spokes, dashed" : "a radar's spokes", detail::kMostThinnedLevels,
                     [&, dashed](RecordingCanvas& c) {
                       chartPage(c);
                       std::mt19937 random(4);
                       c.beginPath();
                       for (int i = 0; i < 12000; ++i) {
                         double const a = 0.4 * i / 12000, r = 20 + double(random() % 1800) / 10;
                         double const x = 320 + r * std::cos(a), y = 240 + r * std::sin(a);
                         i == 0 ? c.moveTo(x, y) : c.lineTo(x, y);
                       }
                       c.closePath();
                       c.setStrokeRGBA(0.6f, 0.1f, 0.3f, 0.7f);
                       c.setLineWidth(dashed ? 2 : 1);
                       c.setLineJoin(dashed ? LineJoin::Round : LineJoin::Miter);
                       double const dash[] = {10, 4};
                       if (dashed) c.setLineDash(3, dash);
                       c.strokePath();
                     }});
  // A radar chart's area about (cx, cy), translucent, filled by its cover and outlined: a value
  // at each of 12,000 angles once round, noisy (some at the centre), or smooth. Where hundreds of
  // a noisy area's spokes run nearly level through a pixel (the centre's row) the library's
  // sampled rows miss the cover by more than along an area chart's edge (up to some 25 levels;
  // the exact cover is the test of the fill's own figures).
  struct Radar {
    char const* name;
    bool noisy, outlined;
    double cx, cy, most;
  } const radars[] = {
      {"noisy", true, false, 320, 240, 200},
      {"noisy, and its outline", true, true, 320, 240, 200},
      {"smooth", false, false, 320, 240, 200},
      {"smooth, cut by the plot's clip", false, false, 120, 100, 260},
      {"noisy, cut by the plot's clip", true, false, 120, 100, 260},
  };
  for (Radar const& radar : radars)
    cases.push_back({std::string("a radar's area, ") + radar.name,
                     radar.noisy ? detail::kMostThinnedLevels : detail::kMostAreaLevels,
                     [radar](RecordingCanvas& c) {
                       chartPage(c);
                       for (bool filled : {true, false}) {
                         if (!filled && !radar.outlined) break;
                         std::mt19937 random(5);
                         closedFigureAbout(c, radar.cx, radar.cy, 12000, [&](int i) {
                           double const a = 2 * std::numbers::pi * i / 12000;
                           double const r = !radar.noisy ? radar.most * (0.6 + 0.3 * std::sin(5 * a))
                                            : i % 97 == 0 ? 0
                                                          : radar.most * double(random() % 1000) / 1000;
                           return std::make_pair(a, r);
                         });
                         c.setFillRGBA(0.2f, 0.6f, 0.3f, 0.6f);
                         c.setStrokeRGBA(0.1f, 0.1f, 0.4f, 1);
                         c.setLineWidth(1);
                         filled ? c.fillPath(FillRule::NonZero) : c.strokePath();
                       }
                     }});
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    expectOnPixelsAsRecorded(c.draw, w, h, c.levels);
  }
}

// A circle and a slanted line, translucent: the library composes them on a page it has cleared
// itself and not drawn on since otherwise than on pixels that are only clear.
void translucentCurves(RecordingCanvas& c) {
  c.setFillRGBA(0.2f, 0.5f, 0.9f, 0.5f);
  c.beginPath();
  c.addArc(80.3, 60.1, 33.3, 0, 2 * M_PI, false);
  c.fillPath(FillRule::NonZero);
  c.setStrokeRGBA(0.9f, 0.1f, 0.1f, 0.25f);
  c.setLineWidth(2.5);
  c.beginPath();
  c.moveTo(10.2, 10.7);
  c.lineTo(150.1, 97.4);
  c.strokePath();
}

TEST(RecordingPdf, ADrawingOnPixelsClearedAheadHasTheRecordingsPixelsAndDocument) {
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  std::vector<DrawingCase> cases(std::begin(kDrawingCases), std::end(kDrawingCases));
  cases.push_back({"a translucent first shape, then bars", [](RecordingCanvas& c) {
                     c.setFillRGBA(0.2f, 0.5f, 0.9f, 0.4f);
                     c.fillRect({1.3, 0.6, 150.2, 110.7});
                     bars(c);
                   }});
  cases.push_back({"many bars", manyBars});
  // Translucent shapes after an opaque first shape, which leaves the page as the library counts
  // it: drawn on, still clear (a box of no width, shapes beyond the page), or drawn on though no
  // pixel shows it (a sliver covering too little of a pixel); the library composes them on a page
  // it has cleared itself and not drawn on since otherwise than on any other.
  DrawingCase const firstShapes[] = {
      {"translucent curves first", [](RecordingCanvas&) {}},
      {"an opaque box", [](RecordingCanvas& c) { c.fillRect({40.5, 30.25, 20, 10}); }},
      {"an opaque box of no width", [](RecordingCanvas& c) { c.fillRect({40.5, 30.25, 0, 10}); }},
      {"an opaque sliver that covers no pixel",
       [](RecordingCanvas& c) {
         c.beginPath();
         c.moveTo(40.1, 30.1);
         c.lineTo(40.104, 30.1);
         c.lineTo(40.1, 30.104);
         c.closePath();
         c.fillPath(FillRule::NonZero);
       }},
      {"an opaque box beyond the page", [](RecordingCanvas& c) { c.fillRect({200, 30, 20, 10}); }},
      {"an opaque line under a clip of no whole pixels",
       [](RecordingCanvas& c) {
         c.saveState();
         c.clipToRect({20.3, 20.6, 60.2, 40.3});
         c.setStrokeRGBA(0.1f, 0.3f, 0.1f, 1);
         c.setLineWidth(3);
         c.beginPath();
         c.moveTo(10, 15);
         c.lineTo(90, 70);
         c.strokePath();
         c.restoreState();
       }},
      {"opaque text",
       [](RecordingCanvas& c) {
         ASSERT_EQ(c.selectFont("Helvetica", 14, TextEncoding::UTF8), kDrawOK);
         EXPECT_EQ(c.showTextAtPoint(12, 50, "First"), kDrawOK);
       }},
      {"opaque text beyond the page",
       [](RecordingCanvas& c) {
         ASSERT_EQ(c.selectFont("Helvetica", 14, TextEncoding::UTF8), kDrawOK);
         EXPECT_EQ(c.showTextAtPoint(300, 50, "First"), kDrawOK);
       }},
  };
  for (DrawingCase const& first : firstShapes)
    cases.push_back({first.name, [&first](RecordingCanvas& c) {
                       c.setFillRGBA(0.3f, 0.2f, 0.1f, 1);
                       first.draw(c);
                       translucentCurves(c);
                     }});
  struct Ahead {
    char const* name;
    std::size_t width, height;  // of the page cleared ahead
  };
  Ahead const aheads[] = {{"of the page's size", w, h}, {"wider", w + 8, h}, {"of the same bytes, turned", h, w}};
  for (DrawingCase const& c : cases) {
    SCOPED_TRACE(c.name);
    auto const recorded = record(c.draw);
    for (Ahead const& ahead : aheads) {
      SCOPED_TRACE(ahead.name);
      Bytes storage(ahead.width * ahead.height * 4, 0x5a);  // what it held must not show
      auto page = ClearedPage::start(storage, ahead.width, ahead.height);
      ASSERT_NE(page, nullptr);
      EXPECT_TRUE(storage.empty());
      auto canvas = RecordingCanvas::createOnPixels(w, h, std::move(page));
      ASSERT_NE(canvas, nullptr);
      c.draw(*canvas);
      auto const onPixels = canvas->finish();
      ASSERT_NE(onPixels, nullptr);
      expectTheRecordings(*onPixels, *recorded, w, h);
    }
  }
}

TEST(RecordingPdf, APageClearedAheadGivesItsStorageBackUntaken) {
  Bytes storage(64 * 48 * 4, 0x5a);
  auto page = ClearedPage::start(storage, 64, 48);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->width(), 64u);
  EXPECT_EQ(page->height(), 48u);
  EXPECT_EQ(page->release().size(), 64u * 48 * 4);
  Bytes other(32 * 32 * 4);
  EXPECT_NE(ClearedPage::start(other, 32, 32), nullptr);  // let go of untaken: its clear ends or never begins
  Bytes none(16, 0x5a);
  EXPECT_EQ(ClearedPage::start(none, 0, 10), nullptr);
  EXPECT_EQ(none.size(), 16u);
}

TEST(RecordingPdf, ADrawingOnPixelsIsDrawnElsewhereAsItsPixels) {
  auto const onPixels = recordOnPixels([](RecordingCanvas& c) {
    bars(c);
    alphaAndTransforms(c);
  });
  ASSERT_NE(onPixels, nullptr);
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  Bytes drawn(w * h * 4, 0);
  DrawColorSpace const space = rgbSpace();
  {
    auto canvas = BitmapCanvas::create(drawn.data(), w, h, w * 4, &space);
    canvas->drawRecording(*onPixels, {0, 0, kPageWidth, kPageHeight});
    canvas->flush();
  }
  Bytes rendered(w * h * 4);
  ASSERT_EQ(onPixels->render(rendered.data(), w, h, w * 4, false), kDrawOK);
  EXPECT_TRUE(drawn == rendered);
}

TEST(RecordingPdf, ADrawingOnPixelsLendsThePixelsItRenders) {
  auto const onPixels = recordOnPixels(texts);
  ASSERT_NE(onPixels, nullptr);
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  Bytes rendered(w * h * 4);
  ASSERT_EQ(onPixels->render(rendered.data(), w, h, w * 4, false), kDrawOK);
  Bytes lent;
  EXPECT_FALSE(onPixels->lendPixels(lent, w + 1, h));
  EXPECT_TRUE(lent.empty());
  ASSERT_TRUE(onPixels->lendPixels(lent, w, h));
  EXPECT_TRUE(lent == rendered);
  EXPECT_EQ(onPixels->render(rendered.data(), w, h, w * 4, false), kDrawParamError);
  onPixels->takeBackPixels(lent);
  EXPECT_TRUE(lent.empty());
  EXPECT_EQ(onPixels->render(rendered.data(), w, h, w * 4, false), kDrawOK);
  auto const recorded = record(texts);
  EXPECT_FALSE(recorded->lendPixels(lent, w, h));
}

// A reader of the library's order takes the page as it was drawn, red and blue swapped, until
// someone needs it in RGBA order; from then on it is lent in that order.
TEST(RecordingPdf, ADrawingOnPixelsLendsThemUnreorderedToWhoeverReadsTheLibrarysOrder) {
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  Bytes rendered(w * h * 4);
  ASSERT_EQ(recordOnPixels(bars)->render(rendered.data(), w, h, w * 4, false), kDrawOK);
  Bytes swapped = rendered;
  for (std::size_t i = 0; i < swapped.size(); i += 4) std::swap(swapped[i], swapped[i + 2]);
  ASSERT_FALSE(swapped == rendered);
  auto const onPixels = recordOnPixels(bars);
  ASSERT_NE(onPixels, nullptr);
  Bytes lent;
  bool libraryOrder = false;
  ASSERT_TRUE(onPixels->lendPixels(lent, w, h, &libraryOrder));
  EXPECT_EQ(libraryOrder, std::endian::native == std::endian::little);
  EXPECT_TRUE(lent == (libraryOrder ? swapped : rendered));
  onPixels->takeBackPixels(lent);
  ASSERT_TRUE(onPixels->lendPixels(lent, w, h, &libraryOrder));  // lent again as it was
  EXPECT_TRUE(lent == (libraryOrder ? swapped : rendered));
  onPixels->takeBackPixels(lent);
  Bytes again(w * h * 4);
  ASSERT_EQ(onPixels->render(again.data(), w, h, w * 4, false), kDrawOK);
  EXPECT_TRUE(again == rendered);
  ASSERT_TRUE(onPixels->lendPixels(lent, w, h, &libraryOrder));
  EXPECT_FALSE(libraryOrder);
  EXPECT_TRUE(lent == rendered);
  onPixels->takeBackPixels(lent);
  // Drawn elsewhere, the page is put in RGBA order first, as a render would.
  auto const drawnOnto = recordOnPixels(bars);
  Bytes drawn(w * h * 4, 0);
  DrawColorSpace const space = rgbSpace();
  {
    auto canvas = BitmapCanvas::create(drawn.data(), w, h, w * 4, &space);
    canvas->drawRecording(*drawnOnto, {0, 0, kPageWidth, kPageHeight});
    canvas->flush();
  }
  EXPECT_TRUE(drawn == rendered);
  ASSERT_TRUE(drawnOnto->lendPixels(lent, w, h, &libraryOrder));
  EXPECT_FALSE(libraryOrder);
  EXPECT_TRUE(lent == rendered);
  drawnOnto->takeBackPixels(lent);
}

TEST(RecordingPdf, ADrawingOnPixelsThatThePageCannotSayAsksForARecording) {
  std::vector<std::uint8_t> const pixels(4 * 4 * 4, 200);
  DrawColorSpace const space = rgbSpace();
  auto const image = DrawImage::createFromRGBA(pixels.data(), 4, 4, 16, &space, false);
  ASSERT_NE(image, nullptr);
  // Also once shapes are kept for bands: they stop, and the drawing goes on on its own.
  for (std::size_t bands : {0, 3}) {
    RecordingCanvas* canvas = nullptr;
    EXPECT_NE(recordOnPixels(bars, &canvas, bands), nullptr);
    EXPECT_FALSE(canvas->needsRecording());
    EXPECT_EQ(recordOnPixels(
                  [&](RecordingCanvas& c) {
                    bars(c);
                    c.drawImage(*image, {10, 10, 40, 40});
                    bars(c);
                  },
                  &canvas, bands),
              nullptr);
    EXPECT_TRUE(canvas->needsRecording());
    EXPECT_EQ(canvas->finish(), nullptr);
  }
  EXPECT_EQ(RecordingCanvas::createOnPixels(0, 10), nullptr);
}

TEST(RecordingPdf, ADrawingForItsDocumentAloneHasTheRecordingsDocumentAndNothingElse) {
  std::vector<DrawingCase> cases(std::begin(kDrawingCases), std::end(kDrawingCases));
  cases.push_back({"many bars", manyBars});
  cases.push_back({"tasks under clips, and shapes only the library draws", clippedTasks});
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  for (DrawingCase const& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = RecordingCanvas::createForDocument(kPageWidth, kPageHeight);
    ASSERT_NE(canvas, nullptr);
    c.draw(*canvas);
    auto const alone = canvas->finish();
    ASSERT_NE(alone, nullptr);
    EXPECT_FALSE(canvas->needsRecording());
    Bytes pdf;
    ASSERT_EQ(alone->writePdf({}, pdf, true), kDrawOK);
    EXPECT_TRUE(writtenByTheLayer(pdf));
    EXPECT_EQ(undated(pdf), undated(pdfOf(*record(c.draw))));
    // No pixels, no second document, and nothing drawn where it is drawn.
    Bytes pixels(w * h * 4, 7);
    EXPECT_EQ(alone->render(pixels.data(), w, h, w * 4, true), kDrawParamError);
    Bytes again{1, 2};
    EXPECT_EQ(alone->writePdf({}, again), kDrawStateError);
    EXPECT_TRUE(again.empty());
    auto const drawnOnto =
        record([&](RecordingCanvas& onto) { onto.drawRecording(*alone, {0, 0, kPageWidth, kPageHeight}); });
    ASSERT_NE(drawnOnto, nullptr);
    Bytes rendered(w * h * 4, 7);
    ASSERT_EQ(drawnOnto->render(rendered.data(), w, h, w * 4, false), kDrawOK);
    EXPECT_TRUE(std::all_of(rendered.begin(), rendered.end(), [](std::uint8_t v) { return v == 0; }));
  }
}

TEST(RecordingPdf, ADrawingForItsDocumentThatThePageCannotSayAsksForARecording) {
  Unsayable const unsayable;
  ASSERT_TRUE(unsayable.ready());
  for (FallbackCase const& c : unsayable.cases) {
    SCOPED_TRACE(c.name);
    auto canvas = RecordingCanvas::createForDocument(kPageWidth, kPageHeight);
    ASSERT_NE(canvas, nullptr);
    afterBars(c.draw)(*canvas);
    EXPECT_EQ(canvas->finish(), nullptr);
    EXPECT_TRUE(canvas->needsRecording());
    EXPECT_EQ(canvas->finish(), nullptr);
  }
  EXPECT_EQ(RecordingCanvas::createForDocument(0, 10), nullptr);
  EXPECT_EQ(RecordingCanvas::createForDocument(10, std::nan("")), nullptr);
}

// The page's own content, inflated.
std::string pageContent(Bytes const& pdf) {
  std::string const text(pdf.begin(), pdf.end());
  std::size_t const object = text.find("\n4 0 obj\n");
  std::size_t const begin = text.find("stream\n", object);
  std::size_t const end = text.find("\nendstream", begin);
  if (object == std::string::npos || begin == std::string::npos || end == std::string::npos) return {};
  std::string out(1 << 22, '\0');
  uLongf size = static_cast<uLongf>(out.size());
  auto const* in = reinterpret_cast<Bytef const*>(text.data() + begin + 7);
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, in, static_cast<uLong>(end - begin - 7)) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// A number as the page writes it: a whole number when within half a millionth of one, else
// rounded to six decimals without trailing zeros; never "-0". Beyond 1e12 it is 1e12.
std::string pageNumber(double v) {
  v = std::clamp(v, -1e12, 1e12);
  double const whole = std::nearbyint(v);
  char text[64];
  if (std::fabs(v - whole) < 0.5e-6) {
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(whole));
  } else {
    std::snprintf(text, sizeof text, "%.6f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
  }
  return text;
}

TEST(RecordingPdf, APageWrittenAgainHasTheSameContent) {
  // The runs' show operators go into the log at the first writing; the second finds them there.
  auto const recording = record([](RecordingCanvas& c) {
    bars(c);
    texts(c);
    flippedText(c);
    bars(c);
  });
  Bytes const firstPdf = pdfOf(*recording);
  std::string const first = pageContent(firstPdf);
  EXPECT_NE(first.find("] TJ"), std::string::npos);
  EXPECT_LT(first.find("] TJ"), first.rfind(" re"));  // the second bars come after the texts
  // After the first writing the log keeps only the deflated content: every later document,
  // whatever its information, says the same page.
  PdfDocumentInfo titled;
  titled.title = "Again";
  PdfDocumentInfo locked;
  locked.userPassword = "user";
  struct Again {
    char const* name;
    PdfDocumentInfo info;
  };
  for (Again const& again : {Again{"plain", {}}, Again{"titled", titled}, Again{"password", locked},
                             Again{"plain after a password", {}}}) {
    SCOPED_TRACE(again.name);
    Bytes const pdf = pdfOf(*recording, again.info);
    ASSERT_TRUE(writtenByTheLayer(pdf));
    if (again.info.userPassword.empty()) {
      EXPECT_EQ(pageContent(pdf), first);
      EXPECT_EQ(std::string(pdf.begin(), pdf.end()).find("(Again)") != std::string::npos, !again.info.title.empty());
    } else {
      auto const document = PdfDocument::createFromData(pdf.data(), pdf.size());
      ASSERT_NE(document, nullptr);
      EXPECT_TRUE(document->isEncrypted());
    }
  }
}

// Closed figures, each filled in one of three colours that come round again and then
// outlined along the same path: a page whose records take several of the stretches the
// reading gives back behind it, with texts the same as ones written long before and paths
// written again from pages behind.
struct Figures {
  char const* name;
  int count;
  int points;
  int colours = 3;  // the figures' fills come round in this many colours
};

DrawPoint figurePoint(int figure, int point, int points) {
  if (points == 4) {  // a bar
    double const x = double(figure % 150) + 0.25, y = double(figure % 7) * 15.0 + 5.0;
    double const right = x + 0.75, top = y + 10.0 + double(figure % 11);
    DrawPoint const corners[4] = {{x, y}, {right, y}, {right, top}, {x, top}};
    return corners[point];
  }
  // No three points in a row on a line, which the library would join into one segment.
  return {double((figure + point * 13) % 150) + 0.5, double((figure * 3 + point * point * 7) % 110) + 0.25};
}

// Fill colour k: three of their own, then steps of a quarter (none of them black, which a
// restored state has already).
std::array<float, 3> figureColour(int k) {
  float const first[3][3] = {{0.8f, 0.1f, 0.1f}, {0.1f, 0.2f, 0.9f}, {0.2f, 0.7f, 0.3f}};
  if (k < 3) return {first[k][0], first[k][1], first[k][2]};
  return {float(k % 4) * 0.25f, float(k / 4 % 4) * 0.25f, float(k / 16 % 4) * 0.25f};
}

std::string figureColourText(int k) {
  char const* const first[3] = {"0.8 0.1 0.1", "0.1 0.2 0.9", "0.2 0.7 0.3"};
  if (k < 3) return first[k];
  std::array<float, 3> const c = figureColour(k);
  return pageNumber(c[0]) + " " + pageNumber(c[1]) + " " + pageNumber(c[2]);
}

void drawFigures(RecordingCanvas& c, Figures const& f) {
  for (int i = 0; i < f.count; ++i) {
    c.saveState();
    std::array<float, 3> const colour = figureColour(i % f.colours);
    c.setFillRGBA(colour[0], colour[1], colour[2], 1);
    for (bool const outline : {false, true}) {
      c.beginPath();
      for (int k = 0; k < f.points; ++k) {
        DrawPoint const p = figurePoint(i, k, f.points);
        if (k == 0)
          c.moveTo(p.x, p.y);
        else
          c.lineTo(p.x, p.y);
      }
      c.closePath();
      if (outline) {
        c.setStrokeRGBA(0, 0, 0, 1);
        c.setLineWidth(0.25);
        c.strokePath();
      } else {
        c.fillPath(FillRule::NonZero);
      }
    }
    c.restoreState();
  }
}

// The page's content as the figures were drawn, in the page's numbers.
std::string figuresContent(Figures const& f) {
  std::string content;
  for (int i = 0; i < f.count; ++i) {
    std::string path;
    for (int k = 0; k < f.points; ++k) {
      DrawPoint const p = figurePoint(i, k, f.points);
      path += pageNumber(p.x) + " " + pageNumber(p.y) + (k == 0 ? " m " : " l ");
    }
    DrawPoint const first = figurePoint(i, 0, f.points);
    path += "h " + pageNumber(first.x) + " " + pageNumber(first.y) + " m";
    content += "q\n" + figureColourText(i % f.colours) + " rg\n" + path + " f\n0.25 w " + path + " S\nQ\n";
  }
  return content;
}

std::string withoutDate(Bytes const& pdf) {
  std::string text(pdf.begin(), pdf.end());
  std::size_t const date = text.find("/CreationDate (");
  if (date != std::string::npos) text.erase(date, text.find(')', date) - date);
  return text;
}

// A page's records are read once, and what is read is given back behind the reading: the page
// says what was drawn, its only document (which takes the page's content instead of a copy)
// is the document written with the content kept, and a document after the only one goes
// through the library.
TEST(RecordingPdf, APageOfManyRecordsReadOnceSaysTheSamePage) {
  for (Figures const& f : {Figures{"bars", 12000, 4}, Figures{"long figures", 24, 4000}}) {
    SCOPED_TRACE(f.name);
    auto const kept = record([&](RecordingCanvas& c) { drawFigures(c, f); });
    auto const only = record([&](RecordingCanvas& c) { drawFigures(c, f); });
    Bytes const keptPdf = pdfOf(*kept);
    Bytes onlyPdf;
    ASSERT_EQ(only->writePdf({}, onlyPdf, true), kDrawOK);
    ASSERT_TRUE(writtenByTheLayer(keptPdf));
    ASSERT_TRUE(writtenByTheLayer(onlyPdf));
    EXPECT_EQ(withoutDate(onlyPdf), withoutDate(keptPdf));
    std::string const content = pageContent(keptPdf);
    EXPECT_TRUE(content == figuresContent(f));
    EXPECT_TRUE(pageContent(pdfOf(*kept)) == content);
    EXPECT_FALSE(writtenByTheLayer(pdfOf(*only)));
  }
}

// A page's figures whose colours come round in a cycle longer or shorter than the texts the log
// keeps to refer back to (a chart's series in sixteen palette colours): each figure is said
// whole, in its own colour.
TEST(RecordingPdf, FiguresColouredInCyclesSayEveryFigureWhole) {
  for (int colours : {1, 16, 17, 31, 32, 33, 34, 40}) {
    SCOPED_TRACE(colours);
    Figures const f{"cycle", 300, 4, colours};
    auto const recording = record([&](RecordingCanvas& c) { drawFigures(c, f); });
    Bytes const pdf = pdfOf(*recording);
    ASSERT_TRUE(writtenByTheLayer(pdf));
    EXPECT_TRUE(pageContent(pdf) == figuresContent(f));
  }
}

TEST(RecordingPdf, NumbersAreRoundedToSixDecimals) {
  std::vector<double> values = {0.5,        -0.5,        0.1,          -0.1,         1.0 / 3.0,     -2.0 / 3.0,
                                0.0000004,  -0.0000004,  0.0000006,    -0.0000006,   0.0000015,     2.9999996,
                                -2.9999996, 2.9999994,   424.734375,   76.332031,    123456.7890125, 999999.9999996,
                                999999.25,  1000000.25,  -1234567.125, 98765432.123, 5e11 + 0.5,    1e13,
                                -1e13,      0.123456499, 0.123456501,  7.0000005,    -7.0000005,
                                // exact ties at the seventh decimal go to the even sixth
                                0.0078125,  -0.0078125,  1.0234375,    76.3359375,   -2.0390625};
  // Neighbours of the halves between two sixth decimals, where rounding is closest to a tie.
  for (int k : {1, 7, 123, 4567, 99999, 500000, 987654}) {
    double const half = (k + 0.5) / 1e6;
    for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1.0), half + 1e-12, half - 1e-12})
      for (double scale : {1.0, 10.0, 1000.0, 100000.0}) {
        values.push_back(v * scale);
        values.push_back(-v * scale);
      }
  }
  // Every fraction of the library's fixed-point coordinates (1/256), either side of zero and
  // up to the largest whole part written from integers.
  for (double whole : {0.0, 1.0, 479.0, 999999.0})
    for (int f = 0; f < 256; ++f) {
      values.push_back(whole + f / 256.0);
      values.push_back(-(whole + f / 256.0));
    }
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> exponent(-8.0, 9.0);
  for (int i = 0; i < 3000; ++i) {
    double const v = std::pow(10.0, exponent(random)) * (random() % 2 == 0 ? 1.0 : -1.0);
    values.push_back(v);
    values.push_back(std::round(v * 256.0) / 256.0);  // a fixed-point device coordinate
  }
  auto recording = record([&](RecordingCanvas& c) {
    for (double v : values) {
      c.saveState();
      c.translate(v, 1.0);
      c.restoreState();
    }
  });
  Bytes const pdf = pdfOf(*recording);
  ASSERT_TRUE(writtenByTheLayer(pdf));
  std::istringstream content(pageContent(pdf));
  std::size_t next = 0;
  for (std::string line; std::getline(content, line);) {
    if (line.size() < 3 || line.compare(line.size() - 3, 3, " cm") != 0) continue;
    ASSERT_LT(next, values.size());
    std::istringstream fields(line);
    std::string a, b, c, d, tx;
    fields >> a >> b >> c >> d >> tx;
    EXPECT_EQ(tx, pageNumber(values[next])) << "value " << values[next];
    ++next;
  }
  EXPECT_EQ(next, values.size());
}

}  // namespace

namespace {

// Outlines one after another, in saved states and not: each stroke's line style is written as
// the change from the style in force, the same change again after a restore, none where a
// restore left the style as it is.
TEST(RecordingPdf, LineStylesAreWrittenAsTheyChange) {
  struct Stroke {
    bool saved;
    double width;
    LineCap cap;
    LineJoin join;
    double miter;
    std::vector<double> dash;
    std::string expected;  // the style's text before the path
  };
  std::vector<Stroke> const strokes = {
      {true, 2, LineCap::Square, LineJoin::Bevel, 10, {}, "2 w 2 J 2 j "},
      {true, 2, LineCap::Square, LineJoin::Bevel, 10, {}, "2 w 2 J 2 j "},  // again after the restore
      {true, 1, LineCap::Butt, LineJoin::Miter, 4, {3, 1}, "4 M [3 1 ] 0 d "},
      {false, 2, LineCap::Square, LineJoin::Bevel, 10, {}, "2 w 2 J 2 j "},
      {false, 2, LineCap::Square, LineJoin::Bevel, 10, {}, ""},  // in force already
      {true, 3, LineCap::Square, LineJoin::Bevel, 10, {}, "3 w "},
      {true, 2, LineCap::Square, LineJoin::Bevel, 10, {}, ""},  // the restore left it in force
      {true, 2, LineCap::Square, LineJoin::Bevel, 10, {3, 1}, "[3 1 ] 0 d "},
      {true, 1, LineCap::Butt, LineJoin::Miter, 10, {}, "1 w 0 J 0 j "},
  };
  auto recording = record([&](RecordingCanvas& c) {
    for (Stroke const& s : strokes) {
      if (s.saved) c.saveState();
      c.setLineWidth(s.width);
      c.setLineCap(s.cap);
      c.setLineJoin(s.join);
      c.setMiterLimit(s.miter);
      c.setLineDash(0, s.dash);
      c.beginPath();
      c.moveTo(10, 10);
      c.lineTo(60, 10);
      c.strokePath();
      if (s.saved) c.restoreState();
    }
  });
  Bytes const pdf = pdfOf(*recording);
  ASSERT_TRUE(writtenByTheLayer(pdf));
  std::vector<std::string> styles, expected;
  for (Stroke const& s : strokes) expected.push_back(s.expected);
  std::istringstream content(pageContent(pdf));
  for (std::string line; std::getline(content, line);) {
    if (!line.ends_with(" S")) continue;
    // What comes before the move's two numbers.
    std::size_t const move = line.find(" m ");
    ASSERT_NE(move, std::string::npos) << line;
    std::size_t const y = line.rfind(' ', move - 1);
    std::size_t const x = y == std::string::npos || y == 0 ? std::string::npos : line.rfind(' ', y - 1);
    styles.push_back(x == std::string::npos ? "" : line.substr(0, x + 1));
  }
  EXPECT_EQ(styles, expected);
}

// Figure after figure in saved states, as the devices draw them: every colour that a restore
// took back is set again, with its own components.
TEST(RecordingPdf, ColoursAreSetAgainAfterEachRestore) {
  struct Figure {
    float r, g, b;
    bool stroke;
  };
  std::vector<Figure> const figures = {{0.8f, 0.1f, 0.1f, false}, {0.8f, 0.1f, 0.1f, false}, {0, 0, 1, true},
                                       {0.25f, 0.5f, 0.75f, false}, {0.8f, 0.1f, 0.1f, false}, {0, 0, 1, true},
                                       {0, 0.5f, 0, true}};
  auto recording = record([&](RecordingCanvas& c) {
    for (Figure const& f : figures) {
      c.saveState();
      c.beginPath();
      c.addRect({10, 10, 50, 40});
      if (f.stroke) {
        c.setStrokeRGBA(f.r, f.g, f.b, 1);
        c.strokePath();
      } else {
        c.setFillRGBA(f.r, f.g, f.b, 1);
        c.fillPath(FillRule::NonZero);
      }
      c.restoreState();
    }
  });
  Bytes const pdf = pdfOf(*recording);
  ASSERT_TRUE(writtenByTheLayer(pdf));
  std::vector<std::string> colours;
  std::istringstream content(pageContent(pdf));
  for (std::string line; std::getline(content, line);)
    if (line.size() > 3 && (line.ends_with(" rg") || line.ends_with(" RG"))) colours.push_back(line);
  std::vector<std::string> const expected = {"0.8 0.1 0.1 rg", "0.8 0.1 0.1 rg", "0 0 1 RG",    "0.25 0.5 0.75 rg",
                                             "0.8 0.1 0.1 rg", "0 0 1 RG",       "0 0.5 0 RG"};
  EXPECT_EQ(colours, expected);
}

}  // namespace

namespace {

// A path's points as the page says them, whether the log keeps them as device coordinates
// (whole multiples of 1/256 below 10^6) or as text: in the order drawn, each jump of any size
// from the point before, with texts of every length between them.
TEST(RecordingPdf, TextsWrittenAgainAroundGlyphRunsAreWrittenInFull) {
  // The log refers back to a stretch of text the same as one of the last few (a figure's
  // colour after each restore, its operators, a label's setting); each figure's part of the
  // page must still be the whole of it, and a run's glyphs where they were shown.
  auto font = findFamily("Helvetica", 12);
  ASSERT_TRUE(font && *font);
  GlyphRun run;
  ASSERT_EQ(shapeLine(**font, "Label", run), kTextOK);
  constexpr int kFigures = 12;
  auto recording = record([&](RecordingCanvas& c) {
    for (int i = 0; i < kFigures; ++i) {
      c.saveState();
      c.setFillRGBA(0.25f, 0.5f, 0.75f, 1);
      c.beginPath();
      c.addRect({10, 10, 50, 40});  // the same figure each time: its path is written again too
      c.fillPath(FillRule::NonZero);
      if (i % 3 != 2) {
        EXPECT_EQ(c.showGlyphRun(run, {20, 100}), kDrawOK);
      }
      c.restoreState();
    }
  });
  Bytes const pdf = pdfOf(*recording);
  ASSERT_TRUE(writtenByTheLayer(pdf));
  std::string const content = pageContent(pdf);
  std::vector<std::string> figures;
  for (std::size_t at = content.find("q\n"); at != std::string::npos;) {
    std::size_t const end = content.find("Q\n", at);
    ASSERT_NE(end, std::string::npos) << content;
    figures.push_back(content.substr(at, end + 2 - at));
    at = content.find("q\n", end);
  }
  ASSERT_EQ(figures.size(), std::size_t{kFigures}) << content;
  for (int i = 0; i < kFigures; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(figures[i], figures[i % 3]);
    EXPECT_EQ(figures[i].find("BT\n") != std::string::npos, i % 3 != 2) << figures[i];
  }
  EXPECT_NE(figures[0], figures[2]);
}

TEST(RecordingPdf, APathDrawnAgainIsWrittenAgain) {
  // The log refers back to the last path where the same one comes again (a bar filled, then
  // outlined); the page must say each path in full wherever it is drawn.
  struct Figure {
    char path;    // a: a bar, b: another bar, c: a polyline longer than a path kept to compare
    bool stroke;
    double shift;  // moved before drawing (the same user-space points, other device points)
  };
  std::vector<Figure> const figures = {{'a', false, 0}, {'a', true, 0}, {'b', false, 0}, {'a', true, 0},
                                       {'a', true, 0},  {'a', true, 0.5}, {'c', true, 0},  {'c', true, 0},
                                       {'b', true, 0}};
  auto points = [](char path) {
    std::vector<std::pair<double, double>> p;
    if (path == 'a') p = {{10.5, 20}, {40.25, 20}, {40.25, 300.75}, {10.5, 300.75}};
    if (path == 'b') p = {{50, 470}, {60, 470}, {60, 100.125}, {50, 100.125}};
    if (path == 'c')
      for (int i = 0; i < 80; ++i) p.push_back({i * 7.5, 200 + (i % 2) * 13.25});  // no three in line
    return p;
  };
  auto recording = record([&](RecordingCanvas& c) {
    for (Figure const& f : figures) {
      c.saveState();
      c.translate(f.shift, 0);
      c.beginPath();
      auto const p = points(f.path);
      c.moveTo(p[0].first, p[0].second);
      for (std::size_t i = 1; i < p.size(); ++i) c.lineTo(p[i].first, p[i].second);
      if (f.path != 'c') c.closePath();
      if (f.stroke)
        c.strokePath();
      else
        c.fillPath(FillRule::NonZero);
      c.restoreState();
    }
  });
  Bytes const pdf = pdfOf(*recording);
  ASSERT_TRUE(writtenByTheLayer(pdf));
  std::string const content = pageContent(pdf);
  std::size_t at = 0;
  for (Figure const& f : figures) {
    auto const p = points(f.path);
    std::string expected;
    for (std::size_t i = 0; i < p.size(); ++i)
      expected += pageNumber(p[i].first) + " " + pageNumber(p[i].second) + (i == 0 ? " m " : " l ");
    if (f.path != 'c') expected += "h " + pageNumber(p[0].first) + " " + pageNumber(p[0].second) + " m ";
    expected += f.stroke ? "S\n" : "f\n";
    std::size_t const found = content.find(expected, at);
    ASSERT_NE(found, std::string::npos) << f.path << " after " << at << ":\n" << content;
    at = found + expected.size();
  }
}

// A path's segments as a test writes them: m, l and c with their points, h a close.
struct PathSegment {
  char op;
  std::vector<double> xy;
};

void buildSegments(RecordingCanvas& c, std::vector<PathSegment> const& path) {
  c.beginPath();
  for (PathSegment const& s : path) {
    auto const& v = s.xy;
    if (s.op == 'm') c.moveTo(v[0], v[1]);
    if (s.op == 'l') c.lineTo(v[0], v[1]);
    if (s.op == 'c') c.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
    if (s.op == 'h') c.closePath();
  }
}

// Every close is written as the page says it, with the library's move back to where the
// outline began: outlines of lines and of curves, two outlines in one path, lines going on
// after a close (from the same start), a start the log cannot keep as a device point, the same
// path filled then outlined (written again from the first one's records).
TEST(RecordingPdf, ClosedOutlinesGoBackToTheirStart) {
  std::vector<PathSegment> const path = {
      {'m', {10.5, 20}},     {'l', {40.25, 20}}, {'l', {40.25, 300.75}}, {'h', {}},
      {'l', {90, 91}},       {'l', {80, 70.5}},  {'h', {}},                                   // on from the start
      {'m', {200, 100}},     {'c', {210, 90, 230, 90, 240, 100}},        {'h', {}},           // after a curve
      {'m', {1000000.5, 5}}, {'l', {300, 5}},    {'l', {300, 50}},       {'h', {}},           // a start beyond them
      {'m', {400, 400}},     {'l', {450, 400}},  {'l', {450, 450}},      {'h', {}},
  };
  for (double shift : {0.0, 1.0 / 3.0}) {
    SCOPED_TRACE(shift);
    auto recording = record([&](RecordingCanvas& c) {
      c.translate(shift, 0);
      for (bool stroke : {false, true}) {
        buildSegments(c, path);
        if (stroke)
          c.strokePath();
        else
          c.fillPath(FillRule::NonZero);
      }
    });
    // The library keeps points in device space in 1/256 and gives them back in user space.
    auto user = [shift](double v, bool x) {
      return x ? std::nearbyint((v + shift) * 256.0) / 256.0 + -shift : v;
    };
    // The library's move back follows a close unless a move of the path's own does.
    std::string expected;
    std::vector<double> start;
    for (std::size_t k = 0; k < path.size(); ++k) {
      PathSegment const& s = path[k];
      if (s.op == 'm') start = s.xy;
      if (s.op == 'h') {
        expected += "h ";
        if (k + 1 < path.size() && path[k + 1].op == 'm') continue;
      }
      std::vector<double> const& xy = s.op == 'h' ? start : s.xy;
      for (std::size_t i = 0; i < xy.size(); ++i) expected += pageNumber(user(xy[i], i % 2 == 0)) + " ";
      expected += s.op == 'h' ? std::string("m ") : std::string(1, s.op) + " ";
    }
    std::string const content = pageContent(pdfOf(*recording));
    std::size_t const fill = content.find(expected + "f\n");
    ASSERT_NE(fill, std::string::npos) << expected << "\n" << content;
    EXPECT_NE(content.find(expected + "S\n", fill), std::string::npos) << expected << "\n" << content;
  }
}

TEST(RecordingPdf, PathPointsAreWrittenAsDrawn) {
  std::vector<PathSegment> const path = {
      {'m', {0.5, 10}},
      {'l', {0.5, 20}},                                  // no change across
      {'l', {-0.00390625, 479.99609375}},                // the smallest step, a large one
      {'l', {999999.99609375, -999999.99609375}},        // the largest device coordinates
      {'l', {100, 999.99609375}},                        // whole parts of three digits,
      {'l', {-1000.5, 9999.25}},                         // of four
      {'l', {10000.125, -99999.75}},                     // and of five
      {'l', {1000000, 2.5}},                             // beyond them: text
      {'l', {-7999999.5, 2.5}},
      {'l', {3.25, 4}},                                  // again from the last device point
      {'c', {1, 2, 3, 4, 5.00390625, 6}},
      {'c', {1, 2, 1000000.5, 4, 5, 6}},                 // one coordinate beyond: text
      {'l', {123456.75, 654321.125}},
  };
  std::vector<double> dashes;
  for (int i = 1; i <= 40; ++i) dashes.push_back(i * 0.75);  // a text longer than a record
  // Drawn as is, then moved by a third of a unit, where no coordinate is a device coordinate.
  for (double shift : {0.0, 1.0 / 3.0}) {
    SCOPED_TRACE(shift);
    auto recording = record([&](RecordingCanvas& c) {
      c.translate(shift, 0);
      for (int copy = 0; copy < 2; ++copy) {
        buildSegments(c, path);
        c.setLineDash(0, dashes);
        c.strokePath();
      }
    });
    // The library keeps points in device space in 1/256 and gives them back in user space.
    auto user = [shift](double v, bool x) {
      return x ? std::nearbyint((v + shift) * 256.0) / 256.0 + -shift : v;
    };
    std::string expected;
    for (PathSegment const& s : path) {
      for (std::size_t i = 0; i < s.xy.size(); ++i) expected += pageNumber(user(s.xy[i], i % 2 == 0)) + " ";
      expected += std::string(1, s.op) + " ";
    }
    expected += "S\n";
    std::string dash = "[";
    for (double d : dashes) dash += pageNumber(d) + " ";
    dash += "] 0 d ";
    std::string const content = pageContent(pdfOf(*recording));
    std::size_t const first = content.find(dash + expected);
    ASSERT_NE(first, std::string::npos) << content;
    EXPECT_NE(content.find(expected, first + expected.size()), std::string::npos) << content;
  }
}

// A figure given to the canvas whole is drawn as the same figure built in the current path:
// on pixels in bands and by the drawing alone, in the document, y-up and y-down as a device
// draws (where the canvas hands a plain outline on without building it in the library), in
// both fill rules. Among them the outlines the library holds otherwise than as given: points
// halfway between its 1/256 steps, lines of no length (also after rounding), lines going on in
// the direction of the one before or back along it, a close onto the start, and outlines too
// long, of curves, of two parts, open or far out. And lines each of a move and a line (a
// marker's cross or plus), stroked with flat caps too: slanted, level, halfway between steps, of
// no length after rounding, a move left over, too many of them, or far out.
TEST(RecordingPdf, AFigureGivenWholeIsDrawnAsTheSameFigureBuiltInThePath) {
  std::mt19937 random(20261219);
  auto const uniform = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
  auto const outline = [](std::vector<DrawPoint> const& points, bool closed = true) {
    DrawPath path;
    path.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
    if (closed) path.close();
    return path;
  };
  std::vector<std::function<DrawPath(double, double)>> const kinds = {
      [&](double x, double y) { return outline({{x, y}, {x + 0.4, y}, {x + 0.4, y + 30.3}, {x, y + 30.3}}); },
      [&](double x, double y) {  // halfway between steps, rounded to even both ways
        double const h = 1.0 / 512;
        return outline({{x + h, y + 3 * h}, {x + 5 * h + 1, y + 3 * h}, {x + 5 * h + 1, y + 40 + h}, {x + h, y + 40 + h}});
      },
      [&](double x, double y) { return outline({{x, y}, {x, y}, {x + 1, y + 1}, {x, y + 20}}); },
      [&](double x, double y) { return outline({{x, y}, {x + 0.001, y}, {x + 2, y + 9}, {x + 3, y}}); },
      [&](double x, double y) { return outline({{x, y}, {x + 0.5, y}, {x + 0.5, y + 10}, {x + 0.5, y + 20}, {x, y + 20}}); },
      [&](double x, double y) { return outline({{x, y}, {x + 4, y}, {x + 2, y}, {x + 2, y + 9}}); },
      [&](double x, double y) { return outline({{x, y}, {x + 3, y}, {x + 3, y + 12}, {x, y + 12}, {x, y}}); },
      [&](double x, double y) { return outline({{x, y}, {x + 6, y + 6}, {x + 3, y + 9}, {x + 9, y + 15}}); },
      [&](double x, double y) { return outline({{x, y}, {x, y + 15}, {x + 0.25, y + 15}}); },
      [&](double x, double y) { return outline({{x, y}, {x + 2, y + 3}}); },
      [&](double x, double y) { return outline({{x, y}, {x + 2, y + 3}, {x + 5, y + 1}}, false); },
      [&](double x, double y) {
        std::vector<DrawPoint> zigzag;
        for (int i = 0; i < 20; ++i) zigzag.push_back({x + i * 0.5, y + (i % 2) * 4.25});
        return outline(zigzag);
      },
      [&](double x, double y) {
        DrawPath path;
        path.addArc(x + 4, y + 4, 3.5, 0, 5, false);
        path.close();
        return path;
      },
      [&](double x, double y) {
        DrawPath path = outline({{x, y}, {x + 1, y}, {x + 1, y + 8}, {x, y + 8}});
        path.addRect({x + 2, y, 1.5, 6.5});
        return path;
      },
      [&](double x, double y) { return outline({{x, y}, {2e6, y}, {2e6, y + 1.5}, {x, y + 1.5}}); },
  };
  auto const lines = [](std::vector<std::pair<DrawPoint, DrawPoint>> const& ends) {
    DrawPath path;
    for (auto const& [from, to] : ends) {
      path.moveTo(from.x, from.y);
      path.lineTo(to.x, to.y);
    }
    return path;
  };
  std::vector<std::function<DrawPath(double, double)>> const moreKinds = {
      [&](double x, double y) { return lines({{{x, y}, {x + 9, y + 9}}, {{x + 9, y}, {x, y + 9}}}); },
      [&](double x, double y) { return lines({{{x + 4.5, y}, {x + 4.5, y + 9}}, {{x, y + 4.5}, {x + 9, y + 4.5}}}); },
      [&](double x, double y) {  // halfway between steps
        double const h = 1.0 / 512;
        return lines({{{x + h, y + 3 * h}, {x + 5 * h + 3, y + 3 * h + 4}}, {{x + 3 * h, y + 4}, {x + 4, y + h}}});
      },
      [&](double x, double y) { return lines({{{x, y}, {x + 0.001, y}}, {{x, y + 1}, {x + 3, y + 5}}}); },
      [&](double x, double y) { return lines({{{x, y}, {x + 6, y + 2}}}); },
      [&](double x, double y) {
        return lines({{{x, y}, {x + 8, y + 8}}, {{x + 8, y}, {x, y + 8}}, {{x + 4, y}, {x + 4, y + 8}}, {{x, y + 4}, {x + 8, y + 4}}});
      },
      [&](double x, double y) {
        DrawPath path = lines({{{x, y}, {x + 5, y + 7}}});
        path.moveTo(x + 5, y);
        return path;
      },
      [&](double x, double y) {
        std::vector<std::pair<DrawPoint, DrawPoint>> many;
        for (int i = 0; i < 9; ++i) many.push_back({{x + i, y}, {x + i + 2, y + 5}});
        return lines(many);
      },
      [&](double x, double y) { return lines({{{x, y}, {x + 2, y + 3}}, {{x, y}, {2e6, y + 1}}}); },
  };
  struct Shape {
    DrawPath path;
    std::array<float, 4> color;
    bool stroke, evenOdd;
    bool flat = false;  // flat caps instead of square ones
  };
  std::vector<Shape> shapes;
  for (int i = 0; i < 600; ++i) {
    double const x = std::round(uniform(-3, kPageWidth) * 256) / 256 + (i % 5 == 0 ? uniform(0, 0.01) : 0.0);
    double const y = std::round(uniform(-3, kPageHeight - 20) * 256) / 256;
    std::array<float, 4> const color{float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)),
                                     i % 4 == 0 ? 0.5f : 1.0f};
    shapes.push_back({kinds[std::size_t(i) % kinds.size()](x, y), color, i % 3 == 2, i % 7 == 3});
  }
  for (int i = 0; i < 300; ++i) {
    double const x = std::round(uniform(-3, kPageWidth) * 256) / 256 + (i % 5 == 0 ? uniform(0, 0.01) : 0.0);
    double const y = std::round(uniform(-3, kPageHeight - 20) * 256) / 256;
    std::array<float, 4> const color{float(uniform(0, 1)), float(uniform(0, 1)), float(uniform(0, 1)),
                                     i % 4 == 0 ? 0.5f : 1.0f};
    shapes.push_back({moreKinds[std::size_t(i) % moreKinds.size()](x, y), color, i % 6 != 5, false, i % 2 == 0});
  }
  auto const drawing = [&](bool whole, bool yDown) {
    return [&, whole, yDown](RecordingCanvas& c) {
      if (yDown) {
        c.translate(0, kPageHeight);
        c.scale(1, -1);
      }
      c.setLineJoin(LineJoin::Bevel);
      c.setLineCap(LineCap::Square);
      c.setLineWidth(0.75);
      for (Shape const& s : shapes) {
        FillRule const rule = s.evenOdd ? FillRule::EvenOdd : FillRule::NonZero;
        c.setLineCap(s.flat ? LineCap::Butt : LineCap::Square);
        if (s.stroke)
          c.setStrokeRGBA(s.color[0], s.color[1], s.color[2], s.color[3]);
        else
          c.setFillRGBA(s.color[0], s.color[1], s.color[2], s.color[3]);
        if (whole) {
          if (s.stroke)
            c.strokePath(s.path);
          else
            c.fillPath(s.path, rule);
          continue;
        }
        c.beginPath();
        c.addPath(s.path);
        if (s.stroke)
          c.strokePath();
        else
          c.fillPath(rule);
      }
    };
  };
  std::size_t const w = std::size_t(kPageWidth), h = std::size_t(kPageHeight);
  // The pixels over transparency and over white, and the document: a drawing on pixels lends
  // its canvas's, which the next one takes.
  auto const outputs = [&](std::shared_ptr<DrawRecording> const& recording) {
    std::vector<Bytes> made;
    if (recording == nullptr) return made;
    for (bool white : {false, true}) {
      made.emplace_back(w * h * 4);
      EXPECT_EQ(recording->render(made.back().data(), w, h, w * 4, white), kDrawOK);
    }
    made.push_back(undated(pdfOf(*recording)));
    return made;
  };
  for (bool yDown : {false, true}) {
    SCOPED_TRACE(yDown ? "y down" : "y up");
    expectTheRecordings(*record(drawing(true, yDown)), *record(drawing(false, yDown)), w, h);
    for (std::size_t bands : {0, 1, 3}) {
      SCOPED_TRACE("bands " + std::to_string(bands));
      std::vector<Bytes> const built = outputs(recordOnPixels(drawing(false, yDown), nullptr, bands));
      std::vector<Bytes> const given = outputs(recordOnPixels(drawing(true, yDown), nullptr, bands));
      ASSERT_EQ(built.size(), 3u);
      EXPECT_TRUE(given == built);
    }
  }
}

}  // namespace

