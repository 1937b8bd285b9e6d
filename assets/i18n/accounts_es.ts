<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="AUTH.UNKOWN_ERROR"><source>Unkown error</source><translation>Error desconocido</translation></message>
    <message id="AUTH.UNKNOWN_ERROR"><source>Unknown error</source><translation>Error desconocido</translation></message>
    <message id="AUTH.INVALID_CODE"><source>Invalid code</source><translation>Código no válido</translation></message>
    <message id="AUTH.INVALID_CODE_SIGNUP"><source>Invalid Code</source><translation>Código no válido</translation></message>
    <message id="AUTH.NOT_SIGNED_IN"><source>Not signed in</source><translation>No has iniciado sesión</translation></message>
    <message id="AUTH.INCORRECT_CURRENT_PASSWORD"><source>Incorrect current password</source><translation>La contraseña actual no es correcta</translation></message>
    <message id="AUTH.INCORRECT_PASSWORD"><source>Incorrect password</source><translation>Contraseña incorrecta</translation></message>
    <message id="AUTH.PASSWORD_TOO_SHORT"><source>Password too short</source><translation>Contraseña demasiado corta</translation></message>
    <message id="AUTH.EMAIL_EMPTY"><source>Email empty</source><translation>Correo electrónico vacío</translation></message>
    <message id="AUTH.INVALID_EMAIL"><source>Invalid email</source><translation>Correo electrónico no válido</translation></message>
    <message id="AUTH.EMAIL_IN_USE"><source>This e-mail address belongs to another account</source><translation>Esta dirección de correo pertenece a otra cuenta</translation></message>
    <message id="AUTH.ALREADY_SIGNED_IN"><source>Cannot sign up if already signed in!</source><translation>¡No puedes registrarte si ya has iniciado sesión!</translation></message>
    <message id="AUTH.PHONE_IN_USE"><source>Phone Number in Use</source><translation>Número de teléfono en uso</translation></message>
    <message id="AUTH.UNHANDLED_TYPE"><source>Unhandled type</source><translation>Tipo no admitido</translation></message>
    <message id="AUTH.GOOGLE_FAILED"><source>Google login failed</source><translation>Falló el inicio de sesión con Google</translation></message>
    <message id="AUTH.FACEBOOK_FAILED"><source>Facebook login failed</source><translation>Falló el inicio de sesión con Facebook</translation></message>
    <message id="AUTH.APPLE_FAILED"><source>Apple login failed</source><translation>Falló el inicio de sesión con Apple</translation></message>
    <message id="AUTH.ERROR"><source>Error</source><translation>Error</translation></message>
    <message id="AUTH.TOO_MANY_ATTEMPTS"><source>Too many attempts. Wait a few minutes and try again.</source><translation>Demasiados intentos. Espera unos minutos y vuelve a intentarlo.</translation></message>
    <message id="AUTH.CODE_EXPIRED"><source>This code has expired. Ask for a new one.</source><translation>Este código ha caducado. Pide uno nuevo.</translation></message>
    <message id="AUTH.PROVIDER_NOT_CONFIGURED"><source>This way of signing in is not set up here</source><translation>Esta forma de iniciar sesión no está configurada aquí</translation></message>
    <message id="AUTH.PROFILE_NOT_CHANGED"><source>The profile was not changed</source><translation>No se ha cambiado el perfil</translation></message>
    <message id="AUTH.RESET_LINK_INVALID"><source>This link has expired or was already used. Ask for a new one.</source><translation>Este enlace ha caducado o ya se usó. Pide uno nuevo.</translation></message>
    <message id="AUTH.BROWSER_DONE"><source>You are signed in. You can close this page and go back to Quorvalen.</source><translation>Has iniciado sesión. Puedes cerrar esta página y volver a Quorvalen.</translation></message>
    <message id="AUTH.BROWSER_CANCELLED"><source>Sign-in was cancelled. You can close this page and go back to Quorvalen.</source><translation>Se canceló el inicio de sesión. Puedes cerrar esta página y volver a Quorvalen.</translation></message>
    <message id="AUTH.BROWSER_REFUSED"><source>This page was not opened by Quorvalen.</source><translation>Esta página no la abrió Quorvalen.</translation></message>
    <message id="LANDING.CREATE_ACCOUNT"><source>Create an account</source><translation>Crear una cuenta</translation></message>
    <message id="LANDING.SIGN_IN"><source>I have an account</source><translation>Ya tengo una cuenta</translation></message>
    <message id="LOGIN.TITLE"><source>Sign in</source><translation>Iniciar sesión</translation></message>
    <message id="LOGIN.WELCOME_BACK"><source>Welcome back. Sign in to find your runs, templates and firearms.</source><translation>Hola de nuevo. Inicia sesión para ver tus sesiones, plantillas y armas.</translation></message>
    <message id="LOGIN.EMAIL"><source>E-mail address</source><translation>Correo electrónico</translation></message>
    <message id="LOGIN.PASSWORD"><source>Password</source><translation>Contraseña</translation></message>
    <message id="LOGIN.SHOW_PASSWORD"><source>Show password</source><translation>Mostrar contraseña</translation></message>
    <message id="LOGIN.HIDE_PASSWORD"><source>Hide password</source><translation>Ocultar contraseña</translation></message>
    <message id="LOGIN.SIGN_IN"><source>Sign in</source><translation>Iniciar sesión</translation></message>
    <message id="LOGIN.FORGOT_PASSWORD"><source>Forgot your password?</source><translation>¿Olvidaste tu contraseña?</translation></message>
    <message id="LOGIN.OR"><source>or</source><translation>o</translation></message>
    <message id="LOGIN.WITH_GOOGLE"><source>Continue with Google</source><translation>Continuar con Google</translation></message>
    <message id="LOGIN.WITH_FACEBOOK"><source>Continue with Facebook</source><translation>Continuar con Facebook</translation></message>
    <message id="LOGIN.WITH_APPLE"><source>Continue with Apple</source><translation>Continuar con Apple</translation></message>
    <message id="LOGIN.NO_ACCOUNT"><source>New here?</source><translation>¿Eres nuevo?</translation></message>
    <message id="LOGIN.CREATE_ACCOUNT"><source>Create an account</source><translation>Crea una cuenta</translation></message>
    <message id="LOGIN.BAD_CREDENTIALS_TITLE"><source>Could not sign in</source><translation>No se pudo iniciar sesión</translation></message>
    <message id="LOGIN.BAD_CREDENTIALS_MESSAGE"><source>The e-mail address or the password is not right. Check both and try again.</source><translation>El correo o la contraseña no son correctos. Revísalos e inténtalo de nuevo.</translation></message>
    <message id="LOGIN.OK"><source>OK</source><translation>Aceptar</translation></message>
    <message id="LOGIN.RESET_TITLE"><source>Reset your password</source><translation>Restablecer la contraseña</translation></message>
    <message id="LOGIN.RESET_TEXT"><source>We will send a link to this address. Open it to choose a new password.</source><translation>Enviaremos un enlace a esta dirección. Ábrelo para elegir una contraseña nueva.</translation></message>
    <message id="LOGIN.RESET_SEND"><source>Send link</source><translation>Enviar enlace</translation></message>
    <message id="LOGIN.LINK_SENT_TITLE"><source>Check your mail</source><translation>Revisa tu correo</translation></message>
    <message id="LOGIN.LINK_SENT_MESSAGE"><source>If an account has this address, a link to reset its password is on its way.</source><translation>Si una cuenta tiene esta dirección, le llegará un enlace para restablecer la contraseña.</translation></message>
    <message id="SERVER.OFFLINE"><source>Offline · saved on this phone</source><translation>Sin conexión · guardado en el teléfono</translation></message>
    <message id="SERVER.REFUSED_TITLE"><source>Not saved on the server</source><translation>No se guardó en el servidor</translation></message>
    <message id="SERVER.REFUSED_LINE"><source>A change was refused by the server and has been undone on this phone.</source><translation>El servidor rechazó un cambio y se ha deshecho en este teléfono.</translation></message>
    <message id="OUTBOX.NOT_SENT"><source>Not sent: this phone keeps its messages.</source><translation>No enviado: este teléfono guarda sus mensajes.</translation></message>
    <message id="OUTBOX.CODE_FOR"><source>Code for %1: %2</source><translation>Código para %1: %2</translation></message>
    <message id="OUTBOX.RESET_FOR"><source>Password reset link for %1</source><translation>Enlace para restablecer la contraseña de %1</translation></message>
    <message id="OUTBOX.VERIFY_FOR"><source>Verification link for %1</source><translation>Enlace de verificación para %1</translation></message>
    <message id="OUTBOX.OPEN_LINK"><source>Open link</source><translation>Abrir enlace</translation></message>
    <message id="OUTBOX.DISMISS"><source>Dismiss</source><translation>Descartar</translation></message>
    <message id="OUTBOX.VERIFIED"><source>Your e-mail address is verified.</source><translation>Tu dirección de correo está verificada.</translation></message>
    <message id="OUTBOX.RESET_TITLE"><source>Choose a new password</source><translation>Elige una contraseña nueva</translation></message>
    <message id="OUTBOX.NEW_PASSWORD"><source>New password</source><translation>Contraseña nueva</translation></message>
    <message id="OUTBOX.NEW_PASSWORD_AGAIN"><source>New password again</source><translation>Repite la contraseña nueva</translation></message>
    <message id="OUTBOX.RESET_CONFIRM"><source>Save password</source><translation>Guardar contraseña</translation></message>
    <message id="OUTBOX.PASSWORDS_DIFFER"><source>Passwords don't match</source><translation>Las contraseñas no coinciden</translation></message>
    <message id="OUTBOX.PASSWORD_RESET"><source>Password changed. Sign in with the new one.</source><translation>Contraseña cambiada. Inicia sesión con la nueva.</translation></message>
    <message id="PROFILE.ACCOUNT"><source>Account</source><translation>Cuenta</translation></message>
    <message id="PROFILE.ACCOUNT_GUEST"><source>You use the app as a guest: your runs stay on this phone.</source><translation>Usas la app como invitado: tus sesiones se quedan en este teléfono.</translation></message>
    <message id="PROFILE.ACCOUNT_SIGNED_IN"><source>Signed in as %1</source><translation>Sesión iniciada como %1</translation></message>
    <message id="PROFILE.SIGN_OUT"><source>Sign out</source><translation>Cerrar sesión</translation></message>
    <message id="PROFILE.LEAVE_GUEST"><source>Sign in with an account</source><translation>Iniciar sesión con una cuenta</translation></message>
</context>
</TS>
