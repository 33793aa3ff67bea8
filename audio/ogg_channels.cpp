#include "audio/ogg_channels.h"

#include <filesystem>

#include "platform/report_once.h"
#include "state/data_folder.h"

std::array<std::string, kOggChannelCount + 1> ChannelFileNames;
std::array<std::FILE*, kOggChannelCount + 1> ChannelStreams{};
std::array<OggVorbis_File, kOggChannelCount + 1> ChannelDecoders{};
std::array<std::unique_ptr<TWaveOut>, kOggChannelCount + 1> ChannelWaveOuts;

namespace {

std::FILE* Stream(void* source) { return static_cast<std::FILE*>(source); }

std::size_t StreamRead(void* buffer, std::size_t size, std::size_t count, void* source) {
  if (size == 0 || count == 0) return 0;
  return std::fread(buffer, 1, size * count, Stream(source)) / size;
}

int StreamSeek(void* source, ogg_int64_t offset, int origin) {
  const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
  return fseeko(Stream(source), static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
}

int StreamClose(void* source) { return std::fclose(Stream(source)) == 0 ? 0 : -1; }

long StreamTell(void* source) { return static_cast<long>(ftello(Stream(source))); }

bool IsChannel(int channel) { return channel >= 1 && channel <= kOggChannelCount; }

// More holes than this in one buffer mean the file is beyond repair.
constexpr int kMaxHolesPerBuffer = 64;

}  // namespace

const ov_callbacks OggStreamCallbacks = {StreamRead, StreamSeek, StreamClose, StreamTell};

void FreeOggChannel(int channel) {
  if (!IsChannel(channel)) return;
  ChannelWaveOuts[channel].reset();  // closing the device stops the sound at once
  if (ChannelStreams[channel] != nullptr) {
    ov_clear(&ChannelDecoders[channel]);  // closes the file through the close callback
    ChannelStreams[channel] = nullptr;
  }
}

void OpenOggChannel(int channel, const std::string& fileName) {
  if (!IsChannel(channel)) return;
  FreeOggChannel(channel);
  ChannelFileNames[channel] = fileName;
  const std::filesystem::path path = DataFile(fileName);
  std::FILE* stream = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (stream == nullptr) {
    ReportOnce("cannot open the music file \"" + fileName + "\"; it stays silent");
    return;
  }
  if (ov_open_callbacks(stream, &ChannelDecoders[channel], nullptr, 0, OggStreamCallbacks) != 0) {
    std::fclose(stream);
    ReportOnce("\"" + fileName + "\" is not an Ogg Vorbis file; it stays silent");
    return;
  }
  ChannelStreams[channel] = stream;
  const vorbis_info* info = ov_info(&ChannelDecoders[channel], -1);
  try {
    ChannelWaveOuts[channel] = std::make_unique<TWaveOut>();
    TWaveOut& waveOut = *ChannelWaveOuts[channel];
    waveOut.SetFormat(info->channels == 2, static_cast<std::uint32_t>(info->rate), 16);
    waveOut.OnFinished = [channel](TWaveOut*) { OggChannelDone(channel); };
    waveOut.OnFillBuffer = [channel](char* data, std::int32_t capacity, double& position) {
      return OggChannelFill(channel, data, capacity, position);
    };
    waveOut.Open();
  } catch (const std::exception& error) {
    ReportOnce(error.what());
    FreeOggChannel(channel);
  }
}

void StartOgg(int channel) {
  if (!IsChannel(channel) || !ChannelWaveOuts[channel]) return;
  try {
    ChannelWaveOuts[channel]->Play();
  } catch (const std::exception& error) {
    ReportOnce(error.what());
    FreeOggChannel(channel);
  }
}

std::int32_t FillFromDecoder(const std::function<long(char* buffer, int room)>& read, char* data,
                             std::int32_t capacity) {
  std::int32_t filled = 0;
  int holes = 0;
  while (filled < capacity) {
    const long got = read(data + filled, capacity - filled);
    if (got == 0) break;  // end of the file
    if (got == OV_HOLE) {
      if (++holes > kMaxHolesPerBuffer) break;
      continue;  // a gap in the data: decoding goes on after it
    }
    if (got < 0) break;  // a hard decoding error
    filled += static_cast<std::int32_t>(got);
  }
  return filled;
}

std::int32_t OggChannelFill(int channel, char* data, std::int32_t capacity, double& position) {
  if (!IsChannel(channel) || ChannelStreams[channel] == nullptr) return 0;
  OggVorbis_File& decoder = ChannelDecoders[channel];
  position = ov_time_tell(&decoder);
  return FillFromDecoder(
      [&decoder](char* buffer, int room) {
        int section = 0;
        return ov_read(&decoder, buffer, room, 0 /* little-endian */, 2 /* 16 bits */, 1 /* signed */,
                       &section);
      },
      data, capacity);
}

void OggChannelDone(int channel) { FreeOggChannel(channel); }
