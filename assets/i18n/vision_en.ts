<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="CAMERA.NONE"><source>No camera found. Connect a camera, then open this screen again.</source><translation>No camera found. Connect a camera, then open this screen again.</translation></message>
    <message id="CAMERA.PERMISSION_REFUSED"><source>The camera may not be used. Allow the camera for this app in the phone's settings, then open this screen again.</source><translation>The camera may not be used. Allow the camera for this app in the phone's settings, then open this screen again.</translation></message>
    <message id="CAMERA.FAILED"><source>The camera stopped working. Close other apps that use it, then open this screen again.</source><translation>The camera stopped working. Close other apps that use it, then open this screen again.</translation></message>
    <message id="CAMERA.UNPLUGGED"><source>The camera was disconnected. Connect it, then open this screen again.</source><translation>The camera was disconnected. Connect it, then open this screen again.</translation></message>
    <message id="CAMERA.NOT_A_VIDEO"><source>This file cannot be played as a video. Choose another recording.</source><translation>This file cannot be played as a video. Choose another recording.</translation></message>
    <message id="CAMERA.FILE_ENDED"><source>The recording has ended. Open this screen again to play it from the start.</source><translation>The recording has ended. Open this screen again to play it from the start.</translation></message>
    <message id="CAMERA.DARK"><source>The picture is black. Uncover the lens or add light.</source><translation>The picture is black. Uncover the lens or add light.</translation></message>
    <message id="CAMERA.ODD_PICTURE"><source>The camera sends pictures of a size that cannot be used. Choose another camera or recording.</source><translation>The camera sends pictures of a size that cannot be used. Choose another camera or recording.</translation></message>
    <message id="CAMERA.PAPER_NONE"><source>No Target</source><translation>No Target</translation></message>
    <message id="CAMERA.PAPER_WHITE"><source>White</source><translation>White</translation></message>
    <message id="CAMERA.PAPER_GREY"><source>Grey</source><translation>Grey</translation></message>
    <message id="CAMERA.PAPER_TITLE"><source>Target paper</source><translation>Target paper</translation></message>
    <message id="CAMERA.PAPER_QUESTION"><source>Which target have you printed?</source><translation>Which target have you printed?</translation></message>
    <message id="CAMERA.SIMULATED"><source>SIMULATED RANGE · click to fire</source><translation>SIMULATED RANGE · click to fire</translation></message>
    <message id="CAMERA.FILL_PICTURE"><source>Fill the picture with the sheet. Use a pale wall, or fold the sheet back at the marks.</source><translation>Fill the picture with the sheet. Use a pale wall, or fold the sheet back at the marks.</translation></message>
    <message id="CAMERA.ZOOM"><source>Zoom</source><translation>Zoom</translation></message>
    <message id="CAMERA.PLACE_BY_HAND"><source>Place the target by hand</source><translation>Place the target by hand</translation></message>
    <message id="BOARD.HINT_NO_BOARD"><source>No board in the picture. Fit the whole board in the picture, with light on it, and press again.</source><translation>No board in the picture. Fit the whole board in the picture, with light on it, and press again.</translation></message>
    <message id="BOARD.HINT_PART_OF_BOARD"><source>Only part of the board is in the picture. Step back or zoom out until every square shows, then press again.</source><translation>Only part of the board is in the picture. Step back or zoom out until every square shows, then press again.</translation></message>
    <message id="BOARD.HINT_TARGETS"><source>Not every target was found. Zoom until the board fills the picture, light it evenly and press again.</source><translation>Not every target was found. Zoom until the board fills the picture, light it evenly and press again.</translation></message>
    <message id="BOARD.HINT_WRONG_BOARD"><source>This is not the board the run is for, or the phone is turned. Hold the phone with its top to the right and press again.</source><translation>This is not the board the run is for, or the phone is turned. Hold the phone with its top to the right and press again.</translation></message>
    <message id="BOARD.FOUND"><source>Every target was found. Start when you are ready.</source><translation>Every target was found. Start when you are ready.</translation></message>
    <message id="BOARD.COLOUR_RED"><source>Red</source><translation>Red</translation></message>
    <message id="BOARD.COLOUR_BLUE"><source>Blue</source><translation>Blue</translation></message>
    <message id="BOARD.COLOUR_GREEN"><source>Green</source><translation>Green</translation></message>
    <message id="BOARD.COLOUR_YELLOW"><source>Yellow</source><translation>Yellow</translation></message>
    <message id="BOARD.SUMMARY.SESSIONS"><source>{0} Sessions</source><translation>{0} Sessions</translation></message>
    <message id="BOARD.SUMMARY.BREAK"><source>{0} sec Break</source><translation>{0} sec Break</translation></message>
    <message id="BOARD.SUMMARY.NO_BREAK"><source>No Break</source><translation>No Break</translation></message>
    <message id="BOARD.SUMMARY.SINGLE_SESSION"><source>Single Session</source><translation>Single Session</translation></message>
    <message id="BOARD.SUMMARY.ROUNDS"><source>{0}
{1}</source><translation>{0}
{1}</translation></message>
    <message id="BOARD.SUMMARY.DAY"><source>Day</source><translation>Day</translation></message>
    <message id="BOARD.SUMMARY.NIGHT"><source>Night</source><translation>Night</translation></message>
    <message id="BOARD.SUMMARY.SHOTS"><source>{0} Shots</source><translation>{0} Shots</translation></message>
    <message id="BOARD.SUMMARY.MINUTES"><source>{0} Minutes</source><translation>{0} Minutes</translation></message>
    <message id="BOARD.SUMMARY.NO_FIREARM"><source>No firearm selected</source><translation>No firearm selected</translation></message>
    <message id="SIGHTING.RANGE_UNIT"><source>Feet</source><translation>Feet</translation></message>
</context>
</TS>
