#include "audio/sound_system.h"

#include "audio/ogg_channels.h"
#include "platform/sdl_audio.h"

void ShutdownSound() {
  for (int channel = 1; channel <= kOggChannelCount; ++channel) FreeOggChannel(channel);
  ShutdownSdlAudio();
}
