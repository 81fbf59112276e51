#include "DocTestSupport.h"

#include "doc/ErrorLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(AppendToLogFile, AppendsOneLinePerCallOlderFirst)
{
    CTempDir dir;
    const std::string log = dir.File("error.txt");
    ASSERT_TRUE(AppendToLogFile(log, "first warning"));
    ASSERT_TRUE(AppendToLogFile(log, "second warning"));
    EXPECT_EQ(ReadFileBytes(log), "first warning\nsecond warning\n");
}

TEST(AppendToLogFile, KeepsWhatIsAlreadyThere)
{
    CTempDir dir;
    const std::string log = dir.File("error.txt");
    WriteFileBytes(log, "old entry\n");
    ASSERT_TRUE(AppendToLogFile(log, "new entry"));
    EXPECT_EQ(ReadFileBytes(log), "old entry\nnew entry\n");
}

TEST(AppendToLogFile, FailsQuietlyWhereNoFileCanBeMade)
{
    CTempDir dir;
    EXPECT_FALSE(AppendToLogFile(dir.File("missing/error.txt"), "lost"));
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(GetProgramDirectory, IsTheRunningExecutablesFolder)
{
    std::string directory;
    ASSERT_TRUE(GetProgramDirectory(directory));
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '/');
    EXPECT_EQ(fs::path(directory) / fs::read_symlink("/proc/self/exe").filename(), fs::read_symlink("/proc/self/exe"));
}

// Writes to the real log beside this test executable and puts it back
// afterwards.
class ErrorLogBesideExecutable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string directory;
        ASSERT_TRUE(GetProgramDirectory(directory));
        Log = directory + "error.txt";
        Existed = fs::exists(Log);
        if (Existed)
            Before = ReadFileBytes(Log);
    }

    void TearDown() override
    {
        if (Existed)
            WriteFileBytes(Log, Before);
        else
            fs::remove(Log);
    }

    std::string Log;
    bool Existed = false;
    std::string Before;
};

TEST_F(ErrorLogBesideExecutable, TwoCallsLeaveTwoLines)
{
    const std::string first = "doc test entry " + std::to_string(getpid());
    ASSERT_TRUE(AppendToErrorLog(first));
    const std::string second = "second " + first;
    ASSERT_TRUE(AppendToErrorLog(second));
    // GL tests running in parallel append their own warnings to the same
    // log, so look for the two entries in order rather than the whole file.
    const std::string log = ReadFileBytes(Log);
    EXPECT_EQ(log.rfind(Before, 0), 0u);
    const std::size_t at = log.find(first + "\n", Before.size());
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find(second + "\n", at + first.size()), std::string::npos) << log;
}

} // namespace
