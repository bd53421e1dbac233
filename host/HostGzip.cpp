/*
 * Packs and unpacks gzip files through zlib in 64 KiB blocks, so memory use does not grow with the
 * file. Both directions share one path: OpenFiles, a loop of read, convert and write, then
 * CloseTarget. Inside the loops a failure sets `why` and leaves, so the zlib state is released in
 * one place before Fail records the reason and removes the target. Progress is reported as source
 * bytes read, and a refusal there ends the job as stopped.
 */
#include "HostGzip.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <vector>

#include "HostFiles.h"

namespace {

constexpr size_t kBlock = 1 << 16;
// Window bits of the gzip wrapper: a 32 KiB window, with the gzip header and trailer.
constexpr int kGzipWindow = 15 + 16;

// The destructor closes whatever is still open on every early return.
struct Files {
  FILE* source = nullptr;
  FILE* target = nullptr;
  int64_t sourceSize = 0;
  ~Files() {
    if (source) std::fclose(source);
    if (target) std::fclose(target);
  }
};

// Leaves `written` and `stopped` as they were, so a caller can still tell a stop from an error.
// The target may still be open in the caller's Files here; POSIX allows removing its name first.
int Fail(HostGzipResult* result, const char* target, const std::string& why) {
  result->ok = 0;
  result->error = why;
  std::remove(target);
  return 0;
}

// Opens both files and takes the source's size. 0 with the reason in `error`.
int OpenFiles(const char* source, const char* target, Files* files, std::string* error) {
  files->source = source ? std::fopen(source, "rb") : nullptr;
  if (!files->source) {
    *error = std::string("the file ") + (source ? source : "") + " cannot be read";
    return 0;
  }
  const long long size = HostFileSize(source);
  // A source whose size cannot be told, such as a pipe, keeps 0 as its total.
  if (size >= 0) files->sourceSize = size;
  files->target = target ? std::fopen(target, "wb") : nullptr;
  if (!files->target) {
    *error = std::string("the file ") + (target ? target : "") + " cannot be written";
    return 0;
  }
  return 1;
}

// Flushes and closes the target; 1 when every byte is on the disk.
int CloseTarget(Files* files) {
  // fflush hands stdio's buffer to the system and fsync sends that to the disk, so the order
  // matters.
  int ok = std::fflush(files->target) == 0 && fsync(fileno(files->target)) == 0;
  ok = std::fclose(files->target) == 0 && ok;
  // Nulled even after a failed close, so that the destructor does not close it again.
  files->target = nullptr;
  return ok;
}

}  // namespace

int HostGunzipFile(const char* source, const char* target, int64_t maxBytes,
                   const HostProgress& progress, HostGzipResult* result) {
  HostGzipResult ignored;
  // From here on result is never null, so the code below writes to it unchecked.
  if (!result) result = &ignored;
  *result = HostGzipResult{};
  Files files;
  std::string error;
  if (!OpenFiles(source, target, &files, &error)) return Fail(result, target, error);

  // Zeroed fields select zlib's own allocator and leave avail_in at 0, which makes the loop start
  // with a read.
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return Fail(result, target, "the unpacker could not start");
  std::vector<unsigned char> in(kBlock), out(kBlock);
  int64_t read = 0;
  int status = Z_OK;
  int memberEnded = 0;  // the last member ended exactly at the end of what was read
  const char* why = nullptr;
  while (!why) {
    // New input is read only once the old is used up; one packed block may need many rounds to
    // unpack.
    if (stream.avail_in == 0) {
      stream.avail_in = static_cast<uInt>(std::fread(in.data(), 1, in.size(), files.source));
      stream.next_in = in.data();
      read += stream.avail_in;
      // The end of the file is a success only right after a finished member; with `why` still
      // null, the break then leads to the closing steps.
      if (stream.avail_in == 0) {
        if (std::ferror(files.source)) why = "the packed file cannot be read";
        else if (read == 0) why = "the file is not in the gzip format";
        else if (!memberEnded) why = "the packed file is cut short";
        break;
      }
      // True only for the first block, where read has just grown from 0. Checking the two
      // signature bytes here tells a foreign file from a damaged one.
      if (read == stream.avail_in && (stream.avail_in < 2 || in[0] != 0x1F || in[1] != 0x8B)) {
        why = "the file is not in the gzip format";
        break;
      }
      if (!progress.Report(read, files.sourceSize)) {
        result->stopped = 1;
        why = "stopped";
        break;
      }
    }
    // The reset waits until more input is known to exist. Done at the member's end, it would clear
    // memberEnded and make a complete file look cut short.
    if (memberEnded) {
      // More bytes after a member: another member follows, as gzip writes appended files.
      if (inflateReset(&stream) != Z_OK) why = "the packed file is damaged";
      memberEnded = 0;
    }
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    status = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = out.size() - stream.avail_out;
    // A buffer error with input left and no output made would never move on.
    const int stuck = status == Z_BUF_ERROR && stream.avail_in > 0 && produced == 0;
    if (status == Z_DATA_ERROR || stuck) {
      why = "the packed file is damaged";
      break;
    }
    // Z_BUF_ERROR passes when the input has run out: it only means that zlib needs the next block.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      why = "the packed file cannot be unpacked";
      break;
    }
    // Checked before writing, so the target never grows past maxBytes. With a limit of 100000, a
    // first block of 65536 is written, and a second full one, making 131072, is refused.
    if (result->written + static_cast<int64_t>(produced) > maxBytes) {
      why = "the packed file unpacks to more than the expected size";
      break;
    }
    if (produced && std::fwrite(out.data(), 1, produced, files.target) != produced) {
      why = "the unpacked file cannot be written";
      break;
    }
    result->written += static_cast<int64_t>(produced);
    if (status == Z_STREAM_END) memberEnded = 1;
  }
  inflateEnd(&stream);
  if (why) return Fail(result, target, why);
  if (!CloseTarget(&files)) return Fail(result, target, "the unpacked file cannot be written");
  result->ok = 1;
  return 1;
}

