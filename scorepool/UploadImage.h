// The upload image: the player's own scores packed into a master image, written as "mainhs.hs"
// over the unpacked master so that it can be compressed and uploaded.
//
// The image holds the four list files in their regions, the 78 statistics files in their slots
// (a missing file leaves its slot zero) and levels 0..81 in slices 0..81: each slice gets the
// level's name and its number n, both score tables and blobs 0..2 of each blob array; the rest
// of the image stays zero. Every level file 0..81 must be there, whole, and hold its own name;
// otherwise nothing is written. Reading creates no file.
#pragma once

#include <string>

#include "MasterImage.h"

// Fills a zero image from the player's files in the current folder. 0 (logged) when a level file
// fails its test or a file that is there cannot be read; the name of that file then goes to
// `failedFile` when it is not null.
int PackUploadImage(MasterImage* image, std::string* failedFile = nullptr);

// Writes the image through a temporary file renamed over `path`. 0 (logged) when it fails, the old
// file then left whole.
int WriteMasterImage(const MasterImage& image, const char* path);
