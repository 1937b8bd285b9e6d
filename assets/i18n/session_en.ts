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
    <message id="SUMMARY.NO_FIREARM"><source>No Firearm Selected</source><translation>No Firearm Selected</translation></message>
    <message id="SUMMARY.PUBLIC"><source>Everyone</source><translation>Everyone</translation></message>
    <message id="SUMMARY.FRIENDS"><source>Friends</source><translation>Friends</translation></message>
    <message id="SUMMARY.PRIVATE"><source>Only me</source><translation>Only me</translation></message>
    <message id="SUMMARY.TYPE_SHOT"><source>By shots</source><translation>By shots</translation></message>
    <message id="SUMMARY.TYPE_TIME"><source>By time</source><translation>By time</translation></message>
    <message id="SUMMARY.SESSIONS_FORMAT"><source>{0} Sessions/ {1} sec break</source><translation>{0} Sessions/ {1} sec break</translation></message>
    <message id="SUMMARY.SINGLE_SESSION"><source>Single Session</source><translation>Single Session</translation></message>
    <message id="SUMMARY.TITLE"><source>Run saved</source><translation>Run saved</translation></message>
    <message id="SUMMARY.NO_PICTURE"><source>This run has no picture.</source><translation>This run has no picture.</translation></message>
    <message id="SUMMARY.BREAKDOWN"><source>Shot by shot</source><translation>Shot by shot</translation></message>
    <message id="SUMMARY.REPLACE_PICTURE"><source>Other picture</source><translation>Other picture</translation></message>
    <message id="SUMMARY.TARGET"><source>Target</source><translation>Target</translation></message>
    <message id="SUMMARY.GAME_MODE"><source>Game mode</source><translation>Game mode</translation></message>
    <message id="SUMMARY.RANGE"><source>Range</source><translation>Range</translation></message>
    <message id="SUMMARY.LIGHTING"><source>Light</source><translation>Light</translation></message>
    <message id="SUMMARY.TYPE"><source>Ends</source><translation>Ends</translation></message>
    <message id="SUMMARY.ROUNDS"><source>Rounds</source><translation>Rounds</translation></message>
    <message id="SUMMARY.REPEAT_BUTTON_HINT"><source>Shoot the same drill again.</source><translation>Shoot the same drill again.</translation></message>
    <message id="SUMMARY.LISTENING"><source>Listening: say “repeat” to go again.</source><translation>Listening: say “repeat” to go again.</translation></message>
    <message id="SUMMARY.REPEAT_HINT"><source>Say “repeat” after the tune to go again.</source><translation>Say “repeat” after the tune to go again.</translation></message>
    <message id="SUMMARY.REPEAT"><source>Repeat</source><translation>Repeat</translation></message>
    <message id="SUMMARY.POST_TITLE"><source>Share this run in your feed</source><translation>Share this run in your feed</translation></message>
    <message id="SUMMARY.POST_NAME"><source>Name of the post</source><translation>Name of the post</translation></message>
    <message id="SUMMARY.SEE_RESULTS"><source>See results</source><translation>See results</translation></message>
    <message id="SUMMARY.NO_POST"><source>Don't post</source><translation>Don't post</translation></message>
    <message id="SUMMARY.POST"><source>Post</source><translation>Post</translation></message>
    <message id="SUMMARY.RESULTS"><source>Results</source><translation>Results</translation></message>
    <message id="SUMMARY.BACK_TO_TRAIN"><source>Back to Train</source><translation>Back to Train</translation></message>
</context>
</TS>
