#pragma once
// Six streaming channels (1 to 6; index 0 is never used), each playing one Ogg
// Vorbis file of the data folder from its start to its end through its own
// TWaveOut, then freeing itself. A user plays a file with FreeOggChannel(c),
// OpenOggChannel(c, name), StartOgg(c). Channel 1 carries the jingles and the
// boarding music, 2 and 3 the background music in turn.
//
// The decoding happens on each open channel's own decoder thread, which
// starts at OpenOggChannel and keeps four buffers' worth decoded ahead; the
// fill event only copies them, so the user-interface thread never decodes.
// StartOgg plays at once when the first four are decoded, else as soon as the
// decoder thread says they are (a few milliseconds later). While the thread
// runs, ChannelDecoders[c] is its own; it ends when the channel is freed,
// soon after (the freeing does not wait for it), and closes the file then.
//
// A missing file, a file that is not Ogg Vorbis and any device error leave the
// channel empty and silent; each problem is named once on standard error.

#include <vorbis/vorbisfile.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "audio/ogg_decoder_thread.h"
#include "audio/wave_out.h"

inline constexpr int kOggChannelCount = 6;

extern std::array<std::string, kOggChannelCount + 1> ChannelFileNames;
extern std::array<std::FILE*, kOggChannelCount + 1> ChannelStreams;
extern std::array<std::unique_ptr<OggVorbis_File>, kOggChannelCount + 1>& ChannelDecoders;
extern std::array<std::unique_ptr<TWaveOut>, kOggChannelCount + 1> ChannelWaveOuts;
extern std::array<std::unique_ptr<OggDecoderThread>, kOggChannelCount + 1> ChannelDecoderThreads;

// The decoder reads the channel's file through these.
extern const ov_callbacks OggStreamCallbacks;

void OpenOggChannel(int channel, const std::string& fileName);
void StartOgg(int channel);
void FreeOggChannel(int channel);
// True from a StartOgg that found the first buffers not decoded yet until
// the channel plays (or is freed).
bool OggChannelWaitsToStart(int channel);

// Fill event of a channel's TWaveOut: stores the play time and copies up to
// capacity bytes of 16-bit little-endian signed samples decoded ahead.
std::int32_t OggChannelFill(int channel, char* data, std::int32_t capacity, double& position);
// Finished event of a channel's TWaveOut: the channel frees itself.
void OggChannelDone(int channel);

// The fill loop on its own: read(buffer, room) returns what ov_read returns.
// Stops at the end of the file (0), on a hard decoding error or when the buffer
// is full; a hole in the data (OV_HOLE) is skipped.
std::int32_t FillFromDecoder(const std::function<long(char* buffer, int room)>& read, char* data,
                             std::int32_t capacity);
