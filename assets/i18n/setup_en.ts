<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="NO.FIREARM.SELECTED"><source>No firearm chosen</source><translation>No firearm chosen</translation></message>
    <message id="SETUP.NEW_TEMPLATE"><source>New template</source><translation>New template</translation></message>
    <message id="SETUP.NEW_TITLE"><source>Name your template</source><translation>Name your template</translation></message>
    <message id="SETUP.NAME_PLACEHOLDER"><source>Template name</source><translation>Template name</translation></message>
    <message id="SETUP.CREATE"><source>Create</source><translation>Create</translation></message>
    <message id="SETUP.EMPTY_TITLE"><source>Plan your first drill</source><translation>Plan your first drill</translation></message>
    <message id="SETUP.EMPTY_MESSAGE"><source>A template keeps your firearm, drill, target and timing, ready to shoot again and again.</source><translation>A template keeps your firearm, drill, target and timing, ready to shoot again and again.</translation></message>
    <message id="SETUP.TEMPLATES"><source>Your templates</source><translation>Your templates</translation></message>
    <message id="SETUP.DETAILS"><source>Details</source><translation>Details</translation></message>
    <message id="SETUP.MORE"><source>More actions</source><translation>More actions</translation></message>
    <message id="SETUP.EDIT"><source>Edit</source><translation>Edit</translation></message>
    <message id="SETUP.RENAME"><source>Rename</source><translation>Rename</translation></message>
    <message id="SETUP.DUPLICATE"><source>Duplicate</source><translation>Duplicate</translation></message>
    <message id="SETUP.DELETE"><source>Delete</source><translation>Delete</translation></message>
    <message id="SETUP.START"><source>Start</source><translation>Start</translation></message>
    <message id="SETUP.CREATED"><source>Created </source><translation>Created </translation></message>
    <message id="SETUP.FIREARM"><source>Firearm</source><translation>Firearm</translation></message>
    <message id="SETUP.DRILL"><source>Drill</source><translation>Drill</translation></message>
    <message id="SETUP.TARGET"><source>Target</source><translation>Target</translation></message>
    <message id="SETUP.GAME_MODE"><source>Game mode</source><translation>Game mode</translation></message>
    <message id="SETUP.SHOT_TIMER"><source>Shot timer</source><translation>Shot timer</translation></message>
    <message id="SETUP.DISTANCE"><source>Distance</source><translation>Distance</translation></message>
    <message id="SETUP.LIGHTING"><source>Lighting</source><translation>Lighting</translation></message>
    <message id="SETUP.RENAME_TITLE"><source>Rename template</source><translation>Rename template</translation></message>
    <message id="SETUP.DUPLICATE_TITLE"><source>Duplicate template</source><translation>Duplicate template</translation></message>
    <message id="SETUP.DUPLICATE_NAME"><source>{0} copy</source><translation>{0} copy</translation></message>
    <message id="SETUP.DELETE_TITLE"><source>Delete this template?</source><translation>Delete this template?</translation></message>
    <message id="SETUP.DELETE_MESSAGE"><source>Its settings and records are gone for good.</source><translation>Its settings and records are gone for good.</translation></message>
    <message id="SETUP.DELETE_YES"><source>Yes, delete it</source><translation>Yes, delete it</translation></message>
    <message id="SETUP.EDIT_CONFIRM_TITLE"><source>Edit this template?</source><translation>Edit this template?</translation></message>
    <message id="SETUP.EDIT_CONFIRM_MESSAGE"><source>Changes are saved as soon as every step is done.</source><translation>Changes are saved as soon as every step is done.</translation></message>
    <message id="EDITOR.PROGRESS"><source>{0} of {1}</source><translation>{0} of {1}</translation></message>
    <message id="EDITOR.LENGTH"><source>Length</source><translation>Length</translation></message>
    <message id="EDITOR.ROUNDS"><source>Rounds</source><translation>Rounds</translation></message>
    <message id="EDITOR.SAVE"><source>Save as template</source><translation>Save as template</translation></message>
    <message id="EDITOR.TITLE_NEW"><source>New template</source><translation>New template</translation></message>
    <message id="EDITOR.TITLE_EDIT"><source>Edit template</source><translation>Edit template</translation></message>
    <message id="EDITOR.CLOSE"><source>Close</source><translation>Close</translation></message>
    <message id="EDITOR.START"><source>Start</source><translation>Start</translation></message>
    <message id="EDITOR.TIMER_ON"><source>On</source><translation>On</translation></message>
    <message id="EDITOR.TIMER_OFF"><source>Off</source><translation>Off</translation></message>
    <message id="EDITOR.TIME"><source>Time</source><translation>Time</translation></message>
    <message id="EDITOR.SHOTS"><source>Shots</source><translation>Shots</translation></message>
    <message id="EDITOR.DAY"><source>Day</source><translation>Day</translation></message>
    <message id="EDITOR.NIGHT"><source>Night</source><translation>Night</translation></message>
    <message id="EDITOR.ROUNDS_COUNT"><source>{0} rounds</source><translation>{0} rounds</translation></message>
    <message id="EDITOR.BREAK"><source>{0} s break</source><translation>{0} s break</translation></message>
    <message id="EDITOR.LOCKED_KIT"><source>Needs the board kit: add it in Profile</source><translation>Needs the board kit: add it in Profile</translation></message>
    <message id="EDITOR.LOCKED_STANDARD"><source>Needs the target kit: add it in Profile</source><translation>Needs the target kit: add it in Profile</translation></message>
    <message id="EDITOR.SINGLE_HINT"><source>One paper target on the wall</source><translation>One paper target on the wall</translation></message>
    <message id="EDITOR.MULTI1_HINT"><source>A board of five plates</source><translation>A board of five plates</translation></message>
    <message id="EDITOR.MULTI2_HINT"><source>A board of eight plates</source><translation>A board of eight plates</translation></message>
    <message id="EDITOR.CALL_OUT_HINT"><source>A voice calls the plate to hit</source><translation>A voice calls the plate to hit</translation></message>
    <message id="EDITOR.THINKING_HINT"><source>Solve the cue, then hit the answer</source><translation>Solve the cue, then hit the answer</translation></message>
    <message id="EDITOR.RAPID_HINT"><source>Clear every plate as fast as you can</source><translation>Clear every plate as fast as you can</translation></message>
    <message id="EDITOR.FREE_HINT"><source>Hit any plate, at your pace</source><translation>Hit any plate, at your pace</translation></message>
    <message id="EDITOR.TIMER_LOCKED"><source>Set by the game mode</source><translation>Set by the game mode</translation></message>
    <message id="EDITOR.QUIT_TITLE_REVERT"><source>Leave without saving?</source><translation>Leave without saving?</translation></message>
    <message id="EDITOR.QUIT_TITLE_DISCARD"><source>Discard this template?</source><translation>Discard this template?</translation></message>
    <message id="EDITOR.QUIT_MESSAGE"><source>{0} These steps are still open:</source><translation>{0} These steps are still open:</translation></message>
    <message id="EDITOR.QUIT_REVERT"><source>Your template keeps its last saved settings.</source><translation>Your template keeps its last saved settings.</translation></message>
    <message id="EDITOR.QUIT_DISCARD"><source>The new template will not be kept.</source><translation>The new template will not be kept.</translation></message>
    <message id="EDITOR.QUIT_YES_REVERT"><source>Leave</source><translation>Leave</translation></message>
    <message id="EDITOR.QUIT_YES_DISCARD"><source>Discard</source><translation>Discard</translation></message>
    <message id="EDITOR.QUIT_NO"><source>Keep editing</source><translation>Keep editing</translation></message>
    <message id="EDITOR.UNFINISHED_TITLE"><source>A few steps left</source><translation>A few steps left</translation></message>
    <message id="EDITOR.UNFINISHED_MESSAGE"><source>Finish these steps before you start. {0}</source><translation>Finish these steps before you start. {0}</translation></message>
    <message id="EDITOR.UNFINISHED_REVERT"><source>Your changes are saved once all are done.</source><translation>Your changes are saved once all are done.</translation></message>
    <message id="EDITOR.UNFINISHED_DISCARD"><source>Your template is saved once all are done.</source><translation>Your template is saved once all are done.</translation></message>
    <message id="EDITOR.UNFINISHED_CONTINUE"><source>Got it</source><translation>Got it</translation></message>
</context>
</TS>
