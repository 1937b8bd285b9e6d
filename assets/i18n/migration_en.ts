<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="PHONE.SEND_CODE"><source>Send code</source><translation>Send code</translation></message>
    <message id="PHONE.COUNTRY_CODE"><source>Country code</source><translation>Country code</translation></message>
    <message id="PHONE.NUMBER"><source>Phone number</source><translation>Phone number</translation></message>
    <message id="PHONE.NUMBER_HINT"><source>10 digits</source><translation>10 digits</translation></message>
    <message id="PHONE.CODE_TITLE"><source>Enter the code</source><translation>Enter the code</translation></message>
    <message id="PHONE.CODE_SENT_TO"><source>We sent a six-digit code by SMS to %1.</source><translation>We sent a six-digit code by SMS to %1.</translation></message>
    <message id="PHONE.CODE_VALID_FOR"><source>The code works for {0}</source><translation>The code works for {0}</translation></message>
    <message id="PHONE.CODE_EXPIRED"><source>The code has expired.</source><translation>The code has expired.</translation></message>
    <message id="PHONE.SEND_AGAIN"><source>Send a new code</source><translation>Send a new code</translation></message>
    <message id="PHONE.CHANGE_TITLE"><source>Phone number</source><translation>Phone number</translation></message>
    <message id="PHONE.NEW_NUMBER"><source>Your new number</source><translation>Your new number</translation></message>
    <message id="PHONE.NEW_NUMBER_TEXT"><source>We send a code to it, to be sure it is yours. Your account keeps everything else.</source><translation>We send a code to it, to be sure it is yours. Your account keeps everything else.</translation></message>
    <message id="PHONE.CONFIRM_CHANGE"><source>Change number</source><translation>Change number</translation></message>
    <message id="MIGRATION.TITLE"><source>Older app data</source><translation>Older app data</translation></message>
    <message id="MIGRATION.CLOSE"><source>Close</source><translation>Close</translation></message>
    <message id="MIGRATION.WARNING_TITLE"><source>Bring over your older account</source><translation>Bring over your older account</translation></message>
    <message id="MIGRATION.WARNING_TEXT"><source>If you used the earlier version of the app, its templates, sessions and results can join this account. We find them by the phone number you signed up with there.</source><translation>If you used the earlier version of the app, its templates, sessions and results can join this account. We find them by the phone number you signed up with there.</translation></message>
    <message id="MIGRATION.WARNING_SIGN_OUT"><source>Once you start, you will be signed out at the end and sign in again.</source><translation>Once you start, you will be signed out at the end and sign in again.</translation></message>
    <message id="MIGRATION.START"><source>Start</source><translation>Start</translation></message>
    <message id="MIGRATION.OLD_NUMBER"><source>Your number in the older app</source><translation>Your number in the older app</translation></message>
    <message id="MIGRATION.OLD_NUMBER_TEXT"><source>We send a code to it, to be sure the data is yours.</source><translation>We send a code to it, to be sure the data is yours.</translation></message>
    <message id="MIGRATION.FOUND_TITLE"><source>We found your data</source><translation>We found your data</translation></message>
    <message id="MIGRATION.FOUND_FOR"><source>Stored for %1</source><translation>Stored for %1</translation></message>
    <message id="MIGRATION.TEMPLATES"><source>Templates</source><translation>Templates</translation></message>
    <message id="MIGRATION.SESSIONS"><source>Sessions</source><translation>Sessions</translation></message>
    <message id="MIGRATION.COUNTING"><source>Counting…</source><translation>Counting…</translation></message>
    <message id="MIGRATION.FOUND_TEXT"><source>The templates go into your Training folder; the sessions and their results into your history. Anything already here stays.</source><translation>The templates go into your Training folder; the sessions and their results into your history. Anything already here stays.</translation></message>
    <message id="MIGRATION.MIGRATE"><source>Bring it over</source><translation>Bring it over</translation></message>
    <message id="MIGRATION.CANCEL_TITLE"><source>Stop the migration?</source><translation>Stop the migration?</translation></message>
    <message id="MIGRATION.CANCEL_TEXT"><source>Nothing has been brought over. You will be signed out and can sign in again.</source><translation>Nothing has been brought over. You will be signed out and can sign in again.</translation></message>
    <message id="MIGRATION.CANCEL_YES"><source>Stop and sign out</source><translation>Stop and sign out</translation></message>
    <message id="MIGRATION.CANCEL_NO"><source>Keep going</source><translation>Keep going</translation></message>
    <message id="MIGRATION.FAILED_TITLE"><source>Nothing was brought over</source><translation>Nothing was brought over</translation></message>
    <message id="MIGRATION.FAILED_TEXT"><source>The older data could not be saved to your account. Sign in again and try once more.</source><translation>The older data could not be saved to your account. Sign in again and try once more.</translation></message>
    <message id="MIGRATION.DONE_TITLE"><source>All done</source><translation>All done</translation></message>
    <message id="MIGRATION.DONE_TEXT"><source>Your older templates and sessions are in this account now. Sign in again to see them.</source><translation>Your older templates and sessions are in this account now. Sign in again to see them.</translation></message>
    <message id="MIGRATION.SIGN_IN_AGAIN"><source>Sign in again</source><translation>Sign in again</translation></message>
</context>
</TS>
