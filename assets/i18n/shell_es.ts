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
    <message id="COMMON.CONTINUE"><source>Continue</source><translation>Continuar</translation></message>
    <message id="COMMON.NEXT"><source>Next</source><translation>Siguiente</translation></message>
    <message id="SPLASH.BACKEND_FAILED"><source>Your training data could not be opened. Check that the phone has free space, then try again.</source><translation>No se han podido abrir tus datos de entrenamiento. Comprueba que el teléfono tenga espacio libre y vuelve a intentarlo.</translation></message>
    <message id="LANDING.LANGUAGE_TITLE"><source>Choose your language</source><translation>Elige tu idioma</translation></message>
    <message id="LANDING.INTRO1_TITLE"><source>Every dot is a shot</source><translation>Cada punto es un disparo</translation></message>
    <message id="LANDING.INTRO1_TEXT"><source>Dry-fire with a laser trainer at a printed target. The app sees each dot, scores it by its ring and times it.</source><translation>Dispara en seco con un láser de entrenamiento a una diana impresa. La app ve cada punto, lo puntúa por su anillo y lo cronometra.</translation></message>
    <message id="LANDING.INTRO2_TITLE"><source>Your phone is the range officer</source><translation>Tu teléfono dirige la galería</translation></message>
    <message id="LANDING.INTRO2_TEXT"><source>Stand the phone facing the target. It calls READY and FIRE, and speaks your score.</source><translation>Coloca el teléfono frente a la diana. Da las voces de LISTO y FUEGO y te dice tu puntuación.</translation></message>
    <message id="LANDING.INTRO3_TITLE"><source>See yourself improve</source><translation>Mira cómo mejoras</translation></message>
    <message id="LANDING.INTRO3_TEXT"><source>Drills, matches against a friend, and charts of every run show where you stand.</source><translation>Ejercicios, duelos contra un amigo y gráficas de cada sesión te muestran cómo vas.</translation></message>
    <message id="LANDING.CONTINUE_AS_GUEST"><source>Continue as guest</source><translation>Continuar como invitado</translation></message>
    <message id="LANDING.GUEST_NOTE"><source>As a guest your runs stay on this phone.</source><translation>Como invitado, tus sesiones se quedan en este teléfono.</translation></message>
    <message id="FIRST.TITLE"><source>Before your first run</source><translation>Antes de tu primera sesión</translation></message>
    <message id="FIRST.PRINT_TITLE"><source>Print a target</source><translation>Imprime una diana</translation></message>
    <message id="FIRST.PRINT_TEXT"><source>Print the white or the grey target at full size, on A4 or Letter paper.</source><translation>Imprime la diana blanca o la gris a tamaño real, en papel A4 o Carta.</translation></message>
    <message id="FIRST.HANG_TITLE"><source>Hang it on a pale wall</source><translation>Cuélgala en una pared clara</translation></message>
    <message id="FIRST.HANG_TEXT"><source>At eye height, in even light. On a dark wall, fold the sheet back at the marks.</source><translation>A la altura de los ojos y con luz uniforme. En una pared oscura, dobla la hoja por las marcas.</translation></message>
    <message id="FIRST.PHONE_TITLE"><source>Stand the phone still</source><translation>Deja el teléfono quieto</translation></message>
    <message id="FIRST.PHONE_TEXT"><source>On a stand a few metres away, level with the target and facing it.</source><translation>En un soporte a unos metros, a la altura de la diana y de frente.</translation></message>
    <message id="FIRST.FILL_TITLE"><source>Fill the picture</source><translation>Llena la imagen</translation></message>
    <message id="FIRST.FILL_TEXT"><source>Zoom until the sheet fills the camera picture: then every dot is seen.</source><translation>Amplía hasta que la hoja llene la imagen: así se ve cada punto.</translation></message>
    <message id="FIRST.KIT_QUESTION"><source>What do you shoot at?</source><translation>¿A qué disparas?</translation></message>
    <message id="FIRST.KIT_TARGETS"><source>Printed targets</source><translation>Dianas impresas</translation></message>
    <message id="FIRST.KIT_BOARD"><source>Printed targets and the board kit</source><translation>Dianas impresas y el kit de tablero</translation></message>
    <message id="FIRST.KIT_NOTE"><source>Single targets need no kit. The boards of circles and silhouettes need the board kit; you can change this later in your profile.</source><translation>Las dianas sueltas no necesitan kit. Los tableros de círculos y siluetas necesitan el kit de tablero; puedes cambiarlo luego en tu perfil.</translation></message>
    <message id="FIRST.START"><source>Start training</source><translation>Empezar a entrenar</translation></message>
    <message id="COMMON.LONG_DATE"><source>MMMM d, yyyy</source><translation>d 'de' MMMM 'de' yyyy</translation></message>
</context>
</TS>
