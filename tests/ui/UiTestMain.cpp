#include "app/OrbivistaApp.h"
#include "view/OrbivistaView.h"

#include <gtest/gtest.h>

// One application object for the whole run, as in the program. Its settings,
// recovery copies and error log live in the test program's own folders
// (support/TestHome.cpp).
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    COrbivistaView::SetDefaultSurfaceFormat();
    COrbivistaApp app(argc, argv);
    // Tests close frames without a running event loop to end.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
