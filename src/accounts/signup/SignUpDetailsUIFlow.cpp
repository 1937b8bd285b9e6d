/*
 * Drives the setup steps after sign-up and the firearm list shown in one of them. The list edits
 * the shared firearm table and writes it; its rows are rebuilt from the table's listener, not by
 * the edits themselves. The wizard steps over panels the device or configuration does not support,
 * in both directions, and stores the chosen system in the cached profile. Finishing marks setup as
 * done, saves the profile and loads the next scene.
 */
#include "accounts/signup/SignUpDetailsUIFlow.h"

#include "accounts/profile/GunRowController.h"
#include "accounts/profile/ProfileController.h"
#include "accounts/profile/ProfilePicture.h"
#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "ui/glue/AndroidPermissionManager.h"
#include "ui/navigation/UIManager.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

// ---- The firearms ------------------------------------------------------------------------------

void SignUpFirearm::OnEnable()
{
    auto* firearms = DataManager::Instance()->Firearms;
    QPointer<SignUpFirearm> self(this);
    listener_ = firearms->AddListener(this, [self](const auto&) {
        if (self)
            self->BuildRows();
    });
}

void SignUpFirearm::OnDisable()
{
    // The manager can be gone at shutdown, and asking for its instance then must be avoided.
    if (DataManager::InstanceExists())
        DataManager::Instance()->Firearms->RemoveListener(listener_);
}

void SignUpFirearm::BuildRows()
{
    // The old rows are held until the new list has been announced, so the interface lets go of
    // them before they are deleted.
    const QList<GunRowController*> old = rows_;
    rows_.clear();
    const auto list = DataManager::Instance()->Firearms->PeekValue();
    QPointer<SignUpFirearm> self(this);
    if (list) {
        for (const auto& firearm : *list) {
            if (!firearm)
                continue;
            auto* row = new GunRowController(this);
            row->Setup(firearm, [self](GunRowController* r) {
                if (self)
                    self->DeleteFirearm(r->FirearmID());
            });
            rows_ << row;
        }
    }
    // A separate pass, because each row needs the final count, which is not known until null
    // entries have been skipped.
    for (int i = 0; i < rows_.size(); ++i)
        rows_[i]->UpdateVisuals(i, int(rows_.size()), true);
    loaded_ = true;
    emit rowsChanged();
    // Deletion waits for the event loop, since a rebuild may be started from a row's own delete
    // callback.
    for (GunRowController* row : old)
        row->deleteLater();
}

QVariantList SignUpFirearm::Rows() const
{
    QVariantList list;
    for (GunRowController* row : rows_)
        list << QVariant::fromValue(row);
    return list;
}

void SignUpFirearm::AddFirearm(const QString& name)
{
    // Names of zero or one character are ignored without a message.
    if (name.size() <= 1)
        return;
    auto* firearms = DataManager::Instance()->Firearms;
    firearms->Value()->push_back(Firearm::New(name));
    firearms->WriteChanges();
}

void SignUpFirearm::DeleteFirearm(const QString& firearmID)
{
    auto* firearms = DataManager::Instance()->Firearms;
    // The null test protects the ID call; null entries stay in the table.
    std::erase_if(*firearms->Value(), [&](const auto& f) { return f && f->ID() == firearmID; });
    firearms->WriteChanges();
}

// Spells the ordinal in the current language: 2 gives "second" in English, 1 gives "primera" in
// Spanish. If the locale's rules cannot be loaded or lack the named rule set, ICU sets an error
// status and the plain digits are returned.
QString SignUpFirearm::OrdinalWord(int number)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toUtf8().constData());
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, locale, status);
    icu::UnicodeString text;
    if (U_SUCCESS(status)) {
        // Spanish ordinals agree with "arma", a feminine noun.
        const bool feminine = QLocale().language() == QLocale::Spanish;
        icu::FieldPosition position;
        format.format(int32_t(number),
                      icu::UnicodeString(feminine ? "%spellout-ordinal-feminine" : "%spellout-ordinal"), text, position,
                      status);
    }
    if (U_FAILURE(status))
        return QString::number(number);
    std::string utf8;
    text.toUTF8String(utf8);
    return QString::fromStdString(utf8);
}

QString SignUpFirearm::Placeholder() const
{
    // Names the position the next firearm would take: with two rows present, the word for 3.
    return Localisation::Text("FIREARM.INPUT.POSITION.TEXT")
        .replace(QStringLiteral("{POSITION}"), OrdinalWord(int(rows_.size()) + 1));
}

// ---- The wizard --------------------------------------------------------------------------------

SignUpDetailsUIFlow::SignUpDetailsUIFlow(QObject* parent) : WizardSteps(5, parent) {}

bool SignUpDetailsUIFlow::IsSkipped(int step) const
{
    if (step == SystemSelectStep)
        return !DataManager::Instance()->IsMultitargetEnabled();
    if (step == Suggestions)
        return !AndroidPermissionManager::Instance().SystemSupportsContacts();
    return false;
}

