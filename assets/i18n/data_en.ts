<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="CONSTANTS.DISTANCE.YARD"><source>yard</source><translation>yard</translation></message>
    <message id="CONSTANTS.DISTANCE.YARDS"><source>yards</source><translation>yards</translation></message>
    <message id="CONSTANTS.DISTANCE.YD"><source>yd</source><translation>yd</translation></message>
    <message id="CONSTANTS.DISTANCE.FOOT"><source>foot</source><translation>foot</translation></message>
    <message id="CONSTANTS.DISTANCE.FEET"><source>feet</source><translation>feet</translation></message>
    <message id="CONSTANTS.DISTANCE.FT"><source>ft</source><translation>ft</translation></message>
    <message id="CONSTANTS.DISTANCE.FORMAT"><source>{0}-{1} {2}</source><translation>{0}-{1} {2}</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.NONE"><source>None</source><translation>None</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.SHOTS"><source>{0} shots</source><translation>{0} shots</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.ONE_SHOT"><source>1 shot</source><translation>1 shot</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.DELAY"><source>{0}-{1} sec Delay</source><translation>{0}-{1} sec Delay</translation></message>
    <message id="CONSTANTS.LIGHTING.FORMAT"><source>{0} lighting</source><translation>{0} lighting</translation></message>
    <message id="CONSTANTS.LIGHTING.DAY"><source>Day</source><translation>Day</translation></message>
    <message id="CONSTANTS.LIGHTING.NIGHT"><source>Night</source><translation>Night</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.SINGLE"><source>Single target</source><translation>Single target</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.MULTI_1"><source>Circle board</source><translation>Circle board</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.MULTI_2"><source>Humanoid board</source><translation>Humanoid board</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.UNKNOWN"><source>Unknown target</source><translation>Unknown target</translation></message>
    <message id="CONSTANTS.GAME_MODE.TARGET_CALL_OUT"><source>Target call-out</source><translation>Target call-out</translation></message>
    <message id="CONSTANTS.GAME_MODE.CRITICAL_THINKING"><source>Critical thinking</source><translation>Critical thinking</translation></message>
    <message id="CONSTANTS.GAME_MODE.RAPID_FIRE"><source>Rapid fire</source><translation>Rapid fire</translation></message>
    <message id="CONSTANTS.GAME_MODE.FREE_FOR_ALL"><source>Free for all</source><translation>Free for all</translation></message>
    <message id="CONSTANTS.GAME_MODE.NO_GAME_MODE"><source>No game mode</source><translation>No game mode</translation></message>
    <message id="DATA.READ_FAILED"><source>Some of your data could not be read. Nothing stored was changed.</source><translation>Some of your data could not be read. Nothing stored was changed.</translation></message>
    <message id="DATA.SAVE_FAILED"><source>Your data could not be saved. Check the free space on your phone.</source><translation>Your data could not be saved. Check the free space on your phone.</translation></message>
    <message id="DATA.USER_EXISTS"><source>Cannot create user; one already exists!</source><translation>Cannot create user; one already exists!</translation></message>
    <message id="DATA.USER_UNREADABLE"><source>Cannot create user; the stored account could not be read</source><translation>Cannot create user; the stored account could not be read</translation></message>
    <message id="DATA.USER_NOT_SAVED"><source>The account could not be saved; please try again</source><translation>The account could not be saved; please try again</translation></message>
    <message id="DATA.GUEST_NOT_SAVED"><source>Your guest data could not be carried over; it stays on this phone</source><translation>Your guest data could not be carried over; it stays on this phone</translation></message>
    <message id="DATA.NO_PHONE_NUMBER"><source>No phone number given</source><translation>No phone number given</translation></message>
    <message id="DATA.NO_ACCOUNT_FOUND"><source>No account found</source><translation>No account found</translation></message>
    <message id="DATA.UNKNOWN_ERROR"><source>Unknown error</source><translation>Unknown error</translation></message>
</context>
</TS>
