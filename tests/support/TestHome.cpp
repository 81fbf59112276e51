// Every test process keeps what the program keeps between runs in folders of
// its own, made before main and removed at exit: settings (XDG_CONFIG_HOME),
// the recovery copy and the error log (XDG_DATA_HOME) and the runtime folder
// (XDG_RUNTIME_DIR). No test reads or writes the user's, processes running
// side by side never share them, and programs a test starts inherit them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

class CTestHome
{
public:
    CTestHome()
    {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/orbivista-test-home.XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("orbivista tests: cannot make a home folder");
            std::abort();
        }
        Root = pattern;
        for (const auto& [variable, folder] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                               std::pair{"XDG_DATA_HOME", "data"},
                                               std::pair{"XDG_RUNTIME_DIR", "runtime"}}) {
            const std::string path = Root + "/" + folder;
            if (mkdir(path.c_str(), 0700) != 0 || setenv(variable, path.c_str(), 1) != 0) {
                std::perror("orbivista tests: cannot set up the home folders");
                std::abort();
            }
        }
    }
    ~CTestHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    CTestHome(const CTestHome&) = delete;
    CTestHome& operator=(const CTestHome&) = delete;

private:
    std::string Root;
};

const CTestHome Home;

} // namespace
