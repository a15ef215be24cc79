/*
 * Places, fades and sets the level of sample buffers. Mix adds a sound at a time offset and grows
 * the target to fit, and its stereo form splits the sound between the channels by a pan law.
 * FadeEnds shapes the start and end of a sound. Peak and the sliding-window Loudness measure a
 * sound so that ScaleToPeak and ScaleToLoudness can set its level. SampleCount turns each time
 * given in seconds into a sample index, rounded to the nearest sample.
 */
#include "tools/soundgen/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace soundgen {

size_t SampleCount(double seconds) {
    // Negative times count as zero; 0.05 s gives 2205 samples.
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

void Mix(Mono& into, const Mono& sound, double at, double gain) {
    const size_t start = SampleCount(at);
    if (into.size() < start + sound.size()) into.resize(start + sound.size());
    for (size_t i = 0; i < sound.size(); ++i) into[start + i] += gain * sound[i];
}

void Mix(Stereo& into, const Mono& sound, double at, double gain, double pan) {
    // Pan -1 gives angle 0, which is all left. Pan 0 gives pi/4, where cos and sin are both about
    // 0.707, and the sqrt2 factor brings each channel back to full gain in the middle.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    Mix(into.left, sound, at, gain * std::cos(angle) * std::numbers::sqrt2);
    Mix(into.right, sound, at, gain * std::sin(angle) * std::numbers::sqrt2);
    // The two Mix calls grow each channel separately, so both are padded to the longer length.
    const size_t length = std::max(into.left.size(), into.right.size());
    into.left.resize(length);
    into.right.resize(length);
}

void FadeEnds(Mono& sound, double fadeIn, double fadeOut) {
    const size_t in = std::min(SampleCount(fadeIn), sound.size());
    const size_t out = std::min(SampleCount(fadeOut), sound.size());
    // Raised-cosine ramps: no corner in the envelope, so no click.
    for (size_t i = 0; i < in; ++i) {
        // The factor is 0 at the first sample and nears 1 at the end of the ramp.
        sound[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                         static_cast<double>(in));
    }
    for (size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the last sample becomes silent.
        sound[sound.size() - 1 - i] *=
            0.5 -
            0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out));
    }
}

void FadeEnds(Stereo& sound, double fadeIn, double fadeOut) {
    FadeEnds(sound.left, fadeIn, fadeOut);
    FadeEnds(sound.right, fadeIn, fadeOut);
}

double Peak(const Mono& sound) {
    double peak = 0.0;
    for (double s : sound) peak = std::max(peak, std::abs(s));
    return peak;
}

double Peak(const Stereo& sound) { return std::max(Peak(sound.left), Peak(sound.right)); }

void ScaleToPeak(Stereo& sound, double peak) {
    const double now = Peak(sound);
    if (now == 0.0) return;
    for (double& s : sound.left) s *= peak / now;
    for (double& s : sound.right) s *= peak / now;
}

double Loudness(const Mono& sound) {
    const size_t window = std::min(SampleCount(0.05), sound.size());
    if (window == 0) return -std::numeric_limits<double>::infinity();
    double sum = 0.0;
    for (size_t i = 0; i < window; ++i) sum += sound[i] * sound[i];
    double loudest = sum;
    for (size_t i = window; i < sound.size(); ++i) {
        // Slides the window one sample: adds the newest square and drops the oldest.
        sum += sound[i] * sound[i] - sound[i - window] * sound[i - window];
        loudest = std::max(loudest, sum);
    }
    return 10.0 * std::log10(loudest / static_cast<double>(window));
}

void ScaleToLoudness(Mono& sound, double loudness, double ceiling) {
    const double peak = Peak(sound);
    if (peak == 0.0) return;
    const double gain =
        std::min(std::pow(10.0, (loudness - Loudness(sound)) / 20.0), ceiling / peak);
    for (double& s : sound) s *= gain;
}

Mono Reversed(Mono sound) {
    std::reverse(sound.begin(), sound.end());
    return sound;
}

Mono Downmixed(const Stereo& sound) {
    Mono mono(std::max(sound.left.size(), sound.right.size()));
    for (size_t i = 0; i < sound.left.size(); ++i) mono[i] += 0.5 * sound.left[i];
    for (size_t i = 0; i < sound.right.size(); ++i) mono[i] += 0.5 * sound.right[i];
    return mono;
}

}  // namespace soundgen
