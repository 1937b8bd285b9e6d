<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="DEV.TITLE"><source>Developer tools</source><translation>Developer tools</translation></message>
    <message id="DEV.DATA"><source>Your data</source><translation>Your data</translation></message>
    <message id="DEV.DATA_TEXT"><source>Copy the profile, runs, results, compete history, templates and firearms to the clipboard as one text, or bring such a text back.</source><translation>Copy the profile, runs, results, compete history, templates and firearms to the clipboard as one text, or bring such a text back.</translation></message>
    <message id="DEV.EXPORT"><source>Copy all data to the clipboard</source><translation>Copy all data to the clipboard</translation></message>
    <message id="DEV.IMPORT"><source>Import data from the clipboard</source><translation>Import data from the clipboard</translation></message>
    <message id="DEV.EXPORTED"><source>Copied to clipboard!</source><translation>Copied to clipboard!</translation></message>
    <message id="DEV.IMPORTED"><source>Imported from clipboard!</source><translation>Imported from clipboard!</translation></message>
    <message id="DEV.IMPORT_TITLE"><source>Really import?</source><translation>Really import?</translation></message>
    <message id="DEV.IMPORT_MESSAGE"><source>CAREFUL! This will overwrite ALL of your data!</source><translation>CAREFUL! This will overwrite ALL of your data!</translation></message>
    <message id="DEV.IMPORT_NOT_JSON"><source>Nothing imported: the clipboard holds no data text</source><translation>Nothing imported: the clipboard holds no data text</translation></message>
    <message id="DEV.IMPORT_INCOMPLETE"><source>Nothing imported: the data text is incomplete</source><translation>Nothing imported: the data text is incomplete</translation></message>
    <message id="DEV.SWITCHES"><source>Debug switches</source><translation>Debug switches</translation></message>
    <message id="DEV.FORCE_MULTITARGET"><source>Force the board features on</source><translation>Force the board features on</translation></message>
    <message id="DEV.KEEP_TARGETS_VISIBLE"><source>Keep board targets visible</source><translation>Keep board targets visible</translation></message>
    <message id="DEV.DONE_WITH_SETUP"><source>Set-up finished</source><translation>Set-up finished</translation></message>
    <message id="DEV.HAS_MIGRATED"><source>Older account migrated</source><translation>Older account migrated</translation></message>
    <message id="DEV.TOOLS"><source>Tools</source><translation>Tools</translation></message>
    <message id="DEV.GENERATE_GUNS"><source>Add two sample firearms</source><translation>Add two sample firearms</translation></message>
    <message id="DEV.DELETE_PREFERENCES"><source>Delete all local preferences</source><translation>Delete all local preferences</translation></message>
    <message id="DEV.INFORMATION"><source>Information</source><translation>Information</translation></message>
    <message id="DEV.REFRESH"><source>Refresh</source><translation>Refresh</translation></message>
    <message id="DEV.COPIED"><source>Copied!</source><translation>Copied!</translation></message>
    <message id="DEV.PAGE_TOOLS"><source>Tools</source><translation>Tools</translation></message>
    <message id="DEV.PAGE_OLDER"><source>Older components</source><translation>Older components</translation></message>
    <message id="DEV.STARTUP"><source>Start-up decision</source><translation>Start-up decision</translation></message>
    <message id="DEV.STARTUP_TEXT"><source>Decides, as a launch would, whether this user signs up or signs in. An account that never finished set-up is signed out.</source><translation>Decides, as a launch would, whether this user signs up or signs in. An account that never finished set-up is signed out.</translation></message>
    <message id="DEV.STARTUP_RUN"><source>Decide now</source><translation>Decide now</translation></message>
    <message id="DEV.STARTUP_WAITING"><source>Waiting for the sign-in service…</source><translation>Waiting for the sign-in service…</translation></message>
    <message id="DEV.STARTUP_NEW"><source>New user: the sign-up way</source><translation>New user: the sign-up way</translation></message>
    <message id="DEV.STARTUP_PREVIOUS"><source>Previous user: the sign-in way</source><translation>Previous user: the sign-in way</translation></message>
    <message id="DEV.SHOT_CHART"><source>Shot chart</source><translation>Shot chart</translation></message>
    <message id="DEV.SHOT_CHART_TEXT"><source>Every hit of the newest result, by score or by time.</source><translation>Every hit of the newest result, by score or by time.</translation></message>
    <message id="DEV.CHART_SHOTS"><source>Shots</source><translation>Shots</translation></message>
    <message id="DEV.CHART_AVERAGE"><source>Average: {0}</source><translation>Average: {0}</translation></message>
    <message id="DEV.CHART_BY_SCORE"><source>By score</source><translation>By score</translation></message>
    <message id="DEV.CHART_BY_TIME"><source>By time</source><translation>By time</translation></message>
    <message id="DEV.OLD_METRICS"><source>Average score by day</source><translation>Average score by day</translation></message>
    <message id="DEV.OLD_METRICS_OF"><source>Runs of %1</source><translation>Runs of %1</translation></message>
    <message id="DEV.OLD_METRICS_NONE"><source>No runs in this range</source><translation>No runs in this range</translation></message>
    <message id="DEV.FOLDERS"><source>Free folder list</source><translation>Free folder list</translation></message>
    <message id="DEV.FOLDERS_TEXT"><source>Every folder of the library with its templates. A folder's menu adds a template to it, renames it or deletes it; the first two folders are emptied rather than removed.</source><translation>Every folder of the library with its templates. A folder's menu adds a template to it, renames it or deletes it; the first two folders are emptied rather than removed.</translation></message>
    <message id="DEV.FOLDER_EMPTY"><source>No templates in this folder</source><translation>No templates in this folder</translation></message>
    <message id="DEV.OLDER_EDITOR"><source>Earlier match editor</source><translation>Earlier match editor</translation></message>
    <message id="DEV.OLDER_EDITOR_HINT"><source>A folder's “Add template” opens it for a new match; this button opens it over the newest stored match.</source><translation>A folder's “Add template” opens it for a new match; this button opens it over the newest stored match.</translation></message>
    <message id="DEV.OLDER_EDITOR_OPEN"><source>Open the newest match</source><translation>Open the newest match</translation></message>
    <message id="DEV.OLDER_EDITOR_STARTED"><source>Ready to start: %1</source><translation>Ready to start: %1</translation></message>
    <message id="DEV.OLDER_EDITOR_TEXT"><source>This editor keeps its rows apart from the match: it files and starts the match as it was opened. A match without a length is neither filed nor started.</source><translation>This editor keeps its rows apart from the match: it files and starts the match as it was opened. A match without a length is neither filed nor started.</translation></message>
    <message id="DEV.PLACEMENT"><source>Two-column placer</source><translation>Two-column placer</translation></message>
    <message id="DEV.PLACEMENT_TEXT"><source>Each tap adds a tile, left and right in turn; a new row makes the backdrop taller.</source><translation>Each tap adds a tile, left and right in turn; a new row makes the backdrop taller.</translation></message>
    <message id="DEV.PLACEMENT_ADD"><source>Add a tile</source><translation>Add a tile</translation></message>
    <message id="DEV.PLACEMENT_TILE"><source>Tile %1</source><translation>Tile %1</translation></message>
    <message id="DEV.OLDER_SIGNUP"><source>Earlier sign-up wizards</source><translation>Earlier sign-up wizards</translation></message>
    <message id="DEV.OLDER_SIGNUP_TEXT"><source>Both hand everything they collect to the sign-in service at the end, which makes the profile and its first firearm. The e-mail one makes the account on its password step; the provider one completes the account that is signed in.</source><translation>Both hand everything they collect to the sign-in service at the end, which makes the profile and its first firearm. The e-mail one makes the account on its password step; the provider one completes the account that is signed in.</translation></message>
    <message id="DEV.OLDER_EMAIL"><source>Earlier e-mail sign-up</source><translation>Earlier e-mail sign-up</translation></message>
    <message id="DEV.OLDER_SOCIAL"><source>Earlier provider sign-up</source><translation>Earlier provider sign-up</translation></message>
    <message id="DEV.OLDER_SIGNUP_DONE"><source>Done</source><translation>Done</translation></message>
    <message id="DEV.OLDER_NAME_HINT"><source>Between %1 and %2 characters.</source><translation>Between %1 and %2 characters.</translation></message>
    <message id="DEV.OLDER_PASSWORD_HINT"><source>At least 8 characters, with a digit, a lower-case and an upper-case letter, and one of # ? ! @ $ % ^ &amp; * _ -</source><translation>At least 8 characters, with a digit, a lower-case and an upper-case letter, and one of # ? ! @ $ % ^ &amp; * _ -</translation></message>
    <message id="DEV.OLDER_FIREARM_TITLE"><source>Your firearm</source><translation>Your firearm</translation></message>
    <message id="DEV.OLDER_FIREARM_HINT"><source>Its name, between %1 and %2 characters.</source><translation>Its name, between %1 and %2 characters.</translation></message>
    <message id="DEV.OLDER_FIREARM_PLACEHOLDER"><source>Firearm name</source><translation>Firearm name</translation></message>
    <message id="DEV.OLDER_PHONE_HINT"><source>Ten digits, after the country code.</source><translation>Ten digits, after the country code.</translation></message>
</context>
</TS>
