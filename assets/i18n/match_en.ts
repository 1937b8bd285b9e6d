<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="COMPETE.STATS.AVG_SHOT_TIME_FORMAT_LARGE"><source>{0} s a shot</source><translation>{0} s a shot</translation></message>
    <message id="COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE"><source>{0} pts</source><translation>{0} pts</translation></message>
    <message id="COMPETE.STATS.AVG_SHOT_TIME_FORMAT_SMALL"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="COMPETE.STATS.TOTAL_POINTS_FORMAT_SMALL"><source>{0}</source><translation>{0}</translation></message>
    <message id="COMPETE.STATS.MATCH_FORMAT"><source>{0}</source><translation>{0}</translation></message>
    <message id="COMPETE.STATS.AVG_SHOT_TIME_FORMAT"><source>{0} s a shot</source><translation>{0} s a shot</translation></message>
    <message id="COMPETE.STATS.TOTAL_POINTS_FORMAT"><source>{0}</source><translation>{0}</translation></message>
    <message id="COMPETE.STATS.AVG_SCORE_FORMAT"><source>Avg {0}</source><translation>Avg {0}</translation></message>
    <message id="COMPETE.COUNTDOWN.MATCH_FORMAT"><source>Match: {0}</source><translation>Match: {0}</translation></message>
    <message id="COMPETE.COUNTDOWN.RANGE_FORMAT"><source>{0} to {1} {2}</source><translation>{0} to {1} {2}</translation></message>
    <message id="COMPETE.COUNTDOWN.TIMER_FORMAT"><source>Shot timer: {0} a FIRE, {1} to {2} s</source><translation>Shot timer: {0} a FIRE, {1} to {2} s</translation></message>
    <message id="COMPETE.COUNTDOWN.NO_TIMER"><source>No shot timer</source><translation>No shot timer</translation></message>
    <message id="COMPETE.VICTORY_FORMAT"><source>{0} WINS!</source><translation>{0} WINS!</translation></message>
    <message id="COMPETE.RESULTS_FORMAT"><source> results</source><translation> results</translation></message>
    <message id="COMPETE.RESULTS_TITLE"><source>Match results</source><translation>Match results</translation></message>
    <message id="COMPETE.BADGE_FASTEST"><source>Fastest shot</source><translation>Fastest shot</translation></message>
    <message id="COMPETE.BADGE_BULLS"><source>Longest run of tens</source><translation>Longest run of tens</translation></message>
    <message id="COMPETE.STOP_TITLE"><source>Stop the match?</source><translation>Stop the match?</translation></message>
    <message id="COMPETE.STOP_MESSAGE"><source>Nothing of this match will be saved.</source><translation>Nothing of this match will be saved.</translation></message>
    <message id="COMPETE.STOP_YES"><source>Stop</source><translation>Stop</translation></message>
    <message id="COMPETE.STOP_NO"><source>Keep shooting</source><translation>Keep shooting</translation></message>
    <message id="COMPETE.PLACE_TITLE"><source>Place the target</source><translation>Place the target</translation></message>
    <message id="COMPETE.PLACE_HINT"><source>Fit the rings to the paper and choose who shoots first</source><translation>Fit the rings to the paper and choose who shoots first</translation></message>
    <message id="COMPETE.MATCH_OF"><source>Match {0} of {1}</source><translation>Match {0} of {1}</translation></message>
    <message id="COMPETE.TURN"><source>TO SHOOT</source><translation>TO SHOOT</translation></message>
    <message id="COMPETE.ORDER"><source>Shooting order</source><translation>Shooting order</translation></message>
    <message id="COMPETE.SWAP"><source>Swap the order</source><translation>Swap the order</translation></message>
    <message id="COMPETE.START"><source>Target placed, start</source><translation>Target placed, start</translation></message>
    <message id="COMPETE.FINISH"><source>Finish and save</source><translation>Finish and save</translation></message>
    <message id="COMPETE.NEXT_MATCH"><source>Next match</source><translation>Next match</translation></message>
    <message id="COMPETE.SAVE_AND_LEAVE"><source>Save and leave</source><translation>Save and leave</translation></message>
    <message id="COMPETE.NO_RUN_TITLE"><source>No match to play</source><translation>No match to play</translation></message>
    <message id="COMPETE.NO_RUN_MESSAGE"><source>None of the chosen matches can be played on this target. Choose the match again.</source><translation>None of the chosen matches can be played on this target. Choose the match again.</translation></message>
    <message id="COMPETE.BACK"><source>Back to Compete</source><translation>Back to Compete</translation></message>
    <message id="COMPETE.COUNTDOWN.MATCH_ROUND_FORMAT"><source>Match: {0}, round {1}</source><translation>Match: {0}, round {1}</translation></message>
    <message id="COMPETE.MATCH_RESULTS_FORMAT"><source>Match {0} Results</source><translation>Match {0} Results</translation></message>
    <message id="COMPETE.TOURNAMENT_RESULTS"><source>Tournament Results</source><translation>Tournament Results</translation></message>
    <message id="COMPETE.HALVES"><source>Each player shoots at one half of the board</source><translation>Each player shoots at one half of the board</translation></message>
    <message id="COMPETE.LEFT_HALF"><source>LEFT HALF</source><translation>LEFT HALF</translation></message>
    <message id="COMPETE.RIGHT_HALF"><source>RIGHT HALF</source><translation>RIGHT HALF</translation></message>
    <message id="COMPETE.TIME_LEFT"><source>Time left</source><translation>Time left</translation></message>
    <message id="COMPETE.ROUNDS_LEFT"><source>FIRE calls left</source><translation>FIRE calls left</translation></message>
    <message id="COMPETE.SHOTS_LEFT"><source>shots left</source><translation>shots left</translation></message>
    <message id="COMPETE.MISSED"><source>Missed</source><translation>Missed</translation></message>
    <message id="COMPETE.POINTS_FORMAT"><source>+{0} pts</source><translation>+{0} pts</translation></message>
    <message id="COMPETE.WINS_FORMAT"><source>Wins: {0}</source><translation>Wins: {0}</translation></message>
    <message id="COMPETE.TOURNAMENT_RANKINGS"><source>Tournament standings</source><translation>Tournament standings</translation></message>
</context>
</TS>
