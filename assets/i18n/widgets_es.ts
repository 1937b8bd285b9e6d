<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="WIDGET.GUNSHOT_NONE"><source>None</source><translation>Ninguno</translation></message>
    <message id="WIDGET.GUNSHOT_GUNSHOT"><source>Gun shot</source><translation>Disparo</translation></message>
    <message id="WIDGET.GUNSHOT_STEEL"><source>Steel</source><translation>Acero</translation></message>
    <message id="WIDGET.SOUND_OFF"><source>Off</source><translation>Desactivado</translation></message>
    <message id="WIDGET.SOUND_SOUND"><source>Sound</source><translation>Sonido</translation></message>
    <message id="WIDGET.SOUND_VOICE"><source>Voice</source><translation>Voz</translation></message>
    <message id="WIDGET.CHOOSE"><source>Choose</source><translation>Elegir</translation></message>
    <message id="WIDGET.ONE_SHOT"><source>1 shot</source><translation>1 disparo</translation></message>
    <message id="WIDGET.SHOTS_FORMAT"><source>{0} shots</source><translation>{0} disparos</translation></message>
    <message id="WIDGET.MINUTES_FORMAT"><source>{0} min</source><translation>{0} min</translation></message>
    <message id="WIDGET.DELAY_FORMAT"><source>{0} - {1} s</source><translation>{0} - {1} s</translation></message>
    <message id="WIDGET.DRILL_NONE"><source>Choose a drill</source><translation>Elige un ejercicio</translation></message>
    <message id="WIDGET.DRILL_ADD"><source>Add a drill…</source><translation>Añadir un ejercicio…</translation></message>
    <message id="WIDGET.DRILL_ADD_TITLE"><source>New drill</source><translation>Nuevo ejercicio</translation></message>
    <message id="WIDGET.DRILL_ADD_PLACEHOLDER"><source>Name of the drill</source><translation>Nombre del ejercicio</translation></message>
    <message id="WIDGET.DRILL_LIMIT"><source>You have {0} drills of your own, the most there can be</source><translation>Tienes {0} ejercicios propios, el máximo posible</translation></message>
    <message id="WIDGET.FIREARM_NONE"><source>Choose a firearm</source><translation>Elige un arma</translation></message>
    <message id="WIDGET.FIREARM_ADD"><source>Add a firearm…</source><translation>Añadir un arma…</translation></message>
    <message id="WIDGET.FIREARM_ADD_TITLE"><source>New firearm</source><translation>Nueva arma</translation></message>
    <message id="WIDGET.FIREARM_ADD_PLACEHOLDER"><source>Name of the firearm</source><translation>Nombre del arma</translation></message>
    <message id="WIDGET.ADD"><source>Add</source><translation>Añadir</translation></message>
    <message id="WIDGET.PREVIOUS"><source>Previous page</source><translation>Página anterior</translation></message>
    <message id="WIDGET.NEXT"><source>Next page</source><translation>Página siguiente</translation></message>
    <message id="WIDGET.PAGE_INDICATOR"><source>Page {0}</source><translation>Página {0}</translation></message>
    <message id="WIDGET.DECREASE"><source>Decrease</source><translation>Reducir</translation></message>
    <message id="WIDGET.INCREASE"><source>Increase</source><translation>Aumentar</translation></message>
    <message id="WIDGET.CODE"><source>Verification code</source><translation>Código de verificación</translation></message>
</context>
</TS>
