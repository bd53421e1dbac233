/*
 * Builds the browser address of the upload page, encoding the file path byte by byte so that it
 * cannot break the query.
 */
#include "UploadAddress.h"

namespace {

int KeptAsItIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string PercentEncode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size() * 3);
  // Unsigned, so that a byte above 0x7F gives a table index of 8 to 15 below. A blank, 0x20,
  // becomes "%20".
  for (unsigned char c : text) {
    if (KeptAsItIs(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

std::string UploadPageAddress(const std::string& page, const std::string& uploadPath, long long seconds) {
  // A page ending in "?a=1" goes on with '&', a plain page with '?'.
  const char joint = page.find('?') == std::string::npos ? '?' : '&';
  return page + joint + "file_path=" + PercentEncode(uploadPath) + "&ul_t=" + std::to_string(seconds);
}
