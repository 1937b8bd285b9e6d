<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="COMPETE.STATS.AVG_SHOT_TIME_FORMAT_LARGE"><source>{0} s a shot</source><translation>{0} s por disparo</translation></message>
    <message id="COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE"><source>{0} pts</source><translation>{0} pts</translation></message>
    <message id="COMPETE.STATS.AVG_SHOT_TIME_FORMAT_SMALL"><source>{0} s</source><translation>{0} s</translation></message>
    <message id="COMPETE.STATS.TOTAL_POINTS_FORMAT_SMALL"><source>{0}</source><translation>{0}</translation></message>
    <message id="COMPETE.STATS.MATCH_FORMAT"><source>{0}</source><translation>{0}</translation></message>
    <message id="COMPETE.STATS.AVG_SHOT_TIME_FORMAT"><source>{0} s a shot</source><translation>{0} s por disparo</translation></message>
    <message id="COMPETE.STATS.TOTAL_POINTS_FORMAT"><source>{0}</source><translation>{0}</translation></message>
    <message id="COMPETE.STATS.AVG_SCORE_FORMAT"><source>Avg {0}</source><translation>Media {0}</translation></message>
    <message id="COMPETE.COUNTDOWN.MATCH_FORMAT"><source>Match: {0}</source><translation>Partida: {0}</translation></message>
    <message id="COMPETE.COUNTDOWN.RANGE_FORMAT"><source>{0} to {1} {2}</source><translation>De {0} a {1} {2}</translation></message>
    <message id="COMPETE.COUNTDOWN.TIMER_FORMAT"><source>Shot timer: {0} a FIRE, {1} to {2} s</source><translation>Temporizador: {0} por FUEGO, de {1} a {2} s</translation></message>
    <message id="COMPETE.COUNTDOWN.NO_TIMER"><source>No shot timer</source><translation>Sin temporizador</translation></message>
    <message id="COMPETE.VICTORY_FORMAT"><source>{0} WINS!</source><translation>¡GANA {0}!</translation></message>
    <message id="COMPETE.RESULTS_FORMAT"><source> results</source><translation> · resultados</translation></message>
    <message id="COMPETE.RESULTS_TITLE"><source>Match results</source><translation>Resultados de la partida</translation></message>
    <message id="COMPETE.BADGE_FASTEST"><source>Fastest shot</source><translation>Disparo más rápido</translation></message>
    <message id="COMPETE.BADGE_BULLS"><source>Longest run of tens</source><translation>Más dieces seguidos</translation></message>
    <message id="COMPETE.STOP_TITLE"><source>Stop the match?</source><translation>¿Detener la partida?</translation></message>
    <message id="COMPETE.STOP_MESSAGE"><source>Nothing of this match will be saved.</source><translation>No se guardará nada de esta partida.</translation></message>
    <message id="COMPETE.STOP_YES"><source>Stop</source><translation>Detener</translation></message>
    <message id="COMPETE.STOP_NO"><source>Keep shooting</source><translation>Seguir disparando</translation></message>
    <message id="COMPETE.PLACE_TITLE"><source>Place the target</source><translation>Coloca el blanco</translation></message>
    <message id="COMPETE.PLACE_HINT"><source>Fit the rings to the paper and choose who shoots first</source><translation>Ajusta los anillos al papel y elige quién dispara primero</translation></message>
    <message id="COMPETE.MATCH_OF"><source>Match {0} of {1}</source><translation>Partida {0} de {1}</translation></message>
    <message id="COMPETE.TURN"><source>TO SHOOT</source><translation>DISPARA</translation></message>
    <message id="COMPETE.ORDER"><source>Shooting order</source><translation>Orden de tiro</translation></message>
    <message id="COMPETE.SWAP"><source>Swap the order</source><translation>Cambiar el orden</translation></message>
    <message id="COMPETE.START"><source>Target placed, start</source><translation>Blanco colocado, empezar</translation></message>
    <message id="COMPETE.FINISH"><source>Finish and save</source><translation>Terminar y guardar</translation></message>
    <message id="COMPETE.NEXT_MATCH"><source>Next match</source><translation>Siguiente partida</translation></message>
    <message id="COMPETE.SAVE_AND_LEAVE"><source>Save and leave</source><translation>Guardar y salir</translation></message>
    <message id="COMPETE.NO_RUN_TITLE"><source>No match to play</source><translation>No hay partida que jugar</translation></message>
    <message id="COMPETE.NO_RUN_MESSAGE"><source>None of the chosen matches can be played on this target. Choose the match again.</source><translation>Ninguna de las partidas elegidas puede jugarse en este blanco. Vuelve a elegir la partida.</translation></message>
    <message id="COMPETE.BACK"><source>Back to Compete</source><translation>Volver a Competir</translation></message>
    <message id="COMPETE.COUNTDOWN.MATCH_ROUND_FORMAT"><source>Match: {0}, round {1}</source><translation>Partida: {0}, ronda {1}</translation></message>
    <message id="COMPETE.MATCH_RESULTS_FORMAT"><source>Match {0} Results</source><translation>Resultados de la partida {0}</translation></message>
    <message id="COMPETE.TOURNAMENT_RESULTS"><source>Tournament Results</source><translation>Resultados del torneo</translation></message>
    <message id="COMPETE.HALVES"><source>Each player shoots at one half of the board</source><translation>Cada tirador dispara a una mitad del tablero</translation></message>
    <message id="COMPETE.LEFT_HALF"><source>LEFT HALF</source><translation>IZQUIERDA</translation></message>
    <message id="COMPETE.RIGHT_HALF"><source>RIGHT HALF</source><translation>DERECHA</translation></message>
    <message id="COMPETE.TIME_LEFT"><source>Time left</source><translation>Tiempo restante</translation></message>
    <message id="COMPETE.ROUNDS_LEFT"><source>FIRE calls left</source><translation>Llamadas restantes</translation></message>
    <message id="COMPETE.SHOTS_LEFT"><source>shots left</source><translation>disparos restantes</translation></message>
    <message id="COMPETE.MISSED"><source>Missed</source><translation>Fallo</translation></message>
    <message id="COMPETE.POINTS_FORMAT"><source>+{0} pts</source><translation>+{0} pts</translation></message>
    <message id="COMPETE.WINS_FORMAT"><source>Wins: {0}</source><translation>Victorias: {0}</translation></message>
    <message id="COMPETE.TOURNAMENT_RANKINGS"><source>Tournament standings</source><translation>Clasificación del torneo</translation></message>
</context>
</TS>
