<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="NO.FIREARM.SELECTED"><source>No firearm chosen</source><translation>Ningún arma elegida</translation></message>
    <message id="SETUP.NEW_TEMPLATE"><source>New template</source><translation>Nueva plantilla</translation></message>
    <message id="SETUP.NEW_TITLE"><source>Name your template</source><translation>Pon nombre a tu plantilla</translation></message>
    <message id="SETUP.NAME_PLACEHOLDER"><source>Template name</source><translation>Nombre de la plantilla</translation></message>
    <message id="SETUP.CREATE"><source>Create</source><translation>Crear</translation></message>
    <message id="SETUP.EMPTY_TITLE"><source>Plan your first drill</source><translation>Planifica tu primer ejercicio</translation></message>
    <message id="SETUP.EMPTY_MESSAGE"><source>A template keeps your firearm, drill, target and timing, ready to shoot again and again.</source><translation>Una plantilla guarda tu arma, ejercicio, blanco y tiempos, lista para disparar una y otra vez.</translation></message>
    <message id="SETUP.TEMPLATES"><source>Your templates</source><translation>Tus plantillas</translation></message>
    <message id="SETUP.DETAILS"><source>Details</source><translation>Detalles</translation></message>
    <message id="SETUP.MORE"><source>More actions</source><translation>Más acciones</translation></message>
    <message id="SETUP.EDIT"><source>Edit</source><translation>Editar</translation></message>
    <message id="SETUP.RENAME"><source>Rename</source><translation>Renombrar</translation></message>
    <message id="SETUP.DUPLICATE"><source>Duplicate</source><translation>Duplicar</translation></message>
    <message id="SETUP.DELETE"><source>Delete</source><translation>Eliminar</translation></message>
    <message id="SETUP.START"><source>Start</source><translation>Empezar</translation></message>
    <message id="SETUP.CREATED"><source>Created </source><translation>Creada el </translation></message>
    <message id="SETUP.FIREARM"><source>Firearm</source><translation>Arma</translation></message>
    <message id="SETUP.DRILL"><source>Drill</source><translation>Ejercicio</translation></message>
    <message id="SETUP.TARGET"><source>Target</source><translation>Blanco</translation></message>
    <message id="SETUP.GAME_MODE"><source>Game mode</source><translation>Modo de juego</translation></message>
    <message id="SETUP.SHOT_TIMER"><source>Shot timer</source><translation>Temporizador de tiro</translation></message>
    <message id="SETUP.DISTANCE"><source>Distance</source><translation>Distancia</translation></message>
    <message id="SETUP.LIGHTING"><source>Lighting</source><translation>Iluminación</translation></message>
    <message id="SETUP.RENAME_TITLE"><source>Rename template</source><translation>Renombrar plantilla</translation></message>
    <message id="SETUP.DUPLICATE_TITLE"><source>Duplicate template</source><translation>Duplicar plantilla</translation></message>
    <message id="SETUP.DUPLICATE_NAME"><source>{0} copy</source><translation>Copia de {0}</translation></message>
    <message id="SETUP.DELETE_TITLE"><source>Delete this template?</source><translation>¿Eliminar esta plantilla?</translation></message>
    <message id="SETUP.DELETE_MESSAGE"><source>Its settings and records are gone for good.</source><translation>Sus ajustes y récords se perderán para siempre.</translation></message>
    <message id="SETUP.DELETE_YES"><source>Yes, delete it</source><translation>Sí, eliminarla</translation></message>
    <message id="SETUP.EDIT_CONFIRM_TITLE"><source>Edit this template?</source><translation>¿Editar esta plantilla?</translation></message>
    <message id="SETUP.EDIT_CONFIRM_MESSAGE"><source>Changes are saved as soon as every step is done.</source><translation>Los cambios se guardan en cuanto completas cada paso.</translation></message>
</context>
</TS>
