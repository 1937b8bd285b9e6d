<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="REVIEW.SESSION_NAME"><source>Session {0}</source><translation>Session {0}</translation></message>
    <message id="REVIEW.FIREARM_NA"><source>Firearm N/A</source><translation>Firearm N/A</translation></message>
    <message id="REVIEW.DATE_FORMAT"><source>MMM d, yyyy 'at' hh:mm AP</source><translation>MMM d, yyyy 'at' hh:mm AP</translation></message>
    <message id="REVIEW.BREAKDOWN_HEADER"><source>Session {0} shots</source><translation>Session {0} shots</translation></message>
    <message id="REVIEW.TIME_FORMAT"><source>{0} sec</source><translation>{0} sec</translation></message>
    <message id="REVIEW.SHARE_SUBJECT"><source>Quorvalen Pro - Session</source><translation>Quorvalen Pro - Session</translation></message>
    <message id="REVIEW.SHARE_DESCRIPTION"><source>Here is what your friend achieved in Quorvalen Pro:</source><translation>Here is what your friend achieved in Quorvalen Pro:</translation></message>
    <message id="REVIEW.CHART_SHOTS"><source>Shots</source><translation>Shots</translation></message>
    <message id="REVIEW.CHART_SCORE"><source>Score</source><translation>Score</translation></message>
    <message id="REVIEW.CHART_SECONDS"><source>Sec</source><translation>Sec</translation></message>
    <message id="REVIEW.AVERAGE_SCORE"><source>Average: {0}</source><translation>Average: {0}</translation></message>
    <message id="REVIEW.AVERAGE_TIME"><source>Average: {0} sec</source><translation>Average: {0} sec</translation></message>
    <message id="REVIEW.CHARTS_TITLE"><source>Charts</source><translation>Charts</translation></message>
    <message id="REVIEW.CHART_SCORE_TITLE"><source>Score per shot</source><translation>Score per shot</translation></message>
    <message id="REVIEW.CHART_TIME_TITLE"><source>Time per shot</source><translation>Time per shot</translation></message>
    <message id="REVIEW.ROW_NAME"><source>Round {0}, score {1}, {2}</source><translation>Round {0}, score {1}, {2}</translation></message>
    <message id="REVIEW.COLUMN_ROUND"><source>Round</source><translation>Round</translation></message>
    <message id="REVIEW.COLUMN_SCORE"><source>Score</source><translation>Score</translation></message>
    <message id="REVIEW.COLUMN_TIME"><source>Time</source><translation>Time</translation></message>
    <message id="REVIEW.NO_SHOTS"><source>No shots in this session</source><translation>No shots in this session</translation></message>
    <message id="REVIEW.SAVED"><source>Saved to {0}</source><translation>Saved to {0}</translation></message>
    <message id="REVIEW.SAVE_FAILED"><source>The picture could not be saved</source><translation>The picture could not be saved</translation></message>
    <message id="REVIEW.SAVE"><source>Save</source><translation>Save</translation></message>
    <message id="REVIEW.SHARE"><source>Share</source><translation>Share</translation></message>
    <message id="REVIEW.DISTANCE"><source>Distance</source><translation>Distance</translation></message>
    <message id="REVIEW.AVERAGE_SCORE_TITLE"><source>Average score</source><translation>Average score</translation></message>
    <message id="REVIEW.NO_PICTURE"><source>No picture of this session</source><translation>No picture of this session</translation></message>
    <message id="REVIEW.OPEN_BREAKDOWN"><source>Show the shots</source><translation>Show the shots</translation></message>
    <message id="REVIEW.TAP_FOR_SHOTS"><source>Tap for shots</source><translation>Tap for shots</translation></message>
    <message id="REVIEW.CHARTS"><source>Charts</source><translation>Charts</translation></message>
    <message id="PICTURE.UNREADABLE"><source>The file could not be read</source><translation>The file could not be read</translation></message>
    <message id="PICTURE.NOT_A_PICTURE"><source>This file is not a picture</source><translation>This file is not a picture</translation></message>
    <message id="PICTURE.TOO_LARGE"><source>This picture is too large</source><translation>This picture is too large</translation></message>
</context>
</TS>
