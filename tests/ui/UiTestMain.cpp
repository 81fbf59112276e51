#include "app/OrbivistaApp.h"
#include "view/OrbivistaView.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// One application object for the whole run, as in the program. Its settings
// and its recovery copies live in folders of their own so no test reads or
// writes the user's.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    QTemporaryDir configHome;
    QTemporaryDir dataHome;
    if (!configHome.isValid() || !qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path())) ||
        !dataHome.isValid() || !qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path())))
        return 1;
    COrbivistaView::SetDefaultSurfaceFormat();
    COrbivistaApp app(argc, argv);
    // Tests close frames without a running event loop to end.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
