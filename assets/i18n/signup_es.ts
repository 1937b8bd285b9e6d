<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="PROGRESSBAR.OF"><source> of </source><translation> de </translation></message>
    <message id="NEXT.BUTTON.NEXT"><source>Next</source><translation>Siguiente</translation></message>
    <message id="NEXT.BUTTON.LOGIN"><source>Create account</source><translation>Crear cuenta</translation></message>
    <message id="SIGNUP.TITLE"><source>Create your account</source><translation>Crea tu cuenta</translation></message>
    <message id="SIGNUP.NAME_TITLE"><source>What should we call you?</source><translation>¿Cómo te llamamos?</translation></message>
    <message id="SIGNUP.NAME_HINT"><source>Your name as other shooters will see it.</source><translation>Tu nombre tal como lo verán otros tiradores.</translation></message>
    <message id="SIGNUP.NAME_PLACEHOLDER"><source>Your name</source><translation>Tu nombre</translation></message>
    <message id="SIGNUP.EMAIL_TITLE"><source>Your e-mail address</source><translation>Tu correo electrónico</translation></message>
    <message id="SIGNUP.EMAIL_HINT"><source>You sign in with it, and a lost password is reset through it.</source><translation>Con él inicias sesión y recuperas una contraseña olvidada.</translation></message>
    <message id="SIGNUP.EMAIL_PLACEHOLDER"><source>name@example.com</source><translation>nombre@ejemplo.com</translation></message>
    <message id="SIGNUP.EMAIL_CHECK_FAILED"><source>The address could not be checked. Check your connection and try again.</source><translation>No se pudo comprobar la dirección. Revisa tu conexión e inténtalo de nuevo.</translation></message>
    <message id="SIGNUP.EMAIL_TAKEN_TITLE"><source>This address has an account</source><translation>Esta dirección ya tiene una cuenta</translation></message>
    <message id="SIGNUP.EMAIL_TAKEN_MESSAGE"><source>Do you want to sign in with it instead?</source><translation>¿Quieres iniciar sesión con ella?</translation></message>
    <message id="SIGNUP.PASSWORD_TITLE"><source>Choose a password</source><translation>Elige una contraseña</translation></message>
    <message id="SIGNUP.PASSWORD_HINT"><source>At least {0} characters.</source><translation>Al menos {0} caracteres.</translation></message>
    <message id="SIGNUP.PASSWORD_PLACEHOLDER"><source>Password</source><translation>Contraseña</translation></message>
    <message id="SIGNUP.CONFIRM_PLACEHOLDER"><source>Password again</source><translation>Repite la contraseña</translation></message>
    <message id="SIGNUP.PASSWORDS_DIFFER"><source>The passwords do not match</source><translation>Las contraseñas no coinciden</translation></message>
    <message id="SIGNUP.PHONE_TITLE"><source>Your phone number</source><translation>Tu número de teléfono</translation></message>
    <message id="SIGNUP.PHONE_HINT"><source>We send a code to it to confirm that it is yours.</source><translation>Te enviamos un código para confirmar que es tuyo.</translation></message>
    <message id="SIGNUP.COUNTRY_CODE"><source>Country code</source><translation>Prefijo del país</translation></message>
    <message id="SIGNUP.PHONE_PLACEHOLDER"><source>10 digits</source><translation>10 dígitos</translation></message>
    <message id="SIGNUP.CODE_TITLE"><source>Enter the code</source><translation>Introduce el código</translation></message>
    <message id="SIGNUP.CODE_SENT_TO"><source>We sent a six-digit code to {0}.</source><translation>Hemos enviado un código de seis dígitos al {0}.</translation></message>
    <message id="SIGNUP.CODE_VALID_FOR"><source>The code is valid for {0}</source><translation>El código vale durante {0}</translation></message>
    <message id="SIGNUP.CODE_EXPIRED"><source>The code has expired. Send a new one.</source><translation>El código ha caducado. Pide uno nuevo.</translation></message>
    <message id="SIGNUP.CODE_EXPIRED_TITLE"><source>The code has expired</source><translation>El código ha caducado</translation></message>
    <message id="SIGNUP.CODE_EXPIRED_MESSAGE"><source>Start again from the beginning? You can also stay and send a new code.</source><translation>¿Empezar de nuevo? También puedes quedarte y pedir un código nuevo.</translation></message>
    <message id="SIGNUP.RESEND"><source>Send a new code</source><translation>Enviar un código nuevo</translation></message>
    <message id="SIGNUP.GUEST_TITLE"><source>Keep your guest data?</source><translation>¿Conservar tus datos de invitado?</translation></message>
    <message id="SIGNUP.GUEST_MESSAGE"><source>Your runs, templates, firearms and settings on this phone can move into the new account.</source><translation>Tus sesiones, plantillas, armas y ajustes de este teléfono pueden pasar a la cuenta nueva.</translation></message>
    <message id="SIGNUP.GUEST_NOT_SAVED"><source>Your guest data could not be moved into the account; it is still on this phone. Try again.</source><translation>Tus datos de invitado no se pudieron pasar a la cuenta; siguen en este teléfono. Inténtalo de nuevo.</translation></message>
    <message id="SIGNUP.PROFILE_NOT_SAVED"><source>Your name could not be saved. Try again.</source><translation>No se pudo guardar tu nombre. Inténtalo de nuevo.</translation></message>
    <message id="DETAILS.TITLE"><source>Your account</source><translation>Tu cuenta</translation></message>
    <message id="DETAILS.SKIP"><source>Skip</source><translation>Omitir</translation></message>
    <message id="DETAILS.KIT_TITLE"><source>Which kits do you have?</source><translation>¿Qué kits tienes?</translation></message>
    <message id="DETAILS.KIT_HINT"><source>Choose every kit you own. Single targets are printed on paper; the board needs the board kit.</source><translation>Elige todos los kits que tengas. Las dianas sencillas se imprimen en papel; el tablero necesita el kit de tablero.</translation></message>
    <message id="DETAILS.FIREARM_TITLE"><source>Your firearms</source><translation>Tus armas</translation></message>
    <message id="DETAILS.FIREARM_HINT"><source>Add the firearms you train with. You can sight each one in now or later.</source><translation>Añade las armas con las que entrenas. Puedes ajustar la mira de cada una ahora o más tarde.</translation></message>
    <message id="FIREARM.INPUT.POSITION.TEXT"><source>Name of your {POSITION} firearm</source><translation>Nombre de tu {POSITION} arma</translation></message>
    <message id="DETAILS.PICTURE_TITLE"><source>Add a profile picture</source><translation>Añade una foto de perfil</translation></message>
    <message id="DETAILS.PICTURE_HINT"><source>Shooters you follow will recognise you by it.</source><translation>Los tiradores que sigues te reconocerán por ella.</translation></message>
    <message id="DETAILS.SUGGESTIONS_TITLE"><source>People you may know</source><translation>Personas que quizá conozcas</translation></message>
    <message id="DETAILS.SUGGESTIONS_EMPTY_TITLE"><source>No suggestions yet</source><translation>Aún no hay sugerencias</translation></message>
    <message id="DETAILS.SUGGESTIONS_EMPTY_MESSAGE"><source>Shooters from your contacts will show here.</source><translation>Aquí aparecerán los tiradores de tus contactos.</translation></message>
    <message id="DETAILS.TUTORIAL_TITLE"><source>Watch the tutorial?</source><translation>¿Ver el tutorial?</translation></message>
    <message id="DETAILS.TUTORIAL_HINT"><source>A few short videos show how to set up the target and the phone and run your first drill.</source><translation>Unos vídeos cortos enseñan a colocar la diana y el teléfono y a hacer tu primer ejercicio.</translation></message>
    <message id="DETAILS.TUTORIAL_YES"><source>Watch the tutorial</source><translation>Ver el tutorial</translation></message>
    <message id="DETAILS.TUTORIAL_NO"><source>Start training</source><translation>Empezar a entrenar</translation></message>
    <message id="PROFILE.PICTURE_CHOOSE"><source>Choose a picture</source><translation>Elegir una foto</translation></message>
    <message id="PROFILE.PICTURE_CHANGE"><source>Change the picture</source><translation>Cambiar la foto</translation></message>
    <message id="PROFILE.PICTURE_UPLOADING"><source>Uploading the picture</source><translation>Subiendo la foto</translation></message>
    <message id="PROFILE.PICTURE_DONE"><source>Picture saved</source><translation>Foto guardada</translation></message>
    <message id="PROFILE.PICTURE_UPLOAD_FAILED"><source>The picture could not be uploaded; your earlier one stays.</source><translation>No se pudo subir la foto; se mantiene la anterior.</translation></message>
    <message id="PROFILE.UPGRADE"><source>Create an account</source><translation>Crear una cuenta</translation></message>
    <message id="PROFILE.UPGRADE_TITLE"><source>Create an account?</source><translation>¿Crear una cuenta?</translation></message>
    <message id="PROFILE.UPGRADE_MESSAGE"><source>You can take the data on this phone with you into the new account.</source><translation>Podrás llevar los datos de este teléfono a la cuenta nueva.</translation></message>
</context>
</TS>
