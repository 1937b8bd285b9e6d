<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TRAINING.READY"><source>READY</source><translation>READY</translation></message>
    <message id="TRAINING.FIRE"><source>FIRE</source><translation>FIRE</translation></message>
    <message id="TRAINING.SHOT_TIME_FORMAT"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="TRAINING.NOT_STORED"><source>The run could not be saved on this phone.</source><translation>The run could not be saved on this phone.</translation></message>
    <message id="TRAINING.STOP_TITLE"><source>Stop this run?</source><translation>Stop this run?</translation></message>
    <message id="TRAINING.STOP_MESSAGE"><source>Every shot so far is kept and the run is saved.</source><translation>Every shot so far is kept and the run is saved.</translation></message>
    <message id="TRAINING.STOP_YES"><source>Stop and save</source><translation>Stop and save</translation></message>
    <message id="TRAINING.STOP_NO"><source>Keep shooting</source><translation>Keep shooting</translation></message>
    <message id="TRAINING.PLACE_TITLE"><source>Place the target</source><translation>Place the target</translation></message>
    <message id="TRAINING.PLACE_HINT"><source>Aim the phone at the sheet until the rings sit on it.</source><translation>Aim the phone at the sheet until the rings sit on it.</translation></message>
    <message id="TRAINING.TITLE"><source>Training</source><translation>Training</translation></message>
    <message id="TRAINING.LEAVE"><source>Back</source><translation>Back</translation></message>
    <message id="TRAINING.STOP"><source>Stop</source><translation>Stop</translation></message>
    <message id="TRAINING.TARGET_PLACED"><source>Target in place, start</source><translation>Target in place, start</translation></message>
    <message id="TRAINING.LAST_SCORE"><source>Last shot</source><translation>Last shot</translation></message>
    <message id="TRAINING.GET_READY"><source>Get ready</source><translation>Get ready</translation></message>
    <message id="TRAINING.HOLD"><source>Wait for the call</source><translation>Wait for the call</translation></message>
    <message id="TRAINING.SHOOT"><source>Shoot now</source><translation>Shoot now</translation></message>
    <message id="TRAINING.STATS.AVG_TIME_FORMAT"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="TRAINING.STATS.TIME_ELAPSED"><source>Time</source><translation>Time</translation></message>
    <message id="TRAINING.STATS.TIME_REMAINING"><source>Time left</source><translation>Time left</translation></message>
    <message id="TRAINING.STATS.RANGE_FORMAT"><source>Range ({0})</source><translation>Range ({0})</translation></message>
    <message id="TRAINING.STATS.SESSION"><source>Round</source><translation>Round</translation></message>
    <message id="TRAINING.STATS.NO_FIREARM"><source>Firearm N/A</source><translation>Firearm N/A</translation></message>
    <message id="TRAINING.STATS.SHOTS"><source>Shots</source><translation>Shots</translation></message>
    <message id="TRAINING.STATS.TOTAL_SCORE"><source>Total score</source><translation>Total score</translation></message>
    <message id="TRAINING.STATS.AVG_SCORE"><source>Average score</source><translation>Average score</translation></message>
    <message id="TRAINING.STATS.AVG_TIME"><source>Average time</source><translation>Average time</translation></message>
    <message id="MEDALS.DRILL_SHOT_TIME"><source>{0} Shot Time</source><translation>{0} Shot Time</translation></message>
    <message id="MEDALS.PR"><source>PR </source><translation>PR </translation></message>
    <message id="MEDALS.SECOND"><source>2nd </source><translation>2nd </translation></message>
    <message id="MEDALS.THIRD"><source>3rd </source><translation>3rd </translation></message>
    <message id="MEDALS.FASTEST_TIME"><source>fastest time</source><translation>fastest time</translation></message>
    <message id="MEDALS.SEC"><source> sec</source><translation> sec</translation></message>
    <message id="MEDALS.SCORES_OF"><source> scores of </source><translation> scores of </translation></message>
    <message id="MEDALS.CONSEC_BULLS"><source>Most tens in a row</source><translation>Most tens in a row</translation></message>
    <message id="MEDALS.AVG_SCORE"><source>Best average score</source><translation>Best average score</translation></message>
    <message id="MEDALS.AVG_TIME"><source>Best average shot time</source><translation>Best average shot time</translation></message>
</context>
</TS>
