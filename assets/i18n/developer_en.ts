<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="DEV.TITLE"><source>Developer tools</source><translation>Developer tools</translation></message>
    <message id="DEV.STORED_PROFILE"><source>Stored profile</source><translation>Stored profile</translation></message>
    <message id="DEV.STORED_NAME"><source>Name</source><translation>Name</translation></message>
    <message id="DEV.STORED_PHONE"><source>Phone #</source><translation>Phone #</translation></message>
    <message id="DEV.STORED_USER_ID"><source>User ID</source><translation>User ID</translation></message>
    <message id="DEV.STORED_TYPE"><source>User type</source><translation>User type</translation></message>
    <message id="DEV.MIGRATE"><source>Account creation</source><translation>Account creation</translation></message>
    <message id="DEV.MIGRATE_TEXT"><source>Creates the signed-in user's account again, as a finished sign-up does. An account that is already stored is left as it is.</source><translation>Creates the signed-in user's account again, as a finished sign-up does. An account that is already stored is left as it is.</translation></message>
    <message id="DEV.MIGRATE_FORCED"><source>The last try failed: the next one writes the account over what is stored.</source><translation>The last try failed: the next one writes the account over what is stored.</translation></message>
    <message id="DEV.MIGRATE_RUN"><source>Create the account again</source><translation>Create the account again</translation></message>
    <message id="DEV.MIGRATE_FORCE"><source>Force the creation</source><translation>Force the creation</translation></message>
    <message id="DEV.MIGRATE_DONE"><source>Account created</source><translation>Account created</translation></message>
    <message id="DEV.MIGRATE_NOBODY"><source>Nobody is signed in: a guest has no account to create.</source><translation>Nobody is signed in: a guest has no account to create.</translation></message>
    <message id="DEV.HELPERS"><source>Test helpers</source><translation>Test helpers</translation></message>
    <message id="DEV.POST_SESSION"><source>Hand over the latest session</source><translation>Hand over the latest session</translation></message>
    <message id="DEV.POST_NONE"><source>There is no session yet</source><translation>There is no session yet</translation></message>
    <message id="DEV.POST_RECEIVED"><source>Received: %1</source><translation>Received: %1</translation></message>
    <message id="DEV.TRACE_LIFE"><source>Log this page's life</source><translation>Log this page's life</translation></message>
    <message id="DEV.TRACE_TIMEOUT"><source>Log the sleep timeout every frame</source><translation>Log the sleep timeout every frame</translation></message>
    <message id="DEV.CLICKER"><source>Silhouette zones</source><translation>Silhouette zones</translation></message>
    <message id="DEV.CLICKER_TEXT"><source>Click on the board: each press is one shot, scored on every silhouette.</source><translation>Click on the board: each press is one shot, scored on every silhouette.</translation></message>
    <message id="DEV.CLICKER_NONE"><source>No shot yet</source><translation>No shot yet</translation></message>
    <message id="DEV.CLICKER_SCORE"><source>%1: %2</source><translation>%1: %2</translation></message>
    <message id="DEV.CLICKER_SECONDARY"><source>%1: %2, secondary</source><translation>%1: %2, secondary</translation></message>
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
</context>
</TS>
