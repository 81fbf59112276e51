#include <QApplication>

#include <gtest/gtest.h>

// The page tests create real widgets, so one application object must exist
// for the whole run.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
