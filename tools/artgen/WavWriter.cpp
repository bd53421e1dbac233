/*
 * Assembles the complete WAV image in memory, then writes it with one call, so the sizes in the
 * headers are known before the file is opened.
 */
#include "WavWriter.h"

#include <cstdio>

namespace {

// Low byte first whatever the host's byte order: 11025 (0x2B11) becomes 11 2B 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// The tag needs four readable characters; its terminator is not copied.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

int WriteWav8(const char* path, const std::vector<uint8_t>& samples, int rate) {
  std::vector<uint8_t> out;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size());
  const uint32_t pad = dataBytes & 1;
  PutTag(out, "RIFF");
  // Counts everything after this field: 5 samples give 36 + 5 + 1 = 42, in a 50-byte file.
  Put32(out, 4 + 8 + 16 + 8 + dataBytes + pad);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate));  // bytes per second
  Put16(out, 1);  // block align
  Put16(out, 8);  // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  out.insert(out.end(), samples.begin(), samples.end());
  // RIFF chunks are padded to even length, but the data size above leaves the pad out.
  if (pad) out.push_back(128);
  FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  const size_t written = std::fwrite(out.data(), 1, out.size(), file);
  // Closing flushes buffered bytes, so a full disk may only show up here.
  const int closed = std::fclose(file) == 0;
  return written == out.size() && closed ? 1 : 0;
}
