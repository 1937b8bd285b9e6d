<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="REVIEW.SESSION_NAME"><source>Session {0}</source><translation>Sesión {0}</translation></message>
    <message id="REVIEW.FIREARM_NA"><source>Firearm N/A</source><translation>Arma no disponible</translation></message>
    <message id="REVIEW.DATE_FORMAT"><source>MMM d, yyyy 'at' hh:mm AP</source><translation>d 'de' MMM 'de' yyyy, hh:mm AP</translation></message>
    <message id="REVIEW.BREAKDOWN_HEADER"><source>Session {0} shots</source><translation>Disparos de la sesión {0}</translation></message>
    <message id="REVIEW.TIME_FORMAT"><source>{0} sec</source><translation>{0} s</translation></message>
    <message id="REVIEW.SHARE_SUBJECT"><source>Quorvalen Pro - Session</source><translation>Quorvalen Pro - Sesión</translation></message>
    <message id="REVIEW.SHARE_DESCRIPTION"><source>Here is what your friend achieved in Quorvalen Pro:</source><translation>Esto es lo que tu amigo logró en Quorvalen Pro:</translation></message>
    <message id="REVIEW.CHART_SHOTS"><source>Shots</source><translation>Disparos</translation></message>
    <message id="REVIEW.CHART_SCORE"><source>Score</source><translation>Puntos</translation></message>
    <message id="REVIEW.CHART_SECONDS"><source>Sec</source><translation>Seg</translation></message>
    <message id="REVIEW.AVERAGE_SCORE"><source>Average: {0}</source><translation>Promedio: {0}</translation></message>
    <message id="REVIEW.AVERAGE_TIME"><source>Average: {0} sec</source><translation>Promedio: {0} s</translation></message>
    <message id="REVIEW.CHARTS_TITLE"><source>Charts</source><translation>Gráficos</translation></message>
    <message id="REVIEW.CHART_SCORE_TITLE"><source>Score per shot</source><translation>Puntos por disparo</translation></message>
    <message id="REVIEW.CHART_TIME_TITLE"><source>Time per shot</source><translation>Tiempo por disparo</translation></message>
    <message id="REVIEW.ROW_NAME"><source>Round {0}, score {1}, {2}</source><translation>Ronda {0}, puntos {1}, {2}</translation></message>
    <message id="REVIEW.COLUMN_ROUND"><source>Round</source><translation>Ronda</translation></message>
    <message id="REVIEW.COLUMN_SCORE"><source>Score</source><translation>Puntos</translation></message>
    <message id="REVIEW.COLUMN_TIME"><source>Time</source><translation>Tiempo</translation></message>
    <message id="REVIEW.NO_SHOTS"><source>No shots in this session</source><translation>No hay disparos en esta sesión</translation></message>
    <message id="REVIEW.SAVED"><source>Saved to {0}</source><translation>Guardada en {0}</translation></message>
    <message id="REVIEW.SAVE_FAILED"><source>The picture could not be saved</source><translation>No se pudo guardar la imagen</translation></message>
    <message id="REVIEW.SAVE"><source>Save</source><translation>Guardar</translation></message>
    <message id="REVIEW.SHARE"><source>Share</source><translation>Compartir</translation></message>
    <message id="REVIEW.DISTANCE"><source>Distance</source><translation>Distancia</translation></message>
    <message id="REVIEW.AVERAGE_SCORE_TITLE"><source>Average score</source><translation>Puntuación media</translation></message>
    <message id="REVIEW.NO_PICTURE"><source>No picture of this session</source><translation>Esta sesión no tiene imagen</translation></message>
    <message id="REVIEW.OPEN_BREAKDOWN"><source>Show the shots</source><translation>Ver los disparos</translation></message>
    <message id="REVIEW.TAP_FOR_SHOTS"><source>Tap for shots</source><translation>Toca para ver disparos</translation></message>
    <message id="REVIEW.CHARTS"><source>Charts</source><translation>Gráficos</translation></message>
    <message id="PICTURE.UNREADABLE"><source>The file could not be read</source><translation>No se pudo leer el archivo</translation></message>
    <message id="PICTURE.NOT_A_PICTURE"><source>This file is not a picture</source><translation>Este archivo no es una imagen</translation></message>
    <message id="PICTURE.TOO_LARGE"><source>This picture is too large</source><translation>Esta imagen es demasiado grande</translation></message>
</context>
</TS>
