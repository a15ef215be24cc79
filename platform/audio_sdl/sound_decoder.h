#pragma once
/// @file
/// Sound files decoded into memory, as the effects and the songs held as chunks play. A file
/// is decoded only as far as it plays, and never beyond kLongestDecodedMs, so that what it
/// costs does not follow from what its bytes claim: MP3 frames of 8 kbit/s grow 176-fold
/// decoded, and 10 MB of them claim close to three hours.

#include <SDL_mixer.h>

#include <cstdint>
#include <string>

namespace media {

/// The longest sound held decoded: three minutes, 31 MB at 44.1 kHz in stereo.
inline constexpr uint32_t kLongestDecodedMs = 180'000;

/// The first @p ms of the wave or MPEG audio file @p file, but at most kLongestDecodedMs,
/// in the format of the open mixer device, as a chunk that Mix_FreeChunk frees; shorter when
/// the file plays for less. Null when the file holds no sound that can be decoded.
Mix_Chunk* DecodeSound(const std::string& file, uint32_t ms);

}  // namespace media
