#pragma once
// Pictures read from files, and the program's Resources folder beside its executable.
#include <memory>
#include <string>

class QImage;

namespace zkplatform {

class Picture {
public:
  // The picture in that file, or null when it cannot be read.
  static std::unique_ptr<Picture> open(const std::string& path);
  // A copy of RGBA pixels (rows of bytesPerRow bytes), or null for a size below 1 or rows
  // shorter than 4 x width.
  static std::unique_ptr<Picture> fromPixels(const unsigned char* rgba, int width, int height, int bytesPerRow);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int width() const;
  int height() const;
  const QImage& image() const { return *mImage; }

private:
  explicit Picture(std::unique_ptr<QImage> image);
  std::unique_ptr<QImage> mImage;
};

// "<folder of the executable>/Resources", else "<folder of the executable>/../share/zkgraph"
// (an installed program), or empty when there is neither.
std::string ResourcesFolder();
// Tests point the Resources folder elsewhere; an empty text restores the real one.
void setResourcesFolderForTests(const std::string& folder);

}  // namespace zkplatform
