/*
 * Finds the samples in a WAV file's bytes and turns them into unsigned 8-bit mono. ParseWaveFile
 * checks the header and the format, then walks the chunks to the samples, and stores only their
 * offset and length. The caller must therefore keep the bytes and hand the same ones to
 * ConvertWaveTo8BitMono, which checks nothing itself and relies on a WaveFile that ParseWaveFile
 * filled.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Read32(const uint8_t* p) {
  return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

int Refuse(const char** reason, const char* why) {
  if (reason) *reason = why;
  return 0;
}

// One sample of one channel as a signed 16-bit value: 8-bit samples are unsigned, wider ones are
// signed little-endian and give their top two bytes.
int32_t SampleAt(const uint8_t* p, int bytesPerSample) {
  // Brings 8-bit samples to the 16-bit scale: 0 gives -32768, 128 gives 0, 255 gives 32512.
  if (bytesPerSample == 1) return (static_cast<int32_t>(p[0]) - 128) * 256;
  return static_cast<int16_t>(p[bytesPerSample - 2] | p[bytesPerSample - 1] << 8);
}

}  // namespace

int ParseWaveFile(const uint8_t* bytes, size_t size, WaveFile* wave, const char** reason) {
  if (!bytes || !wave || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 ||
      std::memcmp(bytes + 8, "WAVE", 4) != 0)
    return Refuse(reason, "not a RIFF WAVE file");
  // The chunks end where the RIFF chunk ends, or where the file does if that comes first.
  const uint64_t end = std::min<uint64_t>(size, 8 + static_cast<uint64_t>(Read32(bytes + 4)));
  // A RIFF size of 2 puts the end at 10, before the first chunk. Past this check the unsigned end
  // - at below cannot wrap.
  if (end < 12) return Refuse(reason, "the RIFF chunk is too short");
  uint64_t at = 12;

  if (end - at < 8) return Refuse(reason, "the file ends before its format");
  if (std::memcmp(bytes + at, "fmt ", 4) != 0) return Refuse(reason, "the first chunk is not the format");
  const uint32_t formatBytes = Read32(bytes + at + 4);
  if (formatBytes < 16) return Refuse(reason, "the format chunk is too short");
  if (formatBytes > end - at - 8) return Refuse(reason, "the format chunk runs past the end");
  const uint8_t* f = bytes + at + 8;
  WaveFormat format{Read16(f), Read16(f + 2), Read32(f + 4), Read32(f + 8), Read16(f + 12), Read16(f + 14)};
  if (format.formatTag != 1) return Refuse(reason, "the samples are not PCM");
  if (format.channels == 0 || format.bitsPerSample == 0 || format.bitsPerSample > 32)
    return Refuse(reason, "the sample format cannot be played");
  // An odd size is followed by a pad byte: a 17-byte format moves at from 12 to 38.
  at += 8 + static_cast<uint64_t>(formatBytes) + (formatBytes & 1);

  // A skipped chunk's claimed size can push at beyond end; the min then makes the difference 0, so
  // the loop stops.
  while (end - std::min(at, end) >= 8) {
    const uint32_t chunkBytes = Read32(bytes + at + 4);
    if (std::memcmp(bytes + at, "data", 4) == 0) {
      const uint64_t held = end - at - 8;
      const uint64_t dataBytes = std::min<uint64_t>(chunkBytes, held);
      if (dataBytes == 0) return Refuse(reason, "the data chunk holds no samples");
      *wave = WaveFile{format, static_cast<size_t>(at + 8), static_cast<size_t>(dataBytes),
                       chunkBytes > held ? 1 : 0};
      return 1;
    }
    at += 8 + static_cast<uint64_t>(chunkBytes) + (chunkBytes & 1);
  }
  return Refuse(reason, "the file has no data chunk");
}

int IsWave8BitMono(const WaveFormat& format) { return format.bitsPerSample == 8 && format.channels == 1; }

std::vector<uint8_t> ConvertWaveTo8BitMono(const uint8_t* bytes, const WaveFile& wave) {
  const uint8_t* data = bytes + wave.dataOffset;
  if (IsWave8BitMono(wave.format)) return std::vector<uint8_t>(data, data + wave.dataBytes);
  // Rounds up to whole bytes, so a 12-bit sample takes 2.
  const int bytesPerSample = (wave.format.bitsPerSample + 7) / 8;
  const int channels = wave.format.channels;
  const size_t frameBytes = static_cast<size_t>(bytesPerSample) * channels;
  const size_t frames = frameBytes ? wave.dataBytes / frameBytes : 0;
  std::vector<uint8_t> out(frames);
  for (size_t i = 0; i < frames; ++i) {
    const uint8_t* frame = data + i * frameBytes;
    int64_t sum = 0;
    for (int c = 0; c < channels; ++c) sum += SampleAt(frame + c * bytesPerSample, bytesPerSample);
    // Flooring the average keeps negative and positive halves alike (an arithmetic shift).
    const int64_t average = sum >= 0 ? sum / channels : -((-sum + channels - 1) / channels);
    // With two channels summing to -3 the average is -2, the shift gives -1 and the stored byte is
    // 127.
    out[i] = static_cast<uint8_t>((average >> 8) + 128);
  }
  return out;
}