int HostGzipFile(const char* source, const char* target, int level, const HostProgress& progress,
                 HostGzipResult* result) {
  HostGzipResult ignored;
  if (!result) result = &ignored;
  *result = HostGzipResult{};
  // zlib would also take 0 (stored) and -1 (its default); both are refused here.
  if (level < 1 || level > 9) return Fail(result, target, "no such packing level");
  Files files;
  std::string error;
  if (!OpenFiles(source, target, &files, &error)) return Fail(result, target, error);

  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return Fail(result, target, "the packer could not start");
  std::vector<unsigned char> in(kBlock), out(kBlock);
  int64_t read = 0;
  const char* why = nullptr;
  int flush = Z_NO_FLUSH;
  while (!why) {
    const size_t got = std::fread(in.data(), 1, in.size(), files.source);
    if (std::ferror(files.source)) {
      why = "the file to pack cannot be read";
      break;
    }
    read += static_cast<int64_t>(got);
    // The end shows only when a read falls short. A source of exactly 65536 bytes takes a second
    // read of 0 bytes, which carries Z_FINISH; an empty source likewise still gets a valid header
    // and trailer.
    flush = std::feof(files.source) ? Z_FINISH : Z_NO_FLUSH;
    stream.next_in = in.data();
    stream.avail_in = static_cast<uInt>(got);
    int status = Z_OK;
    // A completely filled output block may mean that more is waiting, so deflate is called again
    // until it leaves room. By then it has taken all the input, and `in` can be reused.
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      status = deflate(&stream, flush);
      const size_t produced = out.size() - stream.avail_out;
      if (produced && std::fwrite(out.data(), 1, produced, files.target) != produced) {
        why = "the packed file cannot be written";
        break;
      }
      result->written += static_cast<int64_t>(produced);
    } while (stream.avail_out == 0);
    if (why) break;
    if (flush == Z_FINISH) {
      // After Z_FINISH with room to spare, anything but Z_STREAM_END means the trailer was not
      // completed.
      if (status != Z_STREAM_END) why = "the file could not be packed";
      break;
    }
    // Not asked after the last block, so a job that has read everything can no longer be stopped.
    if (!progress.Report(read, files.sourceSize)) {
      result->stopped = 1;
      why = "stopped";
    }
  }
  deflateEnd(&stream);
  if (why) return Fail(result, target, why);
  if (!CloseTarget(&files)) return Fail(result, target, "the packed file cannot be written");
  // Reports the full count once the target is safely closed; the answer is ignored because the
  // work is done.
  progress.Report(read, files.sourceSize);
  result->ok = 1;
  return 1;
}
