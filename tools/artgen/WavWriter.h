// Writing WAV files: 8-bit mono PCM, the form every sample of the game takes.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kSampleRate = 11025;

// Writes unsigned 8-bit mono samples (128 is silence) at the rate. 1 on success.
int WriteWav8(const char* path, const std::vector<uint8_t>& samples, int rate = kSampleRate);