void SignUpDetailsUIFlow::Start()
{
    if (systemSelect)
        connect(systemSelect, &SystemSelect::changed, this, &SignUpDetailsUIFlow::nextEnabledChanged);
    if (firearmController)
        connect(firearmController, &SignUpFirearm::rowsChanged, this, &SignUpDetailsUIFlow::nextEnabledChanged);
    if (profilePictureButton)
        connect(profilePictureButton, &ProfilePictureUploadButton::stateChanged, this,
                &SignUpDetailsUIFlow::nextEnabledChanged);
    // NextEnabled depends on the step as well as on the three controls, so a step change must
    // refresh it too.
    connect(this, &WizardSteps::stepChanged, this, &SignUpDetailsUIFlow::nextEnabledChanged);
    int step = currentStep;
    // A skipped system step still needs a choice in the profile, so the standard system is written
    // here, just as SkipStep does. The loop stops at the tutorial at the latest, because IsSkipped
    // never skips that step.
    while (step <= Tutorial && IsSkipped(step)) {
        if (step == SystemSelectStep) {
            const auto profile = DataManager::Instance()->UserData->Value();
            profile->standardSystem = true;
            profile->proSystem = false;
            WriteProfile();
        }
        ++step;
    }
    ShowStep(step);
}

bool SignUpDetailsUIFlow::NextEnabled() const
{
    // Once finishing has begun, Next stays off until the new scene takes over.
    if (finishing_)
        return false;
    switch (currentStep) {
    case SystemSelectStep: return systemSelect && (systemSelect->standardToggle || systemSelect->proToggle);
    case Firearm: return firearmController && firearmController->FirearmCount() > 0;
    case ProfilePicture:
        // An upload still running, or its visuals not yet finished, holds the user on this step.
        return profilePictureButton && profilePictureButton->IsDoneWithVisuals() &&
               !profilePictureButton->IsUploading();
    default: return true;
    }
}

// A firearm is mandatory, so that step offers no skip; the picture step offers it until there is a
// picture.
bool SignUpDetailsUIFlow::SkipVisible() const
{
    if (currentStep == ProfilePicture)
        return !profilePictureButton || !profilePictureButton->HasPicture();
    return currentStep != Firearm;
}

void SignUpDetailsUIFlow::TryNextStep()
{
    if (!NextEnabled())
        return;
    if (currentStep == SystemSelectStep) {
        const auto profile = DataManager::Instance()->UserData->Value();
        // NextEnabled has already ensured that the selector exists and that at least one system is
        // on.
        profile->standardSystem = systemSelect->standardToggle;
        profile->proSystem = systemSelect->proToggle;
        WriteProfile();
    } else if (currentStep == Tutorial) {
        Finish(true);
        return;
    }
    CallNexxtStep();
}

void SignUpDetailsUIFlow::SkipStep()
{
    // Only the finishing flag is tested, not NextEnabled, because skipping is meant for steps that
    // are not complete.
    if (finishing_)
        return;
    if (currentStep == SystemSelectStep) {
        const auto profile = DataManager::Instance()->UserData->Value();
        profile->standardSystem = true;
        profile->proSystem = false;
        WriteProfile();
    } else if (currentStep == Tutorial) {
        Finish(false);
        return;
    }
    CallNexxtStep();
}

void SignUpDetailsUIFlow::CallNexxtStep()
{
    // Both callers leave through Finish on the tutorial step, so this starts before the last step.
    int step = currentStep + 1;
    while (step <= Tutorial && IsSkipped(step))
        ++step;
    ShowStep(step);
}

void SignUpDetailsUIFlow::PreviousStep()
{
    if (finishing_)
        return;
    int step = currentStep - 1;
    while (step >= 0 && IsSkipped(step))
        --step;
    // Going back past the first usable step leaves the wizard. If the system step comes first and
    // is skipped, Back on the step after it leads to the landing scene.
    if (step < 0) {
        UIManager::Instance()->LoadUIScreen(landingScene);
        return;
    }
    ShowStep(step);
}

void SignUpDetailsUIFlow::WriteProfile()
{
    DataManager::Instance()->UserData->WriteChanges();
}

void SignUpDetailsUIFlow::Finish(bool tutorial)
{
    // Set before anything else, so that further Next, Skip and Back calls are ignored while the
    // scene changes.
    finishing_ = true;
    emit nextEnabledChanged();
    // The flag is set before the scene is loaded, so it is already in place when the next screen
    // starts.
    if (tutorial)
        ProfileController::SetJumpToTutorialFlag(true);
    DataManager::Instance()->UserData->Value()->doneWithSetup = true;
    WriteProfile();
    UIManager::Instance()->LoadUIScreen(tutorial ? showTutorialScene : skipTutorialScene);
}
