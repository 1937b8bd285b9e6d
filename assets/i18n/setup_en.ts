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
</context>
</TS>
