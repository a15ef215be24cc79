#include "platform/audio_sdl/sound_decoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <memory>

#include "platform/media/sound_length.h"

namespace media {

namespace {

// The sound is decoded and converted a piece of this many bytes at a time.
constexpr size_t kPieceBytes = size_t{64} * 1024;

// Sound converted into the mixer's format as it comes, up to a given length: the bytes are
// taken as the sound arrives, so that nothing beyond the length is ever held.
class Converted {
public:
    explicit Converted(uint32_t ms) {
        Mix_QuerySpec(&rate_, &format_, &channels_);
        const size_t frame = SDL_AUDIO_BITSIZE(format_) / 8u * static_cast<size_t>(channels_);
        most_ = size_t{std::min(ms, kLongestDecodedMs)} * static_cast<size_t>(rate_) / 1000 * frame;
        bytes_ = static_cast<Uint8*>(SDL_malloc(std::max<size_t>(most_, 1)));
    }
    ~Converted() {
        SDL_FreeAudioStream(stream_);
        SDL_free(bytes_);
    }
    Converted(const Converted&) = delete;
    Converted& operator=(const Converted&) = delete;

    // The sound comes from now on in this format; what came before is converted first.
    bool from(SDL_AudioFormat format, int channels, int rate) {
        flush();
        stream_ = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, format_,
                                     static_cast<Uint8>(channels_), rate_);
        started_ = started_ || stream_;
        return stream_ != nullptr;
    }
    // Adds whole sample frames of sound; false once no more is wanted.
    bool put(const void* data, size_t bytes) {
        if (!bytes_ || !stream_ || SDL_AudioStreamPut(stream_, data, static_cast<int>(bytes)))
            return false;
        take();
        return size_ < most_;
    }
    // What was converted, as a chunk; null when no format ever came.
    Mix_Chunk* chunk() {
        flush();
        auto* chunk =
            started_ && bytes_ ? static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk))) : nullptr;
        if (!chunk) return nullptr;
        *chunk = Mix_Chunk{1, bytes_, static_cast<Uint32>(size_), MIX_MAX_VOLUME};
        bytes_ = nullptr;
        return chunk;
    }

private:
    void take() {
        const int got =
            SDL_AudioStreamGet(stream_, bytes_ + size_, static_cast<int>(most_ - size_));
        size_ += static_cast<size_t>(std::max(got, 0));
    }
    void flush() {
        if (!stream_) return;
        SDL_AudioStreamFlush(stream_);
        if (bytes_) take();
        SDL_FreeAudioStream(stream_);
        stream_ = nullptr;
    }

    int rate_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    size_t most_ = 0;
    Uint8* bytes_ = nullptr;
    size_t size_ = 0;
    SDL_AudioStream* stream_ = nullptr;
    bool started_ = false;  // a format came
};

// A wave file is read whole, as it lies in the file, and converted a piece at a time.
void DecodeWave(SDL_RWops* file, Converted& out) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(file, 1, &spec, &samples, &length)) return;
    const size_t frame =
        std::max(SDL_AUDIO_BITSIZE(spec.format) / 8u * size_t{spec.channels}, size_t{1});
    const size_t piece = kPieceBytes / frame * frame;
    const size_t whole = length / frame * frame;
    bool more = out.from(spec.format, spec.channels, spec.freq);
    for (size_t at = 0; more && at < whole; at += piece)
        more = out.put(samples + at, std::min(piece, whole - at));
    SDL_FreeWAV(samples);
}

// An MPEG audio file is decoded a piece at a time in 16-bit samples at its own rates, which
// may change from frame to frame.
void DecodeMpeg(const std::string& file, Converted& out) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(
        mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder) return;
    mpg123_handle* mh = decoder.get();
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    mpg123_format_none(mh);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(mh, file.c_str()) != MPG123_OK) return;
    std::array<unsigned char, kPieceBytes> piece{};
    // What a read returns is in the format before a change it announces.
    for (bool more = true; more;) {
        size_t got = 0;
        const int result = mpg123_read(mh, piece.data(), piece.size(), &got);
        more = (got == 0 || out.put(piece.data(), got)) &&
               (result == MPG123_OK || result == MPG123_NEW_FORMAT);
        if (more && result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(mh, &rate, &channels, &encoding);
            more = out.from(AUDIO_S16SYS, channels, static_cast<int>(rate));
        }
    }
}

}  // namespace

Mix_Chunk* DecodeSound(const std::string& file, uint32_t ms) {
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (!in) return nullptr;
    std::array<uint8_t, 12> head{};
    const size_t read = SDL_RWread(in, head.data(), 1, head.size());
    Converted out(ms);
    if (IsWaveFile(std::span(head.data(), read)) && SDL_RWseek(in, 0, RW_SEEK_SET) == 0) {
        DecodeWave(in, out);
    } else {
        SDL_RWclose(in);
        DecodeMpeg(file, out);
    }
    return out.chunk();
}

}  // namespace media
