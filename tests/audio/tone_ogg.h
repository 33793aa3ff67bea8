/*
 * Encodes a sine tone with libvorbis and writes it as Ogg pages. The header packets go first, then
 * all samples are submitted at once, and the resulting blocks are drained into packets and the
 * packets into pages.
 */
#pragma once
// A short Ogg Vorbis tone written for a test.

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <filesystem>
#include <fstream>

// Writes a short Ogg Vorbis tone with the given channel count and rate.
inline void WriteToneOgg(const std::filesystem::path& file, int channels, int rate, double seconds) {
  vorbis_info info;
  vorbis_info_init(&info);
  // On failure this returns from the helper only; the calling test carries on.
  ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.1f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);
  std::ofstream out(file, std::ios::binary);
  ogg_page page;
  auto put = [&] {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet a, b, c;
  vorbis_analysis_headerout(&dsp, &comment, &a, &b, &c);
  // The headers are flushed before any audio, because Vorbis audio has to begin on a fresh page.
  ogg_stream_packetin(&stream, &a);
  ogg_stream_packetin(&stream, &b);
  ogg_stream_packetin(&stream, &c);
  while (ogg_stream_flush(&stream, &page) != 0) put();
  const int frames = static_cast<int>(seconds * rate);
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int i = 0; i < frames; ++i) {
    // The phase advances 0.05 radians per frame, so pitch follows the rate: about 351 Hz at 44100.
    for (int ch = 0; ch < channels; ++ch) buffer[ch][i] = 0.3f * static_cast<float>(std::sin(i * 0.05));
  }
  vorbis_analysis_wrote(&dsp, frames);
  // Zero frames mark the end of the stream, letting the encoder release its last blocks.
  vorbis_analysis_wrote(&dsp, 0);
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page) != 0) put();
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) put();
  // The info goes last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}
