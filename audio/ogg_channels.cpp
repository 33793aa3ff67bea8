#include "audio/ogg_channels.h"

#include <filesystem>

#include "audio/retired_decoders.h"
#include "platform/report_once.h"
#include "state/data_folder.h"

std::array<std::string, kOggChannelCount + 1> ChannelFileNames;
std::array<std::FILE*, kOggChannelCount + 1> ChannelStreams{};
// Never destroyed: a channel still playing as the program ends keeps its
// decoder (and the buffers it holds) to the end, as a plain table would.
std::array<std::unique_ptr<OggVorbis_File>, kOggChannelCount + 1>& ChannelDecoders =
    *new std::array<std::unique_ptr<OggVorbis_File>, kOggChannelCount + 1>();
std::array<std::unique_ptr<TWaveOut>, kOggChannelCount + 1> ChannelWaveOuts;
std::array<std::unique_ptr<OggDecoderThread>, kOggChannelCount + 1> ChannelDecoderThreads;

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

// The buffers the device is given at its start: all four, decoded ahead.
constexpr int kBlocksAhead = 4;

std::array<bool, kOggChannelCount + 1> startWaiting{};

void Play(int channel) {
  try {
    ChannelWaveOuts[channel]->Play();
  } catch (const std::exception& error) {
    ReportOnce(error.what());
    FreeOggChannel(channel);
  }
}

// The decoder thread has the first buffers: a start asked for plays now. A
// file whose headers were fine but that could not be opened to its end
// leaves the channel empty after all.
void OggChannelReady(int channel) {
  if (ChannelDecoderThreads[channel] && ChannelDecoderThreads[channel]->Failed()) {
    ReportOnce("\"" + ChannelFileNames[channel] + "\" is not an Ogg Vorbis file; it stays silent");
    FreeOggChannel(channel);
    return;
  }
  if (!startWaiting[channel]) return;
  startWaiting[channel] = false;
  if (ChannelWaveOuts[channel]) Play(channel);
}

}  // namespace

const ov_callbacks OggStreamCallbacks = {StreamRead, StreamSeek, StreamClose, StreamTell};

void FreeOggChannel(int channel) {
  if (!IsChannel(channel)) return;
  startWaiting[channel] = false;
  ChannelWaveOuts[channel].reset();  // closing the device stops the sound at once
  if (ChannelStreams[channel] != nullptr) {
    // The decoder thread ends, and then the decoder closes the file, away
    // from this thread.
    if (ChannelDecoderThreads[channel]) ChannelDecoderThreads[channel]->Stop();
    RetireDecoder(std::move(ChannelDecoderThreads[channel]), std::move(ChannelDecoders[channel]));
    ChannelStreams[channel] = nullptr;
  }
  ChannelDecoderThreads[channel].reset();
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
  // Its headers are read here; the decoder thread opens it fully.
  auto decoder = std::make_unique<OggVorbis_File>();
  if (ov_test_callbacks(stream, decoder.get(), nullptr, 0, OggStreamCallbacks) != 0) {
    std::fclose(stream);
    ReportOnce("\"" + fileName + "\" is not an Ogg Vorbis file; it stays silent");
    return;
  }
  ChannelStreams[channel] = stream;
  ChannelDecoders[channel] = std::move(decoder);
  const vorbis_info* info = ov_info(ChannelDecoders[channel].get(), -1);
  try {
    ChannelWaveOuts[channel] = std::make_unique<TWaveOut>();
    TWaveOut& waveOut = *ChannelWaveOuts[channel];
    waveOut.SetFormat(info->channels == 2, static_cast<std::uint32_t>(info->rate), 16);
    waveOut.OnFinished = [channel](TWaveOut*) { OggChannelDone(channel); };
    waveOut.OnFillBuffer = [channel](char* data, std::int32_t capacity, double& position) {
      return OggChannelFill(channel, data, capacity, position);
    };
    try {
      waveOut.Open();
    } catch (const EWaveOut&) {
      // The sound library has no device to give: the player hears nothing.
      ReportNoSoundDevice();
      FreeOggChannel(channel);
      return;
    }
    ChannelDecoderThreads[channel] = std::make_unique<OggDecoderThread>(
        *ChannelDecoders[channel], waveOut.BufferSize, kBlocksAhead, [channel] { OggChannelReady(channel); });
  } catch (const std::exception& error) {
    ReportOnce(error.what());
    FreeOggChannel(channel);
  }
}

void StartOgg(int channel) {
  if (!IsChannel(channel) || !ChannelWaveOuts[channel] || !ChannelDecoderThreads[channel]) return;
  if (!ChannelDecoderThreads[channel]->Ready()) {
    startWaiting[channel] = true;  // plays when the decoder thread has the first buffers
    return;
  }
  Play(channel);
}

bool OggChannelWaitsToStart(int channel) { return IsChannel(channel) && startWaiting[channel]; }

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
  if (!IsChannel(channel) || !ChannelDecoderThreads[channel]) return 0;
  return ChannelDecoderThreads[channel]->Take(data, capacity, position);
}

void OggChannelDone(int channel) { FreeOggChannel(channel); }
