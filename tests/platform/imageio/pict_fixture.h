// Hand-made QuickDraw pictures, built big-endian as QuickDraw stores them.
#pragma once

#include <cstdint>
#include <vector>

namespace zkimageio_test {

struct PictBuilder {
  std::vector<uint8_t> bytes;
  PictBuilder& u8(unsigned v) {
    bytes.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  PictBuilder& u16(unsigned v) { return u8(v >> 8).u8(v & 0xFF); }
  PictBuilder& u32(uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
  PictBuilder& rect(int top, int left, int bottom, int right) {
    return u16(top & 0xFFFF).u16(left & 0xFFFF).u16(bottom & 0xFFFF).u16(right & 0xFFFF);
  }
  PictBuilder& raw(std::vector<uint8_t> const& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }
  PictBuilder& align() { return bytes.size() % 2 ? u8(0) : *this; }
  // Size, frame and the version 2 opening with a plain (non-extended) header.
  static PictBuilder version2(int top, int left, int bottom, int right) {
    PictBuilder b;
    b.u16(0).rect(top, left, bottom, right).u16(0x0011).u16(0x02FF);
    b.u16(0x0C00).u16(0xFFFF).u16(0xFFFF).rect(0, 0, 0, 0).rect(0, 0, 0, 0).u32(0);
    return b;
  }
  // Size, frame and the version 2 opening with an extended header whose rectangle is the
  // coordinate space the opcodes draw in.
  static PictBuilder version2Extended(int bottom, int right, int spaceBottom, int spaceRight) {
    PictBuilder b;
    b.u16(0).rect(0, 0, bottom, right).u16(0x0011).u16(0x02FF);
    b.u16(0x0C00).u16(0xFFFE).u16(0).u32(0x00480000).u32(0x00480000);
    b.rect(0, 0, spaceBottom, spaceRight).u32(0);
    return b;
  }
  PictBuilder& pixMapFields(unsigned packType, unsigned pixelSize, unsigned components) {
    return u16(0).u16(packType).u32(0).u32(0x00480000).u32(0x00480000)
        .u16(pixelSize <= 8 ? 0 : 16).u16(pixelSize).u16(components).u16(pixelSize <= 8 ? pixelSize : 8)
        .u32(0).u32(0).u32(0);
  }
  // A version 2 BitsRect of a one-bit map of at most 16 pixels a row, stored unpacked
  // (two bytes a row), drawn from its whole bounds into dst.
  PictBuilder& bitMap(int width, std::vector<uint8_t> const& rows, int dstTop, int dstLeft,
                      int dstBottom, int dstRight) {
    int height = static_cast<int>(rows.size() / 2);
    u16(0x0090).u16(2).rect(0, 0, height, width).rect(0, 0, height, width);
    return rect(dstTop, dstLeft, dstBottom, dstRight).u16(0).raw(rows);
  }
};

}  // namespace zkimageio_test
