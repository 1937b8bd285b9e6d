/*
 * Tests the developer screen: exporting and importing the user's data as text, the debug switches
 * and the information list. The fixture stores a small guest data set of one profile, three
 * firearms and a folder, and the tests compare the hub's values and the stored copies with it.
 * Import goes from text to the hub and on to the guest copies, or stops with a reason and changes
 * nothing. On screen the same steps run through the clipboard, a confirmation popup and toasts, so
 * frames are stepped between an action and its check.
 */
#include "WidgetFixture.h"

#include "app/developer/DataClipboardInterface.h"
#include "app/developer/DebugOptionsController.h"
#include "data/hub/UserDocument.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

::Device& Phone()
{
    return Runtime::Current().GetDevice();
}

QStringList FirearmNames()
{
    QStringList names;
    for (const auto& f : *DataManager::Instance()->Firearms->Value())
        names << f->name;
    return names;
}

QStringList FolderNames()
{
    QStringList names;
    // A missing folder or name gives an empty text instead of being left out, so positions in the
    // list stay those of the folders.
    for (const auto& f : DataManager::Instance()->Templates->Value()->folders)
        names << (f ? f->name.value_or(QString()) : QString());
    return names;
}

} // namespace

class DeveloperTools : public WidgetFixture {
protected:
    DeveloperTools()
    {
        auto* hub = &Hub();
        hub->UserData->Value()->name = QStringLiteral("Ada");
        hub->UserData->WriteChanges();
        // Deliberately not in alphabetical order, so a step that sorted the firearms would be
        // noticed.
        for (const char* name : {"Zeta", "Alpha", "Mid"})
            hub->Firearms->Push(Firearm::New(QString::fromLatin1(name)));
        hub->Firearms->WriteChanges();
        auto folder = TemplateFolder::New(QStringLiteral("Drills"));
        hub->Templates->Value()->folders.push_back(folder);
        hub->Templates->WriteChanges();
        t.Step();
    }
    // The guest copies as stored: what an import wrote, or failed to.
    QString Stored() { return UserDocument::Export(); }
};

