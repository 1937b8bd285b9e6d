/*
 * Writes values through one PreferenceStore and reads them through a second one on the same file,
 * so the checks see what reached the disk. The other test fills the file with junk before a store
 * opens it, and expects the junk kept in a copy while the store works on.
 */
#include "platform/storage/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PreferenceStore, KeepsEachKindAcrossReopening)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("prefs.db");
    {
        // The braces end this store's life before the next one opens the same path.
        PreferenceStore store(path);
        store.SetInt("ReturningLogin", 1);
        store.SetFloat("volume", 0.25);
        store.SetString("drill0", "Shoulder draw");
        // An empty string counts as a stored value, so its key must still exist after reopening.
        store.SetString("empty", "");
        store.SetInt("gone", 3);
        store.DeleteKey("gone");
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("ReturningLogin"), 1);
    EXPECT_DOUBLE_EQ(store.GetFloat("volume"), 0.25);
    EXPECT_EQ(store.GetString("drill0"), "Shoulder draw");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));
    // A value asked for as another kind gives the fallback, as it is not that kind.
    EXPECT_EQ(store.GetInt("drill0", 7), 7);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("ReturningLogin"));
}

TEST(PreferenceStore, MovesADamagedFileAsideAndStartsAfresh)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("prefs.db");
    QFile garbage(path);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();

    PreferenceStore store(path);
    ASSERT_FALSE(store.DamagedCopy().isEmpty());
    QFile kept(store.DamagedCopy());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, 'x'));
    store.SetInt("after", 2);
    EXPECT_EQ(store.GetInt("after"), 2);
}
