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
    <message id="EDITOR.PROGRESS"><source>{0} of {1}</source><translation>{0} de {1}</translation></message>
    <message id="EDITOR.LENGTH"><source>Length</source><translation>Duración</translation></message>
    <message id="EDITOR.ROUNDS"><source>Rounds</source><translation>Rondas</translation></message>
    <message id="EDITOR.SAVE"><source>Save as template</source><translation>Guardar como plantilla</translation></message>
    <message id="EDITOR.TITLE_NEW"><source>New template</source><translation>Nueva plantilla</translation></message>
    <message id="EDITOR.TITLE_EDIT"><source>Edit template</source><translation>Editar plantilla</translation></message>
    <message id="EDITOR.CLOSE"><source>Close</source><translation>Cerrar</translation></message>
    <message id="EDITOR.START"><source>Start</source><translation>Empezar</translation></message>
    <message id="EDITOR.TIMER_ON"><source>On</source><translation>Sí</translation></message>
    <message id="EDITOR.TIMER_OFF"><source>Off</source><translation>No</translation></message>
    <message id="EDITOR.TIME"><source>Time</source><translation>Tiempo</translation></message>
    <message id="EDITOR.SHOTS"><source>Shots</source><translation>Disparos</translation></message>
    <message id="EDITOR.DAY"><source>Day</source><translation>Día</translation></message>
    <message id="EDITOR.NIGHT"><source>Night</source><translation>Noche</translation></message>
    <message id="EDITOR.ROUNDS_COUNT"><source>{0} rounds</source><translation>{0} rondas</translation></message>
    <message id="EDITOR.BREAK"><source>{0} s break</source><translation>{0} s de pausa</translation></message>
    <message id="EDITOR.LOCKED_KIT"><source>Needs the board kit: add it in Profile</source><translation>Necesita el kit de blancos: añádelo en Perfil</translation></message>
    <message id="EDITOR.LOCKED_STANDARD"><source>Needs the target kit: add it in Profile</source><translation>Necesita el kit de blanco: añádelo en Perfil</translation></message>
    <message id="EDITOR.SINGLE_HINT"><source>One paper target on the wall</source><translation>Un blanco de papel en la pared</translation></message>
    <message id="EDITOR.MULTI1_HINT"><source>A board of five plates</source><translation>Un tablero de cinco placas</translation></message>
    <message id="EDITOR.MULTI2_HINT"><source>A board of eight plates</source><translation>Un tablero de ocho placas</translation></message>
    <message id="EDITOR.CALL_OUT_HINT"><source>A voice calls the plate to hit</source><translation>Una voz dice la placa a la que tirar</translation></message>
    <message id="EDITOR.THINKING_HINT"><source>Solve the cue, then hit the answer</source><translation>Resuelve la pista y tira a la respuesta</translation></message>
    <message id="EDITOR.RAPID_HINT"><source>Clear every plate as fast as you can</source><translation>Derriba todas las placas lo antes posible</translation></message>
    <message id="EDITOR.FREE_HINT"><source>Hit any plate, at your pace</source><translation>Tira a cualquier placa, a tu ritmo</translation></message>
    <message id="EDITOR.TIMER_LOCKED"><source>Set by the game mode</source><translation>Lo fija el modo de juego</translation></message>
    <message id="EDITOR.QUIT_TITLE_REVERT"><source>Leave without saving?</source><translation>¿Salir sin guardar?</translation></message>
    <message id="EDITOR.QUIT_TITLE_DISCARD"><source>Discard this template?</source><translation>¿Descartar esta plantilla?</translation></message>
    <message id="EDITOR.QUIT_MESSAGE"><source>{0} These steps are still open:</source><translation>{0} Faltan estos pasos:</translation></message>
    <message id="EDITOR.QUIT_REVERT"><source>Your template keeps its last saved settings.</source><translation>Tu plantilla conserva los últimos ajustes guardados.</translation></message>
    <message id="EDITOR.QUIT_DISCARD"><source>The new template will not be kept.</source><translation>La nueva plantilla no se guardará.</translation></message>
    <message id="EDITOR.QUIT_YES_REVERT"><source>Leave</source><translation>Salir</translation></message>
    <message id="EDITOR.QUIT_YES_DISCARD"><source>Discard</source><translation>Descartar</translation></message>
    <message id="EDITOR.QUIT_NO"><source>Keep editing</source><translation>Seguir editando</translation></message>
    <message id="EDITOR.UNFINISHED_TITLE"><source>A few steps left</source><translation>Faltan unos pasos</translation></message>
    <message id="EDITOR.UNFINISHED_MESSAGE"><source>Finish these steps before you start. {0}</source><translation>Completa estos pasos antes de empezar. {0}</translation></message>
    <message id="EDITOR.UNFINISHED_REVERT"><source>Your changes are saved once all are done.</source><translation>Tus cambios se guardan cuando estén todos.</translation></message>
    <message id="EDITOR.UNFINISHED_DISCARD"><source>Your template is saved once all are done.</source><translation>Tu plantilla se guarda cuando estén todos.</translation></message>
    <message id="EDITOR.UNFINISHED_CONTINUE"><source>Got it</source><translation>Entendido</translation></message>
</context>
</TS>
