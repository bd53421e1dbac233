/*
 * Fetches one web address into a local file with a blocking libcurl transfer. HostDownloadFile
 * checks the request, starts libcurl on first use, opens the file and runs the transfer. Meanwhile
 * libcurl hands body blocks to WriteBody and byte counts to ReportProgress, which share a Transfer
 * on the caller's stack. A callback that ends the transfer leaves a flag there, and the flag later
 * picks the error text. The file is kept only when both the transfer and the closing of the file
 * succeed.
 */
#include "HostHttp.h"

#include <curl/curl.h>

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// libcurl's global set-up is not thread-safe; it runs once, before the first transfer.
std::once_flag g_curlStarted;
// Written inside call_once, so a failed set-up is remembered and not tried again.
int g_curlReady = 0;

void StartCurl() { g_curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }

struct Transfer {
  const HostDownloadRequest* request;
  FILE* file;
  int64_t written;
  int tooLarge;
  int writeFailed;
  int stopped;
};

size_t WriteBody(char* data, size_t size, size_t count, void* context) {
  Transfer* transfer = static_cast<Transfer*>(context);
  const size_t bytes = size * count;
  // The check comes before the write, so the file never grows past the limit: with maxBytes 1000
  // and 900 written, a block of 100 is stored and one of 200 is refused whole.
  if (transfer->written + static_cast<int64_t>(bytes) > transfer->request->maxBytes) {
    transfer->tooLarge = 1;
    return 0;  // libcurl ends the transfer with a write error
  }
  if (bytes && std::fwrite(data, 1, bytes, transfer->file) != bytes) {
    transfer->writeFailed = 1;
    return 0;
  }
  transfer->written += static_cast<int64_t>(bytes);
  return bytes;
}

int ReportProgress(void* context, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
  Transfer* transfer = static_cast<Transfer*>(context);
  // libcurl gives 0 while the length is unknown; -1 keeps that apart from a real size.
  const int64_t total = downloadTotal > 0 ? static_cast<int64_t>(downloadTotal) : -1;
  if (transfer->request->progress.Report(static_cast<int64_t>(downloaded), total)) return 0;
  transfer->stopped = 1;
  return 1;  // ends the transfer
}

// Returns 0 so that a caller can leave with it directly; a status, byte count or stop flag already
// in the result stays.
int Fail(HostDownloadResult* result, const std::string& why) {
  result->ok = 0;
  result->error = why;
  return 0;
}

}  // namespace

int HostIsWebAddress(const char* address) {
  if (!address) return 0;
  const std::string text(address);
  size_t hostStart = 0;
  for (const char* scheme : {"http://", "https://"}) {
    const size_t length = std::strlen(scheme);
    // At most one scheme matches, since the fifth character is ':' in one and 's' in the other.
    // hostStart becomes 7 or 8, and stays 0 for anything else.
    if (!strncasecmp(address, scheme, length)) hostStart = length;
  }
  if (hostStart == 0 || text.size() == hostStart || text[hostStart] == '/') return 0;
  for (unsigned char c : text)
    if (c <= 0x20 || c >= 0x7F) return 0;
  return 1;
}

int HostDownloadFile(const HostDownloadRequest& request, HostDownloadResult* result) {
  HostDownloadResult ignored;
  if (!result) result = &ignored;
  *result = HostDownloadResult{};
  if (!HostIsWebAddress(request.address.c_str())) return Fail(result, "not an http or https address");
  if (request.path.empty() || request.maxBytes <= 0) return Fail(result, "no file to download into");
  std::call_once(g_curlStarted, StartCurl);
  if (!g_curlReady) return Fail(result, "the network library could not start");
  CURL* curl = curl_easy_init();
  if (!curl) return Fail(result, "the network library could not start");
  // Opened after the other checks because "wb" empties an existing file: a request refused above
  // leaves it untouched.
  FILE* file = std::fopen(request.path.c_str(), "wb");
  if (!file) {
    curl_easy_cleanup(curl);
    return Fail(result, "the file " + request.path + " cannot be written");
  }

  Transfer transfer{&request, file, 0, 0, 0, 0};
  char reason[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
  headers = curl_slist_append(headers, "Pragma: no-cache");
  curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, request.agent ? request.agent : "varnholt");
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  // Signals cannot reach a worker thread safely; the timeouts then run without them.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallSeconds));
  // Refuses a body by its announced length; WriteBody does the counting when none is announced.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // libcurl does not copy the header list, so it has to outlive the transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // Closing flushes what the C library still buffers, so a full disk may show only here.
  const int closed = std::fclose(file) == 0;

  result->httpStatus = status;
  result->bytes = transfer.written;
  result->stopped = transfer.stopped;
  if (code == CURLE_OK && closed) {
    result->ok = 1;
    return 1;
  }
  std::remove(request.path.c_str());
  // The flags come first, because libcurl reports a stop by a callback only as a general write or
  // abort error.
  if (transfer.stopped) return Fail(result, "the download was stopped");
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Fail(result, "the file is larger than " + std::to_string(request.maxBytes) + " bytes");
  if (transfer.writeFailed || !closed) return Fail(result, "the file " + request.path + " cannot be written");
  return Fail(result, reason[0] ? std::string(reason) : std::string(curl_easy_strerror(code)));
}
