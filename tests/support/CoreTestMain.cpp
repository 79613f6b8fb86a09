/*
 * Starts in a fresh config folder, initialises GoogleTest, then gives each test a folder of its
 * own.
 */
#include <gtest/gtest.h>

#include "tests/support/ConfigFolderPerTest.h"
#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv)
{
    UseFreshConfigFolder();
    testing::InitGoogleTest(&argc, argv);
    GiveEachTestItsOwnConfigFolder();
    return RUN_ALL_TESTS();
}
