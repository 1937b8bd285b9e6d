<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="COMMON.YES"><source>Yes</source><translation>Yes</translation></message>
    <message id="COMMON.NO"><source>No</source><translation>No</translation></message>
    <message id="COMMON.CONFIRM"><source>Confirm</source><translation>Confirm</translation></message>
    <message id="COMMON.BACK"><source>Back</source><translation>Back</translation></message>
    <message id="COMMON.CANCEL"><source>Cancel</source><translation>Cancel</translation></message>
    <message id="COMMON.RETRY"><source>Try again</source><translation>Try again</translation></message>
    <message id="COMMON.LOADING"><source>Loading</source><translation>Loading</translation></message>
    <message id="TAB.TRAIN"><source>Train</source><translation>Train</translation></message>
    <message id="TAB.COMPETE"><source>Compete</source><translation>Compete</translation></message>
    <message id="TAB.PROGRESS"><source>Progress</source><translation>Progress</translation></message>
    <message id="TAB.FEED"><source>Feed</source><translation>Feed</translation></message>
    <message id="TAB.PROFILE"><source>Profile</source><translation>Profile</translation></message>
    <message id="TRAIN.EMPTY_TITLE"><source>No drills planned yet</source><translation>No drills planned yet</translation></message>
    <message id="TRAIN.EMPTY_MESSAGE"><source>Your training templates will be listed here, ready to shoot.</source><translation>Your training templates will be listed here, ready to shoot.</translation></message>
    <message id="COMPETE.EMPTY_TITLE"><source>No matches yet</source><translation>No matches yet</translation></message>
    <message id="COMPETE.EMPTY_MESSAGE"><source>Two shooters, one phone: your matches and tournaments will be listed here.</source><translation>Two shooters, one phone: your matches and tournaments will be listed here.</translation></message>
    <message id="PROGRESS.EMPTY_TITLE"><source>Nothing to measure yet</source><translation>Nothing to measure yet</translation></message>
    <message id="PROGRESS.EMPTY_MESSAGE"><source>Finish a run and your scores, times and groupings appear here.</source><translation>Finish a run and your scores, times and groupings appear here.</translation></message>
    <message id="FEED.EMPTY_TITLE"><source>Your feed is quiet</source><translation>Your feed is quiet</translation></message>
    <message id="FEED.EMPTY_MESSAGE"><source>Runs that you and the shooters you follow share will show up here.</source><translation>Runs that you and the shooters you follow share will show up here.</translation></message>
    <message id="WARNING.TITLE"><source>Safety first</source><translation>Safety first</translation></message>
    <message id="WARNING.UNLOADED"><source>Your firearm is unloaded, and you have checked it.</source><translation>Your firearm is unloaded, and you have checked it.</translation></message>
    <message id="WARNING.NO_AMMUNITION"><source>There is no live ammunition in the room.</source><translation>There is no live ammunition in the room.</translation></message>
    <message id="WARNING.SAFE_DIRECTION"><source>You aim only in a safe direction, even when dry-firing.</source><translation>You aim only in a safe direction, even when dry-firing.</translation></message>
    <message id="WARNING.EYES"><source>Never point the laser at anyone's eyes.</source><translation>Never point the laser at anyone's eyes.</translation></message>
    <message id="WARNING.CONFIRM"><source>I have checked all of the above</source><translation>I have checked all of the above</translation></message>
    <message id="WARNING.DONT_SHOW"><source>Don't show this again on this phone</source><translation>Don't show this again on this phone</translation></message>
    <message id="WARNING.AGREE"><source>I agree</source><translation>I agree</translation></message>
    <message id="SHARE.TITLE"><source>Share</source><translation>Share</translation></message>
    <message id="SHARE.COPY"><source>Copy</source><translation>Copy</translation></message>
    <message id="SHARE.SAVE"><source>Save to a file</source><translation>Save to a file</translation></message>
    <message id="SHARE.MAIL"><source>Send by e-mail</source><translation>Send by e-mail</translation></message>
    <message id="APP.PREFERENCES_DAMAGED"><source>Your settings file was damaged: it was set aside and your settings were reset.</source><translation>Your settings file was damaged and has been reset. The old one is kept as {0}.</translation></message>
    <message id="COMMON.CONTINUE"><source>Continue</source><translation>Continue</translation></message>
    <message id="COMMON.NEXT"><source>Next</source><translation>Next</translation></message>
    <message id="SPLASH.BACKEND_FAILED"><source>Your training data could not be opened. Check that the phone has free space, then try again.</source><translation>Your training data could not be opened. Check that the phone has free space, then try again.</translation></message>
    <message id="LANDING.LANGUAGE_TITLE"><source>Choose your language</source><translation>Choose your language</translation></message>
    <message id="LANDING.INTRO1_TITLE"><source>Every dot is a shot</source><translation>Every dot is a shot</translation></message>
    <message id="LANDING.INTRO1_TEXT"><source>Dry-fire with a laser trainer at a printed target. The app sees each dot, scores it by its ring and times it.</source><translation>Dry-fire with a laser trainer at a printed target. The app sees each dot, scores it by its ring and times it.</translation></message>
    <message id="LANDING.INTRO2_TITLE"><source>Your phone is the range officer</source><translation>Your phone is the range officer</translation></message>
    <message id="LANDING.INTRO2_TEXT"><source>Stand the phone facing the target. It calls READY and FIRE, and speaks your score.</source><translation>Stand the phone facing the target. It calls READY and FIRE, and speaks your score.</translation></message>
    <message id="LANDING.INTRO3_TITLE"><source>See yourself improve</source><translation>See yourself improve</translation></message>
    <message id="LANDING.INTRO3_TEXT"><source>Drills, matches against a friend, and charts of every run show where you stand.</source><translation>Drills, matches against a friend, and charts of every run show where you stand.</translation></message>
    <message id="LANDING.CONTINUE_AS_GUEST"><source>Continue as guest</source><translation>Continue as guest</translation></message>
    <message id="LANDING.GUEST_NOTE"><source>As a guest your runs stay on this phone.</source><translation>As a guest your runs stay on this phone.</translation></message>
    <message id="FIRST.TITLE"><source>Before your first run</source><translation>Before your first run</translation></message>
    <message id="FIRST.PRINT_TITLE"><source>Print a target</source><translation>Print a target</translation></message>
    <message id="FIRST.PRINT_TEXT"><source>Print the white or the grey target at full size, on A4 or Letter paper.</source><translation>Print the white or the grey target at full size, on A4 or Letter paper.</translation></message>
    <message id="FIRST.HANG_TITLE"><source>Hang it on a pale wall</source><translation>Hang it on a pale wall</translation></message>
    <message id="FIRST.HANG_TEXT"><source>At eye height, in even light. On a dark wall, fold the sheet back at the marks.</source><translation>At eye height, in even light. On a dark wall, fold the sheet back at the marks.</translation></message>
    <message id="FIRST.PHONE_TITLE"><source>Stand the phone still</source><translation>Stand the phone still</translation></message>
    <message id="FIRST.PHONE_TEXT"><source>On a stand a few metres away, level with the target and facing it.</source><translation>On a stand a few metres away, level with the target and facing it.</translation></message>
    <message id="FIRST.FILL_TITLE"><source>Fill the picture</source><translation>Fill the picture</translation></message>
    <message id="FIRST.FILL_TEXT"><source>Zoom until the sheet fills the camera picture: then every dot is seen.</source><translation>Zoom until the sheet fills the camera picture: then every dot is seen.</translation></message>
    <message id="FIRST.KIT_QUESTION"><source>What do you shoot at?</source><translation>What do you shoot at?</translation></message>
    <message id="FIRST.KIT_TARGETS"><source>Printed targets</source><translation>Printed targets</translation></message>
    <message id="FIRST.KIT_BOARD"><source>Printed targets and the board kit</source><translation>Printed targets and the board kit</translation></message>
    <message id="FIRST.KIT_NOTE"><source>Single targets need no kit. The boards of circles and silhouettes need the board kit; you can change this later in your profile.</source><translation>Single targets need no kit. The boards of circles and silhouettes need the board kit; you can change this later in your profile.</translation></message>
    <message id="FIRST.START"><source>Start training</source><translation>Start training</translation></message>
    <message id="COMMON.LONG_DATE"><source>MMMM d, yyyy</source><translation>MMMM d, yyyy</translation></message>
</context>
</TS>
