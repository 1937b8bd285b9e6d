<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="TRAINING.READY"><source>READY</source><translation>LISTO</translation></message>
    <message id="TRAINING.FIRE"><source>FIRE</source><translation>FUEGO</translation></message>
    <message id="TRAINING.SHOT_TIME_FORMAT"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="TRAINING.NOT_STORED"><source>The run could not be saved on this phone.</source><translation>No se pudo guardar la sesión en este teléfono.</translation></message>
    <message id="TRAINING.STOP_TITLE"><source>Stop this run?</source><translation>¿Detener esta sesión?</translation></message>
    <message id="TRAINING.STOP_MESSAGE"><source>Every shot so far is kept and the run is saved.</source><translation>Se conservan todos los disparos hechos y la sesión se guarda.</translation></message>
    <message id="TRAINING.STOP_YES"><source>Stop and save</source><translation>Detener y guardar</translation></message>
    <message id="TRAINING.STOP_NO"><source>Keep shooting</source><translation>Seguir disparando</translation></message>
    <message id="TRAINING.PLACE_TITLE"><source>Place the target</source><translation>Coloca el blanco</translation></message>
    <message id="TRAINING.PLACE_HINT"><source>Aim the phone at the sheet until the rings sit on it.</source><translation>Apunta el teléfono a la hoja hasta que los anillos queden sobre ella.</translation></message>
    <message id="TRAINING.TITLE"><source>Training</source><translation>Entrenamiento</translation></message>
    <message id="TRAINING.LEAVE"><source>Back</source><translation>Volver</translation></message>
    <message id="TRAINING.STOP"><source>Stop</source><translation>Detener</translation></message>
    <message id="TRAINING.TARGET_PLACED"><source>Target in place, start</source><translation>Blanco listo, empezar</translation></message>
    <message id="TRAINING.LAST_SCORE"><source>Last shot</source><translation>Último disparo</translation></message>
    <message id="TRAINING.GET_READY"><source>Get ready</source><translation>Prepárate</translation></message>
    <message id="TRAINING.HOLD"><source>Wait for the call</source><translation>Espera la orden</translation></message>
    <message id="TRAINING.SHOOT"><source>Shoot now</source><translation>Dispara ya</translation></message>
    <message id="TRAINING.STATS.AVG_TIME_FORMAT"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="TRAINING.STATS.TIME_ELAPSED"><source>Time</source><translation>Tiempo</translation></message>
    <message id="TRAINING.STATS.TIME_REMAINING"><source>Time left</source><translation>Tiempo restante</translation></message>
    <message id="TRAINING.STATS.RANGE_FORMAT"><source>Range ({0})</source><translation>Distancia ({0})</translation></message>
    <message id="TRAINING.STATS.SESSION"><source>Round</source><translation>Ronda</translation></message>
    <message id="TRAINING.STATS.NO_FIREARM"><source>Firearm N/A</source><translation>Arma no indicada</translation></message>
    <message id="TRAINING.STATS.SHOTS"><source>Shots</source><translation>Disparos</translation></message>
    <message id="TRAINING.STATS.TOTAL_SCORE"><source>Total score</source><translation>Puntuación total</translation></message>
    <message id="TRAINING.STATS.AVG_SCORE"><source>Average score</source><translation>Puntuación media</translation></message>
    <message id="TRAINING.STATS.AVG_TIME"><source>Average time</source><translation>Tiempo medio</translation></message>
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
