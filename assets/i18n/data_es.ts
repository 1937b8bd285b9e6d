<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="CONSTANTS.DISTANCE.YARD"><source>yard</source><translation>yarda</translation></message>
    <message id="CONSTANTS.DISTANCE.YARDS"><source>yards</source><translation>yardas</translation></message>
    <message id="CONSTANTS.DISTANCE.YD"><source>yd</source><translation>yd</translation></message>
    <message id="CONSTANTS.DISTANCE.FOOT"><source>foot</source><translation>pie</translation></message>
    <message id="CONSTANTS.DISTANCE.FEET"><source>feet</source><translation>pies</translation></message>
    <message id="CONSTANTS.DISTANCE.FT"><source>ft</source><translation>ft</translation></message>
    <message id="CONSTANTS.DISTANCE.FORMAT"><source>{0}-{1} {2}</source><translation>{0}-{1} {2}</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.NONE"><source>None</source><translation>Ninguno</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.SHOTS"><source>{0} shots</source><translation>{0} disparos</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.ONE_SHOT"><source>1 shot</source><translation>1 disparo</translation></message>
    <message id="CONSTANTS.SHOT_TIMER.DELAY"><source>{0}-{1} sec Delay</source><translation>{0}-{1} s de espera</translation></message>
    <message id="CONSTANTS.LIGHTING.FORMAT"><source>{0} lighting</source><translation>Iluminación: {0}</translation></message>
    <message id="CONSTANTS.LIGHTING.DAY"><source>Day</source><translation>día</translation></message>
    <message id="CONSTANTS.LIGHTING.NIGHT"><source>Night</source><translation>noche</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.SINGLE"><source>Single target</source><translation>Blanco único</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.MULTI_1"><source>Circle board</source><translation>Tablero de círculos</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.MULTI_2"><source>Humanoid board</source><translation>Tablero de siluetas</translation></message>
    <message id="CONSTANTS.TARGET_TYPE.UNKNOWN"><source>Unknown target</source><translation>Blanco desconocido</translation></message>
    <message id="CONSTANTS.GAME_MODE.TARGET_CALL_OUT"><source>Target call-out</source><translation>Blanco anunciado</translation></message>
    <message id="CONSTANTS.GAME_MODE.CRITICAL_THINKING"><source>Critical thinking</source><translation>Pensamiento crítico</translation></message>
    <message id="CONSTANTS.GAME_MODE.RAPID_FIRE"><source>Rapid fire</source><translation>Fuego rápido</translation></message>
    <message id="CONSTANTS.GAME_MODE.FREE_FOR_ALL"><source>Free for all</source><translation>Todos contra todos</translation></message>
    <message id="CONSTANTS.GAME_MODE.NO_GAME_MODE"><source>No game mode</source><translation>Sin modo de juego</translation></message>
    <message id="DATA.READ_FAILED"><source>Some of your data could not be read. Nothing stored was changed.</source><translation>No se pudieron leer algunos de tus datos. No se ha cambiado nada de lo guardado.</translation></message>
    <message id="DATA.SAVE_FAILED"><source>Your data could not be saved. Check the free space on your phone.</source><translation>No se pudieron guardar tus datos. Comprueba el espacio libre del teléfono.</translation></message>
    <message id="DATA.USER_EXISTS"><source>Cannot create user; one already exists!</source><translation>No se puede crear el usuario; ya existe uno.</translation></message>
    <message id="DATA.USER_UNREADABLE"><source>Cannot create user; the stored account could not be read</source><translation>No se puede crear el usuario; no se pudo leer la cuenta guardada</translation></message>
    <message id="DATA.USER_NOT_SAVED"><source>The account could not be saved; please try again</source><translation>No se pudo guardar la cuenta; inténtalo de nuevo</translation></message>
    <message id="DATA.GUEST_NOT_SAVED"><source>Your guest data could not be carried over; it stays on this phone</source><translation>Tus datos de invitado no se pudieron pasar; siguen en este teléfono</translation></message>
    <message id="DATA.NO_PHONE_NUMBER"><source>No phone number given</source><translation>No se indicó ningún número de teléfono</translation></message>
    <message id="DATA.NO_ACCOUNT_FOUND"><source>No account found</source><translation>No se encontró ninguna cuenta</translation></message>
    <message id="DATA.UNKNOWN_ERROR"><source>Unknown error</source><translation>Error desconocido</translation></message>
</context>
</TS>
