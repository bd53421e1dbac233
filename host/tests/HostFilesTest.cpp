/*
 * Checks that a replacing write either puts in the whole new content or leaves the old file as it
 * was, and that a folder listing picks files by their ending in a fixed order. Each test fills a
 * scratch folder of its own, so the results rest only on what it put there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostFiles.h"
#include "HostTestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(HostFiles, ReplacingWriteKeepsReadOnlyFiles) {
  CScratchFolder scratch("hostfiles");
  ASSERT_FALSE(scratch.path().empty());
  const fs::path folder = scratch.path();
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

  // With the owner's write permission back, the same call with the same text goes through.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(HostWriteFileReplacing(path.c_str(), "third", 5), 1);
  EXPECT_EQ(ReadText(path), "third");
}

TEST(HostFiles, ListsTheFilesOfAFolderByTheirEnding) {
  CScratchFolder scratch("hostlist");
  ASSERT_FALSE(scratch.path().empty());
  const fs::path folder = scratch.path();
  // "Accordion.tbl" is made second but expected first, so the order is not that of creation. A
  // bare ".tbl" has no name before the ending and is not listed.
  for (const char* name : {"spider.tbl", "Accordion.tbl", "notes.txt", ".tbl"})
    ASSERT_EQ(HostWriteFileReplacing((folder / name).c_str(), "x", 1), 1);
  fs::create_directory(folder / "old.tbl");  // a folder is no file
  const std::vector<std::string> expected = {"Accordion.tbl", "spider.tbl"};
  EXPECT_EQ(HostListFiles(folder.c_str(), ".tbl"), expected);
  EXPECT_TRUE(HostListFiles((folder / "missing").c_str(), ".tbl").empty());
  EXPECT_TRUE(HostListFiles(nullptr, ".tbl").empty());
}

}  // namespace
