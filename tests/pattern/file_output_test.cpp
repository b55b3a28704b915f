// A file written whole or not at all: the bytes under the name only after
// commit, nothing left behind by a run that does not get there, an old file
// untouched until then, and a symbolic link written through, not replaced.

#include "pattern/file_output.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "support/run_binary.hpp"

namespace pattern {
namespace {

// A text longer than the output's buffer, so that part of it reaches the
// file before commit.
const std::string kLong(200'000, 'x');

TEST(FileOutputTest, TheBytesTakeTheNameOnlyAtCommit) {
    TempDir dir;
    const std::string path = dir.file("horn.cut");
    FileOutput file(path);
    file.put("first\n");
    file.put(kLong);
    EXPECT_FALSE(fileExists(path));
    file.commit();
    EXPECT_EQ(readFile(path), "first\n" + kLong);
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"horn.cut"});  // no temporary left
}

TEST(FileOutputTest, WithoutCommitNothingIsLeftAndAnOldFileStays) {
    TempDir dir;
    const std::string path = dir.file("horn.cut");
    {
        FileOutput file(path);
        file.put(kLong);
    }
    EXPECT_TRUE(directoryEntries(dir.path()).empty());
    writeFile(path, "old");
    {
        FileOutput file(path);
        file.put(kLong);
    }
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"horn.cut"});
}

TEST(FileOutputTest, ANewFileHasTheUsualPermissions) {
    TempDir dir;
    const mode_t saved = ::umask(022);
    FileOutput file(dir.file("horn.cut"));
    file.commit();
    ::umask(saved);
    struct stat status;
    ASSERT_EQ(::stat(dir.file("horn.cut").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST(FileOutputTest, ASymbolicLinkIsWrittenThrough) {
    TempDir dir;
    writeFile(dir.file("target"), "old");
    ASSERT_EQ(::symlink("target", dir.file("link").c_str()), 0);
    FileOutput file(dir.file("link"));
    file.put("new");
    file.commit();
    EXPECT_EQ(readFile(dir.file("target")), "new");
    struct stat status;
    ASSERT_EQ(::lstat(dir.file("link").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

TEST(FileOutputTest, ADirectoryThatIsNotThereFailsAtOnce) {
    TempDir dir;
    try {
        FileOutput file(dir.file("missing/horn.cut"));
        ADD_FAILURE() << "opened";
    } catch (const OutputFailure& failure) {
        EXPECT_EQ(failure.error, ENOENT);
    }
}

}  // namespace
}  // namespace pattern
