#pragma once
// Decoders of freed channels, ended away from the user-interface thread.
//
// Freeing a channel stops its sound at once (its device closes), but its
// decoder thread ends only when it next runs, which on a busy processor can
// be milliseconds away: waiting for it would hold up the next frame. The
// thread and the decoder it owns are handed over here instead, and one
// thread of this file waits for each in turn and then closes its decoder
// (and so its file).

#include <vorbis/vorbisfile.h>

#include <memory>

#include "audio/ogg_decoder_thread.h"

// Takes over the decoding thread (may be null) and its decoder.
void RetireDecoder(std::unique_ptr<OggDecoderThread> thread, std::unique_ptr<OggVorbis_File> decoder);

// Returns once every decoder handed over so far is closed.
void WaitForRetiredDecoders();
