/*
 * Frees the channels, waits for their handed-over decoders to close, then ends SDL audio.
 */
#include "audio/sound_system.h"

#include "audio/ogg_channels.h"
#include "audio/retired_decoders.h"
#include "platform/sdl_audio.h"

void ShutdownSound() {
  for (int channel = 1; channel <= kOggChannelCount; ++channel) FreeOggChannel(channel);
  WaitForRetiredDecoders();
  ShutdownSdlAudio();
}
