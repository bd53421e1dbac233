// A buffer that only grows, kept from one call to the next so that the blit engine and the key
// span builder allocate nothing once they have warmed up. Internal to the host layer, which runs
// on the main thread only.
#pragma once

#include <cstddef>
#include <cstdlib>

template <typename T>
class CScratchBuffer {
 public:
  CScratchBuffer() = default;
  CScratchBuffer(const CScratchBuffer&) = delete;
  CScratchBuffer& operator=(const CScratchBuffer&) = delete;
  ~CScratchBuffer() { std::free(data_); }

  // Room for at least `count` items, keeping those already there; null when memory runs out.
  T* Reserve(size_t count) {
    if (count > capacity_) {
      size_t capacity = capacity_ > 0 ? capacity_ : 1024;
      while (capacity < count) capacity *= 2;
      T* grown = static_cast<T*>(std::realloc(data_, sizeof(T) * capacity));
      if (!grown) return nullptr;
      data_ = grown;
      capacity_ = capacity;
    }
    return data_;
  }

 private:
  T* data_ = nullptr;
  size_t capacity_ = 0;
};
