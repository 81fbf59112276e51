/*
 * Tests saving a document to disk through COrbivistaDoc::SaveDocument. A save must replace the
 * whole target, keep an existing file's permissions, follow symbolic links to their final target
 * and remove temporaries left by killed saves of the same file. When the directory, the file or a
 * link prevents writing, the save must fail with a reason and leave the old file untouched. Checks
 * that rely on missing write permissions run in a forked child that has given up root.
 */
#include "DocTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The old content is non-empty and differs from the default scene, so both a truncated file and a
// replaced file would show.
const std::string OldBytes = "the old scene, longer than nothing\r\n";

mode_t ModeOf(const std::string& path)
{
    struct stat info;
    // Only the permission bits are kept, without the file type. A failed stat gives 0.
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

enum class Outcome { Passed, Failed, Skipped };

// Root writes through missing write permissions, so a check that relies on
// them runs in a child process that has given up root.
Outcome RunWithoutRoot(const std::function<bool()>& check)
{
    // Without root, the check simply runs in this process.
    if (geteuid() != 0)
        return check() ? Outcome::Passed : Outcome::Failed;
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // Exit code 2 means the child could not give up root, and the parent maps it to Skipped.
        // Exit codes 0 and 1 carry the check's own result.
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(2);
        // _exit ends the child without running atexit handlers or flushing stdio buffers it shares
        // with the parent.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a failed wait or a child ended by a signal all count as Failed.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return Outcome::Failed;
    return WEXITSTATUS(status) == 0 ? Outcome::Passed : WEXITSTATUS(status) == 2 ? Outcome::Skipped : Outcome::Failed;
}

class SaveDocument : public ::testing::Test
{
protected:
    // Every test starts from a new document, whose saved form is expected to be DefaultSceneBytes.
    void SetUp() override { Doc.OnNewDocument(); }

    bool Save(const std::string& path)
    {
        // Error is cleared first, so a reason left by an earlier call cannot make a later failure
        // look explained.
        Error.clear();
        return Doc.SaveDocument(path, Error);
    }

    // A save that must fail: false with a reason.
    bool SaveFails(const std::string& path) { return !Save(path) && !Error.empty(); }

    void ExpectUnprivilegedSaveFails(const std::string& path)
    {
        // In the forked child, the lambda works on the child's copy of this fixture and its
        // document.
        const Outcome outcome = RunWithoutRoot([&] { return SaveFails(path); });
        if (outcome == Outcome::Skipped)
            GTEST_SKIP() << "cannot give up root";
        EXPECT_TRUE(outcome == Outcome::Passed) << "the save did not fail with a reason";
    }

    CTempDir Dir;
    COrbivistaDoc Doc;
    std::string Error;
};

TEST_F(SaveDocument, ReplacesTheWholeFile)
{
    const std::string path = Dir.File("scene.ovs");
    // The old file is far longer than the new scene, so any tail left unreplaced would show.
    WriteFileBytes(path, std::string(100000, 'x'));
    ASSERT_TRUE(Save(path)) << Error;
    EXPECT_EQ(ReadFileBytes(path), DefaultSceneBytes());
    // No temporary file may remain beside the target.
    EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"scene.ovs"});
}

// A save killed between writing and renaming leaves its temporary file; the
// next save of that file removes it. Temporaries of a save still running (a
// living process) and files that merely look alike stay.
TEST_F(SaveDocument, RemovesTemporariesThatKilledSavesOfTheSameFileLeft)
{
    const std::string path = Dir.File("scene.ovs");
    // No process has a number this high.
    const std::string dead = ".scene.ovs.saving-999999999-a1B2c3";
    // This name uses this process's own id, so it stands for a save that is still running and must
    // be kept.
    const std::string running = ".scene.ovs.saving-" + std::to_string(getpid()) + "-Zz9Yy8";
    const std::vector<std::string> kept = {
        running,
        ".other.ovs.saving-999999999-a1B2c3", // another file's
        ".scene.ovs.saving-999999999-a1B2",   // not of our form
        ".scene.ovs.saving-x-a1B2c3",
        ".scene.ovs.backup",
        "scene.ovs.saving-999999999-a1B2c3",
    };
    WriteFileBytes(Dir.File(dead), "half a scene");
    for (const std::string& name : kept)
        WriteFileBytes(Dir.File(name), "not ours to remove");
    ASSERT_TRUE(Save(path)) << Error;
    std::vector<std::string> expected = kept;
    expected.push_back("scene.ovs");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Dir.Entries(), expected);
}

TEST_F(SaveDocument, StaleErrorTextDoesNotFailASave)
{
    std::string error = "left over from an earlier failure";
    // SaveDocument is called directly with a non-empty error string, and success must not depend
    // on that string being empty.
    EXPECT_TRUE(Doc.SaveDocument(Dir.File("scene.ovs"), error));
    EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"scene.ovs"});
}

TEST_F(SaveDocument, MissingDirectoryFailsWithAReason)
{
    EXPECT_TRUE(SaveFails(Dir.File("missing/scene.ovs")));
    // Nothing, not even a temporary file, may be created in Dir.
    EXPECT_TRUE(Dir.Entries().empty());
}

