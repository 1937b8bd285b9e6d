<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="DEV.TITLE"><source>Developer tools</source><translation>Herramientas de desarrollo</translation></message>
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
    <message id="DEV.FOLDERS"><source>Free folder list</source><translation>Lista libre de carpetas</translation></message>
    <message id="DEV.FOLDERS_TEXT"><source>Every folder of the library with its templates. A folder's menu adds a template to it, renames it or deletes it; the first two folders are emptied rather than removed.</source><translation>Todas las carpetas de la biblioteca con sus plantillas. El menú de una carpeta le añade una plantilla, la renombra o la elimina; las dos primeras carpetas se vacían en lugar de eliminarse.</translation></message>
    <message id="DEV.FOLDER_EMPTY"><source>No templates in this folder</source><translation>No hay plantillas en esta carpeta</translation></message>
    <message id="DEV.OLDER_EDITOR"><source>Earlier match editor</source><translation>Editor de partidas anterior</translation></message>
    <message id="DEV.OLDER_EDITOR_HINT"><source>A folder's “Add template” opens it for a new match; this button opens it over the newest stored match.</source><translation>«Añadir plantilla» de una carpeta lo abre para una partida nueva; este botón lo abre sobre la partida guardada más reciente.</translation></message>
    <message id="DEV.OLDER_EDITOR_OPEN"><source>Open the newest match</source><translation>Abrir la partida más reciente</translation></message>
    <message id="DEV.OLDER_EDITOR_STARTED"><source>Ready to start: %1</source><translation>Listo para empezar: %1</translation></message>
    <message id="DEV.OLDER_EDITOR_TEXT"><source>This editor keeps its rows apart from the match: it files and starts the match as it was opened. A match without a length is neither filed nor started.</source><translation>Este editor mantiene sus filas aparte de la partida: guarda e inicia la partida tal como se abrió. Una partida sin duración no se guarda ni se inicia.</translation></message>
    <message id="DEV.PLACEMENT"><source>Two-column placer</source><translation>Colocación en dos columnas</translation></message>
    <message id="DEV.PLACEMENT_TEXT"><source>Each tap adds a tile, left and right in turn; a new row makes the backdrop taller.</source><translation>Cada toque añade una ficha, a izquierda y derecha por turnos; una fila nueva alarga el fondo.</translation></message>
    <message id="DEV.PLACEMENT_ADD"><source>Add a tile</source><translation>Añadir una ficha</translation></message>
    <message id="DEV.PLACEMENT_TILE"><source>Tile %1</source><translation>Ficha %1</translation></message>
    <message id="DEV.OLDER_SIGNUP"><source>Earlier sign-up wizards</source><translation>Asistentes de registro anteriores</translation></message>
    <message id="DEV.OLDER_SIGNUP_TEXT"><source>Both hand everything they collect to the sign-in service at the end, which makes the profile and its first firearm. The e-mail one makes the account on its password step; the provider one completes the account that is signed in.</source><translation>Ambos entregan todo lo que reúnen al servicio de acceso al final, que crea el perfil y su primera arma. El de correo crea la cuenta en el paso de la contraseña; el de proveedor completa la cuenta con la sesión iniciada.</translation></message>
    <message id="DEV.OLDER_EMAIL"><source>Earlier e-mail sign-up</source><translation>Registro por correo anterior</translation></message>
    <message id="DEV.OLDER_SOCIAL"><source>Earlier provider sign-up</source><translation>Registro por proveedor anterior</translation></message>
    <message id="DEV.OLDER_SIGNUP_DONE"><source>Done</source><translation>Listo</translation></message>
    <message id="DEV.OLDER_NAME_HINT"><source>Between %1 and %2 characters.</source><translation>Entre %1 y %2 caracteres.</translation></message>
    <message id="DEV.OLDER_PASSWORD_HINT"><source>At least 8 characters, with a digit, a lower-case and an upper-case letter, and one of # ? ! @ $ % ^ &amp; * _ -</source><translation>Al menos 8 caracteres, con un dígito, una minúscula, una mayúscula y uno de # ? ! @ $ % ^ &amp; * _ -</translation></message>
    <message id="DEV.OLDER_FIREARM_TITLE"><source>Your firearm</source><translation>Tu arma</translation></message>
    <message id="DEV.OLDER_FIREARM_HINT"><source>Its name, between %1 and %2 characters.</source><translation>Su nombre, entre %1 y %2 caracteres.</translation></message>
    <message id="DEV.OLDER_FIREARM_PLACEHOLDER"><source>Firearm name</source><translation>Nombre del arma</translation></message>
    <message id="DEV.OLDER_PHONE_HINT"><source>Ten digits, after the country code.</source><translation>Diez dígitos, tras el código de país.</translation></message>
</context>
</TS>
