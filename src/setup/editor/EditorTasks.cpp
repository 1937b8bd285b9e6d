/*
 * Holds the editor's rows as weak pointers and works out its answers from them on demand: task
 * counts, on-screen numbers and the list of open rows for the two popups. Counts and lists are not
 * cached, so a destroyed row simply drops out of the next one. Number has to run before OpenRows,
 * because each listed name carries the number its row was last given.
 */
#include "setup/editor/EditorTasks.h"

#include "platform/text/Localisation.h"

QVariantList EditorTasks::Settings() const
{
    QVariantList rows;
    for (const auto& row : rows_)
        rows << QVariant::fromValue(static_cast<QObject*>(row.data()));
    return rows;
}

void EditorTasks::SetSettings(const QVariantList& rows)
{
    rows_.clear();
    // Entries that are not a TemplateSetting are dropped without a word, and the order of the rest
    // becomes the numbering order.
    for (const QVariant& row : rows)
        if (auto* setting = qobject_cast<TemplateSetting*>(row.value<QObject*>()))
            rows_.emplace_back(setting);
}

void EditorTasks::Count(int& done, int& total) const
{
    // With no shown rows this gives 0 of 0, which the editor takes as finished.
    done = total = 0;
    for (const auto& row : rows_)
        if (row && row->IsShown()) {
            total += row->TotalTasks();
            done += row->DoneTasks();
        }
}

void EditorTasks::Number() const
{
    // Hidden rows use up no number: with the second of three rows hidden, the first and third
    // become 1 and 2.
    int number = 0;
    for (const auto& row : rows_)
        if (row && row->IsShown())
            row->Refresh(++number);
}

QString EditorTasks::OpenRows(bool shownOnly) const
{
    // The line break comes before each name, so the result can be appended straight to a popup
    // message and is empty when nothing is open.
    QString list;
    for (const auto& row : rows_)
        if (row && (row->IsShown() || !shownOnly) && row->DoneTasks() < row->TotalTasks())
            list += QStringLiteral("\n") + row->GetReadableName();
    return list;
}

void EditorTasks::ShowUnfinished(ConfirmationPopupController* popup, bool existing, const QString& openRows) const
{
    if (!popup)
        return;
    popup->Activate(nullptr, Localisation::Text(confirmUnfinishedPopupTitle),
                    Localisation::Format(Localisation::Text(confirmUnfinishedPopupMessage) + QStringLiteral("\n"),
                                         {Localisation::Text(existing ? confirmUnfinishedPopupMessageRevert
                                                                      : confirmUnfinishedPopupMessageDiscard)}) +
                        openRows,
                    Localisation::Text(confirmUnfinishedPopupContinue));
}

void EditorTasks::AskQuit(BoolPopupController* popup, bool existing, const QString& openRows,
                          std::function<void()> leave) const
{
    if (!popup)
        return;
    popup->Activate(Localisation::Text(existing ? confirmQuitPopupTitleRevert : confirmQuitPopupTitleDiscard),
                    std::move(leave), nullptr,
                    Localisation::Format(Localisation::Text(confirmQuitPopupMessageFormat),
                                         {Localisation::Text(existing ? confirmQuitPopupMessageRevert
                                                                      : confirmQuitPopupMessageDiscard)}) +
                        openRows,
                    Localisation::Text(existing ? confirmQuitPopupYesRevert : confirmQuitPopupYesDiscard),
                    Localisation::Text(confirmQuitPopupNo));
}
