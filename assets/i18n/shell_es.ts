<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="COMMON.YES"><source>Yes</source><translation>Sí</translation></message>
    <message id="COMMON.NO"><source>No</source><translation>No</translation></message>
    <message id="COMMON.CONFIRM"><source>Confirm</source><translation>Confirmar</translation></message>
    <message id="COMMON.BACK"><source>Back</source><translation>Atrás</translation></message>
    <message id="COMMON.CANCEL"><source>Cancel</source><translation>Cancelar</translation></message>
    <message id="COMMON.RETRY"><source>Try again</source><translation>Reintentar</translation></message>
    <message id="COMMON.LOADING"><source>Loading</source><translation>Cargando</translation></message>
    <message id="TAB.TRAIN"><source>Train</source><translation>Entrenar</translation></message>
    <message id="TAB.COMPETE"><source>Compete</source><translation>Competir</translation></message>
    <message id="TAB.PROGRESS"><source>Progress</source><translation>Progreso</translation></message>
    <message id="TAB.FEED"><source>Feed</source><translation>Muro</translation></message>
    <message id="TAB.PROFILE"><source>Profile</source><translation>Perfil</translation></message>
    <message id="TRAIN.EMPTY_TITLE"><source>No drills planned yet</source><translation>Aún no hay ejercicios</translation></message>
    <message id="TRAIN.EMPTY_MESSAGE"><source>Your training templates will be listed here, ready to shoot.</source><translation>Aquí aparecerán tus plantillas de entrenamiento, listas para disparar.</translation></message>
    <message id="COMPETE.EMPTY_TITLE"><source>No matches yet</source><translation>Aún no hay duelos</translation></message>
    <message id="COMPETE.EMPTY_MESSAGE"><source>Two shooters, one phone: your matches and tournaments will be listed here.</source><translation>Dos tiradores, un teléfono: aquí aparecerán tus duelos y torneos.</translation></message>
    <message id="PROGRESS.EMPTY_TITLE"><source>Nothing to measure yet</source><translation>Aún no hay nada que medir</translation></message>
    <message id="PROGRESS.EMPTY_MESSAGE"><source>Finish a run and your scores, times and groupings appear here.</source><translation>Termina una sesión y aquí verás tus puntuaciones, tiempos y agrupaciones.</translation></message>
    <message id="FEED.EMPTY_TITLE"><source>Your feed is quiet</source><translation>Tu muro está en calma</translation></message>
    <message id="FEED.EMPTY_MESSAGE"><source>Runs that you and the shooters you follow share will show up here.</source><translation>Aquí aparecerán las sesiones que compartan tú y los tiradores que sigues.</translation></message>
    <message id="PROFILE.EMPTY_TITLE"><source>Your profile</source><translation>Tu perfil</translation></message>
    <message id="PROFILE.EMPTY_MESSAGE"><source>Your firearms, settings and weekly progress will live here.</source><translation>Aquí estarán tus armas, tus ajustes y tu progreso semanal.</translation></message>
    <message id="WARNING.TITLE"><source>Safety first</source><translation>La seguridad, primero</translation></message>
    <message id="WARNING.UNLOADED"><source>Your firearm is unloaded, and you have checked it.</source><translation>Tu arma está descargada y lo has comprobado.</translation></message>
    <message id="WARNING.NO_AMMUNITION"><source>There is no live ammunition in the room.</source><translation>No hay munición real en la sala.</translation></message>
    <message id="WARNING.SAFE_DIRECTION"><source>You aim only in a safe direction, even when dry-firing.</source><translation>Apuntas solo en una dirección segura, incluso en seco.</translation></message>
    <message id="WARNING.EYES"><source>Never point the laser at anyone's eyes.</source><translation>Nunca apuntes el láser a los ojos de nadie.</translation></message>
    <message id="WARNING.CONFIRM"><source>I have checked all of the above</source><translation>He comprobado todo lo anterior</translation></message>
    <message id="WARNING.DONT_SHOW"><source>Don't show this again on this phone</source><translation>No volver a mostrar en este teléfono</translation></message>
    <message id="WARNING.AGREE"><source>I agree</source><translation>Acepto</translation></message>
    <message id="SHARE.TITLE"><source>Share</source><translation>Compartir</translation></message>
    <message id="SHARE.COPY"><source>Copy</source><translation>Copiar</translation></message>
    <message id="SHARE.SAVE"><source>Save to a file</source><translation>Guardar en un archivo</translation></message>
    <message id="SHARE.MAIL"><source>Send by e-mail</source><translation>Enviar por correo</translation></message>
    <message id="APP.PREFERENCES_DAMAGED"><source>Your settings file was damaged: it was set aside and your settings were reset.</source><translation>El archivo de ajustes estaba dañado: se ha apartado y tus ajustes se han restablecido.</translation></message>
</context>
</TS>
