// The address of the upload page as the tool opens it in the browser: the page with the query
// "file_path=<the upload file's full path>&ul_t=<the seconds since 1970 when the upload began>".
//
// The path is the player's own (it holds folder names that may hold blanks, '&', '#', '%' or any
// other byte), so it is percent-encoded: every byte but the letters, the digits, "-._~" and '/'
// becomes %XX, and the address stays one well-formed address whatever the folder is called.
#pragma once

#include <string>

// Percent-encodes every byte but A-Z, a-z, 0-9, "-._~" and '/'.
std::string PercentEncode(const std::string& text);

// The page's address with the query added (after '&' when the page has a query of its own).
std::string UploadPageAddress(const std::string& page, const std::string& uploadPath, long long seconds);
