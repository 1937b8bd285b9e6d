/*
 * Registers a template for Hub with the runtime's services and follows the single instance that
 * Instance() makes from it. A remake takes effect at the end of a frame, which is why the tests
 * call Step before they look for the change.
 */
#include "TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class Hub final : public QObject, public SingletonComponent<Hub> {
    Q_OBJECT
public:
    // Shared by the tests in this program, so each sets it to 0 first.
    static inline int made = 0;
    Hub() { ++made; }
};

} // namespace

TEST(SingletonComponent, MadeOnceFromItsTemplateAndRemadeAfterTheFrame)
{
    TestRuntime t;
    Hub::made = 0;
    EXPECT_THROW(Hub::Instance(), std::logic_error);
    t.runtime().Services().AddTemplate(QStringLiteral("Hub"), [] { return new Hub; });

    Hub* first = Hub::Instance();
    EXPECT_EQ(Hub::Instance(), first);
    EXPECT_EQ(Hub::made, 1);

    Hub::RemakeInstance();
    EXPECT_EQ(Hub::Instance(), first); // the old one serves until the frame ends
    t.Step();
    Hub* second = Hub::Instance();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(Hub::made, 2);

    delete second; // gone other than by a remake: not replaced
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_FALSE(Hub::InstanceExists());
}

TEST(SingletonComponent, RemakeWithoutAnInstanceMakesOneAndDoomsIt)
{
    TestRuntime t;
    Hub::made = 0;
    t.runtime().Services().AddTemplate(QStringLiteral("Hub"), [] { return new Hub; });
    Hub::RemakeInstance();
    EXPECT_EQ(Hub::made, 1);
    t.Step();
    // Checked before Instance(), which makes a new object here.
    EXPECT_FALSE(Hub::InstanceExists());
    Hub::Instance();
    EXPECT_EQ(Hub::made, 2);
}

#include "ServicesTest.moc"
