<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="WIDGET.GUNSHOT_NONE"><source>None</source><translation>None</translation></message>
    <message id="WIDGET.GUNSHOT_GUNSHOT"><source>Gun shot</source><translation>Gun shot</translation></message>
    <message id="WIDGET.GUNSHOT_STEEL"><source>Steel</source><translation>Steel</translation></message>
    <message id="WIDGET.SOUND_OFF"><source>Off</source><translation>Off</translation></message>
    <message id="WIDGET.SOUND_SOUND"><source>Sound</source><translation>Sound</translation></message>
    <message id="WIDGET.SOUND_VOICE"><source>Voice</source><translation>Voice</translation></message>
    <message id="WIDGET.CHOOSE"><source>Choose</source><translation>Choose</translation></message>
    <message id="WIDGET.ONE_SHOT"><source>1 shot</source><translation>1 shot</translation></message>
    <message id="WIDGET.SHOTS_FORMAT"><source>{0} shots</source><translation>{0} shots</translation></message>
    <message id="WIDGET.MINUTES_FORMAT"><source>{0} min</source><translation>{0} min</translation></message>
    <message id="WIDGET.DELAY_FORMAT"><source>{0} - {1} s</source><translation>{0} - {1} s</translation></message>
    <message id="WIDGET.DRILL_NONE"><source>Choose a drill</source><translation>Choose a drill</translation></message>
    <message id="WIDGET.DRILL_ADD"><source>Add a drill…</source><translation>Add a drill…</translation></message>
    <message id="WIDGET.DRILL_ADD_TITLE"><source>New drill</source><translation>New drill</translation></message>
    <message id="WIDGET.DRILL_ADD_PLACEHOLDER"><source>Name of the drill</source><translation>Name of the drill</translation></message>
    <message id="WIDGET.DRILL_LIMIT"><source>You have {0} drills of your own, the most there can be</source><translation>You have {0} drills of your own, the most there can be</translation></message>
    <message id="WIDGET.FIREARM_NONE"><source>Choose a firearm</source><translation>Choose a firearm</translation></message>
    <message id="WIDGET.FIREARM_ADD"><source>Add a firearm…</source><translation>Add a firearm…</translation></message>
    <message id="WIDGET.FIREARM_ADD_TITLE"><source>New firearm</source><translation>New firearm</translation></message>
    <message id="WIDGET.FIREARM_ADD_PLACEHOLDER"><source>Name of the firearm</source><translation>Name of the firearm</translation></message>
    <message id="WIDGET.ADD"><source>Add</source><translation>Add</translation></message>
    <message id="WIDGET.PREVIOUS"><source>Previous page</source><translation>Previous page</translation></message>
    <message id="WIDGET.NEXT"><source>Next page</source><translation>Next page</translation></message>
    <message id="WIDGET.PAGE_INDICATOR"><source>Page {0}</source><translation>Page {0}</translation></message>
    <message id="WIDGET.DECREASE"><source>Decrease</source><translation>Decrease</translation></message>
    <message id="WIDGET.INCREASE"><source>Increase</source><translation>Increase</translation></message>
    <message id="WIDGET.CODE"><source>Verification code</source><translation>Verification code</translation></message>
</context>
</TS>
