#include <QApplication>

#include <gtest/gtest.h>

// The page tests create real widgets, so one application object must exist
// for the whole run; listing the tests needs none (and no display).
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
