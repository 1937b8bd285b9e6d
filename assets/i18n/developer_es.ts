<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="DEV.TITLE"><source>Developer tools</source><translation>Herramientas de desarrollo</translation></message>
    <message id="DEV.STORED_PROFILE"><source>Stored profile</source><translation>Perfil guardado</translation></message>
    <message id="DEV.STORED_NAME"><source>Name</source><translation>Nombre</translation></message>
    <message id="DEV.STORED_PHONE"><source>Phone #</source><translation>Teléfono</translation></message>
    <message id="DEV.STORED_USER_ID"><source>User ID</source><translation>ID de usuario</translation></message>
    <message id="DEV.STORED_TYPE"><source>User type</source><translation>Tipo de usuario</translation></message>
    <message id="DEV.MIGRATE"><source>Account creation</source><translation>Creación de la cuenta</translation></message>
    <message id="DEV.MIGRATE_TEXT"><source>Creates the signed-in user's account again, as a finished sign-up does. An account that is already stored is left as it is.</source><translation>Crea de nuevo la cuenta del usuario con la sesión iniciada, como al terminar el registro. Una cuenta ya guardada se deja como está.</translation></message>
    <message id="DEV.MIGRATE_FORCED"><source>The last try failed: the next one writes the account over what is stored.</source><translation>El último intento falló: el siguiente escribe la cuenta sobre lo guardado.</translation></message>
    <message id="DEV.MIGRATE_RUN"><source>Create the account again</source><translation>Crear la cuenta de nuevo</translation></message>
    <message id="DEV.MIGRATE_FORCE"><source>Force the creation</source><translation>Forzar la creación</translation></message>
    <message id="DEV.MIGRATE_DONE"><source>Account created</source><translation>Cuenta creada</translation></message>
    <message id="DEV.MIGRATE_NOBODY"><source>Nobody is signed in: a guest has no account to create.</source><translation>No hay nadie con la sesión iniciada: un invitado no tiene cuenta que crear.</translation></message>
    <message id="DEV.HELPERS"><source>Test helpers</source><translation>Ayudas de prueba</translation></message>
    <message id="DEV.POST_SESSION"><source>Hand over the latest session</source><translation>Entregar la última sesión</translation></message>
    <message id="DEV.POST_NONE"><source>There is no session yet</source><translation>Aún no hay ninguna sesión</translation></message>
    <message id="DEV.POST_RECEIVED"><source>Received: %1</source><translation>Recibida: %1</translation></message>
    <message id="DEV.TRACE_LIFE"><source>Log this page's life</source><translation>Registrar la vida de esta página</translation></message>
    <message id="DEV.TRACE_TIMEOUT"><source>Log the sleep timeout every frame</source><translation>Registrar el tiempo de reposo en cada fotograma</translation></message>
    <message id="DEV.CLICKER"><source>Silhouette zones</source><translation>Zonas de las siluetas</translation></message>
    <message id="DEV.CLICKER_TEXT"><source>Click on the board: each press is one shot, scored on every silhouette.</source><translation>Haz clic en el tablero: cada pulsación es un disparo, puntuado en cada silueta.</translation></message>
    <message id="DEV.CLICKER_NONE"><source>No shot yet</source><translation>Aún no hay disparos</translation></message>
    <message id="DEV.CLICKER_SCORE"><source>%1: %2</source><translation>%1: %2</translation></message>
    <message id="DEV.CLICKER_SECONDARY"><source>%1: %2, secondary</source><translation>%1: %2, secundaria</translation></message>
    <message id="DEV.DATA"><source>Your data</source><translation>Tus datos</translation></message>
    <message id="DEV.DATA_TEXT"><source>Copy the profile, runs, results, compete history, templates and firearms to the clipboard as one text, or bring such a text back.</source><translation>Copia el perfil, las sesiones, los resultados, el historial de competición, las plantillas y las armas al portapapeles como un solo texto, o recupera un texto así.</translation></message>
    <message id="DEV.EXPORT"><source>Copy all data to the clipboard</source><translation>Copiar los datos</translation></message>
    <message id="DEV.IMPORT"><source>Import data from the clipboard</source><translation>Importar datos del portapapeles</translation></message>
    <message id="DEV.EXPORTED"><source>Copied to clipboard!</source><translation>¡Copiado al portapapeles!</translation></message>
    <message id="DEV.IMPORTED"><source>Imported from clipboard!</source><translation>¡Importado del portapapeles!</translation></message>
    <message id="DEV.IMPORT_TITLE"><source>Really import?</source><translation>¿Importar de verdad?</translation></message>
    <message id="DEV.IMPORT_MESSAGE"><source>CAREFUL! This will overwrite ALL of your data!</source><translation>¡CUIDADO! ¡Esto sobrescribirá TODOS tus datos!</translation></message>
    <message id="DEV.IMPORT_NOT_JSON"><source>Nothing imported: the clipboard holds no data text</source><translation>No se importó nada: el portapapeles no contiene un texto de datos</translation></message>
    <message id="DEV.IMPORT_INCOMPLETE"><source>Nothing imported: the data text is incomplete</source><translation>No se importó nada: el texto de datos está incompleto</translation></message>
    <message id="DEV.SWITCHES"><source>Debug switches</source><translation>Interruptores de depuración</translation></message>
    <message id="DEV.FORCE_MULTITARGET"><source>Force the board features on</source><translation>Forzar las funciones de tablero</translation></message>
    <message id="DEV.KEEP_TARGETS_VISIBLE"><source>Keep board targets visible</source><translation>Mantener visibles los blancos del tablero</translation></message>
    <message id="DEV.DONE_WITH_SETUP"><source>Set-up finished</source><translation>Configuración terminada</translation></message>
    <message id="DEV.HAS_MIGRATED"><source>Older account migrated</source><translation>Cuenta anterior migrada</translation></message>
    <message id="DEV.TOOLS"><source>Tools</source><translation>Herramientas</translation></message>
    <message id="DEV.GENERATE_GUNS"><source>Add two sample firearms</source><translation>Añadir dos armas de ejemplo</translation></message>
    <message id="DEV.DELETE_PREFERENCES"><source>Delete all local preferences</source><translation>Borrar todas las preferencias locales</translation></message>
    <message id="DEV.INFORMATION"><source>Information</source><translation>Información</translation></message>
    <message id="DEV.REFRESH"><source>Refresh</source><translation>Actualizar</translation></message>
    <message id="DEV.COPIED"><source>Copied!</source><translation>¡Copiado!</translation></message>
    <message id="DEV.PAGE_TOOLS"><source>Tools</source><translation>Herramientas</translation></message>
    <message id="DEV.PAGE_OLDER"><source>Older components</source><translation>Anteriores</translation></message>
    <message id="DEV.STARTUP"><source>Start-up decision</source><translation>Decisión de inicio</translation></message>
    <message id="DEV.STARTUP_TEXT"><source>Decides, as a launch would, whether this user signs up or signs in. An account that never finished set-up is signed out.</source><translation>Decide, como al abrir la app, si este usuario se registra o inicia sesión. Una cuenta que nunca terminó la configuración cierra su sesión.</translation></message>
    <message id="DEV.STARTUP_RUN"><source>Decide now</source><translation>Decidir ahora</translation></message>
    <message id="DEV.STARTUP_WAITING"><source>Waiting for the sign-in service…</source><translation>Esperando al servicio de inicio de sesión…</translation></message>
    <message id="DEV.STARTUP_NEW"><source>New user: the sign-up way</source><translation>Usuario nuevo: el camino del registro</translation></message>
    <message id="DEV.STARTUP_PREVIOUS"><source>Previous user: the sign-in way</source><translation>Usuario anterior: el camino del inicio de sesión</translation></message>
    <message id="DEV.SHOT_CHART"><source>Shot chart</source><translation>Gráfico de disparos</translation></message>
    <message id="DEV.SHOT_CHART_TEXT"><source>Every hit of the newest result, by score or by time.</source><translation>Cada impacto del resultado más reciente, por puntuación o por tiempo.</translation></message>
    <message id="DEV.CHART_SHOTS"><source>Shots</source><translation>Disparos</translation></message>
    <message id="DEV.CHART_AVERAGE"><source>Average: {0}</source><translation>Promedio: {0}</translation></message>
    <message id="DEV.CHART_BY_SCORE"><source>By score</source><translation>Por puntuación</translation></message>
    <message id="DEV.CHART_BY_TIME"><source>By time</source><translation>Por tiempo</translation></message>
    <message id="DEV.OLD_METRICS"><source>Average score by day</source><translation>Puntuación media por día</translation></message>
    <message id="DEV.OLD_METRICS_OF"><source>Runs of %1</source><translation>Sesiones de %1</translation></message>
    <message id="DEV.OLD_METRICS_NONE"><source>No runs in this range</source><translation>No hay sesiones en este rango</translation></message>
</context>
</TS>
