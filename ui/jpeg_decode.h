#pragma once
// Decoding of .jpg files with libjpeg.

#include <filesystem>
#include <string>

#include <QImage>

namespace ui {

// The picture of a JPEG file, or a null image (with the reason in *error).
QImage DecodeJpegFile(const std::filesystem::path& file, std::string* error = nullptr);
QImage DecodeJpeg(const unsigned char* data, std::size_t size, std::string* error = nullptr);

}  // namespace ui
