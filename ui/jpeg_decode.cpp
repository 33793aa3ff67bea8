/*
 * Turns JPEG bytes, read whole from a file or handed over in memory, into a 32-bit QImage through
 * libjpeg. The file reader passes its buffer to the memory decoder, which takes one decompressor
 * from creation to destruction. A fatal libjpeg error jumps back into that decoder, so failures
 * end as a null image, with a reason if the caller passed a string.
 */
#include "ui/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <vector>

#include <jpeglib.h>

namespace ui {

namespace {

// The base must stay the first member: OnError casts libjpeg's pointer to it back to the whole
// struct.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  // libjpeg requires that error_exit never returns to it, hence the jump.
  std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr) {}  // warnings of damaged files stay quiet

}  // namespace

QImage DecodeJpeg(const unsigned char* data, std::size_t size, std::string* error) {
  jpeg_decompress_struct info{};
  ErrorManager err{};
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.output_message = OnMessage;
  // Everything the jump can skip lives outside this frame or is plain data.
  QImage* volatile image = new QImage;
  // Armed before the first call that can fail; info starts zeroed, so destroying it is valid even
  // if creation failed.
  if (setjmp(err.jump)) {
    if (error) *error = err.message;
    jpeg_destroy_decompress(&info);
    delete image;
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  // libjpeg-turbo writes straight into the byte layout of a 32-bit Qt image (alpha 255).
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  if (image->isNull()) {
    if (error) *error = "picture too large";
    jpeg_destroy_decompress(&info);
    delete image;
    return {};
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
    // Advances output_scanline, which picks the next row and ends the loop.
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  QImage result = std::move(*image);
  delete image;
  return result;
}

QImage DecodeJpegFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot be opened";
    return {};
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    if (error) *error = "empty file";
    return {};
  }
  return DecodeJpeg(bytes.data(), bytes.size(), error);
}

}  // namespace ui
