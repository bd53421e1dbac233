// Downloading one file over HTTP or HTTPS (through libcurl), for the score merge tool's master list.
//
// The request always goes to the server (no cache on the way may answer it), the body is taken
// as it comes (no content decoding) and written to a local file. Only http:// and https://
// addresses are fetched, redirects included. A download fails, with a reason, when the address is
// refused, the server cannot be reached or does not answer in time, answers with an HTTP error,
// the transfer breaks off or stalls, the body (or the length the server announces) is larger than
// the request allows, the file cannot be written, or the caller stops it. Every call is
// independent and may run on any thread; the progress callback runs on the calling thread.
#pragma once

#include <cstdint>
#include <string>

#include "HostProgress.h"

struct HostDownloadRequest {
  std::string address;  // http:// or https://
  std::string path;     // the local file: created or truncated, removed again when the download fails
  int64_t maxBytes = 0;            // a larger body fails the download
  int connectTimeoutSeconds = 20;  // to reach the server
  int stallSeconds = 30;           // a transfer that moves no byte for this long fails
  const char* agent = "varnholt";  // the User-Agent header
  // Reported as the body arrives: bytes so far of the length the server announced.
  HostProgress progress;
};

struct HostDownloadResult {
  int ok = 0;
  int stopped = 0;      // the progress callback stopped it
  long httpStatus = 0;  // the server's last status code; 0 when none came
  int64_t bytes = 0;    // body bytes written
  std::string error;    // a short reason for the player when it failed
};

// 1 when the whole body is in the file; 0 with the reason in `result`.
int HostDownloadFile(const HostDownloadRequest& request, HostDownloadResult* result);

// 1 for an address the downloader and the browser opener take: http:// or https:// (any case),
// a host, and only printable ASCII without blanks.
int HostIsWebAddress(const char* address);
