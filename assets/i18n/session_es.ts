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
    <message id="SUMMARY.NO_FIREARM"><source>No Firearm Selected</source><translation>Ningún arma elegida</translation></message>
    <message id="SUMMARY.PUBLIC"><source>Everyone</source><translation>Todos</translation></message>
    <message id="SUMMARY.FRIENDS"><source>Friends</source><translation>Amigos</translation></message>
    <message id="SUMMARY.PRIVATE"><source>Only me</source><translation>Solo yo</translation></message>
    <message id="SUMMARY.TYPE_SHOT"><source>By shots</source><translation>Por disparos</translation></message>
    <message id="SUMMARY.TYPE_TIME"><source>By time</source><translation>Por tiempo</translation></message>
    <message id="SUMMARY.SESSIONS_FORMAT"><source>{0} Sessions/ {1} sec break</source><translation>{0} rondas/ {1} s de pausa</translation></message>
    <message id="SUMMARY.SINGLE_SESSION"><source>Single Session</source><translation>Una sola ronda</translation></message>
    <message id="SUMMARY.TITLE"><source>Run saved</source><translation>Sesión guardada</translation></message>
    <message id="SUMMARY.NO_PICTURE"><source>This run has no picture.</source><translation>Esta sesión no tiene foto.</translation></message>
    <message id="SUMMARY.BREAKDOWN"><source>Shot by shot</source><translation>Disparo a disparo</translation></message>
    <message id="SUMMARY.REPLACE_PICTURE"><source>Other picture</source><translation>Otra foto</translation></message>
    <message id="SUMMARY.TARGET"><source>Target</source><translation>Blanco</translation></message>
    <message id="SUMMARY.GAME_MODE"><source>Game mode</source><translation>Modo de juego</translation></message>
    <message id="SUMMARY.RANGE"><source>Range</source><translation>Distancia</translation></message>
    <message id="SUMMARY.LIGHTING"><source>Light</source><translation>Luz</translation></message>
    <message id="SUMMARY.TYPE"><source>Ends</source><translation>Termina</translation></message>
    <message id="SUMMARY.ROUNDS"><source>Rounds</source><translation>Rondas</translation></message>
    <message id="SUMMARY.REPEAT_BUTTON_HINT"><source>Shoot the same drill again.</source><translation>Vuelve a hacer el mismo ejercicio.</translation></message>
    <message id="SUMMARY.LISTENING"><source>Listening: say “repeat” to go again.</source><translation>Escuchando: di «repeat» para repetir.</translation></message>
    <message id="SUMMARY.REPEAT_HINT"><source>Say “repeat” after the tune to go again.</source><translation>Di «repeat» tras la melodía para repetir.</translation></message>
    <message id="SUMMARY.REPEAT"><source>Repeat</source><translation>Repetir</translation></message>
    <message id="SUMMARY.POST_TITLE"><source>Share this run in your feed</source><translation>Comparte esta sesión en tu muro</translation></message>
    <message id="SUMMARY.POST_NAME"><source>Name of the post</source><translation>Nombre de la publicación</translation></message>
    <message id="SUMMARY.SEE_RESULTS"><source>See results</source><translation>Ver resultados</translation></message>
    <message id="SUMMARY.NO_POST"><source>Don't post</source><translation>No publicar</translation></message>
    <message id="SUMMARY.POST"><source>Post</source><translation>Publicar</translation></message>
    <message id="SUMMARY.RESULTS"><source>Results</source><translation>Resultados</translation></message>
    <message id="SUMMARY.BACK_TO_TRAIN"><source>Back to Train</source><translation>Volver a Entrenar</translation></message>
</context>
</TS>
