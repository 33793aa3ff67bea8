/*
 * Turns finished sample buffers into audio files: a mono signal into 16-bit WAV, a stereo pair
 * into Ogg Vorbis. Both writers build the complete file in memory and pass it to one helper, which
 * alone touches the disk, so an encoder that refuses its settings leaves no trace there. The Ogg
 * path depends on its order: setup, header packets, sample chunks, end marker, last flush,
 * clearing.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "tools/sound/catalog.h"

namespace {

// Works the same on any host byte order: 44100 (0xAC44) in four bytes becomes 44 AC 00 00. `bytes`
// must not exceed 4, as a shift by 32 is undefined.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Writes next to the target, then renames over it: a broken run leaves no half file.
bool WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
  const std::filesystem::path temporary = file.string() + ".part";
  {
    // The inner scope closes the stream before the rename, because some platforms refuse to rename
    // an open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  return !error;
}

// Clamping comes first so that loud samples flatten instead of wrapping round: 1.5 gives 32767, -1
// gives -32767.
std::int16_t ToPcm(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

bool WriteWav(const std::filesystem::path& file, const synth::Mono& sound) {
  const auto dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own eight bytes of tag and length: 44 - 8 = 36 plus the samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, synth::kRate, 4);
  PutLittleEndian(out, synth::kRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  for (float v : sound) PutLittleEndian(out, static_cast<std::uint16_t>(ToPcm(v)), 2);
  return WriteWhole(file, out);
}

bool WriteOgg(const std::filesystem::path& file, const Stereo& sound, float quality, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  // On failure only `info` has been set up, so it is all there is to clear.
  if (vorbis_encode_init_vbr(&info, 2, synth::kRate, quality) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", file.stem().string().c_str());
  vorbis_comment_add_tag(&comment, "ARTIST", "Kestrovan 5");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::string out;
  auto putPage = [&out](const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing forces the headers out even on a part-filled page, since Vorbis audio must begin on a
  // fresh page.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) putPage(page);

  // Hands the encoder the samples in chunks, then the end of the stream.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      // A packet may not fill a page; the rest waits in the stream for later packets or the final
      // flush.
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) putPage(page);
      }
    }
  };
  constexpr std::size_t chunk = 4096;
  // The shorter channel sets the length, so neither copy reads past its end.
  const std::size_t frames = std::min(sound.left.size(), sound.right.size());
  for (std::size_t first = 0; first < frames; first += chunk) {
    const std::size_t count = std::min(chunk, frames - first);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    std::copy_n(sound.left.begin() + static_cast<std::ptrdiff_t>(first), count, buffer[0]);
    std::copy_n(sound.right.begin() + static_cast<std::ptrdiff_t>(first), count, buffer[1]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    drain();
  }
  // A count of zero tells the encoder that the input is over, which releases the blocks it still
  // holds.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) putPage(page);

  // Cleared in reverse order of setup; `info` goes last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return WriteWhole(file, out);
}
