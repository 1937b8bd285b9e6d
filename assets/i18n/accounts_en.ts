<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AUTH.UNKOWN_ERROR"><source>Unkown error</source><translation>Unkown error</translation></message>
    <message id="AUTH.UNKNOWN_ERROR"><source>Unknown error</source><translation>Unknown error</translation></message>
    <message id="AUTH.INVALID_CODE"><source>Invalid code</source><translation>Invalid code</translation></message>
    <message id="AUTH.INVALID_CODE_SIGNUP"><source>Invalid Code</source><translation>Invalid Code</translation></message>
    <message id="AUTH.NOT_SIGNED_IN"><source>Not signed in</source><translation>Not signed in</translation></message>
    <message id="AUTH.INCORRECT_CURRENT_PASSWORD"><source>Incorrect current password</source><translation>Incorrect current password</translation></message>
    <message id="AUTH.INCORRECT_PASSWORD"><source>Incorrect password</source><translation>Incorrect password</translation></message>
    <message id="AUTH.PASSWORD_TOO_SHORT"><source>Password too short</source><translation>Password too short</translation></message>
    <message id="AUTH.EMAIL_EMPTY"><source>Email empty</source><translation>Email empty</translation></message>
    <message id="AUTH.INVALID_EMAIL"><source>Invalid email</source><translation>Invalid email</translation></message>
    <message id="AUTH.EMAIL_IN_USE"><source>This e-mail address belongs to another account</source><translation>This e-mail address belongs to another account</translation></message>
    <message id="AUTH.ALREADY_SIGNED_IN"><source>Cannot sign up if already signed in!</source><translation>Cannot sign up if already signed in!</translation></message>
    <message id="AUTH.PHONE_IN_USE"><source>Phone Number in Use</source><translation>Phone Number in Use</translation></message>
    <message id="AUTH.UNHANDLED_TYPE"><source>Unhandled type</source><translation>Unhandled type</translation></message>
    <message id="AUTH.GOOGLE_FAILED"><source>Google login failed</source><translation>Google login failed</translation></message>
    <message id="AUTH.FACEBOOK_FAILED"><source>Facebook login failed</source><translation>Facebook login failed</translation></message>
    <message id="AUTH.APPLE_FAILED"><source>Apple login failed</source><translation>Apple login failed</translation></message>
    <message id="AUTH.ERROR"><source>Error</source><translation>Error</translation></message>
    <message id="AUTH.TOO_MANY_ATTEMPTS"><source>Too many attempts. Wait a few minutes and try again.</source><translation>Too many attempts. Wait a few minutes and try again.</translation></message>
    <message id="AUTH.CODE_EXPIRED"><source>This code has expired. Ask for a new one.</source><translation>This code has expired. Ask for a new one.</translation></message>
    <message id="AUTH.PROVIDER_NOT_CONFIGURED"><source>This way of signing in is not set up here</source><translation>This way of signing in is not set up here</translation></message>
    <message id="AUTH.PROFILE_NOT_CHANGED"><source>The profile was not changed</source><translation>The profile was not changed</translation></message>
    <message id="AUTH.RESET_LINK_INVALID"><source>This link has expired or was already used. Ask for a new one.</source><translation>This link has expired or was already used. Ask for a new one.</translation></message>
    <message id="AUTH.BROWSER_DONE"><source>You are signed in. You can close this page and go back to Quorvalen.</source><translation>You are signed in. You can close this page and go back to Quorvalen.</translation></message>
    <message id="AUTH.BROWSER_CANCELLED"><source>Sign-in was cancelled. You can close this page and go back to Quorvalen.</source><translation>Sign-in was cancelled. You can close this page and go back to Quorvalen.</translation></message>
    <message id="AUTH.BROWSER_REFUSED"><source>This page was not opened by Quorvalen.</source><translation>This page was not opened by Quorvalen.</translation></message>
    <message id="LANDING.CREATE_ACCOUNT"><source>Create an account</source><translation>Create an account</translation></message>
    <message id="LANDING.SIGN_IN"><source>I have an account</source><translation>I have an account</translation></message>
    <message id="LOGIN.TITLE"><source>Sign in</source><translation>Sign in</translation></message>
    <message id="LOGIN.WELCOME_BACK"><source>Welcome back. Sign in to find your runs, templates and firearms.</source><translation>Welcome back. Sign in to find your runs, templates and firearms.</translation></message>
    <message id="LOGIN.EMAIL"><source>E-mail address</source><translation>E-mail address</translation></message>
    <message id="LOGIN.PASSWORD"><source>Password</source><translation>Password</translation></message>
    <message id="LOGIN.SHOW_PASSWORD"><source>Show password</source><translation>Show password</translation></message>
    <message id="LOGIN.HIDE_PASSWORD"><source>Hide password</source><translation>Hide password</translation></message>
    <message id="LOGIN.SIGN_IN"><source>Sign in</source><translation>Sign in</translation></message>
    <message id="LOGIN.FORGOT_PASSWORD"><source>Forgot your password?</source><translation>Forgot your password?</translation></message>
    <message id="LOGIN.OR"><source>or</source><translation>or</translation></message>
    <message id="LOGIN.WITH_GOOGLE"><source>Continue with Google</source><translation>Continue with Google</translation></message>
    <message id="LOGIN.WITH_FACEBOOK"><source>Continue with Facebook</source><translation>Continue with Facebook</translation></message>
    <message id="LOGIN.WITH_APPLE"><source>Continue with Apple</source><translation>Continue with Apple</translation></message>
    <message id="LOGIN.NO_ACCOUNT"><source>New here?</source><translation>New here?</translation></message>
    <message id="LOGIN.CREATE_ACCOUNT"><source>Create an account</source><translation>Create an account</translation></message>
    <message id="LOGIN.BAD_CREDENTIALS_TITLE"><source>Could not sign in</source><translation>Could not sign in</translation></message>
    <message id="LOGIN.BAD_CREDENTIALS_MESSAGE"><source>The e-mail address or the password is not right. Check both and try again.</source><translation>The e-mail address or the password is not right. Check both and try again.</translation></message>
    <message id="LOGIN.OK"><source>OK</source><translation>OK</translation></message>
    <message id="LOGIN.RESET_TITLE"><source>Reset your password</source><translation>Reset your password</translation></message>
    <message id="LOGIN.RESET_TEXT"><source>We will send a link to this address. Open it to choose a new password.</source><translation>We will send a link to this address. Open it to choose a new password.</translation></message>
    <message id="LOGIN.RESET_SEND"><source>Send link</source><translation>Send link</translation></message>
    <message id="LOGIN.LINK_SENT_TITLE"><source>Check your mail</source><translation>Check your mail</translation></message>
    <message id="LOGIN.LINK_SENT_MESSAGE"><source>If an account has this address, a link to reset its password is on its way.</source><translation>If an account has this address, a link to reset its password is on its way.</translation></message>
    <message id="SERVER.OFFLINE"><source>Offline · saved on this phone</source><translation>Offline · saved on this phone</translation></message>
    <message id="SERVER.REFUSED_TITLE"><source>Not saved on the server</source><translation>Not saved on the server</translation></message>
    <message id="SERVER.REFUSED_LINE"><source>A change was refused by the server and has been undone on this phone.</source><translation>A change was refused by the server and has been undone on this phone.</translation></message>
    <message id="OUTBOX.NOT_SENT"><source>Not sent: this phone keeps its messages.</source><translation>Not sent: this phone keeps its messages.</translation></message>
    <message id="OUTBOX.CODE_FOR"><source>Code for %1: %2</source><translation>Code for %1: %2</translation></message>
    <message id="OUTBOX.RESET_FOR"><source>Password reset link for %1</source><translation>Password reset link for %1</translation></message>
    <message id="OUTBOX.VERIFY_FOR"><source>Verification link for %1</source><translation>Verification link for %1</translation></message>
    <message id="OUTBOX.OPEN_LINK"><source>Open link</source><translation>Open link</translation></message>
    <message id="OUTBOX.DISMISS"><source>Dismiss</source><translation>Dismiss</translation></message>
    <message id="OUTBOX.VERIFIED"><source>Your e-mail address is verified.</source><translation>Your e-mail address is verified.</translation></message>
    <message id="OUTBOX.RESET_TITLE"><source>Choose a new password</source><translation>Choose a new password</translation></message>
    <message id="OUTBOX.NEW_PASSWORD"><source>New password</source><translation>New password</translation></message>
    <message id="OUTBOX.NEW_PASSWORD_AGAIN"><source>New password again</source><translation>New password again</translation></message>
    <message id="OUTBOX.RESET_CONFIRM"><source>Save password</source><translation>Save password</translation></message>
    <message id="OUTBOX.PASSWORDS_DIFFER"><source>Passwords don't match</source><translation>Passwords don't match</translation></message>
    <message id="OUTBOX.PASSWORD_RESET"><source>Password changed. Sign in with the new one.</source><translation>Password changed. Sign in with the new one.</translation></message>
    <message id="PROFILE.ACCOUNT"><source>Account</source><translation>Account</translation></message>
    <message id="PROFILE.ACCOUNT_GUEST"><source>You use the app as a guest: your runs stay on this phone.</source><translation>You use the app as a guest: your runs stay on this phone.</translation></message>
    <message id="PROFILE.ACCOUNT_SIGNED_IN"><source>Signed in as %1</source><translation>Signed in as %1</translation></message>
    <message id="PROFILE.SIGN_OUT"><source>Sign out</source><translation>Sign out</translation></message>
    <message id="PROFILE.LEAVE_GUEST"><source>Sign in with an account</source><translation>Sign in with an account</translation></message>
</context>
</TS>
