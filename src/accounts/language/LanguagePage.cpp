/*
 * Passes the language page by when the preference store already holds the confirmation key, and
 * otherwise fades the page in and waits for Continue. The dropdown switches the language straight
 * away, so Continue has just the mark to store before it emits continued.
 */
#include "accounts/language/LanguagePage.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"
#include "ui/widgets/AlphaTweener.h"

namespace {
const QString kLanguageSelected = QStringLiteral("Language Selected");
}

void LanguagePage::OnEnable()
{
    if (tweener)
        tweener->SetVisible(false);
    GetLangugeStatus();
}

void LanguagePage::GetLangugeStatus()
{
    if (skipped || !Runtime::Current().Preferences().HasKey(kLanguageSelected)) {
        if (tweener)
            tweener->FadeIn(false);
        return;
    }
    // Set before Continue, so that a page passed once by itself is shown on the next enabling,
    // where the language can still be changed.
    skipped = true;
    Continue();
}

void LanguagePage::Continue()
{
    SetPlayerPrefData();
    emit continued();
}

void LanguagePage::SetPlayerPrefData()
{
    Runtime::Current().Preferences().SetString(kLanguageSelected, QStringLiteral("Yes"));
    qInfo() << "Set language";
}

void LanguageDropdown::PopulateOptions()
{
    Localisation& text = Runtime::Current().Text();
    codes_ = text.Languages();
    names_.clear();
    for (const QString& code : codes_)
        names_ << text.NativeName(code);
    // indexOf gives -1 for a language missing from the list; OnValueChanged then takes any valid
    // index as a change.
    current_ = int(codes_.indexOf(text.Language()));
    emit optionsChanged();
}

void LanguageDropdown::OnValueChanged(int index)
{
    if (index < 0 || index >= codes_.size() || index == current_)
        return;
    Runtime::Current().Text().Choose(codes_[index]);
    current_ = index;
    emit optionsChanged();
}
