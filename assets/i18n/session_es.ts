<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="MEDALS.DRILL_SHOT_TIME"><source>{0} Shot Time</source><translation>Tiempo de disparo: {0}</translation></message>
    <message id="MEDALS.PR"><source>PR </source><translation>PR </translation></message>
    <message id="MEDALS.SECOND"><source>2nd </source><translation>2.º </translation></message>
    <message id="MEDALS.THIRD"><source>3rd </source><translation>3.º </translation></message>
    <message id="MEDALS.FASTEST_TIME"><source>fastest time</source><translation>tiempo más rápido</translation></message>
    <message id="MEDALS.SEC"><source> sec</source><translation> s</translation></message>
    <message id="MEDALS.SCORES_OF"><source> scores of </source><translation> puntuaciones de </translation></message>
    <message id="MEDALS.CONSEC_BULLS"><source>Most tens in a row</source><translation>Más dieces seguidos</translation></message>
    <message id="MEDALS.AVG_SCORE"><source>Best average score</source><translation>Mejor puntuación media</translation></message>
    <message id="MEDALS.AVG_TIME"><source>Best average shot time</source><translation>Mejor tiempo medio de disparo</translation></message>
</context>
</TS>
