<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="CAMERA.NONE"><source>No camera found. Connect a camera, then open this screen again.</source><translation>No se encontró ninguna cámara. Conecta una cámara y vuelve a abrir esta pantalla.</translation></message>
    <message id="CAMERA.PERMISSION_REFUSED"><source>The camera may not be used. Allow the camera for this app in the phone's settings, then open this screen again.</source><translation>No se permite usar la cámara. Permite la cámara para esta aplicación en los ajustes del teléfono y vuelve a abrir esta pantalla.</translation></message>
    <message id="CAMERA.FAILED"><source>The camera stopped working. Close other apps that use it, then open this screen again.</source><translation>La cámara dejó de funcionar. Cierra las otras aplicaciones que la usen y vuelve a abrir esta pantalla.</translation></message>
    <message id="CAMERA.UNPLUGGED"><source>The camera was disconnected. Connect it, then open this screen again.</source><translation>La cámara se desconectó. Conéctala y vuelve a abrir esta pantalla.</translation></message>
    <message id="CAMERA.NOT_A_VIDEO"><source>This file cannot be played as a video. Choose another recording.</source><translation>Este archivo no se puede reproducir como vídeo. Elige otra grabación.</translation></message>
    <message id="CAMERA.FILE_ENDED"><source>The recording has ended. Open this screen again to play it from the start.</source><translation>La grabación ha terminado. Vuelve a abrir esta pantalla para verla desde el principio.</translation></message>
    <message id="CAMERA.DARK"><source>The picture is black. Uncover the lens or add light.</source><translation>La imagen está negra. Destapa el objetivo o añade luz.</translation></message>
    <message id="CAMERA.ODD_PICTURE"><source>The camera sends pictures of a size that cannot be used. Choose another camera or recording.</source><translation>La cámara envía imágenes de un tamaño que no se puede usar. Elige otra cámara u otra grabación.</translation></message>
    <message id="CAMERA.PAPER_NONE"><source>No Target</source><translation>Sin diana</translation></message>
    <message id="CAMERA.PAPER_WHITE"><source>White</source><translation>Blanca</translation></message>
    <message id="CAMERA.PAPER_GREY"><source>Grey</source><translation>Gris</translation></message>
    <message id="CAMERA.PAPER_TITLE"><source>Target paper</source><translation>Papel de la diana</translation></message>
    <message id="CAMERA.PAPER_QUESTION"><source>Which target have you printed?</source><translation>¿Qué diana has impreso?</translation></message>
    <message id="CAMERA.SIMULATED"><source>SIMULATED RANGE · click to fire</source><translation>GALERÍA SIMULADA · haz clic para disparar</translation></message>
    <message id="CAMERA.FILL_PICTURE"><source>Fill the picture with the sheet. Use a pale wall, or fold the sheet back at the marks.</source><translation>Llena la imagen con la hoja. Usa una pared clara o dobla la hoja hacia atrás por las marcas.</translation></message>
    <message id="CAMERA.ZOOM"><source>Zoom</source><translation>Zoom</translation></message>
    <message id="CAMERA.PLACE_BY_HAND"><source>Place the target by hand</source><translation>Colocar la diana a mano</translation></message>
    <message id="BOARD.HINT_NO_BOARD"><source>No board in the picture. Fit the whole board in the picture, with light on it, and press again.</source><translation>No hay ningún tablero en la imagen. Encuadra el tablero entero, con luz, y vuelve a pulsar.</translation></message>
    <message id="BOARD.HINT_PART_OF_BOARD"><source>Only part of the board is in the picture. Step back or zoom out until every square shows, then press again.</source><translation>Solo se ve parte del tablero. Aléjate o reduce el zoom hasta ver todos los cuadrados y vuelve a pulsar.</translation></message>
    <message id="BOARD.HINT_TARGETS"><source>Not every target was found. Zoom until the board fills the picture, light it evenly and press again.</source><translation>No se encontraron todas las dianas. Acerca el zoom hasta que el tablero llene la imagen, ilumínalo por igual y vuelve a pulsar.</translation></message>
    <message id="BOARD.HINT_WRONG_BOARD"><source>This is not the board the run is for, or the phone is turned. Hold the phone with its top to the right and press again.</source><translation>No es el tablero de esta sesión, o el teléfono está girado. Sujeta el teléfono con la parte superior a la derecha y vuelve a pulsar.</translation></message>
    <message id="BOARD.FOUND"><source>Every target was found. Start when you are ready.</source><translation>Se encontraron todas las dianas. Empieza cuando quieras.</translation></message>
    <message id="BOARD.COLOUR_RED"><source>Red</source><translation>Rojo</translation></message>
    <message id="BOARD.COLOUR_BLUE"><source>Blue</source><translation>Azul</translation></message>
    <message id="BOARD.COLOUR_GREEN"><source>Green</source><translation>Verde</translation></message>
    <message id="BOARD.COLOUR_YELLOW"><source>Yellow</source><translation>Amarillo</translation></message>
    <message id="BOARD.SUMMARY.SESSIONS"><source>{0} Sessions</source><translation>{0} sesiones</translation></message>
    <message id="BOARD.SUMMARY.BREAK"><source>{0} sec Break</source><translation>{0} s de pausa</translation></message>
    <message id="BOARD.SUMMARY.NO_BREAK"><source>No Break</source><translation>Sin pausa</translation></message>
    <message id="BOARD.SUMMARY.SINGLE_SESSION"><source>Single Session</source><translation>Una sesión</translation></message>
    <message id="BOARD.SUMMARY.ROUNDS"><source>{0}
{1}</source><translation>{0}
{1}</translation></message>
    <message id="BOARD.SUMMARY.DAY"><source>Day</source><translation>Día</translation></message>
    <message id="BOARD.SUMMARY.NIGHT"><source>Night</source><translation>Noche</translation></message>
    <message id="BOARD.SUMMARY.SHOTS"><source>{0} Shots</source><translation>{0} disparos</translation></message>
    <message id="BOARD.SUMMARY.MINUTES"><source>{0} Minutes</source><translation>{0} minutos</translation></message>
    <message id="BOARD.SUMMARY.NO_FIREARM"><source>No firearm selected</source><translation>Ningún arma elegida</translation></message>
    <message id="SIGHTING.RANGE_UNIT"><source>Feet</source><translation>pies</translation></message>
</context>
</TS>
