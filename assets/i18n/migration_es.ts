<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="PHONE.SEND_CODE"><source>Send code</source><translation>Enviar código</translation></message>
    <message id="PHONE.COUNTRY_CODE"><source>Country code</source><translation>Código de país</translation></message>
    <message id="PHONE.NUMBER"><source>Phone number</source><translation>Número de teléfono</translation></message>
    <message id="PHONE.NUMBER_HINT"><source>10 digits</source><translation>10 dígitos</translation></message>
    <message id="PHONE.CODE_TITLE"><source>Enter the code</source><translation>Escribe el código</translation></message>
    <message id="PHONE.CODE_SENT_TO"><source>We sent a six-digit code by SMS to %1.</source><translation>Enviamos un código de seis dígitos por SMS al %1.</translation></message>
    <message id="PHONE.CODE_VALID_FOR"><source>The code works for {0}</source><translation>El código vale durante {0}</translation></message>
    <message id="PHONE.CODE_EXPIRED"><source>The code has expired.</source><translation>El código ha caducado.</translation></message>
    <message id="PHONE.SEND_AGAIN"><source>Send a new code</source><translation>Enviar un código nuevo</translation></message>
    <message id="PHONE.CHANGE_TITLE"><source>Phone number</source><translation>Número de teléfono</translation></message>
    <message id="PHONE.NEW_NUMBER"><source>Your new number</source><translation>Tu número nuevo</translation></message>
    <message id="PHONE.NEW_NUMBER_TEXT"><source>We send a code to it, to be sure it is yours. Your account keeps everything else.</source><translation>Le enviamos un código para comprobar que es tuyo. Tu cuenta conserva todo lo demás.</translation></message>
    <message id="PHONE.CONFIRM_CHANGE"><source>Change number</source><translation>Cambiar número</translation></message>
    <message id="MIGRATION.TITLE"><source>Older app data</source><translation>Datos de la app anterior</translation></message>
    <message id="MIGRATION.CLOSE"><source>Close</source><translation>Cerrar</translation></message>
    <message id="MIGRATION.WARNING_TITLE"><source>Bring over your older account</source><translation>Trae tu cuenta anterior</translation></message>
    <message id="MIGRATION.WARNING_TEXT"><source>If you used the earlier version of the app, its templates, sessions and results can join this account. We find them by the phone number you signed up with there.</source><translation>Si usabas la versión anterior de la app, sus plantillas, sesiones y resultados pueden unirse a esta cuenta. Los encontramos por el número de teléfono con el que te registraste allí.</translation></message>
    <message id="MIGRATION.WARNING_SIGN_OUT"><source>Once you start, you will be signed out at the end and sign in again.</source><translation>Cuando empieces, al final se cerrará tu sesión y volverás a iniciarla.</translation></message>
    <message id="MIGRATION.START"><source>Start</source><translation>Empezar</translation></message>
    <message id="MIGRATION.OLD_NUMBER"><source>Your number in the older app</source><translation>Tu número en la app anterior</translation></message>
    <message id="MIGRATION.OLD_NUMBER_TEXT"><source>We send a code to it, to be sure the data is yours.</source><translation>Le enviamos un código para comprobar que los datos son tuyos.</translation></message>
    <message id="MIGRATION.FOUND_TITLE"><source>We found your data</source><translation>Encontramos tus datos</translation></message>
    <message id="MIGRATION.FOUND_FOR"><source>Stored for %1</source><translation>Guardados para %1</translation></message>
    <message id="MIGRATION.TEMPLATES"><source>Templates</source><translation>Plantillas</translation></message>
    <message id="MIGRATION.SESSIONS"><source>Sessions</source><translation>Sesiones</translation></message>
    <message id="MIGRATION.COUNTING"><source>Counting…</source><translation>Contando…</translation></message>
    <message id="MIGRATION.FOUND_TEXT"><source>The templates go into your Training folder; the sessions and their results into your history. Anything already here stays.</source><translation>Las plantillas van a tu carpeta Entrenamiento; las sesiones y sus resultados, a tu historial. Lo que ya tienes se queda.</translation></message>
    <message id="MIGRATION.MIGRATE"><source>Bring it over</source><translation>Traerlo</translation></message>
    <message id="MIGRATION.CANCEL_TITLE"><source>Stop the migration?</source><translation>¿Detener la migración?</translation></message>
    <message id="MIGRATION.CANCEL_TEXT"><source>Nothing has been brought over. You will be signed out and can sign in again.</source><translation>No se ha traído nada. Se cerrará tu sesión y podrás volver a iniciarla.</translation></message>
    <message id="MIGRATION.CANCEL_YES"><source>Stop and sign out</source><translation>Detener y salir</translation></message>
    <message id="MIGRATION.CANCEL_NO"><source>Keep going</source><translation>Continuar</translation></message>
    <message id="MIGRATION.FAILED_TITLE"><source>Nothing was brought over</source><translation>No se trajo nada</translation></message>
    <message id="MIGRATION.FAILED_TEXT"><source>The older data could not be saved to your account. Sign in again and try once more.</source><translation>No se pudieron guardar los datos anteriores en tu cuenta. Vuelve a iniciar sesión e inténtalo de nuevo.</translation></message>
    <message id="MIGRATION.DONE_TITLE"><source>All done</source><translation>Listo</translation></message>
    <message id="MIGRATION.DONE_TEXT"><source>Your older templates and sessions are in this account now. Sign in again to see them.</source><translation>Tus plantillas y sesiones anteriores ya están en esta cuenta. Vuelve a iniciar sesión para verlas.</translation></message>
    <message id="MIGRATION.SIGN_IN_AGAIN"><source>Sign in again</source><translation>Volver a iniciar sesión</translation></message>
</context>
</TS>
