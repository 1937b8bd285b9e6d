#pragma once

#include "setup/editor/TemplateSettings.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/ConfirmationPopupController.h"

#include <QPointer>
#include <QVariantList>

#include <functional>
#include <vector>

// What both template editors share about their rows: the rows in on-screen order, their task
// counts, and the two questions about open tasks (before a start, and before leaving).
class EditorTasks {
public:
    QVariantList Settings() const;
    void SetSettings(const QVariantList& rows);
    const std::vector<QPointer<TemplateSetting>>& Rows() const { return rows_; }

    // Over the shown rows.
    void Count(int& done, int& total) const;
    void Number() const;
    // Each open row on a line of its own; hidden rows too, unless `shownOnly`.
    QString OpenRows(bool shownOnly) const;

    // The notice before a start, and the question before leaving; `existing` picks the revert
    // texts over the discard texts.
    void ShowUnfinished(ConfirmationPopupController* popup, bool existing, const QString& openRows) const;
    void AskQuit(BoolPopupController* popup, bool existing, const QString& openRows, std::function<void()> leave) const;

    QString confirmQuitPopupTitleRevert = QStringLiteral("EDITOR.QUIT_TITLE_REVERT");
    QString confirmQuitPopupTitleDiscard = QStringLiteral("EDITOR.QUIT_TITLE_DISCARD");
    QString confirmQuitPopupMessageFormat = QStringLiteral("EDITOR.QUIT_MESSAGE");
    QString confirmQuitPopupMessageRevert = QStringLiteral("EDITOR.QUIT_REVERT");
    QString confirmQuitPopupMessageDiscard = QStringLiteral("EDITOR.QUIT_DISCARD");
    QString confirmQuitPopupYesRevert = QStringLiteral("EDITOR.QUIT_YES_REVERT");
    QString confirmQuitPopupYesDiscard = QStringLiteral("EDITOR.QUIT_YES_DISCARD");
    QString confirmQuitPopupNo = QStringLiteral("EDITOR.QUIT_NO");
    QString confirmUnfinishedPopupTitle = QStringLiteral("EDITOR.UNFINISHED_TITLE");
    QString confirmUnfinishedPopupMessage = QStringLiteral("EDITOR.UNFINISHED_MESSAGE");
    QString confirmUnfinishedPopupMessageRevert = QStringLiteral("EDITOR.UNFINISHED_REVERT");
    QString confirmUnfinishedPopupMessageDiscard = QStringLiteral("EDITOR.UNFINISHED_DISCARD");
    QString confirmUnfinishedPopupContinue = QStringLiteral("EDITOR.UNFINISHED_CONTINUE");

private:
    std::vector<QPointer<TemplateSetting>> rows_;
};
