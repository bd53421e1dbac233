// Reading a file of one fixed size, as the level and pattern files are, without ever creating it.
#pragma once

// Reads the whole file into `bytes` when it is a regular file of exactly `size` bytes. 1 on
// success; otherwise 0 with the reason logged under `what` (missing, not a file, the wrong size,
// unreadable), and `bytes` may then hold part of the file: read into a scratch buffer.
int ReadExactFile(const char* path, void* bytes, long size, const char* what);
