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
    <message id="PROFILE.EMPTY_TITLE"><source>Your profile</source><translation>Your profile</translation></message>
    <message id="PROFILE.EMPTY_MESSAGE"><source>Your firearms, settings and weekly progress will live here.</source><translation>Your firearms, settings and weekly progress will live here.</translation></message>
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
</context>
</TS>