TEST_F(DeveloperTools, AnExportImportedLaterBringsEveryValueBackInItsOrder)
{
    const QString exported = UserDocument::Export();
    const QStringList folders = FolderNames();
    const QString profileId = Hub().UserData->Value()->id.value_or(QString());

    // Each kind of data is changed in its own way: a value is overwritten, a firearm is removed
    // and another added, and the folders are emptied. The import has to replace what is there, not
    // merge with it.
    Hub().UserData->Value()->name = QStringLiteral("Changed");
    Hub().Firearms->Value()->erase(Hub().Firearms->Value()->begin());
    Hub().Firearms->Push(Firearm::New(QStringLiteral("Extra")));
    Hub().Templates->Value()->folders.clear();
    Hub().Templates->WriteChanges();
    Hub().UserData->WriteChanges();
    // Shows that the export follows the changes. Otherwise the equal texts at the end would prove
    // nothing.
    ASSERT_NE(Stored(), exported);

    // No value means success; a failed import returns the key of its reason.
    EXPECT_EQ(UserDocument::Import(exported), std::nullopt);
    EXPECT_EQ(Hub().UserData->Value()->name, "Ada");
    EXPECT_EQ(Hub().UserData->Value()->id.value_or(QString()), profileId);
    EXPECT_EQ(FirearmNames(), QStringList({"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(FolderNames(), folders);
    EXPECT_EQ(folders.last(), "Drills");
    // The whole text has to match, so a field that is not checked by name above would be noticed
    // too.
    EXPECT_EQ(Stored(), exported);

    // What was written is what a fresh read of the guest copies finds.
    Hub().Firearms->LoadGuestData();
    EXPECT_EQ(FirearmNames(), QStringList({"Zeta", "Alpha", "Mid"}));
}

TEST_F(DeveloperTools, ABrokenOrIncompleteDocumentWritesNothingAndSaysWhy)
{
    const QString before = Stored();
    // The ordered type keeps the members in the order of the export, so the altered documents
    // differ only in the one member.
    auto document = nlohmann::ordered_json::parse(before.toStdString());
    // Both helpers work on a copy, so each case starts from the complete document.
    auto without = [&](const char* member) {
        auto copy = document;
        copy.erase(member);
        return QString::fromStdString(copy.dump());
    };
    auto with = [&](const char* member, nlohmann::ordered_json value) {
        auto copy = document;
        copy[member] = std::move(value);
        return QString::fromStdString(copy.dump());
    };
    struct Case {
        const char* what;
        QString text;
        const char* reason;
    };
    // "[1, 2]" can be parsed, but it is no object and gets the same reason as broken text. The
    // incomplete cases are objects in which one member is missing or has the wrong type.
    const Case cases[] = {
        {"not JSON", "my shopping list", "DEV.IMPORT_NOT_JSON"},
        {"cut short", before.left(before.size() / 2), "DEV.IMPORT_NOT_JSON"},
        {"a list, not a document", "[1, 2]", "DEV.IMPORT_NOT_JSON"},
        {"without firearms", without("firearms"), "DEV.IMPORT_INCOMPLETE"},
        {"without the profile", without("profile"), "DEV.IMPORT_INCOMPLETE"},
        {"a profile that is no record", with("profile", "Ada"), "DEV.IMPORT_INCOMPLETE"},
        {"sessions that are no list", with("sessions", nlohmann::ordered_json::object()), "DEV.IMPORT_INCOMPLETE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UserDocument::Import(c.text), std::optional<QString>(c.reason));
        // Checked after every case, so a partial write is blamed on the document that caused it.
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(DeveloperTools, ImportKeepsTheUsersOwnIdAndTheScreenToastsTheOutcome)
{
    auto document = nlohmann::ordered_json::parse(Stored().toStdString());
    // An import brings over another user's data but must not take over that user's identity.
    document["profile"]["id"] = "someone-else";
    document["profile"]["name"] = "Imported";
    Phone().GetClipboard().SetText(QString::fromStdString(document.dump()));
    const auto ownId = Hub().UserData->Value()->id;

    DataClipboardInterface tool;
    BoolPopupController popup;
    ShowToast toast;
    tool.confirmationPopup = &popup;
    tool.toaster = &toast;
    Show(tool, screen);
    QSignalSpy toasts(Phone().GetToasts(), &Toasts::shown);

    // This only asks the question. After a refusal the name has to be the old one, although the
    // clipboard holds a complete document.
    tool.ClipboardToData();
    popup.Reject();
    t.Step();
    t.Step();
    EXPECT_EQ(Hub().UserData->Value()->name, "Ada");

    tool.ClipboardToData();
    popup.Accept();
    t.Step();
    t.Step();
    EXPECT_EQ(Hub().UserData->Value()->name, "Imported");
    EXPECT_EQ(Hub().UserData->Value()->id, ownId);
    // Exactly one toast for two attempts: the refused one says nothing.
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0][0].toString(), "Imported from clipboard!");

    // Valid JSON without any of the members, so it is parsed and then refused as incomplete. The
    // user is told in words, not by the key.
    Phone().GetClipboard().SetText("{}");
    tool.ClipboardToData();
    popup.Accept();
    t.Step();
    t.Step();
    ASSERT_EQ(toasts.size(), 2);
    EXPECT_EQ(toasts[1][0].toString(), "Nothing imported: the data text is incomplete");

    tool.DataToClipboard();
    for (int i = 0; i < 4; ++i)
        t.Step();
    // The export on the clipboard is the same text that the import accepts.
    EXPECT_EQ(Phone().GetClipboard().Text(), Stored());
    ASSERT_EQ(toasts.size(), 3);
    EXPECT_EQ(toasts[2][0].toString(), "Copied to clipboard!");
}

TEST_F(DeveloperTools, EachSwitchFlipsItsSettingAndToastsTheNewValue)
{
    DebugOptionsController debug;
    ShowToast toast;
    debug.toast = &toast;
    Show(debug, screen);
    QSignalSpy toasts(Phone().GetToasts(), &Toasts::shown);

    // Pointers to the member functions let one loop test all four switches. Each pair has to
    // belong to the same setting.
    struct Case {
        const char* name;
        void (DebugOptionsController::*toggle)();
        bool (DebugOptionsController::*read)() const;
    };
    const Case cases[] = {
        {"forceEnableMultitarget", &DebugOptionsController::ToggleForceMultitarget,
         &DebugOptionsController::ForceEnableMultitarget},
        {"forceKeepTargetsVisible", &DebugOptionsController::ToggleForceKeepTargetsVisible,
         &DebugOptionsController::ForceKeepTargetsVisible},
        {"doneWithSetup", &DebugOptionsController::ToggleDoneWithSetup, &DebugOptionsController::DoneWithSetup},
        {"hasMigrated", &DebugOptionsController::ToggleHasMigrated, &DebugOptionsController::HasMigrated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the two flips are always at index 0 and 1.
        toasts.clear();
        // The starting value is read rather than assumed, and the second flip puts it back for the
        // next case.
        const bool before = (debug.*c.read)();
        (debug.*c.toggle)();
        EXPECT_EQ((debug.*c.read)(), !before);
        (debug.*c.toggle)();
        EXPECT_EQ((debug.*c.read)(), before);
        ASSERT_EQ(toasts.size(), 2);
        const auto told = [&](bool v) { return QStringLiteral("%1 is now %2").arg(c.name, v ? "TRUE" : "FALSE"); };
        EXPECT_EQ(toasts[0][0].toString(), told(!before));
        EXPECT_EQ(toasts[1][0].toString(), told(before));
    }
    // The profile's flags are stored, not only shown.
    debug.ToggleDoneWithSetup();
    // Reading the guest copies again replaces the values in memory, so the flag is still set only
    // if the switch stored it.
    Hub().UserData->LoadGuestData();
    EXPECT_TRUE(Hub().UserData->Value()->doneWithSetup);
    EXPECT_TRUE(Hub().KeepTargetsVisible() == Hub().forceKeepTargetsVisible);

    debug.SetLanguage("es");
    EXPECT_EQ(t.runtime().Text().Language(), "es");
    // An unknown language is ignored, and the one before stays in use.
    debug.SetLanguage("xx");
    EXPECT_EQ(t.runtime().Text().Language(), "es");
}

TEST_F(DeveloperTools, TheInformationListWorksForAGuestAndEndsWithTheFirearms)
{
    DebugOptionsController debug;
    Show(debug, screen);
    // The list waits for the persistent data; the firearms come last.
    const auto firearmsListed = [&] {
        return std::any_of(debug.Rows().begin(), debug.Rows().end(),
                           [](const auto& row) { return row.header && row.name == "Firearms"; });
    };
    // The backend answers from its own thread; the main thread waits for it between frames.
    QElapsedTimer cap;
    // The cap is measured in wall time because the wait is for another thread, which stepping
    // frames does not hurry.
    cap.start();
    while (!firearmsListed() && cap.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        t.Step();
    }
    ASSERT_TRUE(firearmsListed());

    QStringList names;
    // Turns each row into one text: headers start with "#", the others read name=value, and an
    // empty row becomes "=". There is one text per row, so an index here is also a row number.
    for (const auto& row : debug.Rows())
        names << (row.header ? "#" + row.name : row.name + "=" + row.value);
    const QString id = Hub().UserData->Value()->id.value_or(QString());
    const QStringList firearmIds = [] {
        QStringList ids;
        for (const auto& f : *DataManager::Instance()->Firearms->Value())
            ids << f->ID();
        return ids;
    }();
    // The first user ID is empty because a guest has no account. The ID of the profile comes in a
    // later row of the same name.
    EXPECT_EQ(names.mid(0, 5), QStringList({"=", "#DB Manager", "User ID=", "=", "#Firebase DB"}));
    EXPECT_TRUE(names.contains("Name=Ada"));
    EXPECT_TRUE(names.contains("User ID=" + id));
    EXPECT_TRUE(names.contains("User Type=Guest"));
    EXPECT_FALSE(names.contains("#Firebase Auth"));
    // The last four rows are the header and the three firearms, in the order in which they were
    // added.
    EXPECT_EQ(names.mid(names.size() - 4),
              QStringList({"#Firearms", "Zeta=" + firearmIds[0], "Alpha=" + firearmIds[1], "Mid=" + firearmIds[2]}));

    // A row's value goes to the clipboard, and the row says so.
    const int idRow = int(names.indexOf("User ID=" + id));
    debug.CopyToClipboard(idRow);
    EXPECT_EQ(Phone().GetClipboard().Text(), id);
    EXPECT_EQ(debug.Rows()[idRow].value, "Copied!");

    // The generated firearms are added behind the three that are there, which is why the first
    // three names are left out.
    GunGenerator().GenerateGuns();
    EXPECT_EQ(FirearmNames().mid(3), QStringList({"My First Gun", "My Second Gun"}));
}
