<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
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
