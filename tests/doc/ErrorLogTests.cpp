/*
 * Tests the error log. AppendToLogFile adds each message as one newline-terminated line after any
 * existing text, and returns false without creating anything when the folder does not exist.
 * UserDataFolder uses XDG_DATA_HOME only when it is set, non-empty and absolute. Otherwise it
 * falls back to HOME plus .local/share, and it returns an empty string when neither variable gives
 * a base; ErrorLogPath appends error.txt to a non-empty folder. AppendToErrorLog writes to that
 * path and creates the folder when needed. CEnvironment changes variables for one scope and
 * restores them when it is destroyed.
 */
#include "DocTestSupport.h"

#include "doc/ErrorLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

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
    // The parent folder "missing" is never created, and the empty listing shows that a failed
    // append leaves no file or folder behind.
    EXPECT_FALSE(AppendToLogFile(dir.File("missing/error.txt"), "lost"));
    EXPECT_TRUE(dir.Entries().empty());
}

// Sets environment variables for one test and puts them back afterwards.
class CEnvironment
{
public:
    // Restores each variable that was changed, resetting it to its saved text or unsetting it if
    // it had been absent.
    ~CEnvironment()
    {
        for (const auto& [name, value] : Saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value)
    {
        // Only the first Set of a name records its value, so several Sets in one scope still
        // restore the value from before the test.
        if (!Saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            // The optional separates an unset variable from one set to an empty string, so each is
            // restored as it was found.
            Saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    // Keyed by name, so each variable is restored once however often it was set.
    std::map<std::string, std::optional<std::string>> Saved;
};

TEST(UserDataFolder, FollowsTheBaseDirectoryRules)
{
    // Empty and relative XDG_DATA_HOME values are ignored in the same way as an unset one, and the
    // HOME fallback is used instead.
    const struct {
        const char* DataHome;
        const char* Home;
        const char* Folder;
    } cases[] = {
        {"/x/data", "/home/u", "/x/data/Tarnwell Studios/Orbivista"},
        {nullptr, "/home/u", "/home/u/.local/share/Tarnwell Studios/Orbivista"},
        {"", "/home/u", "/home/u/.local/share/Tarnwell Studios/Orbivista"},
        {"relative/data", "/home/u", "/home/u/.local/share/Tarnwell Studios/Orbivista"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so each case's variables are restored before the next case
        // sets its own.
        CEnvironment environment;
        environment.Set("XDG_DATA_HOME", c.DataHome);
        environment.Set("HOME", c.Home);
        EXPECT_EQ(UserDataFolder(), c.Folder) << (c.DataHome ? c.DataHome : "(unset)");
        // An empty folder must give an empty log path rather than a bare "/error.txt".
        EXPECT_EQ(ErrorLogPath(), *c.Folder ? std::string(c.Folder) + "/error.txt" : "");
    }
}

// Not beside the executable, where an installed program cannot write and a
// user never looks, but in the user's data folder, made when missing.
TEST(AppendToErrorLog, AppendsToTheLogInTheUsersDataFolder)
{
    CTempDir dir;
    CEnvironment environment;
    // The data folder does not exist yet, so the first append must create the whole nested path
    // down to the program's subfolder.
    environment.Set("XDG_DATA_HOME", dir.File("data").c_str());
    ASSERT_TRUE(AppendToErrorLog("first warning"));
    ASSERT_TRUE(AppendToErrorLog("second warning"));
    EXPECT_EQ(ReadFileBytes(dir.File("data/Tarnwell Studios/Orbivista/error.txt")), "first warning\nsecond warning\n");

    environment.Set("XDG_DATA_HOME", nullptr);
    environment.Set("HOME", nullptr);
    // With both variables unset there is no folder to use, and the append reports failure.
    EXPECT_FALSE(AppendToErrorLog("nowhere to go"));
}

} // namespace
