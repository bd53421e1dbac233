// The record files of the custom tables (layouts and saves): the one serialiser's two directions
// and the writing of a whole file.
//
// The two directions of a record file's one serialiser: a Transfer routine names every field once,
// with its file offset, and a writer or a reader moves it. Words and floats are stored
// little-endian, four bytes each; byte areas (texts, reserved parts) are copied as they stand.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

class CRecordWriter {
 public:
  explicit CRecordWriter(uint8_t* bytes) : bytes_(bytes) {}
  void Words(size_t at, const int32_t* words, int count) {
    for (int i = 0; i < count; ++i) Put(at + 4 * static_cast<size_t>(i), static_cast<uint32_t>(words[i]));
  }
  void Word(size_t at, const int32_t& word) { Words(at, &word, 1); }
  void Float(size_t at, const float& value) { Put(at, std::bit_cast<uint32_t>(value)); }
  void Bytes(size_t at, const void* data, size_t count) { std::memcpy(bytes_ + at, data, count); }

 private:
  void Put(size_t at, uint32_t word) {
    for (int b = 0; b < 4; ++b) bytes_[at + b] = static_cast<uint8_t>(word >> (8 * b));
  }
  uint8_t* bytes_;
};

class CRecordReader {
 public:
  explicit CRecordReader(const uint8_t* bytes) : bytes_(bytes) {}
  void Words(size_t at, int32_t* words, int count) {
    for (int i = 0; i < count; ++i) words[i] = static_cast<int32_t>(Get(at + 4 * static_cast<size_t>(i)));
  }
  void Word(size_t at, int32_t& word) { Words(at, &word, 1); }
  void Float(size_t at, float& value) { value = std::bit_cast<float>(Get(at)); }
  void Bytes(size_t at, void* data, size_t count) { std::memcpy(data, bytes_ + at, count); }

 private:
  uint32_t Get(size_t at) const {
    const uint8_t* in = bytes_ + at;
    return uint32_t{in[0]} | uint32_t{in[1]} << 8 | uint32_t{in[2]} << 16 | uint32_t{in[3]} << 24;
  }
  const uint8_t* bytes_;
};

// Writes a whole record file through a temporary file renamed over `path`, making the folder it
// stands in when it is missing: 1, or 0 (logged under `what`) with the old file left whole.
int WriteRecordFile(const char* path, const uint8_t* bytes, long size, const char* what);
