// WAV files: the RIFF "WAVE" reader the sound bank loads samples with.
//
// Pure functions over the file's bytes. The reader takes the chunk list the way the samples are
// written: the first chunk inside "WAVE" must be "fmt " (16 bytes or more, format tag 1 = PCM),
// and any chunks between it and "data" are skipped (each padded to an even size). A "data" chunk
// that claims more than the file holds is cut to what is there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct WaveFormat {
  uint16_t formatTag;  // 1: PCM
  uint16_t channels;
  uint32_t samplesPerSecond;
  uint32_t bytesPerSecond;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
};

struct WaveFile {
  WaveFormat format;
  size_t dataOffset;  // where the samples start in the file's bytes
  size_t dataBytes;   // how many bytes of samples the file holds
  int dataCut;        // 1 when the "data" chunk claimed more than the file holds
};

// 1 and `wave` filled when the bytes hold a PCM WAV file the bank can play; 0 otherwise, with the
// reason in `reason` (a fixed text) and `wave` untouched.
int ParseWaveFile(const uint8_t* bytes, size_t size, WaveFile* wave, const char** reason);

// 1 when the samples are 8-bit mono already, the form every sample of the game is made in.
int IsWave8BitMono(const WaveFormat& format);

// The samples as unsigned 8-bit mono: 8-bit mono data as it is, wider samples cut to their top
// byte and channels averaged. A trailing part frame is dropped.
std::vector<uint8_t> ConvertWaveTo8BitMono(const uint8_t* bytes, const WaveFile& wave);
