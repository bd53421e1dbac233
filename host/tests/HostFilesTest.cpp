#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

#include "HostFiles.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(HostFiles, ReplacingWriteKeepsReadOnlyFiles) {
  char name[] = "/tmp/varnholt-hostfiles-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const fs::path folder = name;
  const fs::path path = folder / "scores.vho";

  ASSERT_EQ(HostWriteFileReplacing(path.c_str(), "first", 5), 1);
  EXPECT_EQ(ReadText(path), "first");
  ASSERT_EQ(HostWriteFileReplacing(path.c_str(), "second", 6), 1);
  EXPECT_EQ(ReadText(path), "second");

  // Marked read-only, the file stays as it was even for the superuser, and no temporary is left.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(HostWriteFileReplacing(path.c_str(), "third", 5), 0);
  EXPECT_EQ(ReadText(path), "second");
  EXPECT_FALSE(fs::exists(folder / "scores.vho.tmp"));

  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(HostWriteFileReplacing(path.c_str(), "third", 5), 1);
  EXPECT_EQ(ReadText(path), "third");
  fs::remove_all(folder);
}

}  // namespace