TEST_F(SaveDocument, DirectoryInTheWayFails)
{
    fs::create_directory(Dir.File("scene.ovs"));
    EXPECT_TRUE(SaveFails(Dir.File("scene.ovs")));
    EXPECT_TRUE(fs::is_directory(Dir.File("scene.ovs")));
    EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"scene.ovs"});
}

TEST_F(SaveDocument, ReadOnlyDirectoryLeavesTheOldFile)
{
    const std::string folder = Dir.File("locked");
    const std::string path = folder + "/scene.ovs";
    fs::create_directory(folder);
    WriteFileBytes(path, OldBytes);
    // The unprivileged side must be able to reach the folder.
    chmod(Dir.Path().c_str(), 0755);
    // The file itself stays writable, so only the folder's 0555 mode can block creating the
    // replacement.
    chmod(path.c_str(), 0666);
    chmod(folder.c_str(), 0555);

    ExpectUnprivilegedSaveFails(path);

    EXPECT_EQ(ReadFileBytes(path), OldBytes);
    // The folder still holds only the old file, so no temporary was left behind.
    EXPECT_EQ(DirectoryEntries(folder), std::vector<std::string>{"scene.ovs"});
}

TEST_F(SaveDocument, ReadOnlyFileIsNotReplaced)
{
    const std::string path = Dir.File("scene.ovs");
    WriteFileBytes(path, OldBytes);
    // Only the file's own permission may stop the save.
    chmod(Dir.Path().c_str(), 0777);
    chmod(path.c_str(), 0444);

    ExpectUnprivilegedSaveFails(path);

    EXPECT_EQ(ReadFileBytes(path), OldBytes);
    // The mode must also still be 0444 after the failed save.
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"scene.ovs"});
}

TEST_F(SaveDocument, KeepsTheTargetsPermissions)
{
    const std::string path = Dir.File("scene.ovs");
    WriteFileBytes(path, OldBytes);
    chmod(path.c_str(), 0604);
    ASSERT_TRUE(Save(path)) << Error;
    // The saved file keeps the old file's 0604 mode instead of one derived from the umask.
    EXPECT_EQ(ModeOf(path), 0604u);
    EXPECT_EQ(ReadFileBytes(path), DefaultSceneBytes());
}

TEST_F(SaveDocument, NewFileFollowsTheUmask)
{
    // Under mask 027, a file created with mode 0666 gets 0640, the mode expected below. The old
    // mask is restored before any assertion can return early.
    const mode_t previous = umask(027);
    const bool saved = Save(Dir.File("scene.ovs"));
    umask(previous);
    ASSERT_TRUE(saved) << Error;
    EXPECT_EQ(ModeOf(Dir.File("scene.ovs")), 0640u);
}

TEST_F(SaveDocument, FollowsSymbolicLinks)
{
    CTempDir other;
    const std::string real = other.File("real.ovs");
    WriteFileBytes(real, OldBytes);
    fs::create_symlink(real, Dir.File("absolute.ovs"));
    // chained.ovs points to absolute.ovs, which points to real.ovs in another directory. The save
    // must write through both links, leave each link as it was and add no file next to either one.
    fs::create_symlink("absolute.ovs", Dir.File("chained.ovs"));

    ASSERT_TRUE(Save(Dir.File("chained.ovs"))) << Error;

    EXPECT_EQ(ReadFileBytes(real), DefaultSceneBytes());
    EXPECT_EQ(fs::read_symlink(Dir.File("absolute.ovs")), real);
    EXPECT_EQ(fs::read_symlink(Dir.File("chained.ovs")), "absolute.ovs");
    EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"absolute.ovs", "chained.ovs"}));
    EXPECT_EQ(other.Entries(), std::vector<std::string>{"real.ovs"});
}

TEST_F(SaveDocument, DanglingLinkCreatesItsTarget)
{
    // link.ovs points to a file that does not exist yet. The save must create real.ovs and keep
    // the link.
    fs::create_symlink("real.ovs", Dir.File("link.ovs"));
    ASSERT_TRUE(Save(Dir.File("link.ovs"))) << Error;
    EXPECT_TRUE(fs::is_symlink(Dir.File("link.ovs")));
    EXPECT_EQ(ReadFileBytes(Dir.File("real.ovs")), DefaultSceneBytes());
    EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"link.ovs", "real.ovs"}));
}

TEST_F(SaveDocument, LinkIntoAMissingDirectoryFails)
{
    fs::create_symlink("missing/real.ovs", Dir.File("link.ovs"));
    EXPECT_TRUE(SaveFails(Dir.File("link.ovs")));
    EXPECT_EQ(fs::read_symlink(Dir.File("link.ovs")), "missing/real.ovs");
    EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"link.ovs"});
}

TEST_F(SaveDocument, LinkLoopFails)
{
    // The two links point at each other, so resolving them never reaches a file.
    fs::create_symlink("b.ovs", Dir.File("a.ovs"));
    fs::create_symlink("a.ovs", Dir.File("b.ovs"));
    EXPECT_TRUE(SaveFails(Dir.File("a.ovs")));
    EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"a.ovs", "b.ovs"}));
}

} // namespace
