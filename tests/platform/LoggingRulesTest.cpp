// The tests' own logging rules reach every test program, however it is started.
#include <QLoggingCategory>

#include <gtest/gtest.h>

TEST(LoggingRules, DebugLinesAreOffAndWarningsOn)
{
    const QLoggingCategory& general = *QLoggingCategory::defaultCategory();
    EXPECT_FALSE(general.isDebugEnabled());
    EXPECT_TRUE(general.isWarningEnabled());
    const QLoggingCategory scene("quorvalen.scene");
    EXPECT_FALSE(scene.isDebugEnabled());
}
